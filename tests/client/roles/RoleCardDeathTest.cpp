// The game scene with its HUD against the scripted local game server, headless, in a game in
// which the local player dies in the first night: the card shows the dealt role from the
// reveal on, and after the announcements it wears the dead stamp. The server's manual clock
// moves on only once the client shows the server's phase.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/game/GameInstall.h"
#include "client/chat/ChatInstall.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudInstall.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/RolesInstall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ScriptedGameScene.h"

namespace {

constexpr const char* kUuid = "3b2c1d0e-5f6a-4b7c-8d9e-0f1a2b3c4d5e";

class RoleCardDeathTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  testsupport::ScriptedGameScene scene{engine};
  testserver::ScriptedGame* game = nullptr;
  std::vector<std::string> lines;
  platform::Subscription linesSubscription;

  void SetUp() override {
    testserver::ScriptedGameOptions options;
    options.bots = 5;
    options.seed = 3;
    options.killHumanAtFirstNight = true;
    ASSERT_TRUE(scene.StartServer(options));
    game = scene.game.get();

    InstallChat();
    InstallRoles();
    InstallHud();
    linesSubscription = RoleCardPanel::OnCardShown().Subscribe([this](const std::string& line) { lines.push_back(line); });
    scene.SignIn(kUuid, [](platform::Scene& gameScene) {
      BuildGameSceneControllers(gameScene);
      platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    });
  }

  void TearDown() override {
    linesSubscription.Reset();
    scene.Stop();
  }

  bool CaughtUp() const { return scene.CaughtUp(); }
  bool RunUntil(const std::function<bool()>& done) { return scene.RunUntil(done); }
  std::string Log() const { return scene.Log(); }
  static RoleCardPanel* Card() {
    const auto cards = platform::Object::FindObjectsOfType<RoleCardPanel>();
    return cards.empty() ? nullptr : cards.front();
  }
};

TEST_F(RoleCardDeathTest, TheLocalPlayersDeathInTheNightStampsTheCard) {
  ASSERT_TRUE(RunUntil([&] { return game->CurrentPlayPhase() == PlayPhase::FIRST_DAY && CaughtUp(); })) << Log();
  // The card's canvas was made with the day; its panels start on the next frame.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames > 2; }));
  RoleCardPanel* card = Card();
  ASSERT_NE(card, nullptr);
  const Role dealt = game->Seats()[static_cast<size_t>(game->HumanSeat())].role;
  const std::string name = "GUI_ROLENAME_" + std::to_string(static_cast<int>(dealt));
  EXPECT_NE(card->roleNameText->text().find(name), std::string::npos) << card->roleNameText->text();
  ASSERT_NE(card->rolecardBG.Get(), nullptr);
  EXPECT_FALSE(card->rolecardBG->deadStamp->activeSelf());

  ASSERT_TRUE(RunUntil([&] { return game->CurrentPlayPhase() == PlayPhase::DISCUSSION && game->DayNumber() == 2 && CaughtUp(); }))
      << Log();
  card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->rolecardBG->deadStamp->activeSelf());
  EXPECT_FALSE(card->rolecardBG->leftDeadStamp->activeSelf());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find(name), std::string::npos) << lines.front();
  EXPECT_EQ(lines.front().find("[dead]"), std::string::npos) << lines.front();
  EXPECT_NE(lines.back().find("[dead]"), std::string::npos) << lines.back();
}

}  // namespace
