// Decorations: the interior slot of each wall and corner decoration.

#include <gtest/gtest.h>

#include "client/world/decorations/DecorationTypes.h"
#include "tests/support/EngineScope.h"

namespace {

using Game::Decorations::DecorationType;

// Runs a table of decoration types through ToInteractableLocation, expecting the paired slot and a
// silent log, then passes a floor decoration, which has no slot and must give None with a warning.
TEST(DecorationTypes, WallAndCornerDecorationsNameTheirSlotAndOthersWarn) {
  struct Case {
    DecorationType type;
    InteractableLocation location;
  };
  const Case cases[] = {
      {DecorationType::Wall_DecorationA, InteractableLocation::WallA},
      {DecorationType::Wall_DecorationB, InteractableLocation::WallB},
      {DecorationType::Wall_DecorationC, InteractableLocation::WallC},
      {DecorationType::CornerA, InteractableLocation::CornerA},
      {DecorationType::CornerB, InteractableLocation::CornerB},
      {DecorationType::CornerC, InteractableLocation::CornerC},
      {DecorationType::CornerD, InteractableLocation::CornerD},
  };
  testsupport::PlatformLogCapture logs;
  // All rows share this one check, so the type's name is added to the message to tell which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(DecorationTypeExtensions::ToInteractableLocation(c.type), c.location) << Game::Decorations::DecorationTypeToString(c.type);
  // This has to come before the floor decoration, whose warning goes into the same capture.
  EXPECT_TRUE(logs.lines.empty());
  EXPECT_EQ(DecorationTypeExtensions::ToInteractableLocation(DecorationType::Floor_Decoration), InteractableLocation::None);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find InteractableLocation from Decoration Type Floor_Decoration"));
}

}  // namespace
