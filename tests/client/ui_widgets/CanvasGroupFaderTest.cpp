// The canvas-group fader on the manual clock: a timed fade starts from the current alpha, and
// the target lands on the frame after the time has run out; instant fades set it at once.

#include <gtest/gtest.h>

#include "client/ui/CanvasGroupFader.h"
#include "tests/client/ui_widgets/WidgetTestSupport.h"

namespace {

class FaderTest : public widgettest::WidgetFixture {
 public:
  FaderTest() {
    platform::GameObject& object = Rect("Panel", {0, 0}, {10, 10});
    group = object.AddComponent<platform::CanvasGroup>();
    fader = object.AddComponent<CanvasGroupFader>();
  }
  platform::CanvasGroup* group = nullptr;
  CanvasGroupFader* fader = nullptr;
};

TEST_F(FaderTest, ATimedFadeMovesFromTheCurrentAlphaAndLandsTheFrameAfterItsTime) {
  group->SetAlpha(0.5f);
  fader->FadeOut(0.1f);  // six frames of 1/60 s
  Frame();
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "the first frame still shows the start";
  Frames(2);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 0.5f);
  Frames(4);
  EXPECT_GT(group->alpha(), 0.0f) << "the last timed frame is still partial";
  Frame();
  EXPECT_EQ(group->alpha(), 0.0f);

  fader->FadeIn(1);
  RunFor(0.5);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  RunFor(0.6);
  EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(FaderTest, AFadeOfNoLengthJumpsOnTheNextFrameAndInstantFadesJumpAtOnce) {
  fader->FadeOut(0);
  EXPECT_EQ(group->alpha(), 1.0f);
  Frame();
  EXPECT_EQ(group->alpha(), 0.0f);

  fader->FadeInInstantly();
  EXPECT_EQ(group->alpha(), 1.0f);
  fader->FadeOut(1);
  RunFor(0.5);
  fader->FadeOutInstantly();
  EXPECT_EQ(group->alpha(), 0.0f);
  Frames(3);
  EXPECT_EQ(group->alpha(), 0.0f) << "the instant fade ends the timed one";
}

TEST_F(FaderTest, WithoutAGroupItWarnsAndDoesNothing) {
  auto* lone = Rect("Lone", {0, 0}, {10, 10}).AddComponent<CanvasGroupFader>();
  lone->FadeIn(1);
  lone->FadeOutInstantly();
  Frames(2);
  EXPECT_EQ(EngineLogCount("has no canvas group"), 2u);
}

}  // namespace
