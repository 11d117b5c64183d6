#pragma once
// A received packet as the reliable-UDP adapter hands it over: the datagram's bytes and a
// read position. Readers take bytes from the position; nothing here throws.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform::net {

class PacketReader {
 public:
  PacketReader() = default;
  explicit PacketReader(std::vector<uint8_t> data) : data_(std::make_shared<const std::vector<uint8_t>>(std::move(data))) {}
  explicit PacketReader(std::shared_ptr<const std::vector<uint8_t>> data) : data_(std::move(data)) {}

  bool HasData() const { return data_ != nullptr; }
  // The whole datagram, from its first byte.
  std::span<const uint8_t> RawData() const {
    return data_ ? std::span<const uint8_t>(*data_) : std::span<const uint8_t>();
  }
  // The datagram's bytes themselves, shared, for a reader that decodes in place.
  const std::shared_ptr<const std::vector<uint8_t>>& SharedData() const { return data_; }
  size_t Position() const { return position_; }
  size_t AvailableBytes() const { return data_ ? data_->size() - position_ : 0; }
  bool EndOfData() const { return AvailableBytes() == 0; }

  // Takes `count` bytes from the position; returns false and takes nothing when fewer are left.
  bool TryGetBytes(size_t count, std::vector<uint8_t>& out) {
    if (count > AvailableBytes()) return false;
    const auto* begin = data_->data() + position_;
    out.assign(begin, begin + count);
    position_ += count;
    return true;
  }
  void SkipBytes(size_t count) { position_ += std::min(count, AvailableBytes()); }
  void SkipAll() { position_ = data_ ? data_->size() : 0; }

 private:
  std::shared_ptr<const std::vector<uint8_t>> data_;
  size_t position_ = 0;
};

}  // namespace platform::net
