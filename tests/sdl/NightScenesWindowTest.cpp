// The night's scenes in the window, in a scripted game: the visit plays on a night street (a
// dark sky, and the ground lit in a pool under the lamp) and shows the visitor's silhouette in
// its own colour and the visited figure beside it; the attack that follows has the attacker
// strike at the door. A proposal a bot makes at the first night stays on top of the visit that
// starts while it waits for the answer, its figures, its Yes and its No drawn clear. Frames are
// kept for a person to look at (07-night-visit, 07-night-kill, 07-night-proposal).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicStage.h"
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
  static int Brightness(uint32_t c) { return static_cast<int>((c & 0xff) + (c >> 8 & 0xff) + (c >> 16 & 0xff)); }

  // The pixel where a point of a scene's set shows.
  static uint32_t AtSetPoint(const FrameImage& image, const CinematicStage& stage, platform::Vector3 point) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(stage.transform());
    if (!rect) return 0;
    const auto corners = rect->GetWorldCorners();
    const platform::Vector2 at = CinematicStage::CanvasPoint(point);
    const float fx = at.x / CinematicStage::kPictureSize.x + 0.5f, fy = at.y / CinematicStage::kPictureSize.y + 0.5f;
    const float x = corners[0].x + (corners[2].x - corners[0].x) * fx, y = corners[0].y + (corners[2].y - corners[0].y) * fy;
    return Rgb(image, static_cast<int>(x), static_cast<int>(y));
  }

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
  // Once the visitor has come to the door.
  VisitCinematicPlayer* visit = nullptr;
  ASSERT_TRUE(PumpWhileItPlays([&] {
    visit = platform::Object::FindObjectOfType<VisitCinematicPlayer>(false);
    const auto* directions = visit ? visit->GetComponent<StageDirections>() : nullptr;
    return directions && !directions->walks.empty() && directions->elapsed() > directions->walks[0].end;
  })) << Dump();
  const FrameImage image = DrawFrame();
  sdltest::KeepScreenshot(image, "07-night-visit");
  ExpectFigure(image, visit->characterWrapper.Get(), "the visited figure");
  const AnimationWrapper* silhouette = visit->silhouetteWrapper.Get();
  ASSERT_NE(silhouette, nullptr);
  const uint32_t seen = At(image, *silhouette, 0.5f, 0.5f);
  EXPECT_FALSE(White(seen)) << "the visitor's silhouette is a white block";
  EXPECT_FALSE(Near(seen, {0.02f, 0.02f, 0.06f, 1}, 12)) << "no silhouette is drawn: " << Name(seen);

  // A night street: the sky between the houses dark and blue, the lamp's ground bright beside
  // the dark ground away from it.
  const auto* stage = visit->gameObject()->GetComponentInChildren<CinematicStage>();
  ASSERT_NE(stage, nullptr) << "the visit has no set";
  EXPECT_EQ(stage->light(), StageLight::Night);
  ASSERT_NE(stage->lamp(), nullptr) << "no lamp lights the night street";
  const uint32_t sky = AtSetPoint(image, *stage, {-1.5f, 3, -30});
  EXPECT_LT(Brightness(sky), 150) << "the night sky is not dark: " << Name(sky);
  EXPECT_GT(static_cast<int>(sky >> 16 & 0xff), static_cast<int>(sky & 0xff)) << "the night sky is not blue: " << Name(sky);
  const platform::Vector3 lamp = CinematicStage::LampAt();
  const uint32_t underTheLamp = AtSetPoint(image, *stage, {lamp.x + 1.2f, 0, lamp.z + 0.8f});
  const uint32_t awayFromIt = AtSetPoint(image, *stage, {lamp.x + 19.5f, 0, lamp.z + 0.8f});
  EXPECT_GT(Brightness(underTheLamp), 2 * Brightness(awayFromIt) + 30)
      << "the lamp lights no spot: " << Name(underTheLamp) << " under it, " << Name(awayFromIt) << " away";

  // The attack follows: the attacker comes to the door and strikes.
  AttackCinematicPlayer* attack = nullptr;
  ASSERT_TRUE(Pump([&] {
    attack = platform::Object::FindObjectOfType<AttackCinematicPlayer>(false);
    const auto* directions = attack ? attack->GetComponent<StageDirections>() : nullptr;
    return directions && directions->elapsed() > 3.3f;
  }, 120000)) << Dump();
  const FrameImage strike = DrawFrame();
  sdltest::KeepScreenshot(strike, "07-night-kill");
  // The attacker stands where its walk ended, beside the door, in its own colour.
  const auto* directions = attack->GetComponent<StageDirections>();
  ASSERT_EQ(directions->walks.size(), 1u);
  const AnimationWrapper* attacker = attack->silhouetteWrapper.Get();
  ASSERT_NE(attacker, nullptr);
  const auto* frame = dynamic_cast<const platform::RectTransform*>(attacker->transform());
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(frame->anchoredPosition().x, directions->walks[0].to.x, 0.5f);
  EXPECT_NEAR(frame->anchoredPosition().y, directions->walks[0].to.y, 0.5f);
  const uint32_t drawn = At(strike, *attacker, 0.5f, 0.5f);
  EXPECT_FALSE(White(drawn)) << "the attacker's silhouette is a white block";
  const auto* set = attack->gameObject()->GetComponentInChildren<CinematicStage>();
  ASSERT_NE(set, nullptr) << "the attack has no set";
  EXPECT_FALSE(Near(drawn, set->skyColor(), 12)) << "no attacker is drawn: " << Name(drawn);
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
