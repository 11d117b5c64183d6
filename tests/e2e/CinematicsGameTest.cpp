// The client in this process against the scripted game: the role reveal plays through name
// picking and the role reveal, the night plays its scene (a visit, then an attack) sent by the
// server, and the morning's account of the death is written on the tombstone; the headless
// client prints each of them.

#include <gtest/gtest.h>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

class CinematicsGameTest : public e2e::InProcessFixture {};

TEST_F(CinematicsGameTest, TheRoleRevealTheNightSceneAndTheAccountOfADeathPlayAndArePrinted) {
  testserver::ScriptedGameOptions options = PacedGameOptions(6, 3, 1.5, 0.5);
  options.whoDiedSeconds = 8;
  options.nightScene = true;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));

  ASSERT_TRUE(WaitForLine("cinematic: RoleReveal started")) << Dump();
  ASSERT_TRUE(WaitForLine("cinematic: RoleReveal ended")) << Dump();
  ASSERT_TRUE(WaitForLine("cinematic: Sequence (Visit, Attack) started")) << Dump();
  ASSERT_TRUE(Pump([] { return Gamewise::IsWhoDiedAndHowPhase(); }, 40000)) << Dump();
  ASSERT_TRUE(WaitForLine("who-died: ") ) << Dump();
  ASSERT_TRUE(Pump([&] { return CountLines("who-died: ") >= 3; })) << Dump();
  // The opening line names the victim, then what killed them, then their role.
  std::vector<std::string> written;
  for (const std::string& line : lines)
    if (line.rfind("who-died: ", 0) == 0) written.push_back(line);
  EXPECT_NE(written[0].find("was found dead this morning."), std::string::npos) << Dump();
  EXPECT_EQ(written[1], "who-died: They were killed by the Coven.") << Dump();
  EXPECT_TRUE(Pump([&] { return HasLine("who-died: Their role was"); })) << Dump();
  ASSERT_TRUE(WaitForLine("cinematic: Sequence (Visit, Attack) ended")) << Dump();
}

}  // namespace
