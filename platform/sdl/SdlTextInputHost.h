#pragma once
// Text entry through SDL: the focused field starts and stops it, and the caret's rectangle
// (screen pixels) places the IME's candidate window, converted to window points.

#include "platform/ui/UiInput.h"

namespace platform::sdl {

class SdlWindow;

class SdlTextInputHost final : public ITextInputHost {
 public:
  explicit SdlTextInputHost(const SdlWindow& window) : window_(window) {}
  void StartTextInput(const UiRect& caretRect) override;
  void SetTextInputRect(const UiRect& caretRect) override;
  void StopTextInput() override;
  bool IsTextInputActive() const override;

 private:
  const SdlWindow& window_;
};

}  // namespace platform::sdl
