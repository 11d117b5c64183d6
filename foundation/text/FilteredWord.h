#pragma once
// One entry of the chat word filter's list.

#include <string>

namespace Server::Shared::State {

struct FilteredWord {
  FilteredWord(std::string filteredWord, std::string replacement, bool isBlockedWord, bool isWildCard)
      : m_sFilteredWord(std::move(filteredWord)),
        m_sReplacement(std::move(replacement)),
        m_bIsBlockedWord(isBlockedWord),
        m_bIsWildCard(isWildCard) {}

  std::string m_sFilteredWord;  // the word to look for
  std::string m_sReplacement;   // what a matched word is replaced with
  bool m_bIsBlockedWord;        // a match refuses the whole message instead of replacing
  bool m_bIsWildCard;           // matches anywhere inside a message word, not only the whole word

  friend bool operator==(const FilteredWord&, const FilteredWord&) = default;
};

}  // namespace Server::Shared::State
