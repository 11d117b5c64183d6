#pragma once
// Cuts the home server's byte stream into frames at every zero byte.
//
// Bytes of a frame not yet complete wait in the splitter. A frame (with its closing zero) may
// take at most `limit` bytes: one that would reach the limit is dropped whole, and the splitter
// skips everything up to and including its closing zero, so the next frame starts clean instead
// of being spliced onto the rest of the dropped one. Empty frames (a zero first, or two zeros in
// a row) are skipped.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/common/MessageBase.h"

namespace Home::Services {

class HomeFrameSplitter {
 public:
  explicit HomeFrameSplitter(size_t limit);

  // Appends the complete frames found (type byte and body, without the zero) to `frames`, in
  // order. Returns how many frames began overflowing during this call (0 normally).
  int Feed(std::span<const uint8_t> bytes, std::vector<SharedBytes>& frames);

  // Bytes waiting for their frame's zero.
  size_t Waiting() const { return waiting_.size(); }
  // True while the rest of a dropped frame is being skipped.
  bool Discarding() const { return discarding_; }
  void Reset();

 private:
  size_t limit_;
  ByteArray waiting_;
  bool discarding_ = false;
};

}  // namespace Home::Services
