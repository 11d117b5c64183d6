#include "protocol/home/HomeFrameSplitter.h"

#include <cstring>

namespace Home::Services {

HomeFrameSplitter::HomeFrameSplitter(size_t limit) : limit_(limit) {}

void HomeFrameSplitter::Reset() {
  ByteArray().swap(waiting_);
  discarding_ = false;
}

int HomeFrameSplitter::Feed(std::span<const uint8_t> bytes, std::vector<SharedBytes>& frames) {
  int overflows = 0;
  const uint8_t* p = bytes.data();
  const uint8_t* const end = p + bytes.size();
  while (p < end) {
    const auto* zero = static_cast<const uint8_t*>(std::memchr(p, 0, static_cast<size_t>(end - p)));
    if (discarding_) {
      if (!zero) return overflows;
      discarding_ = false;
      p = zero + 1;
      continue;
    }
    if (!zero) {
      if (waiting_.size() + static_cast<size_t>(end - p) + 1 >= limit_) {
        ++overflows;
        ByteArray().swap(waiting_);
        discarding_ = true;
        return overflows;
      }
      waiting_.insert(waiting_.end(), p, end);
      return overflows;
    }
    const size_t length = waiting_.size() + static_cast<size_t>(zero - p);
    if (length + 1 >= limit_) {
      ++overflows;
      ByteArray().swap(waiting_);
    } else if (length > 0) {
      auto frame = std::make_shared<ByteArray>();
      frame->reserve(length);
      frame->insert(frame->end(), waiting_.begin(), waiting_.end());
      frame->insert(frame->end(), p, zero);
      frames.push_back(std::move(frame));
      waiting_.clear();
    }
    p = zero + 1;
  }
  return overflows;
}

}  // namespace Home::Services
