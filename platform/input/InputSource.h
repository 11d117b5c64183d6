#pragma once
// The input source: what the platform tells the client about keys, touches, the screen, the
// on-screen keyboard and the clipboard, frame by frame. A window back end implements it; tests
// use ScriptedInputSource.
//
// Per-frame keys: "down" and "up" hold only in the frame in which the key went down or was
// released; "held" holds from the frame it went down to the frame before the release. Touches
// are those of the current frame, each with its phase.
//
// The process-wide source (CurrentInput) serves the few static helpers; services are handed
// their source. Main thread only.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace platform {
class Engine;
}

namespace platform::input {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

// x, y, width, height in screen pixels; the origin is the bottom left.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  float yMax() const { return y + height; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class IInputSource {
 public:
  virtual ~IInputSource() = default;

  // Keys (the mouse buttons are keys Mouse0 to Mouse6 too).
  virtual bool GetKey(KeyCode key) const = 0;
  virtual bool GetKeyDown(KeyCode key) const = 0;
  virtual bool GetKeyUp(KeyCode key) const = 0;
  // Some key or button went down in this frame / is held.
  virtual bool AnyKeyDown() const = 0;
  virtual bool AnyKey() const = 0;
  // 0 left, 1 right, 2 middle.
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseButtonKey(button)); }
  bool GetMouseButton(int button) const { return GetKey(MouseButtonKey(button)); }

  // Touches of this frame; an index outside 0..TouchCount()-1 gives a default touch.
  virtual int32_t TouchCount() const = 0;
  virtual Touch GetTouch(int32_t index) const = 0;

  // The screen: its size in pixels, the part of it not covered by notches and rounded corners,
  // the display's physical height in pixels and its density (0 when unknown).
  virtual int32_t ScreenWidth() const = 0;
  virtual int32_t ScreenHeight() const = 0;
  virtual ScreenRect SafeArea() const = 0;
  virtual int32_t DisplayHeight() const = 0;
  virtual float Dpi() const = 0;

  // The on-screen keyboard: whether it is up, and its height in physical pixels, optionally
  // with the text-entry box that floats above it (0 when unknown).
  virtual bool IsKeyboardVisible() const = 0;
  virtual int32_t KeyboardHeight(bool includeInput) const = 0;

  virtual std::string GetClipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

// A source whose every answer a test sets. Key presses and releases and touches are queued and
// take effect when the next frame samples input (Sample; AttachTo makes the engine call it at
// the start of every frame): a key pressed between frames is "down" in the next frame only and
// held until released; touches last for the one frame that sampled them. Screen, keyboard and
// clipboard values apply at once.
class ScriptedInputSource final : public IInputSource {
 public:
  ScriptedInputSource() = default;
  ScriptedInputSource(const ScriptedInputSource&) = delete;
  ScriptedInputSource& operator=(const ScriptedInputSource&) = delete;

  void AttachTo(Engine& engine);
  // Ends the frame's transitions and applies what was queued.
  void Sample();

  void Press(KeyCode key) { queued_.push_back({key, true}); }
  void Release(KeyCode key) { queued_.push_back({key, false}); }
  void SetTouches(std::vector<Touch> touches) { queuedTouches_ = std::move(touches); }

  void SetScreen(int32_t width, int32_t height) { width_ = width, height_ = height; }
  void SetSafeArea(ScreenRect area) { safeArea_ = area; }
  void SetDisplayHeight(int32_t pixels) { displayHeight_ = pixels; }
  void SetDpi(float dpi) { dpi_ = dpi; }
  void SetKeyboard(bool visible, int32_t height, int32_t inputBoxHeight = 0) {
    keyboardVisible_ = visible, keyboardHeight_ = height, inputBoxHeight_ = inputBoxHeight;
  }

  bool GetKey(KeyCode key) const override { return held_.contains(key); }
  bool GetKeyDown(KeyCode key) const override { return down_.contains(key); }
  bool GetKeyUp(KeyCode key) const override { return up_.contains(key); }
  bool AnyKeyDown() const override { return !down_.empty(); }
  bool AnyKey() const override { return !held_.empty(); }
  int32_t TouchCount() const override { return static_cast<int32_t>(touches_.size()); }
  Touch GetTouch(int32_t index) const override;
  int32_t ScreenWidth() const override { return width_; }
  int32_t ScreenHeight() const override { return height_; }
  ScreenRect SafeArea() const override { return safeArea_; }
  int32_t DisplayHeight() const override { return displayHeight_; }
  float Dpi() const override { return dpi_; }
  bool IsKeyboardVisible() const override { return keyboardVisible_; }
  int32_t KeyboardHeight(bool includeInput) const override {
    return keyboardHeight_ + (includeInput ? inputBoxHeight_ : 0);
  }
  std::string GetClipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

 private:
  struct Change {
    KeyCode key;
    bool press;
  };
  std::vector<Change> queued_;
  std::vector<Touch> queuedTouches_;
  std::set<KeyCode> held_, down_, up_;
  std::vector<Touch> touches_;
  int32_t width_ = 1080, height_ = 2400, displayHeight_ = 2400;
  ScreenRect safeArea_{0, 0, 1080, 2400};
  float dpi_ = 0;
  bool keyboardVisible_ = false;
  int32_t keyboardHeight_ = 0, inputBoxHeight_ = 0;
  std::string clipboard_;
  Subscription sampling_;
};

// The process-wide source: a quiet one (nothing pressed, no touches, an empty screen) until
// another is installed. The installed source must outlive its use; null puts the quiet one back.
IInputSource& CurrentInput();
void SetCurrentInput(IInputSource* source);

class CurrentInputScope {
 public:
  explicit CurrentInputScope(IInputSource& source);
  ~CurrentInputScope();
  CurrentInputScope(const CurrentInputScope&) = delete;
  CurrentInputScope& operator=(const CurrentInputScope&) = delete;

 private:
  IInputSource* previous_;
};

}  // namespace platform::input
