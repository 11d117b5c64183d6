// The login scene against the home test server, in this process: a retried login status signs
// in on the retry without a word to the player; a final one shows its dialog and waits for the
// player, with the buttons on again.

#include <gtest/gtest.h>

#include "client/home/LoginSceneController.h"
#include "client/ui/DialogController.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using Home::Shared::Enums::LoginStatus;

class LoginSceneServerTest : public e2e::InProcessFixture {
 protected:
  static LoginSceneController* Login() { return platform::Object::FindObjectOfType<LoginSceneController>(false); }
  static DialogController* NewestDialog() {
    const auto dialogs = platform::Object::FindObjectsOfType<DialogController>(false);
    return dialogs.empty() ? nullptr : dialogs.back();
  }
};

TEST_F(LoginSceneServerTest, ARetriedStatusSignsInOnTheRetryWithoutADialog) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  homeServer->RefuseNextLogin(LoginStatus::GenericFailure);
  ASSERT_TRUE(WaitForLine("login: GenericFailure")) << Dump();
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  EXPECT_EQ(CountLines("login: Success"), 1u);
  const auto logins = homeServer->WaitForReceived(Home::OutgoingMessageType::Login, 2);
  EXPECT_TRUE(logins) << "the retry is a second Login";
}

TEST_F(LoginSceneServerTest, AFinalStatusShowsItsTextAndTriesNoMore) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  homeServer->RefuseNextLogin(LoginStatus::InvalidClientVersion);
  ASSERT_TRUE(WaitForLine("login: InvalidClientVersion")) << Dump();
  DialogController* dialog = nullptr;
  ASSERT_TRUE(Pump([&] { return (dialog = NewestDialog()) != nullptr; })) << Dump();
  ASSERT_TRUE(dialog->message);
  EXPECT_EQ(dialog->message->text(), "This version of the game is too old. Please update it.");
  ASSERT_TRUE(dialog->title);
  EXPECT_EQ(dialog->title->text(), "Something went wrong");
  LoginSceneController* login = Login();
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->buttonsEnabled());
  EXPECT_EQ(login->loginAttempts(), 0);
  // Nothing signs in again by itself.
  const auto until = e2e::Clock::now() + std::chrono::milliseconds(300);
  Pump([&] { return e2e::Clock::now() >= until; });
  EXPECT_FALSE(HasLine("login: Success")) << Dump();
  size_t loginsSent = 0;
  for (const auto& received : homeServer->Received()) loginsSent += received.type == Home::OutgoingMessageType::Login;
  EXPECT_EQ(loginsSent, 1u);
}

// A home server that is not there: the dialog names the address it tried and offers to try
// again; once the run's own attempts are used up, the player's Yes is what signs in.
TEST_F(LoginSceneServerTest, AHomeServerThatCannotBeReachedIsShownWithItsAddressAndRetriedOnRequest) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  home.port = homeServer->Port();
  homeServer->Stop();
  const std::string address = "127.0.0.1:" + std::to_string(home.port);
  ASSERT_TRUE(WaitForLine("home-connection: cannot reach " + address + ": ")) << Dump();
  ASSERT_TRUE(WaitForLine("login: the home server cannot be reached after 3 attempts")) << Dump();
  DialogController* dialog = NewestDialog();
  ASSERT_TRUE(dialog && dialog->message);
  EXPECT_NE(dialog->message->text().find("The home server at " + address + " cannot be reached ("), std::string::npos)
      << dialog->message->text();
  EXPECT_NE(dialog->message->text().find("Try again?"), std::string::npos);

  homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
  ASSERT_TRUE(homeServer->Start());
  dialog->OnButtonActivated.Raise(DialogDetails::Button::YES);
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
}

}  // namespace
