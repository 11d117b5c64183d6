#pragma once
// The login scene's controller. Once start-up has finished it signs the player in through the
// platform service and hands the sign-in code to the account service's login. When the home
// server does not know the player yet (SteamAccountNotCreated) it registers an account, under
// the local configuration's "NewAccountName" or a generated name, with a fresh sign-in code, and
// logs in again once the registration succeeds. The home scene follows the login's completion
// (navigation listens for it). The scene's screens (buttons, the registration form, messages)
// come with the window.
//
// Main thread only. The sign-in code is a credential: it is handed on, never logged.

#include <random>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessageEnums.h"

class LoginSceneController : public platform::Component {
 public:
  // Signs in through the platform and logs in with the code it gives; in proxy mode ("proxy"
  // launch flag) shows the game scene instead, without any home login.
  void Login();
  // Signs in again for a fresh code and registers `username` with it.
  void Register(std::string username);

  // Registrations sent so far in this scene.
  int registrationAttempts() const { return registrationAttempts_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine LoginWhenServicesAreReady();
  void HandleLoginStatus(Home::Shared::Enums::LoginStatus status);
  void HandleRegistrationStatus(Home::Shared::Enums::RegistrationStatus status);
  void RequestSignInCode(void (LoginSceneController::*then)(const std::string& code));
  void SendLogin(const std::string& code);
  void SendRegistration(const std::string& code);

  platform::SubscriptionSet subscriptions_;
  std::mt19937 random_{std::random_device{}()};
  std::string configuredName_;
  std::string pendingName_;
  int registrationAttempts_ = 0;
};
