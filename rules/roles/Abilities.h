#pragma once
// A player's abilities: one PlayerAbility per ability type, each with its status flags, its
// remaining uses, the kinds of target it accepts and whether role-blocking stops it. The
// game simulation keeps one AbilityGroup for the local player and one per other player.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

// Only a few ability types have names; the others (1 to 6) are stored like any other number.
#define ZIRE_ABILITY_TYPES(X) \
  X(NONE, 0)                  \
  X(AFK, 7)                   \
  X(COUNT, 8)
ZIRE_ENUM(AbilityType, uint8_t, ZIRE_ABILITY_TYPES)
ZIRE_ENUM_OPEN(AbilityType)

// Bit flags; ENABLED is HAS_BUTTON and USEABLE together.
#define ZIRE_ABILITY_STATUSES(X) \
  X(HIDDEN, 0)                   \
  X(HAS_BUTTON, 1)               \
  X(USEABLE, 2)                  \
  X(ENABLED, 3)                  \
  X(ACTIVE, 4)                   \
  X(REMOVE, 8)
ZIRE_ENUM(AbilityStatus, uint8_t, ZIRE_ABILITY_STATUSES)
ZIRE_ENUM_BIT_SET(AbilityStatus)

// Bit flags; a value may combine several.
#define ZIRE_TARGET_TYPES(X) \
  X(NONE, 0)                 \
  X(SELF, 1)                 \
  X(OTHER_LIVING, 2)         \
  X(FACTION, 4)              \
  X(BODY, 8)                 \
  X(MINION, 16)              \
  X(NPC, 32)                 \
  X(NON_FACTION, 64)         \
  X(TELEPORTER, 128)         \
  X(SPECIAL, 256)
ZIRE_ENUM(TargetType, int32_t, ZIRE_TARGET_TYPES)
ZIRE_ENUM_BIT_SET(TargetType)

constexpr AbilityStatus operator|(AbilityStatus a, AbilityStatus b) {
  return static_cast<AbilityStatus>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr AbilityStatus operator&(AbilityStatus a, AbilityStatus b) {
  return static_cast<AbilityStatus>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr TargetType operator|(TargetType a, TargetType b) {
  return static_cast<TargetType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr TargetType operator&(TargetType a, TargetType b) {
  return static_cast<TargetType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

class PlayerAbility {
 public:
  static constexpr float TIMELESS = 0.0f;

  AbilityType type = AbilityType::NONE;
  AbilityStatus abilityStatus = AbilityStatus::ENABLED;
  bool isRoleBlockable = true;
  int32_t uses = 0;
  TargetType targetType = TargetType::NONE;

  // Clears uses and target kinds; status, type and role-blockability stay.
  void Reset() {
    uses = 0;
    targetType = TargetType::NONE;
  }
};

// Records are shared: whoever still holds a record that Remove or Reset dropped sees it reset.
class AbilityGroup {
 public:
  // Keyed by the ability type's number; each record's type equals its key.
  std::map<int32_t, std::shared_ptr<PlayerAbility>> abilities;

  bool HasAbility(AbilityType abilityType) const;
  std::shared_ptr<PlayerAbility> GetAbility(AbilityType abilityType) const;
  bool TryGetAbility(AbilityType abilityType, std::shared_ptr<PlayerAbility>& playerAbility) const;
  // The stored record, or a new one (enabled, role-blockable, 0 uses) stored under the type.
  std::shared_ptr<PlayerAbility> GetOrCreateAbility(AbilityType abilityType);
  // Stores the record under its own type, replacing any record of that type. A null record
  // is ignored.
  void SetAbility(std::shared_ptr<PlayerAbility> playerAbility);
  // Every stored record in ascending type order.
  std::vector<std::shared_ptr<PlayerAbility>> GetAbilities() const;

  // These three create the record when it is missing.
  int32_t GetUses(AbilityType abilityType);
  TargetType GetTargets(AbilityType abilityType);
  void SetUses(AbilityType abilityType, int32_t uses);

  void Remove(AbilityType abilityType);
  void Reset();
};
