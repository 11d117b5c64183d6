/*
 * Checks a resampler that changes pitch by changing length: a higher pitch gives fewer frames and
 * a higher tone at the same playback rate. The tests make a sine, resample it and measure the
 * frequency of each channel from its zero crossings, so no stored reference audio is needed.
 * Others cover which pitches are accepted, rounded, clamped or refused, and input that holds no
 * whole frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/audio/PitchResampler.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::audio::PitchResampler;

constexpr double kRate = 44100;

// `seconds` of a sine at `hz`, the same on every channel.
std::vector<int16_t> Sine(double hz, double seconds, int32_t channels) {
  // Half a second is 22050 frames; with two channels that makes 44100 samples, interleaved frame
  // by frame.
  const size_t frames = static_cast<size_t>(seconds * kRate);
  std::vector<int16_t> out(frames * static_cast<size_t>(channels));
  for (size_t f = 0; f < frames; ++f) {
    const auto v =
        static_cast<int16_t>(std::lround(12000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / kRate)));
    for (int32_t c = 0; c < channels; ++c) out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = v;
  }
  return out;
}

// The frequency of channel `channel` as heard at kRate, from its rising zero crossings.
double MeasuredHz(const std::vector<int16_t>& samples, int32_t channels, int32_t channel) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  auto at = [&](size_t f) { return samples[f * static_cast<size_t>(channels) + static_cast<size_t>(channel)]; };
  // -1 means that no crossing has been found yet; real positions are never negative.
  double first = -1, last = -1;
  int32_t crossings = 0;
  for (size_t f = 1; f < frames; ++f) {
    // With -100 at frame 9 and 300 at frame 10, the crossing is at 9 + 100 / 400 = 9.25. The sign
    // change guarantees a divisor above zero.
    if (at(f - 1) < 0 && at(f) >= 0) {
      // Where between the two frames the wave crosses zero.
      const double t = static_cast<double>(f - 1) + static_cast<double>(-at(f - 1)) / (at(f) - at(f - 1));
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  // n crossings enclose n - 1 periods: three at 10, 110 and 210 give 2 * 44100 / 200 = 441 Hz.
  // Fewer than two enclose none, so 0 is returned instead of dividing by zero.
  return crossings < 2 ? 0 : (crossings - 1) * kRate / (last - first);
}

TEST(PitchResamplerTest, ASineRisesAndFallsByThePitchAndItsLengthFollows) {
  struct Case {
    float pitch;
    int32_t channels;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 1}, {1, 1}, {2, 1}, {0.5f, 2}, {1, 2}, {2, 2}, {1.37f, 2}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", " << c.channels << " channels");
    PitchResampler resampler;
    const std::vector<int16_t> in = Sine(440, 0.5, c.channels);
    const std::vector<int16_t> out = resampler.Resample(in, c.channels, c.pitch);
    const size_t inFrames = in.size() / static_cast<size_t>(c.channels);
    ASSERT_EQ(out.size() % static_cast<size_t>(c.channels), 0u);
    // 22050 frames become 11025 at pitch 2 and 44100 at 0.5; at 1.37 the quotient 16094.9 is
    // rounded up to 16095. Taking off 1e-9 keeps a quotient a hair above a whole number from
    // gaining a frame.
    EXPECT_EQ(out.size() / static_cast<size_t>(c.channels),
              static_cast<size_t>(std::ceil(inFrames / static_cast<double>(c.pitch) - 1e-9)));
    for (int32_t ch = 0; ch < c.channels; ++ch) EXPECT_NEAR(MeasuredHz(out, c.channels, ch), 440 * c.pitch, 0.5);
    EXPECT_EQ(resampler.refusedCount(), 0);
  }
}

TEST(PitchResamplerTest, PitchOneGivesTheSamplesBack) {
  PitchResampler resampler;
  // Includes both limits of int16_t, which have to come back unchanged.
  const std::vector<int16_t> in = {0, 100, -32768, 32767, 5, -5};
  EXPECT_EQ(resampler.Resample(in, 2, 1), in);
}

TEST(PitchResamplerTest, APitchWithoutMeaningPlaysAtOneAndIsLoggedOnce) {
  struct Case {
    float asked, plays;
    int32_t refused;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Zero, negative and NaN pitches are refused and play at 1. Positive ones out of range, infinity
  // included, are clamped without being refused, and the rest are rounded to hundredths, so 1.236
  // becomes 1.24.
  const std::vector<Case> cases = {
      {0, 1, 1},
      {-0.0f, 1, 1},
      {-2, 1, 1},
      {nan, 1, 1},
      {-inf, 1, 1},
      {0.01f, PitchResampler::kMinPitch, 0},
      {100, PitchResampler::kMaxPitch, 0},
      {inf, PitchResampler::kMaxPitch, 0},
      {1.004f, 1, 0},
      {1.236f, 1.24f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.asked);
    testsupport::PlatformLogCapture logs;
    PitchResampler resampler;
    EXPECT_FLOAT_EQ(resampler.Usable(c.asked), c.plays);
    // The second call shows the difference between count and log: the counter goes up each time,
    // while the line is written once per resampler.
    EXPECT_FLOAT_EQ(resampler.Usable(c.asked), c.plays);
    EXPECT_EQ(resampler.refusedCount(), 2 * c.refused);
    EXPECT_EQ(logs.lines.size(), static_cast<size_t>(c.refused));
  }
}

TEST(PitchResamplerTest, EmptyOrShapelessInputGivesNothing) {
  PitchResampler resampler;
  const std::vector<int16_t> one = {7, 7};
  EXPECT_TRUE(resampler.Resample({}, 2, 2).empty());
  EXPECT_TRUE(resampler.Resample(one, 0, 2).empty());
  EXPECT_TRUE(resampler.Resample(one, 3, 2).empty());  // not one whole frame
  // One stereo frame at pitch 0.5 becomes 1 / 0.5 = 2 frames. There is no next frame to blend
  // towards, so the second repeats the first.
  EXPECT_EQ(resampler.Resample(one, 2, 0.5f), (std::vector<int16_t>{7, 7, 7, 7}));
}

}  // namespace
