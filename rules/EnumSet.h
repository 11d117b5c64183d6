#pragma once
// A fixed set of enumeration values, built at compile time and only read afterwards. Used for
// the classification sets of the rules model (which game types are hosted, which play phases
// are doom phases, ...). Membership accepts any value: a number from the wire that names no
// member, or lies outside the set's range, is simply not contained.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <typename E>
class EnumSet {
 public:
  // The members must lie in 0..63 (checked when the set is built).
  constexpr EnumSet(std::initializer_list<E> members) {
    for (E member : members) {
      const int64_t v = Number(member);
      if (v < 0 || v >= 64) throw std::out_of_range("EnumSet member outside 0..63");
      bits_ |= uint64_t{1} << v;
    }
  }

  constexpr bool Contains(E value) const {
    const int64_t v = Number(value);
    return v >= 0 && v < 64 && ((bits_ >> v) & 1u) != 0;
  }

  constexpr int Count() const {
    int n = 0;
    for (uint64_t b = bits_; b != 0; b &= b - 1) ++n;
    return n;
  }

  // The members in ascending order.
  std::vector<E> Members() const {
    std::vector<E> out;
    for (int v = 0; v < 64; ++v) {
      if (((bits_ >> v) & 1u) != 0) out.push_back(static_cast<E>(v));
    }
    return out;
  }

  constexpr bool operator==(const EnumSet& other) const { return bits_ == other.bits_; }

 private:
  static constexpr int64_t Number(E value) { return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)); }
  uint64_t bits_ = 0;
};
