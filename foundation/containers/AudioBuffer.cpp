/*
 * Tracks the ring by a write slot and a count of unconsumed samples, from which readers derive the
 * oldest sample's slot. Writing advances the slot and raises the count; reading only lowers the
 * count, so consumed samples stay in storage until overwritten.
 */
#include "foundation/containers/AudioBuffer.h"

#include <algorithm>
#include <stdexcept>

AudioBuffer::AudioBuffer(int32_t size) {
  if (size < 0) throw std::invalid_argument("AudioBuffer size must not be negative");
  buffer_.assign(static_cast<size_t>(size), 0.0f);
}

void AudioBuffer::AddSample(std::span<const float> bytes) {
  std::lock_guard guard(lockObject);
  const int32_t size = Size();
  if (bytes.size() > buffer_.size()) {
    throw std::invalid_argument("Can't add more bytes to an AudioBuffer than the total buffer size");
  }
  // Only an empty write fits a ring of size 0, and it changes nothing.
  if (size == 0) return;
  const int32_t n = static_cast<int32_t>(bytes.size());
  const int32_t space = size - endIdx_;
  // With size 8, endIdx_ 6 and 5 samples, two fill slots 6 and 7, three fill slots 0 to 2, and
  // endIdx_ becomes 3.
  if (space < n) {
    std::copy_n(bytes.begin(), space, buffer_.begin() + endIdx_);
    std::copy(bytes.begin() + space, bytes.end(), buffer_.begin());
  } else {
    std::copy(bytes.begin(), bytes.end(), buffer_.begin() + endIdx_);
  }
  endIdx_ = (endIdx_ + n) % size;
  // Once the count is capped at size, endIdx_ is also the oldest sample's slot.
  length_.store(std::min(size, length_.load(std::memory_order_relaxed) + n), std::memory_order_relaxed);
}

void AudioBuffer::Sample(std::span<float> subsample) {
  std::lock_guard guard(lockObject);
  std::fill(subsample.begin(), subsample.end(), 0.0f);
  const int32_t size = Size();
  int32_t length = std::min(length_.load(std::memory_order_relaxed), size);
  const int32_t count = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(length), subsample.size()));
  if (count > 0) {
    // Adding size keeps the dividend from going negative: size 8, endIdx_ 2 and length 5 give 5. A
    // ring of size 0 has count 0 and never reaches this modulo.
    const int32_t start = (endIdx_ - length + size) % size;
    if (start + count < size) {
      std::copy_n(buffer_.begin() + start, count, subsample.begin());
    } else {
      // A run ending exactly at the ring's end also lands here; the second copy then moves
      // nothing.
      const int32_t tail = size - start;
      std::copy_n(buffer_.begin() + start, tail, subsample.begin());
      std::copy_n(buffer_.begin(), count - tail, subsample.begin() + tail);
    }
  }
  length_.store(length - count, std::memory_order_relaxed);
}

void AudioBuffer::SampleWithChannels(std::span<float> subsample, int32_t numChannels, float multiplicationFactor) {
  std::lock_guard guard(lockObject);
  const int32_t length = length_.load(std::memory_order_relaxed);
  // An empty ring returns here too, before the modulo by size.
  if (length == 0 || numChannels < 1) return;
  // Rounds down, so a trailing partial frame is left untouched.
  const size_t frames = subsample.size() / static_cast<size_t>(numChannels);
  const int32_t count = static_cast<int32_t>(std::min<size_t>(frames, static_cast<size_t>(length)));
  const int32_t size = Size();
  const int32_t start = (endIdx_ - length + size) % size;
  for (int32_t i = 0; i < count; ++i) {
    const float s = buffer_[static_cast<size_t>((start + i) % size)] * multiplicationFactor;
    float* frame = subsample.data() + static_cast<size_t>(i) * static_cast<size_t>(numChannels);
    for (int32_t j = 0; j < numChannels; ++j) frame[j] += s;
  }
  length_.store(length - count, std::memory_order_relaxed);
}
