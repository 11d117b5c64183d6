/*
 * Builds the selections that stand for "not known yet", using a number that catalogue ids, where 0
 * already means nothing, leave free.
 */
#include "rules/records/Customization.h"

PlayerCustomizationSelections PlayerCustomizationSelections::NewInvalid() {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  PlayerCustomizationSelections s;
  // Points at all 32 int fields. A new one must be listed here too, or it would keep its default
  // and look like a real selection.
  for (int32_t* field :
       {&s.playerPosition, &s.characterId, &s.skinId, &s.petId, &s.houseId, &s.mapId, &s.pathwaySelection,
        &s.wallSelection, &s.trimSelection, &s.floorSelection, &s.lawnDecorationA, &s.lawnDecorationB,
        &s.wallDecorationA, &s.wallDecorationB, &s.wallDecorationC, &s.floorDecoration, &s.cornerA, &s.cornerB,
        &s.cornerC, &s.cornerD, &s.deathAnimation, &s.increaseScrollEquip1, &s.increaseScrollEquip2,
        &s.increaseScrollEquip3, &s.increaseScrollEquip4, &s.increaseScrollEquip5, &s.decreaseScrollEquip1,
        &s.decreaseScrollEquip2, &s.decreaseScrollEquip3, &s.decreaseScrollEquip4, &s.decreaseScrollEquip5,
        &s.trinketRoleSelection}) {
    *field = kMin;
  }
  // A bool has no spare value, so the ints alone mark the record.
  s.streamerMode = false;
  return s;
}
