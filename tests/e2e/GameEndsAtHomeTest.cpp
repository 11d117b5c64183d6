// A matchmade game that a person joined by hand in the client's window ends at home: once its
// results are over and the server has the game back in its lobby, the client leaves for the
// home scene instead of staying for the next game the lobby would start by itself. The client
// the tests drive stays, as the other tests of this folder expect.

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/game/Gamewise.h"
#include "client/home/home/HomeSceneController.h"
#include "platform/core/GameObject.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class GameEndsAtHomeTest : public e2e::InProcessFixture {
 protected:
  // The servers and a client whose settings are a windowed run's on this point.
  void StartForAPerson(const testserver::ScriptedGameOptions& options, bool homeAfterResults) {
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options, {}, [homeAfterResults](clientapp::ClientSettings& settings) {
      settings.homeAfterResults = homeAfterResults;
    }));
    ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
    ASSERT_TRUE(Pump([] { return Gamewise::IsGameInfoAvailable() && !Gamewise::IsNonePhase(); })) << Dump();
  }
  static testserver::ScriptedGameOptions ShortGame() {
    testserver::ScriptedGameOptions options = QuickGameOptions();
    options.SetAllPhaseSeconds(0.4);
    return options;
  }
};

TEST_F(GameEndsAtHomeTest, AfterTheResultsAGameJoinedByHandInTheWindowEndsAtHome) {
  ASSERT_NO_FATAL_FAILURE(StartForAPerson(ShortGame(), true));
  ASSERT_TRUE(Pump([] { return Gamewise::IsResultsPhase(); }, 60000)) << Dump();
  ASSERT_TRUE(WaitForLine("game: leaving after the results")) << Dump();
  ASSERT_TRUE(WaitForLine("home: back as LocalPlayer")) << Dump();
  EXPECT_EQ(scripted->GamesFinished(), 1);
  EXPECT_EQ(Gamewise::GetCurrentGameSim(), nullptr);
  auto* homeScene = platform::Object::FindObjectOfType<HomeSceneController>(false);
  EXPECT_TRUE(homeScene && homeScene->started());
}

TEST_F(GameEndsAtHomeTest, WithoutAPersonTheClientStaysInTheLobbyAfterTheResults) {
  ASSERT_NO_FATAL_FAILURE(StartForAPerson(ShortGame(), false));
  // The lobby after the results lasts as short as every phase here, so a slow frame can miss it
  // wholly: what counts is that the client is past the results and still in the game.
  ASSERT_TRUE(Pump([&] { return scripted->GamesFinished() >= 1 && !Gamewise::IsResultsPhase(); }, 60000)) << Dump();
  for (int i = 0; i < 30; ++i) app->RunFrame();
  EXPECT_NE(Gamewise::GetCurrentGameSim(), nullptr);
  EXPECT_FALSE(HasLine("game: leaving after the results"));
  EXPECT_FALSE(HasLine("home: back as LocalPlayer"));
}

}  // namespace
