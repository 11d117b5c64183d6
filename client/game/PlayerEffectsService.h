#pragma once
// The game's catalog service of the icon and priority of every player effect. For now it loads nothing: preloading marks it
// preloaded at once and Init marks it ready.

#include "client/game/CatalogServiceStandIn.h"

class PlayerEffectsService : public detail::CatalogServiceStandIn {
 public:
  PlayerEffectsService() : CatalogServiceStandIn("PlayerEffectsService") {}
};
