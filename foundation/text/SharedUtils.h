#pragma once
// Text helpers shared with the game-rules code: the punctuation classes of the chat word
// filter and of mentions, the test for angle-bracket tags in user text, a progress ratio, and
// the word filter's matching and replacement rule.
//
// Text is UTF-8; a "character" is one UTF-16 code unit, so the last character of a text that
// ends in a supplementary character is its low surrogate (never punctuation).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/FilteredWord.h"

// A namespace, not a class: the game-rules layer adds its own SharedUtils operations (vote
// counts, interaction rules) beside these.
namespace SharedUtils {

inline constexpr int DEFAULT_LANGUAGE_ENGLISH = 0;

// When the text is not empty and its last character is one of ! , . : ; ? it is written to
// `punctuation` and the result is true; otherwise `punctuation` is a space and the result false.
bool EndsWithSpecificPunctuation(std::string_view text, char16_t& punctuation);
bool EndsWithAnyPunctuation(std::string_view text, char16_t& punctuation);
bool EndsWithFast(std::string_view text, char16_t character);
// ! , . : ; ?
bool IsPunctuation(char16_t character);
// ! , . ; ? (a colon may belong to a mention)
bool IsNonMentionPunctuation(char16_t character);
// True when the text holds an opening form ("<", "&lt;", "&#x3c;", "&#60;", "\003C") and a
// closing form (">", "&gt;", "&#x3e;", "&#62;", "\003E"); ordinal, case-sensitive.
bool ContainsLessThanAndGreaterThanTags(std::string_view text);
// progress / total, capped at 1 (no lower bound).
float GetPercent(float progress, float total);

// Applies the word list to a message. Words are the pieces between spaces; each is compared,
// without its trailing punctuation and digits, with every entry in order (a wildcard entry
// matches inside the word, the others the whole word; both ignoring case). A blocked entry
// ends the check at once with the result true (refuse the message). Any other match replaces
// every occurrence of the word as typed, anywhere in the message, by the entry's replacement
// plus the word's end punctuation. `hasProfanity` tells whether anything matched.
bool FilterText(std::string& message, const std::vector<Server::Shared::State::FilteredWord>& words,
                bool& hasProfanity);

}  // namespace SharedUtils
