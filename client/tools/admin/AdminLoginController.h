#pragma once
// The developer-login tab: user name, password (masked) and platform id, a remember-me box,
// the login and the test-reconnect buttons. At most one of its dialogs is open at a time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Toggle.h"

class AdminLoginController : public UIController {
 public:
  platform::Ref<FWK_InputField> UsernameField;
  platform::Ref<FWK_InputField> PasswordField;
  platform::Ref<FWK_InputField> SteamIDField;
  platform::Ref<platform::Toggle> RememberMeCheckbox;

  std::string Username;
  std::string Password;
  std::string SteamID;
  bool RememberMe = false;

  void Start() override;
  void HandleClickDevLogin();
  void HandleClickTestReconnect();
  void CloseDialog();
  DialogController* dialog() const { return m_dialogInstance.Get(); }
  bool isSetUp() const { return setUp_; }

  // A platform id as typed: decimal digits only (white space around them allowed); nothing for
  // anything else, the empty text included.
  static std::optional<uint64_t> ParseSteamId(std::string_view text);

 private:
  platform::Routine StartScene();
  platform::Routine TestReconnect();
  void ShowError(std::string title, std::string message);
  platform::Ref<DialogController> m_dialogInstance;
  bool setUp_ = false;
};
