#pragma once
// The road through the menus a newcomer takes before a first game, for the suites that look at
// each menu on the way: the login waiting for its click, the registration it opens, the home
// scene once its fade is over, the custom games once they list something. `pump` runs client
// frames until its condition holds (false when it never does).

#include <functional>
#include <string>

#include "client/home/LoginSceneController.h"
#include "client/ui/SmallDialogs.h"
#include "client/home/browser/Hxm2GameBrowserController.h"
#include "client/home/home/HomeSceneController.h"
#include "client/home/login/RegistrationController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace e2e {

class MenuWalk {
 public:
  using Pump = std::function<bool(const std::function<bool()>&)>;
  explicit MenuWalk(Pump pump) : pump_(std::move(pump)) {}

  // The scene is up and its change's fade is over (it covers everything while it runs).
  static bool Settled() {
    const ApplicationController* context = ApplicationController::ApplicationContext.Get();
    if (!context || !context->IsLoadingComplete() || !context->TransitionOverlay || context->TransitionOverlay->isActive()) return false;
    const platform::CanvasGroup* fade = context->TransitionOverlay->fadeGroup.Get();
    return !fade || fade->alpha() <= 0;
  }

  // The login scene, settled, waiting for a click on Sign in as it does for a person.
  LoginSceneController* LoginAwaitingAClick() {
    LoginSceneController* login = nullptr;
    const bool up = pump_([&] {
      login = platform::Object::FindObjectOfType<LoginSceneController>(false);
      if (login) login->signInByItself = false;
      return login && login->buttonsEnabled() && Settled();
    });
    // A first start shows this build's notes over the login; a person closes them first.
    if (up && login->patchNotes()) {
      login->patchNotes()->HandleOnCloseButtonClick();
      pump_([&] { return login->patchNotes() == nullptr; });
    }
    return up ? login : nullptr;
  }
  // Clicks Sign in for an account the server does not know yet: the registration opens.
  RegistrationController* OpenRegistration(LoginSceneController& login) {
    login.HandleClickSteamLogin();
    RegistrationController* registration = nullptr;
    const bool shown = pump_([&] {
      registration = login.registration();
      return registration && registration->gameObject()->activeInHierarchy() && login.buttonsEnabled();
    });
    return shown ? registration : nullptr;
  }
  static void Register(RegistrationController& registration, const std::string& name) {
    if (!registration.RegisterUsername) return;
    registration.RegisterUsername->SetText(name);
    registration.HandleClickSubmitRegistration();
  }
  // The home scene, started and settled.
  HomeSceneController* SettledHome() {
    HomeSceneController* home = nullptr;
    const bool up = pump_([&] {
      home = platform::Object::FindObjectOfType<HomeSceneController>(false);
      return home && home->started() && Settled();
    });
    return up ? home : nullptr;
  }
  // Opens the custom games from home, until they list a game and are settled.
  Hxm2GameBrowserController* OpenCustomGames() {
    Service::Home().Interface().View.Set(HomeView::BROWSER);
    Hxm2GameBrowserController* shown = nullptr;
    const bool listed = pump_([&] {
      for (auto* b : platform::Object::FindObjectsOfType<Hxm2GameBrowserController>())
        if (b->PrimaryCanvasGroup && b->PrimaryCanvasGroup->interactable() && !b->ListItemInstances.empty()) shown = b;
      return shown && Settled();
    });
    return listed ? shown : nullptr;
  }

 private:
  Pump pump_;
};

}  // namespace e2e
