#pragma once
// The game's catalog service of the word filter applied to chat, last wills and death notes.
// For now it loads no catalog: preloading marks it preloaded at once, Init marks it ready, and
// its word list stays empty (nothing is filtered) until the list is given to it.

#include <string>
#include <vector>

#include "client/game/CatalogServiceStandIn.h"
#include "foundation/text/SharedUtils.h"

class ProfanityFilterService : public detail::CatalogServiceStandIn {
 public:
  ProfanityFilterService() : CatalogServiceStandIn("ProfanityFilterService") {}

  std::vector<Server::Shared::State::FilteredWord> filteredWords;

  // Replaces the words of the list in `message`; true means the message holds a blocked word
  // and is refused. The language is passed through for callers; the rule does not use it.
  bool FilterText(int /*uiLanguage*/, std::string& message, bool& hasProfanity) const {
    return SharedUtils::FilterText(message, filteredWords, hasProfanity);
  }
};
