// The admin scene against the home test server, in this process: a staff account signs in by
// the developer login (a wrong password first gets nowhere), queries an account and reads the
// answer in the result grid; a player account's system command is refused by the server. No
// password reaches the client's or the server's log.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/home/LoginSceneController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/tools/admin/AdminCsrController.h"
#include "client/tools/admin/AdminLoginController.h"
#include "client/tools/admin/AdminSceneUIController.h"
#include "tests/e2e/AdminSceneFixture.h"

namespace {

using Home::IncomingMessageType;
using Home::OutgoingMessageType;
using C = AdminCsrRules::SystemCommand;

constexpr const char* kStaffPassword = "warden-e2e-pass-41";

// The development key pair's private half, which opens the developer login's envelope.
std::string DevKeyPem() {
  std::ifstream in(std::string(ZIRE_SOURCE_ROOT) + "/tests/protocol_home/data/dev-home-server-key.pem");
  std::stringstream pem;
  pem << in.rdbuf();
  return pem.str();
}

class AdminSceneServerTest : public e2e::AdminSceneFixture {
 protected:
  AdminCsrController* CsrTab(AdminSceneUIController& admin) { return OpenTab<AdminCsrController>(admin, 2); }
  static void Choose(AdminCsrController& csr, C command) {
    for (size_t i = 0; i < csr.CSRCommandEnums.size(); ++i)
      if (csr.CSRCommandEnums[i] == static_cast<int32_t>(command)) csr.HandleCSRDropdownSelected(static_cast<int32_t>(i));
  }
  void ExpectNoPasswordLogged() const {
    for (const auto& line : serverLog.lines) EXPECT_EQ(line.text.find(kStaffPassword), std::string::npos) << line.text;
    for (const auto& line : lines) EXPECT_EQ(line.find(kStaffPassword), std::string::npos) << line;
    EXPECT_EQ(e2e::ReadFile(dir.Path() / "logs" / "Player.log").find(kStaffPassword), std::string::npos);
  }
};

TEST_F(AdminSceneServerTest, AStaffAccountLogsInAsDeveloperAndReadsAnAccountInTheGrid) {
  home.staffAccounts = {{"Warden", kStaffPassword, 7}};
  home.privateKeyPem = DevKeyPem();
  ASSERT_FALSE(home.privateKeyPem.empty());
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  // Nobody presses the platform sign-in: the client is signed out when the admin scene opens.
  LoginSceneController* loginScene = nullptr;
  ASSERT_TRUE(Pump([&] { return (loginScene = platform::Object::FindObjectOfType<LoginSceneController>(false)) != nullptr; }));
  loginScene->signInByItself = false;
  ASSERT_TRUE(WaitForLine("startup: complete")) << Dump();
  for (int i = 0; i < 20; ++i) app->RunFrame();
  ASSERT_FALSE(Service::Home().UserService().IsLoggedIn()) << Dump();

  AdminSceneUIController* admin = OpenAdminScene();
  ASSERT_NE(admin, nullptr) << Dump();
  auto* login = platform::Object::FindObjectOfType<AdminLoginController>(false);
  ASSERT_TRUE(login && login->isSetUp());
  login->UsernameField->SetText("Warden");
  login->PasswordField->SetText("not-the-password");
  login->SteamIDField->SetText("0");
  login->HandleClickDevLogin();
  ASSERT_TRUE(Pump([&] { return homeServer->WaitForSent(IncomingMessageType::LoginResult, 1, 0); })) << Dump();
  EXPECT_FALSE(HasLine("login: completed"));

  login->PasswordField->SetText(kStaffPassword);
  login->HandleClickDevLogin();
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  ASSERT_TRUE(homeServer->WaitForReceived(OutgoingMessageType::DeveloperLogin, 2));
  EXPECT_TRUE(homeServer->WaitForReceived(OutgoingMessageType::DeveloperLogin, 2)->wasEncrypted);
  EXPECT_EQ(Service::Home().UserService().UserInfo().UserLevel, 7);

  // Signed in, the scene offers every tab; the account query answers in the grid.
  if (platform::Object::FindObjectOfType<AdminSceneUIController>(false)) {
    Service::Home().Scenes().UnloadAdditiveScene(SceneNames::AdminSceneUI);
    Pump([] { return !platform::Object::FindObjectOfType<AdminSceneUIController>(false); });
  }
  admin = OpenAdminScene();
  ASSERT_NE(admin, nullptr) << Dump();
  AdminCsrController* csr = CsrTab(*admin);
  ASSERT_NE(csr, nullptr);
  Choose(*csr, C::QueryUserTable);
  csr->CSRInputField->SetText("Warden");
  csr->OnSubmitClicked();
  ASSERT_TRUE(Pump([&] { return csr->CellTexts().size() >= 8; })) << Dump();
  const std::vector<std::string> cells = csr->CellTexts();
  EXPECT_EQ(csr->gridColumns, 4);
  EXPECT_EQ(cells[0], "<b>AccountID</b>");
  EXPECT_EQ(cells[5], "Warden");
  EXPECT_EQ(cells[6], "7");
  homeServer->Stop();  // its log is read only once its thread is done
  EXPECT_TRUE(ServerLogged("refused a developer login"));
  ExpectNoPasswordLogged();
}

TEST_F(AdminSceneServerTest, APlayerAccountsSystemCommandIsRefusedByTheServer) {
  home.userLevel = 1;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  // The client's gate keeps the scene shut for a player; opened anyway, its command still
  // meets the server's own check.
  AdminSceneUIController* admin = OpenAdminScene();
  ASSERT_NE(admin, nullptr) << Dump();
  for (int32_t tab = 2; tab < 6; ++tab) admin->Tabs->ToggleButtons[static_cast<size_t>(tab)]->gameObject()->SetActive(true);
  AdminCsrController* csr = CsrTab(*admin);
  ASSERT_NE(csr, nullptr);
  Choose(*csr, C::QueryUserTable);
  csr->CSRInputField->SetText("LocalPlayer");
  csr->OnSubmitClicked();
  ASSERT_TRUE(Pump([&] { return homeServer->WaitForSent(IncomingMessageType::SystemMessage, 1, 0); })) << Dump();
  EXPECT_TRUE(homeServer->AcceptedSystemCommands().empty());
  EXPECT_FALSE(homeServer->WaitForSent(IncomingMessageType::ModeratorMessage, 1, 0));
  EXPECT_TRUE(csr->CellTexts().empty());
  homeServer->Stop();
  EXPECT_TRUE(ServerLogged("refused a system command of LocalPlayer (user level 1"));
}

}  // namespace
