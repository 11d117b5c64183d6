/*
 * Compares, searches and trims UTF-8 text by code point, with case folding from ICU. Everything
 * decodes through DecodeUtf8, which moves a byte position forward, so offsets and views handed
 * back refer to bytes of the original text.
 */
#include "foundation/text/TextCompare.h"

#include <unicode/uchar.h>

#include "platform/text/Utf.h"

namespace TextCompare {
namespace {

// Simple folding maps one code point to one, so "ß" does not become "ss".
char32_t Fold(char32_t cp) { return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(cp), U_FOLD_CASE_DEFAULT)); }

}  // namespace

void FoldCaseInto(std::string_view text, std::u32string& out) {
  out.clear();
  // The byte count is an upper bound for the number of code points.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) out.push_back(Fold(platform::text::DecodeUtf8(text, pos)));
}

std::u32string FoldCase(std::string_view text) {
  std::u32string out;
  FoldCaseInto(text, out);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t pa = 0;
  size_t pb = 0;
  while (pa < a.size() && pb < b.size()) {
    if (Fold(platform::text::DecodeUtf8(a, pa)) != Fold(platform::text::DecodeUtf8(b, pb))) return false;
  }
  // Both must be used up, otherwise "ab" would equal "abc".
  return pa == a.size() && pb == b.size();
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // Chat lines and names pass through here on every message: the folded forms live in buffers
  // of the thread's own.
  thread_local std::u32string foldedText;
  // A second buffer is needed because both folded forms are in use at once.
  thread_local std::u32string foldedPart;
  FoldCaseInto(text, foldedText);
  FoldCaseInto(part, foldedPart);
  // An empty `part` is found in every text.
  return foldedText.find(foldedPart) != std::u32string::npos;
}

std::optional<size_t> MatchPrefixIgnoreCase(std::string_view text, std::string_view prefix) {
  size_t pt = 0;
  size_t pp = 0;
  while (pp < prefix.size()) {
    if (pt >= text.size()) return std::nullopt;
    if (Fold(platform::text::DecodeUtf8(text, pt)) != Fold(platform::text::DecodeUtf8(prefix, pp))) return std::nullopt;
  }
  // The length matched in `text`, which may differ from `prefix.size()`: the Kelvin sign takes
  // three bytes but folds to "k", so the prefix "k" gives 3.
  return pt;
}

bool IsWhiteSpace(char32_t cp) { return u_isUWhiteSpace(static_cast<UChar32>(cp)) != 0; }

std::string_view TrimWhiteSpace(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t next = begin;
    if (!IsWhiteSpace(platform::text::DecodeUtf8(text, next))) break;
    begin = next;
  }
  // Scans forward, remembering the end of the last non-space character. For " a b " `begin` is 1
  // and `end` goes to 2, then 4, giving "a b". Text of white space only gives an empty view.
  size_t end = begin;
  for (size_t pos = begin; pos < text.size();) {
    const bool space = IsWhiteSpace(platform::text::DecodeUtf8(text, pos));
    if (!space) end = pos;
  }
  return text.substr(begin, end - begin);
}

}  // namespace TextCompare
