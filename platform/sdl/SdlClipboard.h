#pragma once
// The system clipboard through SDL (needs SDL's video started, i.e. an open window), and the
// browser opener through SDL_OpenURL. The address check stays in platform/device's OpenURL,
// which hands only http and https addresses to the installed opener.

#include <string>

#include "platform/device/Browser.h"
#include "platform/ui/UiInput.h"

namespace platform::sdl {

class SdlClipboard final : public IClipboard {
 public:
  // Empty when the clipboard holds no text or cannot be read.
  std::string GetText() const override;
  void SetText(const std::string& utf8) override;
};

class SdlBrowser final : public device::IBrowser {
 public:
  bool Launch(const std::string& url) override;
};

}  // namespace platform::sdl
