#pragma once
// The game's word filter for chat, last wills and death notes. Its list comes from the catalog
// "ProfanityFilter" (the word-list data file); Init turns it into filter words, anew each run.

#include <optional>
#include <string>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/shell/ServiceBase.h"
#include "foundation/text/SharedUtils.h"

class ProfanityFilterService : public ServiceBase {
 public:
  static constexpr const char* kCatalogKey = "ProfanityFilter";

  std::optional<XMLProfanityFilter::ProfanityFilter> profanityFilter;
  std::vector<Server::Shared::State::FilteredWord> filteredWords;

  int64_t Preload() override;
  bool IsPreloaded() const override { return isPreloaded_; }
  // Without a loaded list the filter stays empty (nothing is filtered) and says so.
  void Init() override;

  // Replaces the words of the list in `message`; true means the message holds a blocked word
  // and is refused. The language is passed through for callers; the rule does not use it.
  bool FilterText(int /*uiLanguage*/, std::string& message, bool& hasProfanity) const {
    return SharedUtils::FilterText(message, filteredWords, hasProfanity);
  }
};
