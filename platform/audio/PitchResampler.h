#pragma once
// Playing a clip at another pitch by resampling it: at pitch p the clip plays p times as fast,
// so it lasts 1/p as long and every frequency in it is multiplied by p (as a tape played
// faster). Samples are interleaved signed 16-bit frames, the mixer's own format; the output
// is made by linear interpolation between neighbouring frames of each channel.
//
// The pitch a caller asks for is clamped to kMinPitch..kMaxPitch; zero, a negative pitch or
// NaN has no meaning and plays at 1. The first such pitch is logged, once per resampler, so a
// caller that passes one on every play does not flood the log.
//
// A plain class: the mixer back end keeps one and resamples on the main thread when a clip is
// first played at a pitch, never on the audio thread.

#include <cstdint>
#include <span>
#include <vector>

namespace platform::audio {

class PitchResampler {
 public:
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;
  // Pitches this close to each other share one resampled copy.
  static constexpr float kPitchStep = 0.01f;

  // The pitch that plays for `pitch`: clamped to the range, 1 for a pitch that is not a
  // positive number (logged once), and rounded to kPitchStep.
  float Usable(float pitch);

  // `frames` frames of `channels` interleaved samples played at `pitch` (taken through Usable):
  // ceil(frames / pitch) frames. Empty input or a channel count below 1 gives an empty output.
  std::vector<int16_t> Resample(std::span<const int16_t> samples, int32_t channels, float pitch);

  // How many times a pitch was refused (for tests and the log's once).
  int32_t refusedCount() const { return refused_; }

 private:
  int32_t refused_ = 0;
};

}  // namespace platform::audio
