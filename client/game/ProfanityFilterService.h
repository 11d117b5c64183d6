#pragma once
// The game's catalog service of the word filter applied to chat, last wills and death notes. For now it loads nothing: preloading marks it
// preloaded at once and Init marks it ready.

#include "client/game/CatalogServiceStandIn.h"

class ProfanityFilterService : public detail::CatalogServiceStandIn {
 public:
  ProfanityFilterService() : CatalogServiceStandIn("ProfanityFilterService") {}
};
