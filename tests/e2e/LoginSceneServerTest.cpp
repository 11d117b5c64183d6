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

}  // namespace
