/*
 * Keeps the balance text current, toggles the settings popup, runs the timed way back to the home
 * scene and relays blackout changes to the shared cover. Closing is a coroutine because the
 * cut-out picture, the plain overlay and the scene change follow one another with a wait between
 * them.
 */
#include "client/shop/store/HxmShopBannerPanel.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/text/Replace.h"
#include "protocol/home/HomeNetworkService.h"

void HxmShopBannerPanel::Init(HxmShopState& state) {
  // The event's arguments are ignored: Validate reads the balance from the user info again, so the
  // label does not depend on adding up differences.
  currency_ = Service::Home().UserService().OnCurrencyUpdated.Subscribe(
      [this](int32_t, Server::Shared::State::CurrencySource, Server::Shared::State::CurrencyType) { Validate(); });
  hxmShopState_ = &state;
  if (platform::Button* close = closeButton.Get()) close_ = close->onClick.Subscribe([this] { HandleClickClose(); });
  Validate();
}

void HxmShopBannerPanel::Validate() {
  // The number replaces the placeholder inside the localized text: with a text of "%x% points" and
  // a balance of 250 the label reads "250 points".
  if (platform::TextLabel* text = balanceText.Get())
    text->SetText(ReplaceAll(l10n("GUI_TP_AMT"), "%x%", std::to_string(Service::Home().UserService().UserInfo().ZeraPoints)));
}

void HxmShopBannerPanel::ToggleSettingsPopup() {
  if (SettingsPopupOpener* opener = settings.Get()) opener->Toggle();
}

void HxmShopBannerPanel::HandleClickClose() {
  // Once on the way home, a second press must not start the road again.
  if (platform::Button* close = closeButton.Get()) close->SetInteractable(false);
  PlayClickSound();
  StartRoutine(CloseRoutine());
}

// Static, so it reads none of the panel's members and another scene's close button can run the
// same steps.
platform::Routine HxmShopBannerPanel::CloseRoutine() {
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  if (app) app->EnableCutoutTransitionOverlay(CutoutTransitionType::HOME, "");
  co_await platform::WaitSeconds{1};
  // Fetched again after the wait, since the pointer taken a second ago may no longer be the
  // current application.
  app = ApplicationController::ApplicationContext.Get();
  if (app) app->EnableTransitionOverlay(true, false, "");
  // A dead connection has already raised its loss, whose handlers take over from here.
  if (!Service::Home().NetworkService().VerifySocketConnection()) co_return;
  if (app && app->navigationController) app->navigationController->ShowHomeScene();
}

void HxmShopSceneChangeUiBlackout::Init(HxmShopState& state) {
  behavior_ = state.sceneChangeBlackoutBehavior.OnChanged.Subscribe([this](const SceneChangeUiBlackout::Behavior& behavior) {
    if (SceneChangeUiBlackout* blackout = sceneChangeUiBlackout.Get()) blackout->SetBehavior(behavior);
  });
}
