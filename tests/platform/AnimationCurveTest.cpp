// The key curve: Hermite segments through the keys with their tangents, and what it answers
// outside its range.

#include <gtest/gtest.h>

#include "platform/core/AnimationCurve.h"

namespace {

using platform::AnimationCurve;
using platform::WrapMode;

AnimationCurve Arch() { return AnimationCurve({{0, 0, 3.7f, 3.7f}, {0.5f, 1, 0, 0}, {1, 0, -3.7f, -3.7f}}); }

TEST(AnimationCurveTest, EvaluatesThroughItsKeysWithTheirTangentsAndClampsOutside) {
  const AnimationCurve arch = Arch();
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  const struct {
    const char* what;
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
  EXPECT_EQ(curve.AddKey({0.5f, 5, 0, 0}), 1);
  EXPECT_EQ(curve.AddKey({0.5f, 9, 0, 0}), -1) << "a second key at the same time is refused";
  EXPECT_EQ(curve.length(), 3);
  EXPECT_NEAR(curve.Evaluate(0.5f), 5, 1e-6f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheRange) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 2);
  line.postWrapMode = WrapMode::Loop;
  EXPECT_NEAR(line.Evaluate(2.5f), 0.5f, 1e-5f);
  line.postWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(line.Evaluate(2.5f), 1.5f, 1e-5f);
  line.preWrapMode = WrapMode::Loop;
  EXPECT_NEAR(line.Evaluate(-0.5f), 1.5f, 1e-5f);
  line.preWrapMode = line.postWrapMode = WrapMode::Once;
  EXPECT_NEAR(line.Evaluate(-0.5f), 0, 1e-5f);
  EXPECT_NEAR(line.Evaluate(5), 2, 1e-5f);
}

}  // namespace
