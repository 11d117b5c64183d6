#include "client/hud/HudButtons.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/Tooltips.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"

void HudHotkeyButton::Start() {
  if (!button && !fwkButton) {
    platform::PlatformLog(platform::LogLevel::Warning, "HotKeyButton is null.");
    return;
  }
  started_ = true;
  if (optionalTooltip && !optionalLocalizationKey.empty() && Service::Exists()) {
    HandleOnHotKeyChanged();
    subs_ += Service::Home().InputService().RecentlyChangedHotKey.OnChanged.Subscribe(
        [this](InputService::HotKeyType) { HandleOnHotKeyChanged(); });
  }
}

void HudHotkeyButton::HandleOnHotKeyChanged() {
  TooltipTrigger* tooltip = optionalTooltip.Get();
  if (tooltip == nullptr || optionalLocalizationKey.empty() || !Service::Exists()) return;
  tooltip->NonLocalizedString = l10n(optionalLocalizationKey) + "\n<size=80%>(Shft+Ctrl+" +
                                Service::Home().InputService().GetKeyLabel(hotkeyType, true) + ")";
}

void HudHotkeyButton::Update() {
  if (started_ && (button || fwkButton)) CheckHotkey();
}

void HudHotkeyButton::CheckHotkey() {
  platform::Button* plain = button.Get();
  FWK_Button* sticky = fwkButton.Get();
  if (plain == nullptr && sticky == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "HotKeyButton is null.");
    return;
  }
  const bool interactable = plain ? plain->interactable() : sticky->IsInteractable();
  if (!interactable || !Service::Exists()) return;
  if (!Service::Home().InputService().GetKeyDown(hotkeyType, this)) return;
  const auto& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  if (control && shift) eventCallback.Raise();
}
