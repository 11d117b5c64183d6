// Custom games and friends end to end, the client in this process against the local servers:
// another player creates a custom game, this client finds it in the browser and joins it; a
// friend's invite, accepted from the notifications, joins the friend's game by its code.

#include <gtest/gtest.h>

#include "client/home/browser/Hxm2GameBrowserController.h"
#include "client/home/friends/FriendsController.h"
#include "client/home/friends/FriendsMessageController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "platform/net/TcpSocket.h"
#include "protocol/home/OutgoingMessages.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

// Each test starts the servers and client through the base fixture, drives the UI by calling its
// controllers, and then checks what the home server received. The checks on the server side show
// that a join went out with the expected game ID or invite code, which reaching a lobby alone
// would not show.
class CustomGamesAndFriendsGameTest : public e2e::InProcessFixture {
 protected:
  static testserver::ScriptedGameOptions CustomLobbyOptions() {
    testserver::ScriptedGameOptions options = QuickGameOptions();
    options.customLobby.enabled = true;
    return options;
  }
  // Another player's client, as bare frames: it signs in and creates a custom game.
  void AnotherPlayerCreatesACustomGame() {
    // The socket lives in the fixture, not in this function, so the host's connection is not tied
    // to the length of this call.
    host = platform::net::TcpSocket::Create(platform::net::AddressFamily::InterNetwork);
    host.Connect({"127.0.0.1", homeServer->Port()});
    Home::Messages::Outgoing::LoginMessage login(0, "", Home::Shared::Enums::LoginType::Android, Home::Shared::Enums::Platform::ANDROID,
                                                 59, 1, "host-code", "host-player");
    Home::Messages::Outgoing::CreateGameMessage create;
    create.Data.GameType = static_cast<int32_t>(GameType::Custom);
    // The casts give both list elements one pointer type, without which the braced list would not
    // compile. The order matters too: the login frame goes out before the create request on the
    // same connection.
    for (Home::Messages::Outgoing::OutgoingHomeMessage* m : {static_cast<Home::Messages::Outgoing::OutgoingHomeMessage*>(&login),
                                                             static_cast<Home::Messages::Outgoing::OutgoingHomeMessage*>(&create)}) {
      const ByteArray& frame = m->Serialize();
      // Send may take only part of a frame, so the loop resumes after the bytes already sent: if
      // 60 of 100 go out first, the next call starts at offset 60.
      size_t done = 0;
      while (done < frame.size()) done += host.Send(std::span<const uint8_t>(frame).subspan(done));
    }
    // Returning only once the server has recorded the request keeps the caller from opening the
    // browser before the create message has arrived.
    ASSERT_TRUE(homeServer->WaitForReceived(Home::OutgoingMessageType::CreateGame));
  }
  template <typename T>
  static T* Shown() {
    for (T* c : platform::Object::FindObjectsOfType<T>())
      if (c->gameObject()->activeInHierarchy()) return c;
    return nullptr;
  }
  static DialogController* OpenDialog() {
    auto dialogs = platform::Object::FindObjectsOfType<DialogController>();
    return dialogs.empty() ? nullptr : dialogs.front();
  }
  size_t ReceivedWith(Home::OutgoingMessageType type, const std::string& part) const {
    size_t n = 0;
    // The whole condition is a bool added as 0 or 1. The body is searched as plain text, so
    // callers pass the key with its quotes as well as the value.
    for (const auto& m : homeServer->Received()) n += m.type == type && m.body.find(part) != std::string::npos;
    return n;
  }
  platform::net::TcpSocket host;
};

TEST_F(CustomGamesAndFriendsGameTest, AGameAnotherPlayerCreatedIsFoundInTheBrowserAndJoined) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(CustomLobbyOptions()));
  ASSERT_TRUE(WaitForLine("home: reached")) << Dump();
  ASSERT_NO_FATAL_FAILURE(AnotherPlayerCreatesACustomGame());

  Service::Home().Interface().View.Set(HomeView::BROWSER);
  Hxm2GameBrowserController* browser = nullptr;
  Hxm2GameBrowserListItem* row = nullptr;
  ASSERT_TRUE(Pump([&] {
    // Looked up afresh on every pass, so a browser that stopped being interactable is not kept
    // from an earlier one.
    browser = nullptr;
    for (auto* b : platform::Object::FindObjectsOfType<Hxm2GameBrowserController>())
      if (b->PrimaryCanvasGroup && b->PrimaryCanvasGroup->interactable()) browser = b;
    if (!browser) return false;
    // Excludes games hosted by "Marigold" and requires the description text, so that the row
    // picked is another host's custom game. If several rows fit, the last one wins.
    for (auto& r : browser->ListItemInstances)
      if (r && r->Data && r->Data->Host != "Marigold" && r->Data->Description.find("custom game") != std::string::npos) row = r.Get();
    return row != nullptr;
  })) << Dump();
  // Copied out now because the ID is needed again after the lobby is reached, when the browser's
  // row need not exist any more.
  const int32_t gameId = row->Data->GameID;
  row->mainButton->onClick.Invoke();
  // The join below calls the controller directly and bypasses the button, so the button's state
  // after the row click has to be checked separately.
  ASSERT_TRUE(browser->JoinButton->interactable());
  browser->JoinSelectedGame();
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  EXPECT_EQ(ReceivedWith(Home::OutgoingMessageType::RequestGameFromBrowser, "\"GameID\":" + std::to_string(gameId)), 1u);
}

TEST_F(CustomGamesAndFriendsGameTest, AFriendsInviteAcceptedFromTheNotificationsJoinsByCode) {
  home.friends.scriptedFriend = "Rowan";
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(CustomLobbyOptions()));
  ASSERT_TRUE(WaitForLine("home: reached")) << Dump();
  FriendsService& friends = Service::Home().Friends();
  FriendsController* panel = nullptr;
  ASSERT_TRUE(Pump([&] { return (panel = platform::Object::FindObjectOfType<FriendsController>(false)) != nullptr; }));

  // The request, through the panel; the friend accepts.
  panel->Show();
  // Lower case on purpose: the scripted friend is "Rowan", so the request has to find the player
  // regardless of case.
  panel->addFriendInputText->SetText("rowan");
  panel->AddFriendButtonClicked();
  ASSERT_TRUE(Pump([&] { return friends.HasFriend("Rowan"); })) << Dump();

  // A message; the friend answers and invites.
  FriendsMessageController& window = *panel->messageController;
  window.ToggleMessages(true);
  window.SelectMessageRecipient(*friends.GetFriend("Rowan"));
  window.messageInputText->SetText("Hello there");
  window.SendFriendMessage();
  ASSERT_TRUE(Pump([&] {
    for (const Notification& n : friends.GetNotifications())
      if (n.type == NotificationType::GameInvite) return true;
    return false;
  })) << Dump();
  // Kept as a copy for the final check, which runs after the invite has been used.
  std::string code;
  for (const Notification& n : friends.GetNotifications())
    if (n.type == NotificationType::GameInvite) code = n.code;
  window.Close();

  panel->ShowNotificationsList();
  NotificationTemplate* invite = nullptr;
  for (auto& row : panel->notificationsList)
    if (row && row->NotificationInstance && row->NotificationInstance->type == NotificationType::GameInvite) invite = row.Get();
  ASSERT_NE(invite, nullptr);
  invite->OnConfirmClick();
  // No frames are pumped after the confirm click, so the dialog has to exist by the time that call
  // returns.
  DialogController* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->button1->Click());
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  EXPECT_EQ(ReceivedWith(Home::OutgoingMessageType::RequestGame, "\"Code\":\"" + code + "\""), 1u);
}

}  // namespace

namespace {

TEST_F(CustomGamesAndFriendsGameTest, AnInviteAcceptedInsideAGameLeavesItAndJoinsTheFriendsGameByCode) {
  home.friends.scriptedFriend = "Rowan";
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(CustomLobbyOptions()));
  FriendsService& friends = Service::Home().Friends();
  // Joining comes before the friend request and message, so the invite arrives while the client is
  // already in a game.
  ASSERT_NO_FATAL_FAILURE(JoinLobby(GameType::Classic));
  friends.SendFriendRequest("Rowan");
  ASSERT_TRUE(Pump([&] { return friends.HasFriend("Rowan"); })) << Dump();
  friends.SendFriendMessage("Rowan", "Are you playing?");
  std::string code;
  // An empty code doubles as "no invite yet", so the wait ends only on an invite that carries a
  // code.
  ASSERT_TRUE(Pump([&] {
    for (const Notification& n : friends.GetNotifications())
      if (n.type == NotificationType::GameInvite) code = n.code;
    return !code.empty();
  })) << Dump();

  FriendsController* panel = nullptr;
  // Panels of both the home screens and the game scene can be found here; the flag picks the one
  // belonging to the game.
  for (auto* p : platform::Object::FindObjectsOfType<FriendsController>())
    if (!p->_isHomeScene) panel = p;
  ASSERT_NE(panel, nullptr) << "the game scene's friends panel holds the home screens' panel";
  panel->ShowNotificationsList();
  // The pointer refers to the service's own entry, so it is taken right before use, with no
  // pumping in between that could change the list.
  const Notification* invite = nullptr;
  for (const Notification& n : friends.GetNotifications())
    if (n.type == NotificationType::GameInvite) invite = &n;
  panel->OnNotificationConfirm(invite);
  DialogController* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr) << "leaving the current game is asked first";
  ASSERT_TRUE(dialog->button1->Click());
  // Waits for the request with the friend's code rather than for a lobby line, since the first
  // game had a lobby as well. The test ends once that request is received, without waiting for the
  // second lobby.
  ASSERT_TRUE(Pump([&] { return ReceivedWith(Home::OutgoingMessageType::RequestGame, "\"Code\":\"" + code + "\"") == 1; }, 30000))
      << Dump();
}

}  // namespace
