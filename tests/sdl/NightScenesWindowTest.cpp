// The night's scenes in the window, in a scripted game: the visit shows the visitor's
// silhouette in its own colour and the visited figure beside it, and a proposal a bot makes at
// the first night stays on top of the visit that starts while it waits for the answer, its
// figures, its Yes and its No drawn clear. Frames are kept for a person to look at
// (07-night-visit, 07-night-proposal).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/TrialCinematicPlayers.h"
#include "client/cinematics/VisitCinematicPlayer.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;

class NightScenesWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  static constexpr int kWidth = 1280, kHeight = 800;

  static testserver::ScriptedGameOptions NightOptions(bool proposal) {
    testserver::ScriptedGameOptions options = FullGameOptions(4);
    options.nightScene = true;
    options.trialScenes.proposal = proposal;
    return options;
  }

  // The pixel a fraction across an element of a canvas (screen pixels, y up).
  static uint32_t At(const FrameImage& image, const platform::Component& element, float fx, float fy) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(element.transform());
    if (!rect) return 0;
    const auto corners = rect->GetWorldCorners();
    const float x = corners[0].x + (corners[2].x - corners[0].x) * fx, y = corners[0].y + (corners[2].y - corners[0].y) * fy;
    return Rgb(image, static_cast<int>(x), static_cast<int>(y));
  }
  static std::string Name(uint32_t c) {
    return std::to_string(c & 0xff) + "/" + std::to_string(c >> 8 & 0xff) + "/" + std::to_string(c >> 16 & 0xff);
  }
  static bool Near(uint32_t seen, platform::Color want, int within = 30) {
    const auto close = [within](uint32_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255 + 0.5f)) <= within; };
    return close(seen & 0xff, want.r) && close(seen >> 8 & 0xff, want.g) && close(seen >> 16 & 0xff, want.b);
  }
  static bool White(uint32_t c) { return (c & 0xff) > 235 && (c >> 8 & 0xff) > 235 && (c >> 16 & 0xff) > 235; }

  // Pumps the client until `playing` has held for a few frames in a row, so that what it shows
  // has settled.
  template <typename Playing>
  bool PumpWhileItPlays(Playing playing) {
    int frames = 0;
    return Pump([&] {
      frames = playing() ? frames + 1 : 0;
      return frames > 10;
    }, 120000);
  }

  // The figure a wrapper holds is drawn in its skin's coat, lit, at the wrapper's middle.
  static void ExpectFigure(const FrameImage& image, const AnimationWrapper* wrapper, const char* what) {
    ASSERT_NE(wrapper, nullptr) << what;
    const platform::GameObject* model = wrapper->model();
    ASSERT_NE(model, nullptr) << what << ": no figure was swapped in";
    const auto* portrait = model->GetComponentInChildren<FigurePortrait>();
    ASSERT_NE(portrait, nullptr) << what << ": the figure has no picture on the canvas";
    ASSERT_NE(portrait->copy(), nullptr);
    const uint32_t seen = At(image, *wrapper, 0.5f, 0.5f);
    const sdltest::StagePixel drawn{static_cast<int>(seen & 0xff), static_cast<int>(seen >> 8 & 0xff), static_cast<int>(seen >> 16 & 0xff)};
    EXPECT_TRUE(drawn.Near(sdltest::UnderTheLightOf(drawn, portrait->copy()->look().coat), 16)) << what << " shows " << Name(seen);
  }
};

TEST_F(NightScenesWindowTest, TheVisitShowsTheSilhouetteInItsColourBesideTheVisitedFigure) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(NightOptions(false)));
  VisitCinematicPlayer* visit = nullptr;
  ASSERT_TRUE(PumpWhileItPlays([&] { return (visit = platform::Object::FindObjectOfType<VisitCinematicPlayer>(false)); }))
      << Dump();
  const FrameImage image = DrawFrame();
  sdltest::KeepScreenshot(image, "07-night-visit");
  ExpectFigure(image, visit->characterWrapper.Get(), "the visited figure");
  const AnimationWrapper* silhouette = visit->silhouetteWrapper.Get();
  ASSERT_NE(silhouette, nullptr);
  const uint32_t seen = At(image, *silhouette, 0.5f, 0.5f);
  EXPECT_FALSE(White(seen)) << "the visitor's silhouette is a white block";
  EXPECT_FALSE(Near(seen, {0.02f, 0.02f, 0.06f, 1}, 12)) << "no silhouette is drawn: " << Name(seen);
}

TEST_F(NightScenesWindowTest, AProposalStaysAboveTheVisitThatStartsWhileItWaitsForTheAnswer) {
  if (!probe.Open(kWidth, kHeight)) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(NightOptions(true)));
  ProposalCinematicPlayer* proposal = nullptr;
  ASSERT_TRUE(PumpWhileItPlays([&] {
    proposal = platform::Object::FindObjectOfType<ProposalCinematicPlayer>(false);
    return proposal && platform::Object::FindObjectOfType<VisitCinematicPlayer>(false);
  })) << Dump();
  const FrameImage image = DrawFrame();
  sdltest::KeepScreenshot(image, "07-night-proposal");
  // Each button's ground left of its caption, in its own colour, not dimmed under the visit.
  std::vector<platform::Button*> buttons;
  proposal->gameObject()->GetComponentsInChildren(buttons, false);
  ASSERT_EQ(buttons.size(), 2u);
  for (const platform::Button* button : buttons) {
    const bool yes = button->gameObject()->name() == "Yes";
    const uint32_t seen = At(image, *button, 0.1f, 0.5f);
    EXPECT_TRUE(Near(seen, yes ? UiPalette::Town : UiPalette::Close)) << button->gameObject()->name() << " shows " << Name(seen);
  }
  ExpectFigure(image, proposal->admirerWrapper.Get(), "the admirer");
  ExpectFigure(image, proposal->otherCharacterWrapper.Get(), "the one proposed to");
}

}  // namespace
