/*
 * Turns hex text into bytes and back for tests that compare bytes exactly; separators may fall
 * anywhere in the input, even inside a pair.
 */
#include "tests/support/Bytes.h"

#include <stdexcept>

namespace testsupport {

std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  // -1 marks that no high digit is pending, since 0 is a valid digit.
  int nibble = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c == ' ' || c == '\n' || c == ',') continue;
    else throw std::invalid_argument("bad hex character");
    if (nibble < 0) {
      nibble = v;
    } else {
      // The high digit comes first: "1f" gives 1 * 16 + 15 = 31.
      out.push_back(static_cast<uint8_t>(nibble * 16 + v));
      nibble = -1;
    }
  }
  if (nibble >= 0) throw std::invalid_argument("odd number of hex digits");
  return out;
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Separates before all but the first byte, so no trailing space upsets a comparison.
    if (i) out.push_back(' ');
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

}  // namespace testsupport
