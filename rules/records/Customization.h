#pragma once
// How a player is seen by others: character and skin, pet, house outside and inside, map,
// death animation, equipped scrolls, trinket and streamer mode (PlayerCustomizationSelections);
// the decoration of a house (DecorationState); and the usable decorations of the content
// (InteractableDefinition). The numbers are catalogue ids of the shop's items, 0 for nothing.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

#define ZIRE_INTERACTABLE_TYPES(X) \
  X(None, 0)                       \
  X(Bed, 1)                        \
  X(Teleporter, 2)                 \
  X(Animation, 3)                  \
  X(Totem, 4)
ZIRE_ENUM(InteractableType, int32_t, ZIRE_INTERACTABLE_TYPES)

#define ZIRE_INTERACTABLE_SLOTS(X) \
  X(None, 0)                       \
  X(Corner, 1)                     \
  X(Wall, 2)
ZIRE_ENUM(InteractableSlot, int32_t, ZIRE_INTERACTABLE_SLOTS)

#define ZIRE_PREVIEW_INTERACTABLE_TYPES(X) \
  X(None, 0)                               \
  X(Toggle, 1)                             \
  X(NoPreview, 2)
ZIRE_ENUM(PreviewInteractableType, int32_t, ZIRE_PREVIEW_INTERACTABLE_TYPES)

struct PlayerCustomizationSelections {
  int32_t playerPosition = -1;
  int32_t characterId = 0;
  int32_t skinId = 0;
  int32_t petId = 0;
  int32_t houseId = 0;
  int32_t mapId = 0;
  int32_t pathwaySelection = 0;
  int32_t wallSelection = 0;
  int32_t trimSelection = 0;
  int32_t floorSelection = 0;
  int32_t lawnDecorationA = 0;
  int32_t lawnDecorationB = 0;
  int32_t wallDecorationA = 0;
  int32_t wallDecorationB = 0;
  int32_t wallDecorationC = 0;
  int32_t floorDecoration = 0;
  int32_t cornerA = 0;
  int32_t cornerB = 0;
  int32_t cornerC = 0;
  int32_t cornerD = 0;
  int32_t deathAnimation = 0;
  bool streamerMode = false;
  int32_t increaseScrollEquip1 = 0;
  int32_t increaseScrollEquip2 = 0;
  int32_t increaseScrollEquip3 = 0;
  int32_t increaseScrollEquip4 = 0;
  int32_t increaseScrollEquip5 = 0;
  int32_t decreaseScrollEquip1 = 0;
  int32_t decreaseScrollEquip2 = 0;
  int32_t decreaseScrollEquip3 = 0;
  int32_t decreaseScrollEquip4 = 0;
  int32_t decreaseScrollEquip5 = 0;
  int32_t trinketRoleSelection = 0;

  // Selections not known yet: every number at the smallest int, so the record differs from
  // every real one and the first real record applies everything.
  static PlayerCustomizationSelections NewInvalid();

  PlayerCustomizationSelections ShallowCopy() const { return *this; }
  // All 33 fields equal.
  bool MemberwiseEquals(const PlayerCustomizationSelections& other) const { return *this == other; }

  friend bool operator==(const PlayerCustomizationSelections&, const PlayerCustomizationSelections&) = default;
};

// A house's decoration.
struct DecorationState {
  int32_t characterId = 0;
  int32_t petId = 0;
  int32_t houseId = 1;
  int32_t groundSelection = 0;
  int32_t wallSelection = 0;
  int32_t trimSelection = 0;
  int32_t floorSelection = 0;
  int32_t lawnDecorationA = 0;
  int32_t lawnDecorationB = 0;
  int32_t wallDecorationA = 0;
  int32_t wallDecorationB = 0;
  int32_t wallDecorationC = 0;
  int32_t floorDecoration = 0;
  int32_t cornerA = 0;
  int32_t cornerB = 0;
  int32_t cornerC = 0;
  int32_t cornerD = 0;

  DecorationState ShallowCopy() const { return *this; }

  friend bool operator==(const DecorationState&, const DecorationState&) = default;
};

struct PlayerDecorationState : DecorationState {
  int32_t playerId = -1;

  PlayerDecorationState ShallowCopy() const { return *this; }
  // Copies every decoration field; playerId stays.
  void SetData(const DecorationState& decor) { static_cast<DecorationState&>(*this) = decor; }

  friend bool operator==(const PlayerDecorationState&, const PlayerDecorationState&) = default;
};

// A decoration players can use (a bed, a teleporter), as set up in the content.
struct InteractableDefinition {
  InteractableType interactableType = InteractableType::None;
  InteractableSlot interactableSlot = InteractableSlot::None;
  int32_t decorationCategoryId = 0;
  bool editorOnly = false;
  ::PreviewInteractableType PreviewInteractableType = ::PreviewInteractableType::None;
};

struct InteractableData {
  std::vector<InteractableDefinition> interactables;
};
