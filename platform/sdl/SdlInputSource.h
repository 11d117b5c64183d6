#pragma once
// The raw input source of a window: keys held, down and up per frame (the mouse buttons as the
// keys Mouse0 to Mouse6), this frame's touches, the screen from the window's drawable size,
// and the clipboard and screen keyboard through SDL. The event pump writes it; BeginFrame ends
// the last frame's transitions before the next events arrive.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"

namespace platform::sdl {

class SdlWindow;

class SdlInputSource final : public input::IInputSource {
 public:
  explicit SdlInputSource(const SdlWindow* window) : window_(window) {}

  // Clears "down" and "up", drops ended touches and marks the rest stationary.
  void BeginFrame();
  // A key repeat is not a new press: only the first press counts as down.
  void KeyChanged(input::KeyCode key, bool pressed);
  void TouchChanged(int32_t fingerId, Vector2 position, input::TouchPhase phase);
  // Every key and touch let go (the window lost the focus: releases would never come).
  void ReleaseAll();

  bool GetKey(input::KeyCode key) const override { return held_.contains(key); }
  bool GetKeyDown(input::KeyCode key) const override { return down_.contains(key); }
  bool GetKeyUp(input::KeyCode key) const override { return up_.contains(key); }
  bool AnyKeyDown() const override { return !down_.empty(); }
  bool AnyKey() const override { return !held_.empty(); }
  int32_t TouchCount() const override { return static_cast<int32_t>(touches_.size()); }
  input::Touch GetTouch(int32_t index) const override;
  int32_t ScreenWidth() const override;
  int32_t ScreenHeight() const override;
  // A desktop window has no notch: all of it is safe.
  input::ScreenRect SafeArea() const override;
  int32_t DisplayHeight() const override;
  float Dpi() const override;
  bool IsKeyboardVisible() const override;
  int32_t KeyboardHeight(bool) const override { return 0; }
  std::string GetClipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  const SdlWindow* window_;
  std::set<input::KeyCode> held_, down_, up_;
  std::vector<input::Touch> touches_;
};

}  // namespace platform::sdl
