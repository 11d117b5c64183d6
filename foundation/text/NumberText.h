#pragma once
// Invariant number texts: parsing a 32-bit integer the way stored settings and tags write it,
// and the shortest round-trip text of a float.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// Decimal digits with an optional leading sign, surrounded by optional ASCII white space.
// Nothing for any other text or a value outside the 32-bit range.
std::optional<int32_t> ParseInt32(std::string_view text);

// The shortest text that reads back as the same float, with "." before decimals.
std::string FormatFloat(float value);

}  // namespace NumberText
