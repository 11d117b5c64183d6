// The popup controller and the disconnection popup on the manual clock: what each way of
// losing the game server leads to, the reconnect deadline, a second loss while reconnecting, a
// removal during an attempt, LOGIN closing the popup; the settings toggles and the anchor the
// role-list popup goes to.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/HudMessageService.h"
#include "client/ui/PopupController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/home/HomeNetworkService.h"
#include "tests/support/ScreenFixture.h"

namespace {

using Info = NetworkService::DisconnectFromCellInfo;
using platform::net::DisconnectReason;

// A loss without a removal message: the connection dropped and the server gave no reason of its
// own.
Info Lost(DisconnectReason reason) {
  Info info;
  info.disconnectReason = reason;
  return info;
}
// The transport reason is the same RemoteConnectionClose that a plain loss can carry, so the
// attached message alone makes the popup treat this as a removal. canReconnect decides whether the
// reconnect button is offered.
Info Removed(RemovedFromGameReason reason, bool canReconnect) {
  Info info = Lost(DisconnectReason::RemoteConnectionClose);
  info.removePlayerFromCellMessage = std::make_shared<RemovePlayerFromCellMessage>(canReconnect, reason);
  return info;
}

// Runs the real popup controller on a canvas over a started game. The popup templates are
// registered before the controller is built, and the last Frame lets the controller start, so that
// it is listening when a test raises a disconnect.
struct PopupTest : testsupport::ScreenFixture {
  PopupTest() {
    RegisterPopupTemplates();
    StartGame();
    homes = Service::Home().ApplicationService().OnReturnToHome.Subscribe([this] { ++wentHome; });
    platform::GameObject& root = platform::GameObject::Create("PersistentElementsCanvas");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    BuildPopupController(root);
    controller = root.GetComponentInChildren<PopupController>();
    Frame();
  }
  // The network service is reached through the GameServices instance and not owned here, so an
  // attempt left running by a test is switched off before the base fixture is torn down.
  ~PopupTest() override { network().IsReconnecting.Set(false); }

  static NetworkService& network() { return GameServices::Instance().Network(); }
  void Disconnect(const Info& info) {
    network().OnDisconnected.Raise(info);
    Frame();  // the popup starts
  }
  // This is the instance the controller holds, while popups() counts every one in the scene.
  // Checking both catches a second popup that the controller has lost track of.
  DisconnectedFromCellPopup* popup() const { return controller->disconnectedFromCellPopupInstance.Get(); }
  size_t popups() const { return platform::Object::FindObjectsOfType<DisconnectedFromCellPopup>().size(); }
  std::string Text() const { return popup() ? popup()->Text() : "<no popup>"; }
  // Attempts are counted by their log line. The count grows over the whole test, so the table
  // below compares it with the value taken before each row.
  size_t Attempts() const { return EngineLogCount("Attempt Reconnect"); }

  PopupController* controller = nullptr;
  int wentHome = 0;
  // Declared after wentHome, so it is destroyed first and the callback cannot touch a counter that
  // is already gone.
  platform::Subscription homes;
};

// An automatic reconnect needs a plain loss in PLAY or RESULTS. A removal shows its own reason and
// waits for the player, or goes straight home when there is nothing to tell. In the rows with an
// attempt running, the button is shown but not clickable.
TEST_F(PopupTest, EachWayOfLosingTheServerAsOneTable) {
  const struct {
    const char* what;
    GamePhase phase;
    Info info;
    bool ignoreNext;
    std::string text;  // "<no popup>" when none stays
    bool button, clickable, reconnecting;
    size_t attempts;
    int home;
  } rows[] = {
      {"a time-out in play reconnects at once", GamePhase::PLAY, Lost(DisconnectReason::Timeout), false,
       "GUI_RECONNECTING", true, false, true, 1, 0},
      {"in the lobby only the reason shows", GamePhase::LOBBY, Lost(DisconnectReason::Timeout), false, "Timeout", false,
       false, false, 0, 0},
      {"results reconnect too", GamePhase::RESULTS, Lost(DisconnectReason::RemoteConnectionClose), false,
       "GUI_RECONNECTING", true, false, true, 1, 0},
      {"a kick offers no reconnect", GamePhase::PLAY, Removed(RemovedFromGameReason::KICKED_BY_HOST, false), false,
       "GUI_DISCONNECT_2", false, false, false, 0, 0},
      {"an idle removal may reconnect by hand", GamePhase::PLAY, Removed(RemovedFromGameReason::AFK, true), false,
       "GUI_DISCONNECT_10", true, true, false, 0, 0},
      {"a server shutting down goes home at once", GamePhase::PLAY,
       Removed(RemovedFromGameReason::GAME_SHUTTING_DOWN, false), false, "<no popup>", false, false, false, 0, 1},
      {"leaving by choice goes home without a popup", GamePhase::PLAY,
       Removed(RemovedFromGameReason::EXIT_TO_MAIN_MENU, false), false, "<no popup>", false, false, false, 0, 1},
      {"a move to another game shows nothing", GamePhase::PLAY, Lost(DisconnectReason::RemoteConnectionClose), true,
       "<no popup>", false, false, false, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    SetGamePhase(r.phase);
    // Written for every row, so the flag set by the last row cannot reach another one.
    Service::Home().UserService().IgnoreNextDisconnectPopup = r.ignoreNext;
    const size_t attemptsBefore = Attempts();
    wentHome = 0;
    Disconnect(r.info);
    // Disconnect has already run one frame, in which the popup starts; this second one lets a
    // popup that closes itself at once disappear before the checks.
    Frame();
    EXPECT_EQ(Text(), r.text);
    if (popup()) {
      EXPECT_EQ(popup()->ReconnectButtonShown(), r.button);
      EXPECT_EQ(popup()->ReconnectButtonClickable(), r.clickable);
    }
    EXPECT_EQ(network().IsReconnecting.Data(), r.reconnecting);
    EXPECT_EQ(Attempts() - attemptsBefore, r.attempts);
    EXPECT_EQ(wentHome, r.home);
    EXPECT_LE(popups(), 1u);
    // Leaving through the popup also ends a running attempt, so each row starts with no popup and
    // no reconnect in progress. Any trip home this causes is wiped by the reset of wentHome in the
    // next row.
    if (popup()) popup()->ExitToHome();
    Frame();
    EXPECT_EQ(popups(), 0u);
    EXPECT_FALSE(network().IsReconnecting.Data());
  }
  Service::Home().UserService().IgnoreNextDisconnectPopup = false;
}

// The clock runs from the first loss: 10 s, then 13.8 s makes 23.8 s, just inside the limit, and
// 0.3 s more makes 24.1 s, just past it. Had the second loss restarted the deadline, it would end
// only at about 34 s.
TEST_F(PopupTest, TheReconnectDeadlineHoldsThroughASecondLossAndEndsTheAttempt) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  Disconnect(Lost(DisconnectReason::Timeout));
  DisconnectedFromCellPopup* first = popup();
  ASSERT_NE(first, nullptr);
  RunFor(10);
  Disconnect(Lost(DisconnectReason::Timeout));  // lost again while reconnecting
  EXPECT_EQ(popup(), first) << "the same popup is reused";
  EXPECT_EQ(popups(), 1u);
  EXPECT_EQ(Attempts(), 2u) << "it reconnects again";
  RunFor(13.8);
  EXPECT_EQ(Text(), "GUI_RECONNECTING") << "still inside the first deadline";
  EXPECT_TRUE(network().IsReconnecting.Data());
  RunFor(0.3);
  EXPECT_EQ(Text(), "GUI_YOU_HAVE_BEEN_DISCONNECTED") << "24 s after the first loss, not the second";
  EXPECT_FALSE(popup()->ReconnectButtonShown());
  EXPECT_FALSE(network().IsReconnecting.Data());
  EXPECT_EQ(EngineLogCount("Failed to recconect in time"), 1u);
  // The given-up attempt's own failure comes in afterwards and starts nothing.
  Disconnect(Lost(DisconnectReason::ConnectionFailed));
  EXPECT_EQ(Attempts(), 2u);
  EXPECT_FALSE(network().IsReconnecting.Data());
  EXPECT_EQ(Text(), "GUI_YOU_HAVE_BEEN_DISCONNECTED") << "the failure stays on screen a moment";
  // The extra 0.2 s carries the clock just past the delay, so the popup has left by the time it is
  // counted.
  RunFor(DisconnectedFromCellPopup::kLeaveAfterFailureSeconds + 0.2);
  EXPECT_EQ(popups(), 0u) << "and then the player leaves the lost game";
  EXPECT_EQ(Attempts(), 2u);
}

TEST_F(PopupTest, PastTheDeadlineThePlayerIsToldAndLeavesForHomeOrElseTheLoginScene) {
  std::vector<std::string> banners;
  // The subscription is declared after banners and so ends first, which matters because the
  // callback writes into the vector by reference.
  const platform::Subscription shown = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
      [&](const HudMessage& m) { banners.push_back(m.Text); });
  const struct {
    const char* what;
    bool homeConnected;
    int home;
    const char* line;
  } rows[] = {
      {"with the home connection up the player goes home", true, 1, "Leaving the lost game for the home scene"},
      {"without one (proxy mode) to the login scene", false, 0, "Leaving the lost game for the login scene"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The cast to the concrete service gives access to its connection handlers, so the test can
    // put the home connection up or down without a real server.
    auto& home = static_cast<Home::Services::HomeNetworkService&>(Service::Home().NetworkService());
    if (r.homeConnected) {
      home.HandleOnConnected(false);
    } else {
      home.HandleOnConnectionFailed("gone");
    }
    SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
    wentHome = 0;
    banners.clear();
    Disconnect(Lost(DisconnectReason::Timeout));
    ASSERT_NE(popup(), nullptr);
    // RECONNECT_TIME is measured from the loss, and the extra 0.2 s makes sure it has passed. The
    // popup must still exist here, since it now shows the failure.
    RunFor(DisconnectedFromCellPopup::RECONNECT_TIME + 0.2);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->TimedOut());
    EXPECT_EQ(banners, std::vector<std::string>{"GUI_YOU_HAVE_BEEN_DISCONNECTED"});
    // Each row expects its own log line, so the plain count works without a value from before: 0
    // during the delay and 1 after it.
    EXPECT_EQ(EngineLogCount(r.line), 0u) << "not before the player could read it";
    RunFor(DisconnectedFromCellPopup::kLeaveAfterFailureSeconds + 0.2);
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(wentHome, r.home);
    EXPECT_EQ(EngineLogCount(r.line), 1u);
    EXPECT_FALSE(network().IsReconnecting.Data());
  }
}

// Here the removal arrives as a message during the attempt, not as a disconnect. It replaces the
// text, stops the attempt and cancels the deadline, but leaves the button usable because the
// message allows a reconnect.
TEST_F(PopupTest, ARemovalStopsTheAttemptAndAManualReconnectStartsAFreshDeadline) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  Disconnect(Lost(DisconnectReason::Timeout));
  RunFor(5);
  RemovePlayerFromCellMessage removal(true, RemovedFromGameReason::DEV_FORCE_DC);
  network().MessageReceived.Raise(removal, platform::net::DeliveryMethod::ReliableOrdered);
  EXPECT_EQ(Text(), "GUI_DISCONNECT_7");
  EXPECT_FALSE(network().IsReconnecting.Data());
  EXPECT_TRUE(popup()->ReconnectButtonClickable());
  // At 30 s this wait is longer than the whole 24 s limit, so a deadline that was still running
  // would have changed the text.
  RunFor(30);
  EXPECT_EQ(Text(), "GUI_DISCONNECT_7") << "no deadline runs";

  popup()->AttemptReconnectButton->onClick.Invoke();
  EXPECT_TRUE(network().IsReconnecting.Data());
  EXPECT_FALSE(popup()->ReconnectButtonClickable()) << "shown but not clickable while the attempt runs";
  EXPECT_TRUE(popup()->ReconnectButtonShown());
  // The new deadline counts from the click: 23.8 s is still inside it and 24.1 s is past it. The
  // 35 s spent before the click do not count.
  RunFor(23.8);
  EXPECT_EQ(Text(), "GUI_DISCONNECT_7");
  RunFor(0.3);
  EXPECT_EQ(Text(), "GUI_YOU_HAVE_BEEN_DISCONNECTED");
}

TEST_F(PopupTest, TheServersLoginClosesThePopupAndTheNextLossMakesANewOne) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  Disconnect(Lost(DisconnectReason::Timeout));
  ASSERT_NE(popup(), nullptr);
  // The server's login message is the sign that the reconnect worked. It ends the attempt and
  // closes the popup, and the frame after it lets the popup go away before the count.
  LoginMessage login(3, 1, "LOCAL", GameType::Classic);
  network().MessageReceived.Raise(login, platform::net::DeliveryMethod::ReliableOrdered);
  Frame();
  EXPECT_EQ(popups(), 0u);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_FALSE(network().IsReconnecting.Data());
  EXPECT_EQ(wentHome, 0) << "the game carries on";

  // The first popup is gone, so this loss must build another one, and it starts reconnecting like
  // the first.
  Disconnect(Lost(DisconnectReason::Timeout));
  EXPECT_EQ(popups(), 1u);
  EXPECT_EQ(Text(), "GUI_RECONNECTING");
}

TEST_F(PopupTest, TheControllerRegistersItselfAndLogsAMissingInfo) {
  EXPECT_EQ(GameServices::Instance().Interface().popupController, controller);
  // A null info is logged and otherwise ignored, so no popup appears.
  controller->OnDisconnected(nullptr);
  EXPECT_EQ(EngineLogCount("PopupController:: Disconnecct from Cell Info was null!"), 1u);
  EXPECT_EQ(popups(), 0u);
  // Destruction takes effect by the next frame, so the registration is checked after it. A
  // controller that stayed registered or subscribed would leave a dangling pointer or react to the
  // loss raised below.
  platform::Object::Destroy(controller->gameObject());
  Frame();
  EXPECT_EQ(GameServices::Instance().Interface().popupController, nullptr);
  network().OnDisconnected.Raise(Lost(DisconnectReason::Timeout));
  EXPECT_EQ(popups(), 0u) << "unsubscribed with its destruction";
}

TEST_F(PopupTest, SettingsToggleAndThePanelTriggersCloseIt) {
  GameInterfaceService& ui = GameServices::Instance().Interface();
  ui.OnTrigger.Raise(InterfaceTrigger::TOGGLE_SETTINGS);
  EXPECT_TRUE(controller->IsSettingsPopupOpen());
  ui.OnTrigger.Raise(InterfaceTrigger::TOGGLE_SETTINGS);
  EXPECT_FALSE(controller->IsSettingsPopupOpen());
  // The same trigger opens and closes the settings, while each of these only closes them, so the
  // popup is opened again before every one.
  for (InterfaceTrigger trigger : {InterfaceTrigger::TOGGLE_PLAYER_LIST, InterfaceTrigger::TOGGLE_ROLE_LIST,
                                   InterfaceTrigger::TOGGLE_GRAVEYARD_LIST, InterfaceTrigger::TOGGLE_CHAT_LOG,
                                   InterfaceTrigger::TOGGLE_CHAT, InterfaceTrigger::CLOSE_SETTINGS}) {
    ui.OnTrigger.Raise(InterfaceTrigger::TOGGLE_SETTINGS);
    ASSERT_TRUE(controller->IsSettingsPopupOpen());
    ui.OnTrigger.Raise(trigger);
    EXPECT_FALSE(controller->IsSettingsPopupOpen()) << platform::EnumToString(trigger);
  }
  ui.OnTrigger.Raise(InterfaceTrigger::TOGGLE_SETTINGS);
  ui.OnTrigger.Raise(InterfaceTrigger::TOGGLE_FRIENDS);
  EXPECT_TRUE(controller->IsSettingsPopupOpen()) << "other triggers leave it";
  Frame();
  // The settings have been opened eight times by now, so a single instance shows that closed ones
  // do not pile up.
  EXPECT_EQ(platform::Object::FindObjectsOfType<StandInSettingsPopup>().size(), 1u);
}

// Records the address of the last anchor it was handed. A null pointer means the controller made
// no call, since the method takes a reference and cannot be given null.
struct RecordingRoleList final : IRoleListPopupSeam {
  void UpdateRoleListAnchorRect(platform::RectTransform& anchor) override { last = &anchor; }
  platform::RectTransform* last = nullptr;
};

// The rows go down the order of precedence: personalization, player list, chat log, graveyard,
// role list, default. An open panel wins only if its anchor is set, so in the third row
// personalization is open without one and the player list takes over.
TEST_F(PopupTest, TheRoleListPopupGoesToTheAnchorOfThePanelThatWins) {
  const auto anchor = [](const char* name) {
    return platform::GameObject::Create(name).AddComponent<platform::RectTransform>();
  };
  platform::RectTransform* personalization = anchor("personalization");
  platform::RectTransform* playerList = anchor("playerList");
  platform::RectTransform* chatLog = anchor("chatLog");
  platform::RectTransform* graveyard = anchor("graveyard");
  platform::RectTransform* roleList = anchor("roleList");
  platform::RectTransform* fallback = anchor("default");
  GameInterfaceService& ui = GameServices::Instance().Interface();
  RecordingRoleList popup;
  controller->roleListPopupElementsPanel = &popup;

  struct Row {
    const char* what;
    bool personalizationOpen, playerListOpen, chatLogOpen, graveyardOpen, roleListOpen;
    bool withPersonalizationAnchor, withDefault;
    platform::RectTransform* expected;
  };
  const Row rows[] = {
      {"personalization beats everything", true, true, true, true, true, true, true, personalization},
      {"then the player list", false, true, true, true, true, true, true, playerList},
      {"a flag without its anchor is skipped", true, true, false, false, false, false, true, playerList},
      {"then the chat log", false, false, true, true, true, true, true, chatLog},
      {"then the graveyard", false, false, false, true, true, true, true, graveyard},
      {"then the role list", false, false, false, false, true, true, true, roleList},
      {"else the default place", false, false, false, false, false, true, true, fallback},
      {"without a default it stays where it is", false, false, false, false, false, true, false, nullptr},
  };
  for (const Row& r : rows) {
    controller->IsLobbyPersonalizationOpen = r.personalizationOpen;
    controller->IsLobbyPlayerListOpen = r.playerListOpen;
    ui.IsChatLogOpen.Set(r.chatLogOpen);
    ui.IsGraveyardOpen.Set(r.graveyardOpen);
    ui.IsRoleListOpen.Set(r.roleListOpen);
    controller->LobbyPersonalizationRoleListPopupAnchor = r.withPersonalizationAnchor ? personalization : nullptr;
    controller->PlayerListRoleListPopupAnchor = playerList;
    controller->ChatLogRoleListPopupAnchor = chatLog;
    controller->GraveyardRoleListPopupAnchor = graveyard;
    controller->RoleListRoleListPopupAnchor = roleList;
    controller->DefaultRoleListPopupAnchor = r.withDefault ? fallback : nullptr;
    // Cleared for each row, or an anchor from the row before could hide a missing call.
    popup.last = nullptr;
    controller->UpdateRoleListPopupAnchor();
    // The lookup and the move must agree: what GetRoleListPopupAnchorRect returns is what the
    // popup is sent to. With no anchor at all the lookup gives null and the popup is not called.
    EXPECT_EQ(controller->GetRoleListPopupAnchorRect(), r.expected) << r.what;
    EXPECT_EQ(popup.last, r.expected) << r.what;
  }
  // The popup is a local of this test and the controller belongs to the fixture, so the pointer is
  // cleared before the local goes out of scope.
  controller->roleListPopupElementsPanel = nullptr;
  controller->UpdateRoleListPopupAnchor();  // nothing registered: nothing to move
}

// One object serves both seams, so it can be given to the anchor as its panel and to the
// controller as its popup. shownFlag starts as true so that the later check for false proves that
// ShowRole was called with false.
struct RecordingRoleCard final : IRoleCardPopupPanelSeam, IRoleCardPopupSeam {
  void ShowRole(Role role, bool flag) override { shown = role, shownFlag = flag; }
  void CloseRoleCardIfOpen() override { ++closes; }
  Role shown = Role::NONE;
  bool shownFlag = true;
  int closes = 0;
};

TEST_F(PopupTest, TheRoleCardPopupShowsOneRoleAndClosesItself) {
  RecordingRoleCard card;
  platform::GameObject& object = platform::GameObject::Create("PopupAnchor");
  // Starts inactive, so the check after Show proves that Show itself activates the object.
  object.SetActive(false);
  auto* anchor = object.AddComponent<PopupAnchorController>();
  anchor->roleCardPopupPanel = &card;
  anchor->Show(Role::MAYOR);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(card.shown, Role::MAYOR);
  EXPECT_FALSE(card.shownFlag);
  // Drops whatever was played earlier, so the list compared below holds only the sound of the
  // close click.
  sounds.Clear();
  anchor->OnClickClose();
  Frame();
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_TRUE(platform::Object::FindObjectsOfType<PopupAnchorController>(true).empty());

  controller->roleCardPopupElementsPanel = &card;
  // The controller asks the card to close only while IsRoleCardPopupOpen is set, so the first call
  // leaves closes at 0 and the second brings it to 1.
  controller->CloseRoleCardPopupIfOpen();
  EXPECT_EQ(card.closes, 0) << "not open";
  controller->IsRoleCardPopupOpen = true;
  controller->CloseRoleCardPopupIfOpen();
  EXPECT_EQ(card.closes, 1);
  controller->roleCardPopupElementsPanel = nullptr;
}

}  // namespace
