// The end of a game in the window: the victory scene and the wrap-up play with the game's
// interface stepped aside (the victory's banner dyed in the winners' colour), and once they are
// over the results' banner is back on screen with its "Return Home" button drawn where the
// layout puts it; a click there, through the window's own events, takes the player home.
// Frames are kept for a person to look at (16-victory, 17-wrap-up).

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/cinematics/FactionWinsCinematicPlayer.h"
#include "client/cinematics/WrapUpCinematicPlayer.h"
#include "client/game/Gamewise.h"
#include "client/home/home/HomeSceneController.h"
#include "client/hud/HudEndGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/ClientExtensions.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/Screenshot.h"

namespace {

class EndScenesWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  static constexpr int kWidth = 1280, kHeight = 800;

  // The pixel a fraction across an element of a canvas (screen pixels, y up).
  static uint32_t At(const platform::render::FrameImage& image, const platform::Component& element, float fx, float fy) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(element.transform());
    if (!rect) return 0;
    const auto corners = rect->GetWorldCorners();
    const float x = corners[0].x + (corners[2].x - corners[0].x) * fx, y = corners[0].y + (corners[2].y - corners[0].y) * fy;
    return Rgb(image, static_cast<int>(x), static_cast<int>(y));
  }
  static void ExpectNear(uint32_t seen, platform::Color want, const char* what) {
    const int r = seen & 0xff, g = seen >> 8 & 0xff, b = seen >> 16 & 0xff;
    EXPECT_NEAR(r, want.r * 255, 30) << what << ": " << r << "/" << g << "/" << b;
    EXPECT_NEAR(g, want.g * 255, 30) << what << ": " << r << "/" << g << "/" << b;
    EXPECT_NEAR(b, want.b * 255, 30) << what << ": " << r << "/" << g << "/" << b;
  }
  // Pumps the client until `playing` has held for a few frames in a row.
  template <typename Playing>
  bool PumpWhileItPlays(Playing playing) {
    return Pump([&, frames = 0]() mutable { return (playing() ? ++frames : (frames = 0)) > 10; }, 60000);
  }
};

TEST_F(EndScenesWindowTest, AfterTheVictoryAndTheWrapUpTheResultsButtonTakesThePlayerHome) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  // Results long enough for both scenes and the way home before the next lobby.
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(EndScenesGameOptions(40)));
  probe.AttachPump(app->engine());

  ASSERT_TRUE(WaitForLine("end: ")) << Dump();

  // The town won: its banner is dyed in the town's colour, its pennants in the colour itself.
  // The scripted server sends the wrap-up with the victory, so the wrap-up's canvas, drawn over
  // the victory, steps aside for this one frame.
  FactionWinsCinematicPlayer* victory = nullptr;
  ASSERT_TRUE(PumpWhileItPlays([&] { return (victory = platform::Object::FindObjectOfType<FactionWinsCinematicPlayer>(false)); }))
      << Dump();
  auto* wrapUp = platform::Object::FindObjectOfType<WrapupCinematicPlayer>(false);
  auto* over = wrapUp ? wrapUp->GetComponent<platform::Canvas>() : nullptr;
  if (over) over->SetEnabled(false);
  const platform::render::FrameImage shown = DrawFrame();
  if (over) over->SetEnabled(true);
  sdltest::KeepScreenshot(shown, "16-victory");
  const platform::Color town = ExtensionMethods::ParseColor(ClientRoleExtensions::GetFactionColor(FactionType::ZERA), UiPalette::Panel);
  ASSERT_FALSE(town == UiPalette::Panel) << "the town's colour does not read";
  ASSERT_TRUE(victory->leftImage && victory->banner);
  ExpectNear(At(shown, *victory->leftImage, 0.5f, 0.5f), town, "the banner's pennant");
  ExpectNear(At(shown, *victory->banner, 0.5f, 0.18f), {town.r * 0.3f, town.g * 0.3f, town.b * 0.3f, 1}, "the banner's cloth");

  ASSERT_TRUE(PumpWhileItPlays([&] { return platform::Object::FindObjectOfType<WrapupCinematicPlayer>(false) != nullptr; })) << Dump();
  sdltest::KeepScreenshot(DrawFrame(), "17-wrap-up");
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
