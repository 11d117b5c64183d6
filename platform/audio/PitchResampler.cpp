/*
 * Resamples interleaved 16-bit audio by stepping through the source frames at the usable pitch and
 * blending the two frames around each position.
 */
#include "platform/audio/PitchResampler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/PlatformLog.h"

namespace platform::audio {

float PitchResampler::Usable(float pitch) {
  if (std::isnan(pitch) || pitch <= 0) {
    if (refused_++ == 0)
      PlatformLog(LogLevel::Warning, "A sound was asked to play at pitch " + std::to_string(pitch) +
                                         "; it plays at its own pitch (1) instead.");
    return 1;
  }
  const float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
  // Rounding comes after clamping: 1.234 gives 123.4 steps, rounds to 123 and plays at 1.23.
  return std::round(clamped / kPitchStep) * kPitchStep;
}

std::vector<int16_t> PitchResampler::Resample(std::span<const int16_t> samples, int32_t channels, float pitch) {
  std::vector<int16_t> out;
  if (channels < 1) return out;
  const size_t width = static_cast<size_t>(channels);
  const size_t frames = samples.size() / width;
  if (frames == 0) return out;
  const double step = Usable(pitch);
  // The small subtraction keeps a quotient a hair above a whole number from adding a frame. Five
  // frames at pitch 2 give 2.5, so 3 frames, read at 0, 2 and 4.
  const size_t outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / step - 1e-9));
  out.resize(outFrames * width);
  for (size_t f = 0; f < outFrames; ++f) {
    const double at = static_cast<double>(f) * step;
    const size_t i = std::min(static_cast<size_t>(at), frames - 1);
    // The last frame has no successor and blends with itself. Frames 0 and 100 at pitch 0.5 give
    // 0, 50, 100, 100.
    const size_t j = std::min(i + 1, frames - 1);
    const double t = at - static_cast<double>(i);
    for (size_t c = 0; c < width; ++c) {
      const double a = samples[i * width + c], b = samples[j * width + c];
      out[f * width + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace platform::audio
