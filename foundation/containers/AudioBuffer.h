#pragma once
// A fixed-size ring of mono audio samples: one side writes, the engine's audio callbacks on
// another thread consume the oldest first. Every operation holds the buffer's own lock from
// its first read of the ring to its last write and releases it on every path. Nothing
// allocates after construction, so the audio callbacks never do.
//
// Writing more samples at once than the ring holds is refused with std::invalid_argument
// before anything changes. Samples still unconsumed when the writer laps them are lost;
// consumption always starts at the oldest sample still in the ring.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class AudioBuffer {
 public:
  // A ring of `size` samples, all 0. A negative size is refused with std::invalid_argument.
  explicit AudioBuffer(int32_t size);

  // Number of unconsumed samples, read without the lock: good enough to skip a call when
  // nothing waits; the sampling operations check again under the lock.
  int32_t length() const { return length_.load(std::memory_order_relaxed); }

  // Writes the samples after the newest (the name is historical: these are samples).
  void AddSample(std::span<const float> bytes);

  // Fills the array with the oldest unconsumed samples and consumes them; entries past the
  // samples available are 0.
  void Sample(std::span<float> subsample);

  // Mixes the oldest unconsumed samples into an interleaved array of `numChannels` channels,
  // each sample times `multiplicationFactor` added to every channel of its frame, and
  // consumes them. The array is not cleared first. A channel count below 1 mixes nothing.
  void SampleWithChannels(std::span<float> subsample, int32_t numChannels, float multiplicationFactor);

 private:
  int32_t Size() const { return static_cast<int32_t>(buffer_.size()); }

  std::vector<float> buffer_;
  int32_t endIdx_ = 0;  // the slot after the newest sample
  // Written under the lock only; atomic so that the unlocked length() is a plain, untorn
  // read rather than a data race.
  std::atomic<int32_t> length_{0};
  std::mutex lockObject;
};
