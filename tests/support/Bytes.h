#pragma once
// Hex helpers for golden-byte tests: Hex("03 00 61") and ToHex(bytes) == "03 00 61".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

std::vector<uint8_t> Hex(std::string_view text);
std::string ToHex(std::span<const uint8_t> bytes);

}  // namespace testsupport
