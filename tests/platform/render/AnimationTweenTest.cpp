/*
 * Checks the easing curves against worked values, then runs fill and colour tweens on an Image.
 * The tests move time in two ways: they call Step on the Tweener component with separate scaled
 * and unscaled seconds, or step the whole engine so that its time scale decides which clock runs.
 * Completion callbacks write to counters and lists local to the test, so the number and order of
 * completions can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationTween.h"
#include "platform/ui/Graphic.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::Tweener;
using platform::TweenOptions;

TEST(EasingTest, CurvesAgainstReferenceValues) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // OutQuart is 1 - (1 - t)^4, so 0.25 gives 1 - 0.31640625. InOutCubic is 4t^3 up to the middle
  // and 1 - 4(1 - t)^3 after it. The inputs 2 and -1 pin the clamping to the ends.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuart, 0, 0},         {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::OutQuart, 0.25f, 0.68359375f}, {Ease::OutQuart, 1, 1},    {Ease::OutQuart, 2, 1},
      {Ease::OutQuart, -1, 0},         {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(platform::Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
}

struct TweenFixture : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  // Members initialise in declaration order, so the engine scope exists before this object is
  // created in it.
  GameObject& go = GameObject::Create("Bar");
  Image* image = go.AddComponent<Image>();
};

TEST_F(TweenFixture, FillWaitsItsDelayEasesOutAndCompletesOnceOnTheTarget) {
  image->SetFillAmount(0.2f);
  int completed = 0;
  TweenOptions options;
  options.delay = 1;
  options.duration = 1;
  options.onComplete = [&] { ++completed; };
  const Tweener::Id id = Tweener::FillAmount(*image, 1, options);
  auto* tweener = go.GetComponent<Tweener>();
  ASSERT_NE(tweener, nullptr);

  struct Sample {
    double step;
    float fill;
    int completed;
  };
  // Two half-second steps use up the delay and leave the fill at 0.2. The third is half way
  // through the tween, where OutQuart gives 0.9375 of the 0.8 still to go: 0.95. The last step
  // comes after the end and must not complete the tween again.
  const Sample samples[] = {{0.5, 0.2f, 0}, {0.5, 0.2f, 0}, {0.5, 0.2f + 0.8f * 0.9375f, 0}, {0.5, 1, 1}, {1, 1, 1}};
  for (const Sample& s : samples) {
    tweener->Step(s.step, 0);
    EXPECT_NEAR(image->fillAmount(), s.fill, 1e-6f);
    EXPECT_EQ(completed, s.completed);
  }
  EXPECT_FALSE(tweener->IsRunning(id));
}

TEST_F(TweenFixture, ColourOnEitherClockChainsReplacesAndOutlivesNoGraphic) {
  image->SetColor(Color::White());
  std::vector<std::string> steps;
  TweenOptions first;
  first.duration = 0.5f;
  first.unscaledTime = true;
  first.onComplete = [&] {
    steps.push_back("first");
    TweenOptions next;
    next.duration = 0.5f;
    next.ease = Ease::Linear;
    next.onComplete = [&] { steps.push_back("next"); };
    // The explicit start colour matters: the first tween has just left the image black, and the
    // scaled clock stands still, so the white seen below can only come from this argument.
    Tweener::Colour(*image, Color{1, 0.725f, 0, 1}, next, Color::White());
  };
  Tweener::Colour(*image, Color{0, 0, 0, 1}, first);
  env.engine.SetTimeScale(0);
  for (int i = 0; i < 40; ++i) env.engine.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"first"})) << "the unscaled clock runs while time stands";
  EXPECT_EQ(image->color(), Color::White()) << "the chained tween on the scaled clock starts from its given colour";
  env.engine.SetTimeScale(1);
  env.engine.Step(0.25);
  // Half of the linear half second: green has gone half way from 1 to 0.725, to 0.8625.
  EXPECT_NEAR(image->color().g, 1 - 0.275f * 0.5f, 1e-5f);
  env.engine.Step(0.3);
  EXPECT_EQ(image->color(), (Color{1, 0.725f, 0, 1}));
  EXPECT_EQ(steps.back(), "next");

  int replaced = 0;
  TweenOptions slow;
  slow.onComplete = [&] { ++replaced; };
  const Tweener::Id a = Tweener::FillAmount(*image, 0, slow);
  const Tweener::Id b = Tweener::FillAmount(*image, 0.5f, TweenOptions{});
  auto* tweener = go.GetComponent<Tweener>();
  EXPECT_FALSE(tweener->IsRunning(a)) << "a second fill tween replaces the first";
  EXPECT_TRUE(tweener->IsRunning(b));
  // Steps both clocks past the end, so a replaced tween that still ran would show in the fill or
  // in the counter. Being replaced does not count as completing.
  tweener->Step(2, 2);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(image->fillAmount(), 0.5f);

  GameObject& other = GameObject::Create("Other");
  Image* lone = other.AddComponent<Image>();
  Tweener::Colour(*lone, Color::Black(), TweenOptions{});
  // Destroys the component alone; its GameObject and the Tweener on it stay, so the tween can
  // still be stepped.
  platform::Object::DestroyImmediate(lone);
  other.GetComponent<Tweener>()->Step(0.5, 0.5);
  EXPECT_EQ(other.GetComponent<Tweener>()->runningCount(), 0u) << "a tween of a destroyed graphic ends quietly";
}

}  // namespace
