#pragma once
// The chat word filter's list in its file form ("Data/ProfanityFilter.xml") and the shared
// filter service that loads it and applies SharedUtils::FilterText.
//
// File form:
//   <ProfanityFilter>
//     <FilteredWords>
//       <Entry>
//         <FilteredWord>darn</FilteredWord>
//         <ReplacementWord>****</ReplacementWord>
//         <IsBlockedWord>false</IsBlockedWord>
//         <IsWildCard>false</IsWildCard>
//       </Entry>
//     </FilteredWords>
//   </ProfanityFilter>
// Reading goes by position: the first four child elements of each entry are the word, the
// replacement and the two flags, whatever their names. Flags are true or false in any letter
// case, with surrounding white space allowed.
//
// A file that is not well-formed, or an entry with fewer than four child elements or a flag
// that is not true or false, is refused whole: one error line, and the list stays empty. An
// entry with an empty word would match everything and is left out with a warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/FilteredWord.h"
#include "foundation/logging/Logging.h"

class XMLProfanityFilter {
 public:
  XMLProfanityFilter() = delete;

  struct ProfanityFilterEntry {  // element "Entry"
    std::string FilteredWord;     // "FilteredWord"
    std::string ReplacementWord;  // "ReplacementWord"
    bool IsBlockedWord = false;   // "IsBlockedWord"
    bool IsWildCard = false;      // "IsWildCard"
    friend bool operator==(const ProfanityFilterEntry&, const ProfanityFilterEntry&) = default;
  };

  struct ProfanityFilter {                     // root element "ProfanityFilter"
    std::vector<ProfanityFilterEntry> entries;  // "FilteredWords", one "Entry" per item
  };

  // The list in the file's text; nothing (with one error line) when the text is refused.
  static std::optional<ProfanityFilter> Load(std::string_view text, ILogger* logger);
  // The file's text for a list.
  static std::string Write(const ProfanityFilter& filter);
  // The entries, in order, as filter words.
  static std::vector<Server::Shared::State::FilteredWord> ToFilteredWords(const ProfanityFilter& filter);
};

namespace Server::Shared::Services {

class ProfanityFilterService {
 public:
  static constexpr std::string_view FileName = "ProfanityFilter.xml";

  ProfanityFilterService() = default;

  // Keeps the logger (may be absent) and loads the list from the data file. Calling it again
  // appends the file's entries a second time.
  ProfanityFilterService& Init(ILogger* a_logger);

  // SharedUtils::FilterText with this service's list; true means refuse the message. The
  // language is passed through for callers; the rule does not use it.
  bool FilterText(int uiLanguage, std::string& message, bool& hasProfanity) const;

  const std::vector<State::FilteredWord>& FilteredWords() const { return filteredWords; }

 private:
  ILogger* logger = nullptr;
  std::vector<State::FilteredWord> filteredWords;
};

}  // namespace Server::Shared::Services
