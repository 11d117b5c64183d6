// The town of the scripted game as the client in this process sees it after joining: the local
// player's avatar reaches the observation store and the cast stands a character for it, and
// for every other seated player.

#include <gtest/gtest.h>

#include <string>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/world/cast/CastWorld.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class TownCastGameTest : public e2e::InProcessFixture {
 protected:
  static const GameObservations* Store() {
    const GameSimulation* sim = Gamewise::GetCurrentGameSim();
    return sim ? sim->observations.get() : nullptr;
  }
  static std::string What(int32_t position) {
    const GameObservations* store = Store();
    if (!store) return "no store";
    return "position " + std::to_string(position) + ": player " + (store->GetDiscussionPlayer(position) ? "yes" : "no") +
           ", avatar " + (store->GetAvatarByPosition(position) ? "yes" : "no") + ", look " +
           (store->GetCustomizations(position) ? "yes" : "no");
  }
};

TEST_F(TownCastGameTest, TheLobbyHasACharacterForTheLocalPlayerAndEverySeat) {
  testserver::ScriptedGameOptions options = QuickGameOptions();
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  ASSERT_TRUE(Pump([] { return Gamewise::IsLobbyPhase(); })) << Dump();
  const int32_t me = Gamewise::GetMyPosition();
  ASSERT_GE(me, 0);
  const bool spawned = Pump(
      [] {
        CastWorld* world = CastWorld::Current();
        return world && world->GetMainCharacter() != nullptr;
      },
      5000);
  ASSERT_TRUE(spawned) << What(me) << "\n" << Dump();
  CastWorld* world = CastWorld::Current();
  EXPECT_EQ(world->GetMainCharacter(), world->GetCharacterByPosition(me));
  for (const testserver::ScriptedSeat& seat : scripted->Seats())
    EXPECT_NE(world->GetCharacterByPosition(seat.position), nullptr) << What(seat.position);
}

}  // namespace
