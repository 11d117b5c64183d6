#pragma once
// The game's catalog service of the role card picture and short name of every role. For now it loads nothing: preloading marks it
// preloaded at once and Init marks it ready.

#include "client/game/CatalogServiceStandIn.h"

class RoleService : public detail::CatalogServiceStandIn {
 public:
  RoleService() : CatalogServiceStandIn("RoleService") {}
};
