#pragma once
// The game's catalog service of the keywords that chat and role texts can link to. For now it loads nothing: preloading marks it
// preloaded at once and Init marks it ready.

#include "client/game/CatalogServiceStandIn.h"

class KeywordService : public detail::CatalogServiceStandIn {
 public:
  KeywordService() : CatalogServiceStandIn("KeywordService") {}
};
