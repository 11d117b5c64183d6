#pragma once
// Small components on the HUD's buttons: the hotkey that presses a HUD button (Control + Shift +
// the bound key) and its tooltip text.

#include <string>

#include "client/shell/input/InputLayer.h"
#include "client/shell/input/InputService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class FWK_Button;
class TooltipTrigger;

class HudHotkeyButton final : public UIController, public IInputMask {
 public:
  platform::Ref<FWK_Button> fwkButton;
  platform::Ref<platform::Button> button;
  InputService::HotKeyType hotkeyType = InputService::HotKeyType::NONE;
  platform::Ref<TooltipTrigger> optionalTooltip;
  std::string optionalLocalizationKey;
  platform::Event<> eventCallback;

  void Start() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }

  void HandleOnHotKeyChanged();
  // Presses the button when its key went down this frame with Control and Shift held, while
  // the button is interactable and no claim blocks the HUD's layer.
  void CheckHotkey();
  void ButtonCallback() { eventCallback.Raise(); }

  InputLayer GetInputLayer() const override { return InputLayer::UI; }
  InputLayer GetBlockedLayersMask() const override { return InputLayer::NONE; }

 private:
  bool started_ = false;
  platform::SubscriptionSet subs_;
};
