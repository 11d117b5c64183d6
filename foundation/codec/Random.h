#pragma once
// The random source of every random choice in shared code. Nothing here owns or seeds a
// generator: the caller hands one in, so a seeded generator replays the same choices. The
// helpers document exactly which draws they make, in which order.

#include <cstdint>
#include <random>

class IRandom {
 public:
  virtual ~IRandom() = default;
  // An integer in [0, maxExclusive). Callers pass maxExclusive >= 1; anything smaller
  // answers 0.
  virtual int32_t Next(int32_t maxExclusive) = 0;
  // A double in [0.0, 1.0).
  virtual double NextDouble() = 0;
};

// A seedable generator whose sequence is the same on every platform and compiler: the engine
// is fully specified, and the mapping onto ranges is our own (the standard distributions are
// free to differ between library versions).
class SeededRandom final : public IRandom {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}

  int32_t Next(int32_t maxExclusive) override {
    if (maxExclusive <= 1) return 0;
    // Rejection keeps every value equally likely: draws from the incomplete top band of the
    // 64-bit range are thrown away.
    const uint64_t range = static_cast<uint64_t>(maxExclusive);
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    uint64_t value = engine_();
    while (value >= limit) value = engine_();
    return static_cast<int32_t>(value % range);
  }

  double NextDouble() override {
    // The top 53 bits give every double of the form k / 2^53, always below 1.0.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  }

 private:
  std::mt19937_64 engine_;
};
