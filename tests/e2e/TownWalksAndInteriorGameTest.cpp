// The town in this process against the scripted game: the local player goes into its own
// house in the lobby, as its door takes it, and the own interior is dressed in the selections
// the server sent for it, on the own-house layer; the game then runs on through the first day to the night, when the interior is left as it was.

#include <gtest/gtest.h>

#include <string>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/world/TownServices.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

class TownWalksAndInteriorGameTest : public e2e::InProcessFixture {
 protected:
  static bool MyLookArrived() {
    const GameSimulation* sim = Town().Simulation();
    if (!Gamewise::IsLobbyPhase() || !sim || !sim->observations || sim->myPosition < 0) return false;
    // The store holds a record for every seat from the start; the server's has the seat in it.
    const PlayerCustomizationSelections* mine = sim->observations->GetCustomizations(sim->myPosition);
    return mine && mine->playerPosition == sim->myPosition;
  }
  static std::string WallpaperOf(const HouseInteriorModel& room) {
    const auto& list = room.wallsAndTrimRenderer->sharedMaterials();
    return list.size() > HouseInteriorModel::kWallSlot && list[HouseInteriorModel::kWallSlot]
               ? list[HouseInteriorModel::kWallSlot]->name()
               : std::string();
  }
};

TEST_F(TownWalksAndInteriorGameTest, TheLocalPlayerGoesIntoItsOwnInteriorAndTheGameRunsOnToTheNight) {
  testserver::ScriptedGameOptions options = QuickGameOptions();
  options.SetAllPhaseSeconds(1.5);
  options.lobbySeconds = 8;  // time to go indoors
  options.pickNamesSeconds = options.roleRevealSeconds = 0.5;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  ASSERT_TRUE(Pump([] { return MyLookArrived() && platform::Object::FindObjectOfType<MyHouseInterior>(false); }))
      << "the map scene holds the own interior\n" << Dump();
  auto* interior = platform::Object::FindObjectOfType<MyHouseInterior>(false);
  HouseInteriorModel& room = *interior->houseInteriorModel.Get();
  // The own interior follows the zone once it has published itself.
  ASSERT_TRUE(Pump([&] { return Service::Home().Decorations().MyHouseInteriorModel.Get() == &room; }, 10000));
  EXPECT_EQ(room.playerPosition, -1) << "outside, the room waits";

  // Through the own door: the zone is the own position. (Without a character of its own in
  // this process, the camera's choice may send the view back outside: then the door is taken
  // again.)
  const int32_t me = Town().Simulation()->myPosition;
  ASSERT_TRUE(Pump([&] {
    if (town::GetZone() != me) Town().Simulation()->zoning.WarpToZone(me);
    return room.playerPosition == me;
  }, 5000)) << "the interior is dressed for its owner";
  EXPECT_EQ(WallpaperOf(room), "Materials/Wallpaper1") << "from the selections the server sent";
  EXPECT_EQ(room.gameObject()->layer(), Layers::MyHouseLayer);
  EXPECT_FALSE(room.characterSpot->gameObject()->activeSelf()) << "the owner walks in person in a game";

  ASSERT_TRUE(Pump([] { return Gamewise::IsGamePhasePlay() && Gamewise::GetCurrentPlayPhase() == PlayPhase::FIRST_DAY; },
                   40000))
      << Dump();
  ASSERT_TRUE(Pump([] { return Gamewise::IsGamePhasePlay() && Gamewise::GetCurrentPlayPhase() == PlayPhase::NIGHT; },
                   60000))
      << Dump();
  EXPECT_EQ(room.playerPosition, me);
  EXPECT_EQ(WallpaperOf(room), "Materials/Wallpaper1");
}

}  // namespace
