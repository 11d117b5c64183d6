// The client's game scene with its HUD against the scripted local game server, headless: the
// server drops the connection during play and the disconnection popup reconnects until the
// server's LOGIN closes it; a removal shows its text and reconnects by hand; a server shutting
// down takes the client home; and the HUD canvases the headless client prints follow every
// phase of a whole game. The server runs on its own manual clock, which moves on only once the
// client has caught up with the phase it was told; the client runs on engine frames of the
// manual process clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/client/GamePrinter.h"
#include "client/chat/ChatInstall.h"
#include "client/game/GameInstall.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudInstall.h"
#include "client/ui/PopupController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ScriptedGameScene.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Phase = std::pair<GamePhase, PlayPhase>;

constexpr const char* kUuid = "7a1c2e3f-4b5d-4e6f-8a9b-0c1d2e3f4a5b";

// Tests call Start first; until then game and server are null. Each test sets its own drop,
// removal or bot options and then waits on conditions through RunUntil instead of counting frames.
class HudConnectionTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  // Built from engine, so it must stay declared after it; members are destroyed in reverse order,
  // which lets the scene go first.
  testsupport::ScriptedGameScene scene{engine};
  // Both pointers are borrowed from scene, which keeps ownership; don't use them after it is gone.
  testserver::ScriptedGame* game = nullptr;
  testserver::GameTestServer* server = nullptr;
  std::vector<std::string> printed;
  std::unique_ptr<clientapp::GamePrinter> printer;
  int wentHome = 0;
  platform::SubscriptionSet subscriptions;

  // Takes the options by value because it overwrites the seed, which keeps the scripted game the
  // same from run to run. Its ASSERT only returns from this function, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void Start(testserver::ScriptedGameOptions options) {
    options.seed = 5;
    ASSERT_TRUE(scene.StartServer(options));
    game = scene.game.get();
    server = scene.server.get();

    InstallChat();
    InstallHud();
    scene.SignIn(kUuid, [](platform::Scene& gameScene) {
      BuildGameSceneControllers(gameScene);
      platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    });
    // The lambda writes into this fixture's printed list, from which the last test rebuilds the
    // set of live canvases.
    printer = std::make_unique<clientapp::GamePrinter>([this](const std::string& line) { printed.push_back(line); });
    printer->FollowHud(GameServices::Instance().HudMessage());
    subscriptions += Service::Home().ApplicationService().OnReturnToHome.Subscribe([this] { ++wentHome; });
  }

  void TearDown() override {
    // The counter's subscription and the printer go before the scene stops, so a return home
    // raised while stopping is not counted.
    subscriptions.Clear();
    printer.reset();
    scene.Stop();
  }

  static Phase ClientPhase() { return testsupport::ScriptedGameScene::ClientPhase(); }
  bool CaughtUp() const { return scene.CaughtUp(); }
  void Frame() { scene.Frame(); }
  bool RunUntil(const std::function<bool()>& done) { return scene.RunUntil(done); }
  // One READY comes from the first sign-in and another from a reconnect, so 2 means the client is
  // back in the game and 1 means it never logged in again.
  size_t ReadyCount() const { return scene.Received(MessageType::READY); }
  std::string Log() const { return scene.Log(); }

  // Looks the popup up afresh on each call, so the result should not be kept across frames. Null
  // means either no controller or no open popup; tests that read the popup first wait for
  // non-null.
  static DisconnectedFromCellPopup* Popup() {
    PopupController* controller = GameServices::Instance().Interface().popupController;
    return controller ? controller->disconnectedFromCellPopupInstance.Get() : nullptr;
  }
  static bool Reconnecting() { return GameServices::Instance().Network().IsReconnecting.Data(); }
};

TEST_F(HudConnectionTest, ADroppedConnectionInPlayReconnectsAndTheServersLoginClosesThePopup) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.dropPeerAt = PlayPhase::DISCUSSION;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  // An ASSERT, since the checks below dereference Popup().
  ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; })) << Log();
  EXPECT_NE(Popup()->Text().find("GUI_RECONNECTING"), std::string::npos) << Popup()->Text();
  EXPECT_TRUE(Reconnecting());
  EXPECT_TRUE(Popup()->ReconnectButtonShown());
  // The attempt is already running by itself, so the button is visible but can't start a second
  // one.
  EXPECT_FALSE(Popup()->ReconnectButtonClickable());

  ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; })) << Log();
  EXPECT_FALSE(Reconnecting());
  // The newest session is the one the reconnect opened, and the server has marked it as such.
  EXPECT_TRUE(server->Sessions().back().isReconnect);
  // The popup closes on the LOGIN, before the client need be back in step; the second READY
  // together with CaughtUp shows that it is.
  ASSERT_TRUE(RunUntil([&] { return ReadyCount() == 2 && CaughtUp(); })) << Log();
  EXPECT_EQ(wentHome, 0);
  // The game plays on to its results and back to the lobby.
  ASSERT_TRUE(RunUntil([&] { return game->GamesFinished() == 1 && Gamewise::IsLobbyPhase(); })) << Log();
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(HudConnectionTest, ARemovalShowsItsTextAndTheReconnectButtonBringsThePlayerBack) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.removeAt = PlayPhase::VOTING;
  options.removalReason = RemovedFromGameReason::AFK;
  options.removalCanReconnect = true;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; })) << Log();
  // Gives the new popup one more frame before its text and button are read.
  Frame();
  EXPECT_NE(Popup()->Text().find("GUI_DISCONNECT_10"), std::string::npos) << Popup()->Text();
  EXPECT_TRUE(Popup()->ReconnectButtonClickable());
  EXPECT_FALSE(Reconnecting()) << "a removal starts no attempt by itself";

  // Runs the click handlers directly, without a pointer. No frame passes before the next check, so
  // the reconnecting flag has to be set within the click itself.
  Popup()->AttemptReconnectButton->onClick.Invoke();
  EXPECT_TRUE(Reconnecting());
  ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; })) << Log();
  ASSERT_TRUE(RunUntil([&] { return ReadyCount() == 2 && CaughtUp(); })) << Log();
  EXPECT_EQ(wentHome, 0);
}

TEST_F(HudConnectionTest, AServerShuttingDownTakesTheClientHome) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.removeAt = PlayPhase::NIGHT;
  options.removalReason = RemovedFromGameReason::GAME_SHUTTING_DOWN;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  // The wait ends at the first return home; the extra frame after it gives a popup the chance to
  // appear before its absence is checked.
  ASSERT_TRUE(RunUntil([&] { return wentHome > 0; })) << Log();
  Frame();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(Reconnecting());
  EXPECT_FALSE(testsupport::HasLine(platformLog, "Attempt Reconnect"));
  EXPECT_EQ(ReadyCount(), 1u);
}

// The checking happens inside the RunUntil condition: each time it is evaluated it takes in the
// new printed lines, compares the canvases they leave alive with those the rules expect, and then
// tells whether the game is over.
TEST_F(HudConnectionTest, ThePrintedCanvasesFollowEveryPhaseOfAWholeGame) {
  testserver::ScriptedGameOptions options;
  options.bots = 6;
  options.doomNotices = true;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  std::set<std::string> shown;
  // Index of the first unread line. With 10 lines read and 13 printed, the next pass handles
  // indexes 10 to 12 only, so no line is applied twice.
  size_t read = 0;
  std::set<Phase> checked;
  std::vector<std::string> mismatches;
  bool sawDoom = false;
  ASSERT_TRUE(RunUntil([&] {
    // Latched with |=, because it is enough that a doom was seen at one moment of the game.
    if (GameSimulation* sim = Gamewise::GetCurrentGameSim(); sim && sim->playerDoom.Data())
      sawDoom |= sim->playerDoom.Data()->doomType != DoomType::NONE;
    for (; read < printed.size(); ++read) {
      const std::string& line = printed[read];
      // rfind with position 0 tests for a prefix. The prefix is 7 characters long, so "hud: +
      // MobileHeaderElementsCanvas" leaves "MobileHeaderElementsCanvas" as the key.
      if (line.rfind("hud: + ", 0) == 0) {
        EXPECT_TRUE(shown.insert(line.substr(7)).second) << "made twice: " << line;
      } else if (line.rfind("hud: - ", 0) == 0) {
        // erase returns 0 for a key that is not in the set, which exposes a removal without an
        // earlier creation.
        EXPECT_EQ(shown.erase(line.substr(7)), 1u) << "destroyed unmade: " << line;
      }
    }
    const auto managers = platform::Object::FindObjectsOfType<GameCanvasManager>();
    // Compares only once a single canvas manager has started and the game info is there; before
    // that the two sets need not agree.
    if (managers.size() == 1 && managers.front()->Started() && Gamewise::IsGameInfoAvailable()) {
      // The rules' canvases, and the settings canvas that lives for the whole scene.
      std::set<std::string> expected = HudCanvasesFor(HudCanvasState::Current(), true);
      expected.insert(std::string(kSettingsElementsCanvasKey));
      // Differences are collected, so the game runs on to its end, and capped at five, since one
      // lasting difference would otherwise be recorded on each pass.
      if (shown != expected && mismatches.size() < 5) {
        std::string diff = platform::EnumToString(ClientPhase().first) + " " + platform::EnumToString(ClientPhase().second) + ":";
        for (const auto& key : expected)
          if (!shown.count(key)) diff += " missing " + key;
        for (const auto& key : shown)
          if (!expected.count(key)) diff += " extra " + key;
        mismatches.push_back(diff);
      }
      // Recorded even when the sets differ: it says that a comparison took place in this phase,
      // not that it passed.
      checked.insert(ClientPhase());
    }
    return game->GamesFinished() == 1 && Gamewise::IsLobbyPhase();
  })) << Log();
  for (const auto& m : mismatches) ADD_FAILURE() << m;
  // Guards against an empty success: a phase that went by without a comparison would leave no
  // mismatch, so these must have been checked.
  for (Phase phase : {Phase{GamePhase::LOBBY, PlayPhase::NONE}, Phase{GamePhase::PICK_NAMES, PlayPhase::NONE},
                      Phase{GamePhase::PLAY, PlayPhase::FIRST_DAY}, Phase{GamePhase::PLAY, PlayPhase::NIGHT},
                      Phase{GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW}, Phase{GamePhase::PLAY, PlayPhase::VOTING},
                      Phase{GamePhase::PLAY, PlayPhase::TRIAL}, Phase{GamePhase::RESULTS, PlayPhase::NONE}})
    EXPECT_TRUE(checked.count(phase)) << platform::EnumToString(phase.first) << " " << platform::EnumToString(phase.second);
  // The play canvases came with the play phase and went with it.
  EXPECT_FALSE(shown.count("MobileHeaderElementsCanvas"));
  // The removal counts only after a creation has been seen, so a "-" line ahead of the first "+"
  // line does not set headerGone.
  bool headerMade = false, headerGone = false;
  for (const auto& line : printed) {
    headerMade |= line == "hud: + MobileHeaderElementsCanvas";
    headerGone |= headerMade && line == "hud: - MobileHeaderElementsCanvas";
  }
  EXPECT_TRUE(headerMade && headerGone);
  // The doom notices reached the simulation the header reads.
  EXPECT_TRUE(sawDoom);
}

}  // namespace
