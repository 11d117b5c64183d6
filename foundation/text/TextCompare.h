#pragma once
// Case-insensitive comparison and white-space trimming of UTF-8 text, by Unicode simple case
// folding per code point (so "ＷＷＷ" is not "www", but "K" with the Kelvin sign is "k").
// Invalid UTF-8 compares as U+FFFD.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace TextCompare {

std::u32string FoldCase(std::string_view text);
// The folded text into a buffer the caller keeps, so that repeated checks allocate nothing once
// the buffer has grown.
void FoldCaseInto(std::string_view text, std::u32string& out);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
// When the text starts with the prefix (ignoring case): the number of bytes of the text that
// the prefix covers.
std::optional<size_t> MatchPrefixIgnoreCase(std::string_view text, std::string_view prefix);

// Unicode White_Space (tabs, line breaks, no-break and other spaces).
bool IsWhiteSpace(char32_t cp);
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace TextCompare
