// The settings popup in the client against the local servers: a player leaves a running game
// through it and the game server hears why; and the player log the popup copies, after a
// sign-in and a link-code request, holds neither the sign-in code nor the link code.

#include <gtest/gtest.h>

#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/home/settings/GameGuide.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/DialogController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/UiInput.h"
#include "protocol/game/LobbyMessages.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

// Drives the settings popup inside the running client and checks its effects on both ends of the
// connection. Each test starts the servers and client through the fixture, waits for the scene it
// needs, opens the popup and then calls the popup's own handlers as a click would. The game test
// opens it by raising an interface trigger, while the two home tests build a canvas and toggle an
// opener on it. Effects that cross the connection or take frames are awaited with Pump, so the
// order of wait, act, wait matters throughout.
class SettingsPopupGameTest : public e2e::InProcessFixture {
 protected:
  // Looks the popup up afresh on each call and gives null when there is none, so waits test the
  // pointer before asking isSetUp().
  static SettingsController* Popup() {
    auto popups = platform::Object::FindObjectsOfType<SettingsController>();
    return popups.empty() ? nullptr : popups.front();
  }
  static DialogController* Dialog() {
    auto dialogs = platform::Object::FindObjectsOfType<DialogController>();
    return dialogs.empty() ? nullptr : dialogs.front();
  }
  // Returns the first leave message the server recorded, or null while none has arrived. The
  // pointer is borrowed from the server's record, so it is not the caller's to delete.
  const RemovePlayerFromCellMessage* LeaveReceived() const {
    for (const auto& received : gameServer->ReceivedMessages())
      if (received.type == MessageType::REMOVE_FROM_CELL)
        return dynamic_cast<const RemovePlayerFromCellMessage*>(received.message.get());
    return nullptr;
  }
};

TEST_F(SettingsPopupGameTest, APlayerLeavesARunningGameThroughThePopupAndTheServerHearsWhy) {
  testserver::ScriptedGameOptions options = QuickGameOptions();
  options.lobbySeconds = 0.3;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  ASSERT_TRUE(Pump([] { return Gamewise::GetCurrentGamePhase() == GamePhase::PLAY; })) << Dump();
  // The trigger below is raised only once, so the popup controller has to exist first; a raise
  // with no listener would leave the later wait to time out.
  ASSERT_TRUE(Pump([] { return GameServices::Instance().Interface().popupController != nullptr; })) << Dump();

  // The dock's settings button raises this trigger.
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_SETTINGS);
  ASSERT_TRUE(Pump([] { return Popup() && Popup()->isSetUp(); })) << Dump();
  SettingsController* popup = Popup();
  EXPECT_TRUE(GameServices::Instance().Interface().IsSettingsPopupOpen.Data());
  EXPECT_TRUE(popup->returnHomePanelGO->activeInHierarchy());
  EXPECT_TRUE(popup->deleteAccountGO->activeInHierarchy());
  EXPECT_TRUE(popup->quitGO->activeInHierarchy());

  // The dialog is looked up with no frame run in between, so this handler has to create it before
  // returning.
  popup->OnReturnToHomeClicked();
  DialogController* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  // Alive in the play phase of a classic game: the question says what leaving costs the town.
  if (Gamewise::AmIAlive()) {
    EXPECT_NE(dialog->message->text().find("still alive"), std::string::npos) << dialog->message->text();
  }
  ASSERT_TRUE(dialog->button1->Click());

  ASSERT_TRUE(Pump([&] { return LeaveReceived() != nullptr; })) << Dump();
  const RemovePlayerFromCellMessage* leave = LeaveReceived();
  EXPECT_EQ(leave->reason, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
  EXPECT_FALSE(leave->canReconnect);
  // Waits on the prefix alone, then checks the full line, so a wrong reason shows up as a mismatch
  // and not as a timeout.
  EXPECT_TRUE(WaitForLine("game: left (")) << Dump();
  EXPECT_TRUE(HasLine("game: left (RemoteConnectionClose, EXIT_TO_MAIN_MENU)")) << Dump();
}

TEST_F(SettingsPopupGameTest, TheCopiedPlayerLogHoldsNeitherTheSignInCodeNorTheLinkCode) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  ASSERT_TRUE(Pump([] { return Homewise::IsHomeScene(); })) << Dump();
  // The condition is never true, so this runs to its limit of 200 and lets the home scene settle;
  // the result is ignored because it says nothing.
  Pump([] { return false; }, 200);

  platform::GameObject& parent = platform::GameObject::Create("SettingsParent");
  parent.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  parent.AddComponent<platform::Canvas>();
  auto* opener = parent.AddComponent<SettingsPopupOpener>();
  opener->Toggle();
  ASSERT_TRUE(Pump([] { return Popup() && Popup()->isSetUp(); })) << Dump();
  EXPECT_TRUE(Popup()->LinkCodePanel->activeInHierarchy());
  EXPECT_FALSE(Popup()->returnHomePanelGO->activeInHierarchy());

  Popup()->OnRequestLinkCodeButtonClick();
  HomeUserService& user = Service::Home().UserService();
  // The wait for a non-empty code also protects the searches below: find with an empty string
  // returns 0, not npos, so they would all fail.
  ASSERT_TRUE(Pump([&] { return !user.LinkCode.Data().empty(); })) << Dump();
  const std::string linkCode = user.LinkCode.Data();
  // Must be checked before the log is copied, since that copy replaces the clipboard's text.
  EXPECT_EQ(platform::CurrentClipboard().GetText(), linkCode) << "the code is the player's to paste";
  // A few more frames so anything the code passed through has reached the log.
  Pump([] { return false; }, 200);

  Popup()->OnViewPlayerLogButtonClicked();
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_TRUE(Dialog()->button1->Click());
  const std::string copied = platform::CurrentClipboard().GetText();
  // Proves the clipboard now holds the log. Without this, an empty or unrelated text would pass
  // the two absence checks that follow.
  ASSERT_NE(copied.find("Initializing UserService"), std::string::npos) << "the copy is the client's own log:\n" << copied.substr(0, 2000);
  EXPECT_EQ(copied.find(e2e::kAuthCode), std::string::npos);
  EXPECT_EQ(copied.find(linkCode), std::string::npos);
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(e2e::kAuthCode), std::string::npos) << line;
    EXPECT_EQ(line.find(linkCode), std::string::npos) << line;
  }
  EXPECT_EQ(serverLog.Dump().find(linkCode), std::string::npos) << "the server logs the code's length, not the code";
}

TEST_F(SettingsPopupGameTest, TheGuideShowsARolesOwnCardAndHidesItForOtherEntries) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  ASSERT_TRUE(Pump([] { return Homewise::IsHomeScene(); })) << Dump();
  platform::GameObject& parent = platform::GameObject::Create("SettingsParent");
  parent.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  parent.AddComponent<platform::Canvas>();
  parent.AddComponent<SettingsPopupOpener>()->Toggle(true);
  ASSERT_TRUE(Pump([] { return Popup() && Popup()->isSetUp(); })) << Dump();
  SettingsController* popup = Popup();
  ASSERT_TRUE(popup->rolecardPopup) << "the roles' card template is installed in the client";
  EXPECT_FALSE(popup->rolecardPopup->activeSelf());

  popup->SelectCategory(GameGuideCategory::ROLES);
  EXPECT_TRUE(popup->rolecardPopup->activeSelf());
  // A leftover %role% would mean the placeholder was shown without a role's name put in its place.
  EXPECT_EQ(popup->clickText->text().find("%role%"), std::string::npos);
  popup->SelectCategory(GameGuideCategory::KEYWORDS);
  EXPECT_FALSE(popup->rolecardPopup->activeSelf());
}

}  // namespace
