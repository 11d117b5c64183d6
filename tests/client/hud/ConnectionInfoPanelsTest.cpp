// The connection line and the debug line on the screen: their texts as the game and the
// settings change, and when the connection line hides.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/ConnectionInfoController.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/settings/SharedConstants.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/support/ScreenFixture.h"

namespace {

// Puts both lines on a canvas over a started game. The lobby code, game type and phase are written
// before the panels are built, and the closing Frame lets the new components start, so a test
// begins with a finished line for lobby K7Q2.
struct ConnectionInfoPanelsTest : testsupport::ScreenFixture {
  ConnectionInfoPanelsTest() {
    game = &StartGame();
    GameLoginInfo login;
    login.lobbyCode = "K7Q2";
    GameModelWrites::Of(game->loginInfo).Set(login);
    store().gameMode.Data->gameType = GameType::Classic;
    SetGamePhase(GamePhase::LOBBY);
    localization->Set("GUI_HIDDEN", "Hidden");
    platform::GameObject& root = platform::GameObject::Create("DebugElementsCanvas");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    BuildConnectionInfoPanels(root);
    info = root.GetComponentInChildren<ConnectionInfo>();
    // The controller reaches the user settings through this hook, so a click changes the fixture's
    // own object and HideCodes can read the result back.
    info->userSettings = [this] { return &settings; };
    debug = root.GetComponentInChildren<DebugInfoPanel>();
    Frame();
  }
  std::string Line() const { return info->connectionText->text(); }
  std::string DebugText() const { return debug->debugInfoText->text(); }
  bool HideCodes() const { return settings.HideLobbyCodes; }

  UserSettings settings;
  GameSimulation* game = nullptr;
  ConnectionInfo* info = nullptr;
  DebugInfoPanel* debug = nullptr;
};

TEST_F(ConnectionInfoPanelsTest, TheCodeAndVersionShowOutsidePlayAndAClickHidesTheCode) {
  const std::string version = "\nversion: " + SharedConstants::BUILD_VERSION();
  ASSERT_FALSE(HideCodes());
  EXPECT_TRUE(info->IsShown());
  EXPECT_EQ(Line(), "code: K7Q2" + version);

  // The first click goes through the button, which proves the handler is wired; the second calls
  // the handler directly and must flip the same setting back.
  info->ConnectionInfoPanel->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_TRUE(HideCodes()) << "the click flips the user setting";
  EXPECT_EQ(Line(), "code: Hidden" + version);
  info->HandleClick();
  EXPECT_FALSE(HideCodes());
  EXPECT_EQ(Line(), "code: K7Q2" + version);

  const struct {
    GameType type;
    GamePhase phase;
    bool shown;
  } rows[] = {{GameType::Classic, GamePhase::PICK_NAMES, true},
              {GameType::Classic, GamePhase::PLAY, false},
              {GameType::Classic, GamePhase::RESULTS, true},
              {GameType::Tutorial, GamePhase::LOBBY, false}};
  for (const auto& r : rows) {
    // This is a plain field write through Data, so the Broadcast after it is what tells listeners
    // about the new type.
    store().gameMode.Data->gameType = r.type;
    store().gameMode.Broadcast();
    SetGamePhase(r.phase);
    EXPECT_EQ(info->IsShown(), r.shown) << platform::EnumToString(r.type) << " " << platform::EnumToString(r.phase);
  }
  // The last row left a Tutorial game in the lobby, so the line is hidden while the new code
  // arrives.
  GameLoginInfo login;
  login.lobbyCode = "NEW1";
  GameModelWrites::Of(game->loginInfo).Set(login);
  EXPECT_EQ(Line(), "code: NEW1" + version) << "written while hidden too";
  EXPECT_FALSE(info->IsShown());
}

TEST_F(ConnectionInfoPanelsTest, TheDebugLineFollowsThePhasesWhileTheDebugDisplayIsOn) {
  EXPECT_EQ(DebugText(), "");
  GameModelWrites::Of(game->showDebugHud).Set(true);
  EXPECT_EQ(DebugText(), "Game phase: LOBBY\nPlay phase: NONE") << "shown at once";
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(DebugText(), "Game phase: PLAY\nPlay phase: NIGHT");
  // The results phase is written before the phase change because the text is composed when the
  // phase changes; the other order would leave VICTORY out of the expected line.
  store().gameInfo.Data->resultsPhase = ResultsPhase::VICTORY;
  SetGamePhase(GamePhase::RESULTS, PlayPhase::NONE);
  EXPECT_EQ(DebugText(), "Game phase: RESULTS\nPlay phase: NONE \nResults phase: VICTORY");
  GameModelWrites::Of(game->showDebugHud).Set(false);
  EXPECT_EQ(DebugText(), "");
  // Back to NONE, or the last check would show a third line for the results phase.
  store().gameInfo.Data->resultsPhase = ResultsPhase::NONE;
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_EQ(DebugText(), "") << "off stays off";
  GameModelWrites::Of(game->showDebugHud).Set(true);
  EXPECT_EQ(DebugText(), "Game phase: LOBBY\nPlay phase: NONE");
}

}  // namespace
