#pragma once
// What a window back end (or a test) feeds the toolkit's event system: pointer, scroll, key,
// text and composition events in the order they happened, queued until the event system's next
// frame takes them. Positions are screen pixels, origin bottom left. A touch is the left
// button of its own pointer (pointerId = finger id); the mouse is pointer -1.
//
// Also here: the hook through which the focused text field asks the platform for text input
// (start, stop, the caret's rectangle for the composition window), and the process-wide
// clipboard and screen keyboard. Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/DrawList.h"

namespace platform {

enum class PointerButton : int32_t { Left = 0, Right = 1, Middle = 2 };

// Modifier keys held with a key event. `control` is also set for Command on macOS-family
// systems, so shortcut checks test `control` alone.
struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool command = false;
  bool capsLock = false;
  bool None() const { return !shift && !control && !alt && !command; }
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

struct UiInputEvent {
  enum class Kind : uint8_t {
    PointerMove,  // position
    PointerDown,  // position, button
    PointerUp,    // position, button
    Scroll,       // position, scrollDelta (y > 0: away from the user)
    KeyDown,      // key, character (0 when the key types none), modifiers
    KeyUp,        // key, modifiers
    TextInput,    // text: committed UTF-8 text (typed characters, IME results)
    Composition,  // text: the IME's pending composition (empty: none), cursor in it
  };
  Kind kind = Kind::PointerMove;
  int32_t pointerId = -1;
  Vector2 position;
  PointerButton button = PointerButton::Left;
  Vector2 scrollDelta;
  input::KeyCode key = input::KeyCode::None;
  uint32_t character = 0;  // a code point
  KeyModifiers modifiers;
  std::string text;
  int32_t compositionCursor = 0;  // in code points of `text`
};

class UiInputQueue {
 public:
  void Push(UiInputEvent event) { events_.push_back(std::move(event)); }
  // Hands over everything queued, oldest first.
  std::vector<UiInputEvent> Take() { return std::exchange(events_, {}); }
  bool empty() const { return events_.empty(); }

  // Shorthands for tests and back ends.
  void PointerMove(Vector2 p, int32_t pointerId = -1) { Push(Make(UiInputEvent::Kind::PointerMove, p, PointerButton::Left, pointerId)); }
  void PointerDown(Vector2 p, PointerButton b = PointerButton::Left, int32_t pointerId = -1) {
    Push(Make(UiInputEvent::Kind::PointerDown, p, b, pointerId));
  }
  void PointerUp(Vector2 p, PointerButton b = PointerButton::Left, int32_t pointerId = -1) {
    Push(Make(UiInputEvent::Kind::PointerUp, p, b, pointerId));
  }
  void Click(Vector2 p, PointerButton b = PointerButton::Left) { PointerDown(p, b), PointerUp(p, b); }
  void Scroll(Vector2 p, Vector2 delta) {
    UiInputEvent e = Make(UiInputEvent::Kind::Scroll, p, PointerButton::Left, -1);
    e.scrollDelta = delta;
    Push(std::move(e));
  }
  void KeyDown(input::KeyCode key, uint32_t character = 0, KeyModifiers m = {}) {
    UiInputEvent e;
    e.kind = UiInputEvent::Kind::KeyDown, e.key = key, e.character = character, e.modifiers = m;
    Push(std::move(e));
  }
  void KeyUp(input::KeyCode key, KeyModifiers m = {}) {
    UiInputEvent e;
    e.kind = UiInputEvent::Kind::KeyUp, e.key = key, e.modifiers = m;
    Push(std::move(e));
  }
  void Text(std::string utf8) {
    UiInputEvent e;
    e.kind = UiInputEvent::Kind::TextInput, e.text = std::move(utf8);
    Push(std::move(e));
  }
  void Composition(std::string utf8, int32_t cursor) {
    UiInputEvent e;
    e.kind = UiInputEvent::Kind::Composition, e.text = std::move(utf8), e.compositionCursor = cursor;
    Push(std::move(e));
  }

 private:
  static UiInputEvent Make(UiInputEvent::Kind kind, Vector2 p, PointerButton b, int32_t pointerId) {
    UiInputEvent e;
    e.kind = kind, e.position = p, e.button = b, e.pointerId = pointerId;
    return e;
  }
  std::vector<UiInputEvent> events_;
};

// The process-wide queue: the window back end pushes into it, the current event system takes
// from it each frame.
UiInputQueue& CurrentUiInput();

// ---- text input, clipboard, screen keyboard -------------------------------------------------

// The platform's text entry: a focused field starts it (the platform then sends TextInput and
// Composition events) and stops it when it loses the focus; the caret rectangle places the
// IME's window. The default records and does nothing.
class ITextInputHost {
 public:
  virtual ~ITextInputHost() = default;
  virtual void StartTextInput(const UiRect& caretRect) = 0;
  virtual void SetTextInputRect(const UiRect& caretRect) = 0;
  virtual void StopTextInput() = 0;
  virtual bool IsTextInputActive() const = 0;
};

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& utf8) = 0;
};

// The phone's on-screen keyboard as a text field drives it: opened with the field's text and
// kind, read back every frame while it is up, and found closed with a status.
class IScreenKeyboard {
 public:
  enum class Status : int32_t { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };
  enum class Type : int32_t { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4, EmailAddress = 8 };
  struct Selection {
    int32_t start = 0, length = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
  };

  virtual ~IScreenKeyboard() = default;
  // False where the platform has no such keyboard (a desktop window).
  virtual bool IsSupported() const = 0;
  virtual void Open(const std::string& text, Type type, bool multiline, bool secure, bool hideInput) = 0;
  virtual bool visible() const = 0;
  virtual Status status() const = 0;
  virtual std::string text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual Selection selection() const = 0;
  virtual void SetSelection(Selection s) = 0;
  virtual void Close() = 0;
};

// Fakes: they keep what they are told, and tests set what the user did.
class FakeTextInputHost final : public ITextInputHost {
 public:
  void StartTextInput(const UiRect& r) override { active = true, caretRect = r, ++starts; }
  void SetTextInputRect(const UiRect& r) override { caretRect = r; }
  void StopTextInput() override { active = false, ++stops; }
  bool IsTextInputActive() const override { return active; }
  bool active = false;
  UiRect caretRect;
  int starts = 0, stops = 0;
};

class FakeClipboard final : public IClipboard {
 public:
  std::string GetText() const override { return contents; }
  void SetText(const std::string& utf8) override { contents = utf8, ++writes; }
  std::string contents;
  int writes = 0;
};

class FakeScreenKeyboard final : public IScreenKeyboard {
 public:
  bool IsSupported() const override { return supported; }
  void Open(const std::string& t, Type ty, bool ml, bool sec, bool hide) override {
    text_ = t, type = ty, multiline = ml, secure = sec, hideInput = hide;
    visible_ = true, status_ = Status::Visible, ++opens;
  }
  bool visible() const override { return visible_; }
  Status status() const override { return status_; }
  std::string text() const override { return text_; }
  void SetText(const std::string& t) override { text_ = t; }
  Selection selection() const override { return selection_; }
  void SetSelection(Selection s) override { selection_ = s; }
  void Close() override { visible_ = false, ++closes; }
  // What the user does on the keyboard.
  void Finish(Status s) { visible_ = false, status_ = s; }

  bool supported = true, multiline = false, secure = false, hideInput = false;
  Type type = Type::Default;
  int opens = 0, closes = 0;

 private:
  std::string text_;
  Selection selection_;
  bool visible_ = false;
  Status status_ = Status::Visible;
};

// The process-wide instances: a fake (recording, supporting nothing real) until a back end
// installs its own. An installed instance must outlive its use; null puts the default back.
ITextInputHost& CurrentTextInputHost();
void SetCurrentTextInputHost(ITextInputHost* host);
IClipboard& CurrentClipboard();
void SetCurrentClipboard(IClipboard* clipboard);
IScreenKeyboard& CurrentScreenKeyboard();
void SetCurrentScreenKeyboard(IScreenKeyboard* keyboard);

}  // namespace platform
