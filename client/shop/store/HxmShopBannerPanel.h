#pragma once
// The shop's frame: the banner across the top (the Zire Points balance, the settings popup
// behind its button and Escape, the close button's road home), and the cover the preview
// raises while it swaps map scenes, which only relays the state's wish to the shared blackout.

#include "client/home/settings/SettingsController.h"
#include "client/shop/store/HxmShopState.h"
#include "client/ui/UIController.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

class HxmShopBannerPanel final : public UIController {
 public:
  platform::Ref<platform::TextLabel> balanceText;
  platform::Ref<platform::Button> closeButton;
  // Opens the settings popup (the phone or the wide layout, by screen mode) under the safe
  // area, and closes it again; it also follows Escape.
  platform::Ref<SettingsPopupOpener> settings;

  void Init(HxmShopState& state);
  void Validate();
  void HandleClickSettings() { ToggleSettingsPopup(); }
  void ToggleSettingsPopup();
  void HandleClickClose();
  // The road home of a home-side scene's close button: the cut-out transition, the overlay,
  // and the home scene once the connection verifies (a dead one has its own handling).
  static platform::Routine CloseRoutine();

 private:

  HxmShopState* hxmShopState_ = nullptr;
  platform::Subscription currency_;
  platform::Subscription close_;
};

class HxmShopSceneChangeUiBlackout final : public platform::Component {
 public:
  platform::Ref<SceneChangeUiBlackout> sceneChangeUiBlackout;

  // Passes every later change of the wanted behaviour on; the blackout starts as its template
  // left it.
  void Init(HxmShopState& state);

 private:
  platform::Subscription behavior_;
};
