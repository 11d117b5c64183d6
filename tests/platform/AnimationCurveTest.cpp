// The key curve: Hermite segments through the keys with their tangents, and what it answers
// outside its range; and the followers' smoothing beside it.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/AnimationCurve.h"

namespace {

using platform::AnimationCurve;
using platform::SmoothDamp;
using platform::Vector3;
using platform::WrapMode;

// A key is time, value and two tangents. The two are equal in each key, so the slope does not jump
// there, and the outer keys mirror each other.
AnimationCurve Arch() { return AnimationCurve({{0, 0, 3.7f, 3.7f}, {0.5f, 1, 0, 0}, {1, 0, -3.7f, -3.7f}}); }

TEST(AnimationCurveTest, EvaluatesThroughItsKeysWithTheirTangentsAndClampsOutside) {
  const AnimationCurve arch = Arch();
  // From 2 at time 0 to 10 at time 4 the slope is 2, so time 1 gives 4 and time 3 gives 8.
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  const struct {
    const char* what;
    // A reference, so both curves must outlive the table.
    const AnimationCurve& curve;
    float time, value;
  } rows[] = {
      {"arch start", arch, 0, 0},          {"arch peak", arch, 0.5f, 1},       {"arch end", arch, 1, 0},
      {"before the range", arch, -3, 0},   {"after the range", arch, 7, 0},    {"line middle", line, 1, 4},
      {"line quarter", line, 3, 8},        {"line clamped low", line, -1, 2},  {"line clamped high", line, 9, 10},
  };
  for (const auto& r : rows) EXPECT_NEAR(r.curve.Evaluate(r.time), r.value, 1e-5f) << r.what;

  // The tangents shape the segments: the arch rises as steep as its first tangent and is
  // symmetric about its peak.
  EXPECT_NEAR((arch.Evaluate(0.001f) - arch.Evaluate(0)) / 0.001f, 3.7f, 0.05f);
  EXPECT_NEAR(arch.Evaluate(0.2f), arch.Evaluate(0.8f), 1e-5f);
  EXPECT_GT(arch.Evaluate(0.45f), arch.Evaluate(0.2f));
}

TEST(AnimationCurveTest, DegenerateCurvesAndKeyInsertion) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0) << "no keys";
  EXPECT_EQ(AnimationCurve({{2, 7, 1, 1}}).Evaluate(-5), 7) << "one key holds everywhere";
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 0.25f).Evaluate(0.6f), 0.25f);

  AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(curve.keys().front().time, 0) << "keys given out of order are sorted";
  // AddKey returns the index of the new key: 0.5 falls between 0 and 1, hence 1.
  EXPECT_EQ(curve.AddKey({0.5f, 5, 0, 0}), 1);
  EXPECT_EQ(curve.AddKey({0.5f, 9, 0, 0}), -1) << "a second key at the same time is refused";
  EXPECT_EQ(curve.length(), 3);
  // Still 5: the refused key did not replace the value with 9.
  EXPECT_NEAR(curve.Evaluate(0.5f), 5, 1e-6f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheRange) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 2);
  // The range is 0 to 2. At 2.5 a loop starts over and reaches 0.5, while ping-pong runs back from
  // the end to 1.5. Before the range, -0.5 loops round to 1.5.
  line.postWrapMode = WrapMode::Loop;
  EXPECT_NEAR(line.Evaluate(2.5f), 0.5f, 1e-5f);
  line.postWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(line.Evaluate(2.5f), 1.5f, 1e-5f);
  line.preWrapMode = WrapMode::Loop;
  EXPECT_NEAR(line.Evaluate(-0.5f), 1.5f, 1e-5f);
  // Once holds the end values, 0 before the range and 2 after it.
  line.preWrapMode = line.postWrapMode = WrapMode::Once;
  EXPECT_NEAR(line.Evaluate(-0.5f), 0, 1e-5f);
  EXPECT_NEAR(line.Evaluate(5), 2, 1e-5f);
}

TEST(SmoothDampTest, OneStepMatchesTheSpringAndFramesFollowTheExactSolution) {
  // omega 2, x 0.2: decay 1 / 1.22108 (the cubic fit of e^-0.2).
  float velocity = 0;
  // From rest and 10 away, the step gives 10 - 12 / 1.22108 = 0.172636 and leaves a velocity of 4
  // / 1.22108 = 3.275791.
  EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 1, INFINITY, 0.1f), 0.172636f, 1e-5f);
  EXPECT_NEAR(velocity, 3.275791f, 1e-5f);

  // Small frames follow the critically damped spring x(t) = c (1 + omega t) e^(-omega t).
  float x = 0;
  // The velocity carries over between calls, so a new run has to start from zero.
  velocity = 0;
  Vector3 p{0, 0, 0}, v{};
  for (int frame = 1; frame <= 60; ++frame) {
    x = SmoothDamp(x, 10.0f, velocity, 0.5f, INFINITY, 1.0f / 60);
    p = SmoothDamp(p, Vector3{0, 10, 0}, v, 0.5f, INFINITY, 1.0f / 60);
  }
  // Sixty frames make one second and omega is 2 / 0.5 = 4, so the spring stands near 9.084. The
  // tolerance leaves room for the fitted decay.
  const float exact = 10 - 10 * (1 + 4.0f) * std::exp(-4.0f);
  EXPECT_NEAR(x, exact, 0.01f);
  EXPECT_NEAR(p.y, x, 1e-4f) << "the vector form moves along the line as the float one";
  EXPECT_EQ(p.x, 0);
}

TEST(SmoothDampTest, SpeedLimitNoOvershootAndDegenerateSteps) {
  struct Case {
    const char* name;
    float start, target, smoothTime, maxSpeed;
  };
  const Case cases[] = {{"pet", 0, 100, 0.15f, 40}, {"follower", 50, -50, 0.15f, 25}, {"tombstone", 0, 3, 0.25f, 200},
                        {"camera", -4, 4, 0.3f, INFINITY}};
  for (const Case& c : cases) {
    float x = c.start, velocity = 0, previous = c.start;
    Vector3 p{c.start, 0, 0}, v{};
    // Ten seconds are enough even for the slowest row: the follower covers 100 units at no more
    // than 25 a second, at least four seconds.
    for (int frame = 0; frame < 600; ++frame) {
      x = SmoothDamp(x, c.target, velocity, c.smoothTime, c.maxSpeed, 1.0f / 60);
      p = SmoothDamp(p, Vector3{c.target, 0, 0}, v, c.smoothTime, c.maxSpeed, 1.0f / 60);
      // The step times 60 is the speed per second; the extra 0.1% absorbs float rounding.
      EXPECT_LE(std::abs(x - previous) * 60, c.maxSpeed * 1.001f) << c.name << " frame " << frame;
      // Dividing by the signed distance makes this work downwards too: from 50 to -50, x = 0 gives
      // -50 / -100 = 0.5, and above 1 means past the target.
      EXPECT_LE((x - c.start) / (c.target - c.start), 1.0f) << c.name << " overshot at frame " << frame;
      EXPECT_LE((p.x - c.start) / (c.target - c.start), 1.0f) << c.name << " overshot at frame " << frame;
      previous = x;
    }
    EXPECT_NEAR(x, c.target, 1e-3f) << c.name;
    EXPECT_NEAR(p.x, c.target, 1e-3f) << c.name;
  }
  float velocity = 2;
  EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.2f, INFINITY, 0), 1.0f) << "a frame of no time moves nothing";
  EXPECT_EQ(velocity, 2);
  // With omega at 2 / smoothTime, a zero would divide by zero unless it is bounded first.
  EXPECT_TRUE(std::isfinite(SmoothDamp(1.0f, 5.0f, velocity, 0, INFINITY, 1.0f / 60))) << "no smoothing time";
}

}  // namespace
