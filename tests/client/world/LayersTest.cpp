// Zones to render layers, and the culling profiles as tables.

#include <gtest/gtest.h>

#include "client/world/cast/CharacterZoning.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

// Checks how zone ids turn into render layers for the local player, and how culling profiles
// rewrite a layer mask. The fixture starts each of its tests in the lobby with the local player at
// position 2, so zone 2 is the viewer's own house there. Warps go through the shared zoning
// object, and the tests read the result from the characters' layers. The profile test stands
// apart: it loads its own layer table and works on plain integer masks.
class ZoningTest : public WorldFixture {
 protected:
  ZoningTest() {
    Phase(GamePhase::LOBBY);
    Me(2);
  }
};

TEST_F(ZoningTest, ZonesMapToLayersForTheViewer) {
  struct Case {
    int32_t zone;
    int layer;
  };
  // Zone 2 gives the own-house layer only because the viewer sits at 2; 0 and 14 are other houses.
  // The pair -1 and -7 shows that outside is not tied to the single id -1.
  for (Case c : {Case{-1, Layers::OutsideLayer}, Case{-7, Layers::OutsideLayer}, Case{101, Layers::JailLayer},
                 Case{2, Layers::MyHouseLayer}, Case{0, Layers::YourHouseLayer}, Case{14, Layers::YourHouseLayer}})
    EXPECT_EQ(CharacterZoning::GetLayerByZoneId(c.zone), c.layer) << c.zone;
  EXPECT_EQ(Layers::OutsideLayer, 8) << "the names come from the content's layer table";
}

TEST_F(ZoningTest, OnlyCharactersInTheViewersZoneAreDrawnOnItsLayer) {
  Seat(2, 102, 0, 1, {0, 2, 0}, -1);
  Seat(3, 103, 1, 0, {0, 2, 0}, -1);
  // The last argument is the character's zone. With the viewer at -1, character 3 matches and 4 is
  // hidden; after the warp to 2 the two swap.
  Seat(4, 104, 1, 0, {0, 2, 0}, 2);  // a guest in our house
  sim->zoning.WarpToZone(-1);
  EXPECT_EQ(At(3)->gameObject()->layer(), Layers::OutsideLayer);
  EXPECT_EQ(At(4)->gameObject()->layer(), Layers::HiddenLayer);
  EXPECT_EQ(At(3)->transform()->GetChild(0)->gameObject()->layer(), Layers::OutsideLayer) << "children follow";

  logs.lines.clear();
  sim->zoning.WarpToZone(2);  // into our own house: our character goes with us
  EXPECT_EQ(At(2)->zoning->characterZoneId, 2);
  EXPECT_EQ(At(2)->gameObject()->layer(), Layers::MyHouseLayer);
  EXPECT_EQ(At(3)->gameObject()->layer(), Layers::HiddenLayer);
  EXPECT_EQ(At(4)->gameObject()->layer(), Layers::MyHouseLayer);

  Phase(GamePhase::PICK_NAMES);
  sim->zoning.WarpToZone(101);
  // The viewed zone and the character's own zone are separate values: here the first moves to 101
  // while the second stays 2.
  EXPECT_EQ(sim->zoning.zoneId, 101);
  EXPECT_EQ(At(2)->zoning->characterZoneId, 2) << "during name picking a warp leaves the character's zone alone";
}

TEST(CullingProfiles, EachProfileSetsAndClearsItsLayersAndLeavesTheRest) {
  // The town's layers as the content names them, whatever ran before.
  ASSERT_TRUE(platform::render::LoadRenderLayers(
      R"({"layers": [{"index": 0, "name": "Default"}, {"index": 5, "name": "UI"}, {"index": 8, "name": "Outside"},
                     {"index": 9, "name": "MyHouse"}, {"index": 10, "name": "YourHouse"}, {"index": 11, "name": "Cinematic"},
                     {"index": 12, "name": "Hidden"}, {"index": 13, "name": "Jail"}, {"index": 14, "name": "RimLighting"}],
          "sortingLayers": ["Default"]})"));
  // The look-up has to follow the load, because the masks below are built from the indices in that
  // table.
  Layers::LookUp();
  const int32_t all = Layers::Outside | Layers::MyHouse | Layers::YourHouse | Layers::Cinematic | Layers::Ui | Layers::Jail |
                      Layers::RimLighting;
  struct Case {
    CullingProfile profile;
    int32_t drawn;  // of the listed layers
  };
  const Case cases[] = {
      {CullingProfile::Outside, Layers::Outside | Layers::Ui},
      {CullingProfile::MyHouse, Layers::MyHouse | Layers::Ui},
      {CullingProfile::Cinematic, Layers::Cinematic | Layers::Ui},
      {CullingProfile::CinematicMyHouse, Layers::MyHouse | Layers::Cinematic | Layers::Ui},
      {CullingProfile::CinematicYourHouse, Layers::YourHouse | Layers::Cinematic | Layers::Ui},
      {CullingProfile::CinematicOutside, Layers::Outside | Layers::Cinematic | Layers::Ui},
      {CullingProfile::YourHouse, Layers::YourHouse | Layers::Ui},
      {CullingProfile::UiOnly, Layers::Ui},
      {CullingProfile::Jail, Layers::Jail},
  };
  const int32_t others = 1 | Layers::Hidden;  // the default and hidden layers keep their bits
  for (const Case& c : cases) {
    // Both starts are needed: from 0 a profile must set its bits, and from a full mask it must
    // clear the layers it does not draw. A profile that only added bits would pass the first and
    // fail the second.
    for (int32_t start : {int32_t{0}, all | others}) {
      int32_t mask = start;
      Layers::SetCullingProfile(c.profile, mask);
      EXPECT_EQ(mask & all, c.drawn) << ToString(c.profile);
      EXPECT_EQ(mask & others, start & others) << ToString(c.profile);
    }
  }
  int32_t mask = Layers::Jail;
  Layers::SetCullingProfile(CullingProfile::Outside, mask);
  EXPECT_EQ(mask, Layers::Outside | Layers::Ui) << "outside after the jail";

  testsupport::PlatformLogCapture logs;
  mask = 12345;
  Layers::SetCullingProfile(CullingProfile::None, mask);
  // A value outside the enum must leave the mask as it was, just like None.
  Layers::SetCullingProfile(static_cast<CullingProfile>(42), mask);
  EXPECT_EQ(mask, 12345);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find cullling profile None"));
  EXPECT_EQ(Layers::ToBin(5, 4), "0101");
}

}  // namespace
}  // namespace worldtest
