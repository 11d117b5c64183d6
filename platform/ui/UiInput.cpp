/*
 * Holds one process-wide input queue and, for text input, clipboard and screen keyboard, a slot
 * that pairs a built-in fake with a replaceable pointer. Each getter reads its slot at call time,
 * so a host installed later takes effect on the next call.
 */
#include "platform/ui/UiInput.h"

namespace platform {

namespace {
template <typename Interface, typename Default>
struct Slot {
  Default fallback;
  Interface* current = nullptr;
  Interface& Get() { return current ? *current : fallback; }
};

Slot<ITextInputHost, FakeTextInputHost>& TextInputSlot() {
  static Slot<ITextInputHost, FakeTextInputHost> slot;
  return slot;
}
Slot<IClipboard, FakeClipboard>& ClipboardSlot() {
  static Slot<IClipboard, FakeClipboard> slot;
  return slot;
}
Slot<IScreenKeyboard, FakeScreenKeyboard>& KeyboardSlot() {
  // The fake reports a supported keyboard by default; here it is switched off, so code asking the
  // uninstalled keyboard gets false from IsSupported.
  static Slot<IScreenKeyboard, FakeScreenKeyboard> slot = [] {
    Slot<IScreenKeyboard, FakeScreenKeyboard> s;
    s.fallback.supported = false;
    return s;
  }();
  return slot;
}
}  // namespace

UiInputQueue& CurrentUiInput() {
  static UiInputQueue queue;
  return queue;
}

ITextInputHost& CurrentTextInputHost() { return TextInputSlot().Get(); }
void SetCurrentTextInputHost(ITextInputHost* host) { TextInputSlot().current = host; }
IClipboard& CurrentClipboard() { return ClipboardSlot().Get(); }
void SetCurrentClipboard(IClipboard* clipboard) { ClipboardSlot().current = clipboard; }
IScreenKeyboard& CurrentScreenKeyboard() { return KeyboardSlot().Get(); }
void SetCurrentScreenKeyboard(IScreenKeyboard* keyboard) { KeyboardSlot().current = keyboard; }

}  // namespace platform
