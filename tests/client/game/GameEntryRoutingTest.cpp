// The game-scene entry without a network: what CellServerConnection does with LOGIN and
// REMOVE_FROM_CELL in the home and the game scene, and how LocalClient routes what the server
// sends, including types it does not route and an own seat outside the player list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/CellServerConnection.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "protocol/game/Messages.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::net::DeliveryMethod;
using testsupport::HasLine;

// Awake only publishes this object as the ApplicationContext that SetUp reads right after adding
// the component. Both overrides leave out the base class versions, so none of their work runs in
// these tests.
class TestApplicationController final : public ApplicationController {
 protected:
  void Awake() override { ApplicationContext = this; }
  void OnDestroy() override {}
};

// Stands in for real scene changes: ShowGameScene only counts, and currentScene is what the
// connection is told when it asks where it is. The game scene is the default, so a test about the
// home scene has to set it before delivering a message.
class RecordingNavigation final : public NavigationController {
 public:
  std::string currentScene = "GameSceneBase";
  int showGameScene = 0;
  void ShowGameScene() override { ++showGameScene; }
  std::string CurrentSceneName() const override { return currentScene; }
};

class GameEntryRoutingTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  // Both pointers are borrowed from game objects created in SetUp; the fixture never deletes them.
  RecordingNavigation* navigation = nullptr;
  CellServerConnection* connection = nullptr;
  std::vector<HudMessage> hudMessages;
  platform::Subscription hudSubscription;
  int failedToJoin = 0;

  // The services are static and outlive a test, so they are reset before anything is built. The
  // application and its navigation come next, and the connection last, once the services it
  // subscribes to have been initialised.
  void SetUp() override {
    GameServices::ResetForTests();
    Service::ResetForTests();
    platform::GameObject& app = platform::GameObject::Create("Application");
    app.AddComponent<TestApplicationController>();
    navigation = app.AddComponent<RecordingNavigation>();
    ApplicationController::ApplicationContext->navigationController = navigation;
    GameServices::Instance().Init();
    connection = platform::GameObject::Create("Runner").AddComponent<CellServerConnection>();
    engine.engine.Step();  // the connection subscribes when it starts
    hudSubscription = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& message) { hudMessages.push_back(message); });
    navigation->OnFailedToJoinGame = [this] { ++failedToJoin; };
  }
  // Runs before the fixture's members are destroyed, so the services are reset while the engine
  // still exists.
  void TearDown() override {
    GameServices::ResetForTests();
    Service::ResetForTests();
  }

  // As the connection delivers a message: to every subscriber of MessageReceived in order.
  static void Deliver(GameMessage& message, DeliveryMethod method = DeliveryMethod::ReliableOrdered) {
    // The handlers run inside this call, so a test can check their effects as soon as Deliver
    // returns.
    GameServices::Instance().Network().MessageReceived.Raise(message, method);
  }

  // The frame lets the new client start; after it the client is registered for messages and has
  // its simulation. A LOGIN is not required first, but one delivered earlier supplies the seat,
  // lobby code and user level.
  LocalClient* MakeGameScene() {
    LocalClient* client = platform::GameObject::Create("Local Client").AddComponent<LocalClient>();
    engine.engine.Step();
    return client;
  }
};

TEST_F(GameEntryRoutingTest, LoginKeepsTheLoginInformationAndShowsTheGameScene) {
  // The distinct numbers 4 and 9 would expose a swap of player id and user level.
  LoginMessage login(4, 9, "ABCD", GameType::Classic);
  Deliver(login);
  const auto& info = GameServices::Instance().Network().LoginInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->playerId, 4);
  EXPECT_EQ(info->userLevel, 9);
  EXPECT_EQ(info->lobbyCode, "ABCD");
  EXPECT_EQ(navigation->showGameScene, 1);
  // Before the game scene exists nothing else reaches the model.
  KillMessage kill;
  // No LocalClient has been made, so the message finds no simulation, and its arrival must not
  // create one.
  Deliver(kill);
  EXPECT_EQ(GameServices::Instance().Sim().simulation(), nullptr);
}

TEST_F(GameEntryRoutingTest, ARemovalSeenInTheGameSceneIsShownOnceTheHomeSceneHasLoaded) {
  // currentScene still has its default, the game scene, so the text is parked in
  // pendingHomeSceneUiMessage and the join does not count as failed.
  RemovePlayerFromCellMessage removal(false, static_cast<RemovedFromGameReason>(5));
  Deliver(removal);
  EXPECT_EQ(failedToJoin, 0);
  EXPECT_TRUE(hudMessages.empty());
  EXPECT_FALSE(connection->pendingHomeSceneUiMessage.empty());
  // Loading any scene raises this event, so the handler must tell them apart: GAME leaves the
  // parked text alone and HOME shows it.
  Service::Home().ApplicationService().OnSceneLoaded.Raise(SceneType::GAME, platform::LoadSceneMode::Single);
  EXPECT_TRUE(hudMessages.empty());
  Service::Home().ApplicationService().OnSceneLoaded.Raise(SceneType::HOME, platform::LoadSceneMode::Single);
  ASSERT_EQ(hudMessages.size(), 1u);
  EXPECT_EQ(hudMessages[0].Duration, 8.0f);
  EXPECT_TRUE(hudMessages[0].Interrupt);
  EXPECT_FALSE(hudMessages[0].RetainUntilNextMessage);
  EXPECT_EQ(hudMessages[0].MessageType, HudMessageType::Critical);
  EXPECT_TRUE(connection->pendingHomeSceneUiMessage.empty());
  // Showing the text emptied the pending message, so a second load of the home scene has nothing
  // to show and the count stays at 1.
  Service::Home().ApplicationService().OnSceneLoaded.Raise(SceneType::HOME, platform::LoadSceneMode::Single);
  EXPECT_EQ(hudMessages.size(), 1u);
}

TEST_F(GameEntryRoutingTest, ARemovalSeenInTheHomeSceneFailsTheJoinAndIsShownAtOnce) {
  navigation->currentScene = "HomeScene";
  RemovePlayerFromCellMessage removal(true, static_cast<RemovedFromGameReason>(5));
  Deliver(removal);
  EXPECT_EQ(failedToJoin, 1);
  ASSERT_EQ(hudMessages.size(), 1u);
  // The reason number is part of the text key: reason 5 gives GUI_DISCONNECT_5.
  EXPECT_EQ(hudMessages[0].Text, HomeServicesSeams::Localization().GetLocalizedString("GUI_DISCONNECT_5"));
  // A text that was shown at once must not be parked as well, or the next load of the home scene
  // would show it again.
  EXPECT_TRUE(connection->pendingHomeSceneUiMessage.empty());
}

TEST_F(GameEntryRoutingTest, TheGameSceneClientStartsTheGameAndRoutesByType) {
  LoginMessage login(2, 3, "ABCD", GameType::Classic);
  // Delivered before the client exists. The network service keeps the login, and the client fills
  // its new simulation from it, which is where seat 2, "ABCD" and level 3 below come from.
  Deliver(login);
  // Emptied so that starting the client has to put the placeholder in.
  Service::Home().UserService().UserInfo().UUID.clear();
  LocalClient* client = MakeGameScene();
  EXPECT_TRUE(client->isMessageReceivedRegistered);
  EXPECT_EQ(Service::Home().UserService().UserInfo().AccountName, "InvalidAccountName");
  EXPECT_EQ(Service::Home().UserService().UserInfo().UUID, "InvalidUUID");
  GameSimulation* sim = client->simulation();
  ASSERT_NE(sim, nullptr);
  EXPECT_EQ(sim->positionAtLogin, 2);
  EXPECT_EQ(sim->loginInfo.Data().lobbyCode, "ABCD");
  EXPECT_EQ(sim->userLevel.Data(), 3);

  // A second LOGIN force-sets the user level (raising even when equal) and marks the account in.
  int levelChanges = 0;
  // Subscribed after the client has set the level to 3, so only the second LOGIN is counted. The
  // subscription is held in a variable so that it lasts until the end of the test.
  auto levels = sim->userLevel.OnChanged.Subscribe([&](int32_t) { ++levelChanges; });
  Deliver(login);
  EXPECT_EQ(levelChanges, 1);
  EXPECT_TRUE(Service::Home().UserService().IsLoggedIn());
  EXPECT_TRUE(HasLine(platformLog, "Game Scene got a Login message:  lobbycode: ABCD, id: 2, level:3"));

  int cleared = 0;
  auto clears = sim->onClearChat.Subscribe([&] { ++cleared; });
  ClearChatMessage clear;
  Deliver(clear);
  EXPECT_EQ(cleared, 1);

  auto entry = std::make_shared<ChatLogChatMessageEntry>(1, true, "hello");
  ChatLogMessage line(entry);
  Deliver(line);
  // This one line is the baseline for the rejected ChatMessage below, which must leave the count
  // at 1.
  ASSERT_EQ(sim->chatMessages.Data().size(), 1u);

  ChatMessage chat("from the server");
  Deliver(chat);
  EXPECT_TRUE(HasLine(platformLog, "Chat messages are only client > server. Please don't send them from server > client!"));
  EXPECT_EQ(sim->chatMessages.Data().size(), 1u);

  // A type without a route: one warning on the game logger, and the stream goes on.
  HostActionMessage unrouted("someone", HostActionType::Kick);
  Deliver(unrouted);
  EXPECT_TRUE(HasLine(platformLog, "Local Client got unhandled type : HOST_ACTION"));
  CapabilitiesMessage capabilities;
  capabilities.capability = Capability::START;
  // Sent straight after the unrouted type, so its effect shows that later messages still reach the
  // simulation.
  Deliver(capabilities);
  EXPECT_TRUE(sim->HasStartCapability());
}

TEST_F(GameEntryRoutingTest, AnOwnSeatOutsideThePlayerListIsNeverUsedAsAnIndex) {
  LocalClient* client = MakeGameScene();
  GameSimulation* sim = client->simulation();
  ASSERT_NE(sim, nullptr);
  // -1 and 15 lie just outside seats 0 to 14; 127 and -128 are the limits of a signed byte.
  for (int32_t seat : {-1, 15, 127, -128}) {
    SCOPED_TRACE(seat);
    auto own = std::make_shared<OwnInfoObservation>();
    own->observationStatus = ObservationStatus::STARTED;
    own->Data->myPosition = seat;
    ObservationMessage message(ObservationStatus::STARTED, own);
    Deliver(message);
    // The seat is stored exactly as sent. The range therefore has to be checked wherever the seat
    // is used, which the calls below go through one by one.
    EXPECT_EQ(Gamewise::GetMyPosition(), seat);
    EXPECT_EQ(Gamewise::GetDiscussionPlayerByPosition(Gamewise::GetMyPosition()), nullptr);
    EXPECT_EQ(Gamewise::GetMyCustomizationSelections(), nullptr);
    EXPECT_FALSE(Gamewise::AmIAlive());
    // The text helpers differ for such a seat: the headshot and the display name still give some
    // text, while the standard headshot gives an empty string.
    EXPECT_FALSE(sim->GetPlayerInlineHeadshotString(Gamewise::GetMyPosition(), 1.0).empty());
    EXPECT_FALSE(sim->GetDisplayName(Gamewise::GetMyPosition()).empty());
    EXPECT_EQ(sim->GetPlayerStandardInlineHeadshotString(Gamewise::GetMyPosition(), "me", true), "");
    // These two calls have no result to compare; they only have to return without using the seat
    // as an index.
    sim->SetLastWill("will " + std::to_string(seat));
    sim->SendJudgmentVote(JudgmentVote::JudgmentVoteEnum::GUILTY);
  }
}

}  // namespace
