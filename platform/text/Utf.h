#pragma once
// UTF-8 / UTF-16 helpers. The client keeps all text as UTF-8 in std::string; the protocols
// and the screens count and cut text in UTF-16 code units, so these helpers measure and cut
// UTF-8 text in those units without converting it. Invalid input (bad bytes, overlong forms,
// encoded surrogates) always stands for U+FFFD, one code unit, three bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::text {

constexpr char32_t ReplacementChar = 0xFFFD;

// Decodes one code point at `pos` and advances `pos`. Invalid sequences yield U+FFFD and
// advance by the longest invalid prefix (at least one byte), as standard decoders do.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The text with every invalid sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

// Byte length of SanitizeUtf8(text), without building it.
size_t SanitizedUtf8Length(std::string_view text);

// Number of UTF-16 code units of the text (a supplementary character counts 2).
size_t Utf16Length(std::string_view text);

// The first `maxUnits` UTF-16 code units of the text, sanitized. When the cut falls between
// the two halves of a surrogate pair, the half left at the end becomes U+FFFD (one unit).
std::string CutUtf16(std::string_view text, size_t maxUnits);

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
std::string_view CutUtf8Bytes(std::string_view text, size_t maxBytes);

std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// ASCII-only case helpers for keys and flags.
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

}  // namespace platform::text
