#pragma once
// A random source for tests: answers from queued values and records every draw, so a test
// can check both the result of a random helper and exactly which draws it made.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "foundation/codec/Random.h"

namespace testsupport {

class ScriptedRandom final : public IRandom {
 public:
  struct Draw {
    bool isDouble = false;
    int32_t maxExclusive = 0;  // for integer draws
    bool operator==(const Draw&) const = default;
  };

  // Queued answers. An integer answer is reduced into [0, maxExclusive) so a script stays
  // valid while the range shrinks; an empty queue answers 0 or 0.0.
  void QueueInts(std::initializer_list<int32_t> values) { ints_.insert(ints_.end(), values); }
  void QueueDoubles(std::initializer_list<double> values) { doubles_.insert(doubles_.end(), values); }

  int32_t Next(int32_t maxExclusive) override {
    draws_.push_back({false, maxExclusive});
    if (maxExclusive < 1) ADD_FAILURE() << "integer draw with an empty range " << maxExclusive;
    int32_t value = 0;
    if (!ints_.empty()) {
      value = ints_.front();
      ints_.pop_front();
    }
    return maxExclusive < 1 ? 0 : ((value % maxExclusive) + maxExclusive) % maxExclusive;
  }

  double NextDouble() override {
    draws_.push_back({true, 0});
    double value = 0.0;
    if (!doubles_.empty()) {
      value = doubles_.front();
      doubles_.pop_front();
    }
    return value;
  }

  const std::vector<Draw>& Draws() const { return draws_; }
  int IntDrawCount() const { return Count(false); }
  int DoubleDrawCount() const { return Count(true); }

  static Draw Int(int32_t maxExclusive) { return {false, maxExclusive}; }
  static Draw Double() { return {true, 0}; }

 private:
  int Count(bool isDouble) const {
    int n = 0;
    for (const Draw& d : draws_) n += d.isDouble == isDouble ? 1 : 0;
    return n;
  }

  std::deque<int32_t> ints_;
  std::deque<double> doubles_;
  std::vector<Draw> draws_;
};

// Wraps another source and records the draws it passes on (for seeded runs).
class RecordingRandom final : public IRandom {
 public:
  explicit RecordingRandom(IRandom& inner) : inner_(inner) {}
  int32_t Next(int32_t maxExclusive) override {
    draws_.push_back({false, maxExclusive});
    return inner_.Next(maxExclusive);
  }
  double NextDouble() override {
    draws_.push_back({true, 0});
    return inner_.NextDouble();
  }
  const std::vector<ScriptedRandom::Draw>& Draws() const { return draws_; }

 private:
  IRandom& inner_;
  std::vector<ScriptedRandom::Draw> draws_;
};

}  // namespace testsupport
