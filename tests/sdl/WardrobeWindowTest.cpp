// The lobby wardrobe drawn in a window over the client and the test servers in this process: the
// player opens it in the lobby, where bots wear three of the player's four characters. A probe
// pixel inside a greyed row shows the grey of a character another seat holds, darker than the
// player's own row, and never the empty background; the skin popup draws its rows over it.
#include <gtest/gtest.h>

#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/shop/wardrobe/CustomizationPanel.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "tests/e2e/WardrobeLobby.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/Screenshot.h"

namespace {

using Game::Interface::Customization::CustomizationCharacterItem;
using Game::Interface::Customization::CustomizationPanel;
using platform::render::FrameImage;

class WardrobeWindowTest : public e2e::WardrobeLobbyFixture<sdltest::InProcessWindowFixture> {
 protected:
  // The pixel near the lower left corner of a row, away from its name.
  static uint32_t CornerOf(const FrameImage& image, const platform::Component& row) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(row.transform());
    if (!rect) return 0;
    const auto corners = rect->GetWorldCorners();
    return Rgb(image, static_cast<int>(corners[0].x + 8), static_cast<int>(corners[0].y + 8));
  }
  static int Sum(uint32_t p) { return static_cast<int>((p & 0xff) + (p >> 8 & 0xff) + (p >> 16 & 0xff)); }
};

TEST_F(WardrobeWindowTest, ARowOfACharacterAnotherSeatHoldsIsDrawnGrey) {
  if (!this->probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  // Characters 1 to 4; the bots in seats 1 to 3 wear 2 to 4.
  ASSERT_NO_FATAL_FAILURE(JoinWardrobeLobby(3, 4));
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_WARDROBE);
  CustomizationCharacterItem *mine = nullptr, *taken = nullptr;
  ASSERT_TRUE(Pump([&] {
    for (const auto& row : panel->characterInstances()) {
      if (!row.Get() || !row.Get()->button) continue;
      if (row.Get()->skinId == 0) mine = row.Get();
      if (row.Get()->skinId == 2 && !row.Get()->button->interactable()) taken = row.Get();
    }
    return panel->IsOpen() && mine && taken;
  })) << Dump();
  Pump([] { return false; }, 300);
  const FrameImage frame = DrawFrame();
  ASSERT_FALSE(frame.rgba.empty());
  sdltest::KeepScreenshot(frame, "00-wardrobe");

  const uint32_t grey = CornerOf(frame, *taken);
  const uint32_t own = CornerOf(frame, *mine);
  EXPECT_NE(grey, 0u) << "the empty background";
  EXPECT_LT(Sum(grey) + 60, Sum(own)) << std::hex << grey << " beside " << own;
  // A neutral grey: no channel far from the others.
  const int r = grey & 0xff, g = grey >> 8 & 0xff, b = grey >> 16 & 0xff;
  EXPECT_LT(std::abs(r - g) + std::abs(g - b), 40) << std::hex << grey;

  // The skin popup over the wardrobe: its row of an owned skin draws its ground and bust.
  Service::Home().Customizations().myCustomizationSelections.MutableQuietly().characterId = 2;
  Personalization::SkinSelectionPopup* popup = panel->skinSelectionPanel.Get();
  ASSERT_NE(popup, nullptr);
  popup->ShowSkinsForCharacter(2, [](int32_t, int32_t) {});
  ASSERT_EQ(popup->skinSelectionItems().size(), 1u);
  const FrameImage withPopup = DrawFrame();
  sdltest::KeepScreenshot(withPopup, "01-wardrobe-skins");
  const uint32_t row = CornerOf(withPopup, *popup->skinSelectionItems()[0].Get());
  EXPECT_NE(row, 0u) << "the empty background";
  EXPECT_NE(row, grey) << "the popup's row, not the wardrobe's under it";
}

}  // namespace
