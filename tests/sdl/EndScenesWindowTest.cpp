// The end of a game in the window: the victory scene and the wrap-up play with the game's
// interface stepped aside, and once they are over the results' banner is back on screen with
// its "Return Home" button drawn where the layout puts it; a click there, through the window's
// own events, takes the player home.

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/game/Gamewise.h"
#include "client/home/home/HomeSceneController.h"
#include "client/hud/HudEndGame.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "tests/sdl/InProcessWindowFixture.h"

namespace {

class EndScenesWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  static constexpr int kWidth = 1280, kHeight = 800;
};

TEST_F(EndScenesWindowTest, AfterTheVictoryAndTheWrapUpTheResultsButtonTakesThePlayerHome) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  // Results long enough for both scenes and the way home before the next lobby.
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(EndScenesGameOptions(40)));
  probe.AttachPump(app->engine());

  ASSERT_TRUE(WaitForLine("end: ")) << Dump();
  ASSERT_TRUE(Pump([&] { return HasLine("cinematic: WrapUp ended"); }, 60000)) << Dump();
  ASSERT_TRUE(Gamewise::IsResultsPhase()) << "still the results";

  // The banner is back, its button on screen and not covered.
  platform::Button* button = nullptr;
  ASSERT_TRUE(Pump([&] {
    auto* banner = platform::Object::FindObjectOfType<HudEndGame>(false);
    button = banner ? banner->GetComponentInChildren<platform::Button>(false) : nullptr;
    return button && button->isActiveAndEnabled();
  }, 10000)) << Dump();
  const auto corners = dynamic_cast<const platform::RectTransform*>(button->transform())->GetWorldCorners();
  // Left of the caption, inside the button's frame.
  const platform::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * 0.1f, (corners[0].y + corners[2].y) / 2};
  const uint32_t seen = Rgb(DrawFrame(), static_cast<int>(at.x), static_cast<int>(at.y));
  const int r = seen & 0xff, g = seen >> 8 & 0xff, b = seen >> 16 & 0xff;
  EXPECT_NEAR(r, UiPalette::Button.r * 255, 40) << r << "/" << g << "/" << b;
  EXPECT_NEAR(g, UiPalette::Button.g * 255, 40) << r << "/" << g << "/" << b;
  EXPECT_NEAR(b, UiPalette::Button.b * 255, 40) << r << "/" << g << "/" << b;

  probe.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  ASSERT_TRUE(Pump([&] {
    auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
    return home && home->started() && Gamewise::GetCurrentGameSim() == nullptr;
  }, 30000)) << Dump();
}

}  // namespace
