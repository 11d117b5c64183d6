#pragma once
// The single current cinematic of the game. For now it loads no cinematic content (preloading
// marks it preloaded at once, Init marks it ready) and plays nothing.

#include "client/game/CatalogServiceStandIn.h"

class CinematicService : public detail::CatalogServiceStandIn {
 public:
  CinematicService() : CatalogServiceStandIn("CinematicService") {}
};
