/*
 * Classifies the last character of a text, detects angle-bracket tags, computes a capped ratio and
 * applies the chat word filter. The punctuation tests share one decoder for the last UTF-16 unit.
 * FilterText splits the message into words, normalises each one and compares it with the folded
 * entries, using the same punctuation test to carry a word's end mark over to its replacement. No
 * state is kept between calls.
 */
#include "foundation/text/SharedUtils.h"

#include <array>

#include "foundation/text/Replace.h"
#include "foundation/text/TextCompare.h"
#include "foundation/text/ValueExtensions.h"
#include "platform/text/Utf.h"

using Server::Shared::State::FilteredWord;
namespace SharedExtensions = Server::Shared::Extensions::ExtensionMethods;

namespace {

// The last UTF-16 code unit of a UTF-8 text (0 for the empty text).
char16_t LastUtf16Unit(std::string_view text) {
  if (text.empty()) return 0;
  size_t start = text.size() - 1;
  // Step back over at most three continuation bytes to the start of the last sequence.
  for (int i = 0; i < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++i) --start;
  size_t pos = start;
  char32_t cp = platform::text::DecodeUtf8(text, pos);
  if (pos != text.size()) cp = platform::text::ReplacementChar;  // the tail is not one whole character
  // Gives the low half of the surrogate pair: for U+1F600 the offset is 0xF600, its low ten bits
  // are 0x200, and the result is 0xDE00.
  if (cp > 0xFFFF) return static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  return static_cast<char16_t>(cp);
}


}  // namespace

bool SharedUtils::IsPunctuation(char16_t c) {
  return c == u'!' || c == u',' || c == u'.' || c == u':' || c == u';' || c == u'?';
}

bool SharedUtils::IsNonMentionPunctuation(char16_t c) { return c != u':' && IsPunctuation(c); }

bool SharedUtils::EndsWithSpecificPunctuation(std::string_view text, char16_t& punctuation) {
  const char16_t last = LastUtf16Unit(text);
  if (!text.empty() && IsPunctuation(last)) {
    punctuation = last;
    return true;
  }
  // Written on failure too, so the caller's variable does not keep an earlier value.
  punctuation = u' ';
  return false;
}

bool SharedUtils::EndsWithAnyPunctuation(std::string_view text, char16_t& punctuation) {
  return EndsWithSpecificPunctuation(text, punctuation);
}

bool SharedUtils::EndsWithFast(std::string_view text, char16_t character) {
  // The emptiness test keeps an empty text from matching a `character` of 0, which LastUtf16Unit
  // returns for it.
  return !text.empty() && LastUtf16Unit(text) == character;
}

bool SharedUtils::ContainsLessThanAndGreaterThanTags(std::string_view text) {
  static constexpr std::array<std::string_view, 5> kOpen = {"<", "&lt;", "&#x3c;", "&#60;", "\\003C"};
  static constexpr std::array<std::string_view, 5> kClose = {">", "&gt;", "&#x3e;", "&#62;", "\\003E"};
  auto any = [text](const auto& forms) {
    for (std::string_view form : forms) {
      if (text.find(form) != std::string_view::npos) return true;
    }
    return false;
  };
  // The two tests are independent: neither order nor notation has to agree, so "a > b &lt; c"
  // counts as well.
  return any(kOpen) && any(kClose);
}

float SharedUtils::GetPercent(float progress, float total) {
  const float ratio = progress / total;
  // Only the upper end is limited: 3 of 4 gives 0.75, 5 of 4 gives 1, and a negative ratio passes
  // through.
  return ratio > 1.0f ? 1.0f : ratio;
}

bool SharedUtils::FilterText(std::string& message, const std::vector<FilteredWord>& words, bool& hasProfanity) {
  hasProfanity = false;
  if (words.empty() || message.empty()) return false;

  // The words are taken from the message as it came in; replacements do not split it again.
  std::vector<std::string> typed;
  for (size_t begin = 0; begin < message.size();) {
    size_t end = message.find(' ', begin);
    if (end == std::string::npos) end = message.size();
    // Runs of spaces give empty pieces, which are skipped. The pieces are copies because `message`
    // is reassigned while they are still in use.
    if (end > begin) typed.emplace_back(message, begin, end - begin);
    begin = end + 1;
  }

  // Folded once up front, not again for each typed word; index i here belongs to `words[i]`.
  std::vector<std::u32string> entryWords;
  entryWords.reserve(words.size());
  for (const FilteredWord& entry : words) entryWords.push_back(TextCompare::FoldCase(entry.m_sFilteredWord));

  for (const std::string& word : typed) {
    char16_t punctuation = u' ';
    const bool endsWithPunctuation = EndsWithSpecificPunctuation(word, punctuation);
    // Only the comparison uses this stripped form; the replacement below searches for `word`
    // exactly as typed.
    const std::u32string folded =
        TextCompare::FoldCase(SharedExtensions::StripDigits(SharedExtensions::StripSpecificPunctuation(word)));

    for (size_t i = 0; i < words.size(); ++i) {
      const FilteredWord& entry = words[i];
      const std::u32string& entryWord = entryWords[i];
      if (entryWord.empty()) continue;  // an empty entry would match every word
      const bool matched = entry.m_bIsWildCard ? folded.find(entryWord) != std::u32string::npos : folded == entryWord;
      if (!matched) continue;
      hasProfanity = true;
      // Words handled earlier may already have been replaced in `message` when this returns.
      if (entry.m_bIsBlockedWord) return true;
      std::string replacement = entry.m_sReplacement;
      // The typed word is replaced together with its punctuation, so the last mark is added back:
      // "darn!" with the replacement "***" becomes "***!".
      if (endsWithPunctuation) platform::text::AppendUtf8(replacement, punctuation);
      // The loop goes on after a match, so a later blocked entry can still refuse the message.
      // Further matches of the same word search for the typed form, which this step may already
      // have removed.
      message = ReplaceAll(message, word, replacement);
    }
  }
  return false;
}
