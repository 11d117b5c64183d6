// The game scene's overlays and the wrap-up in the window: the bell rung in the first day's
// discussion shows its stage over the town, with the bell drawn in its colour where the layout
// puts it, and the wrap-up's trinket bar fills in its progress colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "client/cinematics/WrapUpCinematicPlayer.h"
#include "client/cinematics/overlays/MeetingOverlays.h"
#include "client/cinematics/overlays/RoleRevealOverlayController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/game/Gamewise.h"
#include "client/ui/UiPalette.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/RectTransform.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "tests/sdl/Screenshot.h"

namespace {

class OverlayWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  static constexpr int kWidth = 1280, kHeight = 800;
  // The pixel at a point of the reference canvas (units from the screen's centre; the canvas
  // scales to fit the phone's reference resolution), as r, g, b.
  std::array<int, 3> At(const platform::render::FrameImage& image, float x, float y) const {
    const float scale = std::min(kWidth / 1600.0f, kHeight / 1200.0f);
    const uint32_t px = Rgb(image, static_cast<int>(kWidth / 2.0f + x * scale), static_cast<int>(kHeight / 2.0f + y * scale));
    return {static_cast<int>(px & 0xff), static_cast<int>(px >> 8 & 0xff), static_cast<int>(px >> 16 & 0xff)};
  }
  static void ExpectNear(const std::array<int, 3>& seen, platform::Color want) {
    const float channels[] = {want.r, want.g, want.b};
    for (int i = 0; i < 3; ++i)
      EXPECT_LT(std::abs(seen[i] - static_cast<int>(channels[i] * 255)), 16) << seen[0] << "/" << seen[1] << "/" << seen[2];
  }
};

TEST_F(OverlayWindowTest, TheBellsOverlayDrawsItsBellOverTheTown) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  testserver::ScriptedGameOptions options = QuickGameOptions();
  options.endScenes.enabled = true;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  RingBellOverlayController* bell = nullptr;
  ASSERT_TRUE(Pump([&] {
    bell = platform::Object::FindObjectOfType<RingBellOverlayController>(false);
    return bell && bell->IsShowing();
  }, 60000)) << Dump();
  // The bell stands right of the stage's middle.
  ExpectNear(At(DrawFrame(), 330, 160), UiPalette::Accent);
}

TEST_F(OverlayWindowTest, TheWrapUpsTrinketBarFillsInItsProgressColour) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(EndScenesGameOptions(14)));
  // The account owns a trinket halfway through its level when the game's results come.
  HomeUserService& user = Service::Home().UserService();
  user.Inventory().SetAmount(ItemTypeCategory::AccountFeature, UserInventory::TRINKET_ACCOUNT_FEATURE_ID, 1);
  Home::Messages::Incoming::TrinketResultsInfoPayload trinket;
  trinket.BaseXPGained = 100;
  trinket.CurrentProgressXP = 2500;
  user.cachedTrinketInfo = trinket;
  WrapupCinematicPlayer* wrapUp = nullptr;
  ASSERT_TRUE(Pump([&] {
    wrapUp = platform::Object::FindObjectOfType<WrapupCinematicPlayer>(false);
    return wrapUp != nullptr;
  }, 60000)) << Dump();
  const platform::DateTime until = platform::CurrentClock().UtcNow().AddSeconds(2.5);
  ASSERT_TRUE(Pump([&] { return platform::CurrentClock().UtcNow() >= until; })) << "the bar's tween takes two seconds";
  ASSERT_NE(platform::Object::FindObjectOfType<WrapupCinematicPlayer>(false), nullptr) << "the wrap-up lasts ten seconds";
  const float fraction = wrapUp->XPFraction();
  ASSERT_GT(fraction, 0.3f);
  // A quarter along the bar (its left end at 252 canvas units right of the middle, 336 long).
  ExpectNear(At(DrawFrame(), 252 + 336 * fraction / 2, 40), {1, 1 - 0.275f * fraction, 1 - fraction, 1});
}

TEST_F(OverlayWindowTest, TheRoleRevealsStageShowsTheLocalPlayersFigureInItsSkin) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  testserver::ScriptedGameOptions options = QuickGameOptions();
  options.roleRevealSeconds = 8;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  RoleRevealOverlayController* reveal = nullptr;
  ASSERT_TRUE(Pump([&] {
    reveal = platform::Object::FindObjectOfType<RoleRevealOverlayController>(false);
    return reveal && reveal->IsShowing() && reveal->PlayerSpot->transform()->childCount() > 0;
  }, 60000)) << Dump();
  const auto* model = reveal->PlayerSpot->GetComponentInChildren<CharacterModel>(false);
  ASSERT_NE(model, nullptr);
  const auto* figure = model->GetComponent<FigureRig>();
  ASSERT_NE(figure, nullptr);
  // Halfway up the spot, where the figure's body is: the stage's camera drew it there, in the
  // skin's coat under the stage's light.
  const auto corners = dynamic_cast<const platform::RectTransform*>(reveal->PlayerSpot->transform())->GetWorldCorners();
  const platform::render::FrameImage frame = DrawFrame();
  sdltest::KeepScreenshot(frame, "22-role-reveal-figure");
  const int x = static_cast<int>((corners[0].x + corners[2].x) / 2), y = static_cast<int>((corners[0].y + corners[2].y) / 2);
  const uint32_t px = Rgb(frame, x, y);
  const sdltest::StagePixel drawn{static_cast<int>(px & 0xff), static_cast<int>(px >> 8 & 0xff), static_cast<int>(px >> 16 & 0xff)};
  EXPECT_TRUE(drawn.Near(sdltest::UnderTheLightOf(drawn, figure->look().coat), 16)) << drawn.Text();
}

}  // namespace
