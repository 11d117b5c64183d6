// The end of a scripted game in the headless client: the victory scene and the wrap-up after the
// results, the results banner and each wrap-up line printed, the wrap-up running to its end with
// the awards the home server sent during the game; once unranked, once ranked.

#include <gtest/gtest.h>

#include <string>

#include "client/game/Gamewise.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

class WrapUpGameTest : public e2e::InProcessFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WrapUpGameTest, TheScriptedGameEndsWithTheBannerAndTheWrapUpLines) {
  const bool ranked = GetParam();
  testserver::ScriptedGameOptions options = EndScenesGameOptions(14);
  options.endScenes.ranked = ranked;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  ASSERT_TRUE(Pump([] { return Gamewise::IsGamePhasePlay(); }, 60000)) << Dump();
  homeServer->SendGameAwards(ranked);
  ASSERT_TRUE(WaitForLine("end: ")) << Dump();
  ASSERT_TRUE(WaitForLine("cinematic: " + std::string(ranked ? "RankedWrapUp" : "WrapUp"))) << Dump();
  // The wrap-up lasts its ten seconds, then prints its lines as they ended.
  ASSERT_TRUE(Pump([&] { return HasLine("wrap-up: +40 Zire Points"); }, 30000)) << Dump();
  EXPECT_TRUE(HasLine(ranked ? "wrap-up: Ranked" : "wrap-up: You")) << Dump();
  EXPECT_TRUE(HasLine("wrap-up: +20 Zire Points for the new player bonus")) << Dump();
  if (ranked) {
    EXPECT_TRUE(HasLine("wrap-up: Rating: 1215")) << Dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Unranked, WrapUpGameTest, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Ranked, WrapUpGameTest, ::testing::Values(true));

}  // namespace
