#pragma once
// The game's catalog service of the achievement book by id, and the event that asks the game scene to show an achievement. For now it loads nothing: preloading marks it
// preloaded at once and Init marks it ready.

#include "client/game/CatalogServiceStandIn.h"

class AchievementService : public detail::CatalogServiceStandIn {
 public:
  AchievementService() : CatalogServiceStandIn("AchievementService") {}
  void Start() { ServiceCallTrace::Note(name_, "Start"); }
  void Shutdown() { ServiceCallTrace::Note(name_, "Shutdown"); }
};
