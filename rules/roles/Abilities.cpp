/*
 * Finds, creates and drops the ability records of one player, all through the group's map from
 * type number to shared record. GetAbility and TryGetAbility leave the map as it is, while
 * GetUses, GetTargets and SetUses go through GetOrCreateAbility and may add to it. The pointers
 * handed out are the stored ones, so a change made through one of them shows in the group.
 */
#include "rules/roles/Abilities.h"

#include <utility>

namespace {
int32_t Key(AbilityType abilityType) { return static_cast<int32_t>(abilityType); }
}  // namespace

bool AbilityGroup::HasAbility(AbilityType abilityType) const { return abilities.contains(Key(abilityType)); }

std::shared_ptr<PlayerAbility> AbilityGroup::GetAbility(AbilityType abilityType) const {
  const auto it = abilities.find(Key(abilityType));
  return it == abilities.end() ? nullptr : it->second;
}

bool AbilityGroup::TryGetAbility(AbilityType abilityType, std::shared_ptr<PlayerAbility>& playerAbility) const {
  playerAbility = GetAbility(abilityType);
  // Also false when the type is present with a null record, a case where HasAbility still says
  // true.
  return playerAbility != nullptr;
}

std::shared_ptr<PlayerAbility> AbilityGroup::GetOrCreateAbility(AbilityType abilityType) {
  // operator[] adds a null slot for a missing type. The block below fills it, and it fills a null
  // record stored earlier in the same way.
  std::shared_ptr<PlayerAbility>& slot = abilities[Key(abilityType)];
  if (!slot) {
    slot = std::make_shared<PlayerAbility>();
    slot->type = abilityType;
  }
  return slot;
}

void AbilityGroup::SetAbility(std::shared_ptr<PlayerAbility> playerAbility) {
  if (!playerAbility) return;
  const int32_t key = Key(playerAbility->type);
  // A replaced record is let go without the reset that Remove does, so other holders keep its uses
  // and targets.
  abilities[key] = std::move(playerAbility);
}

std::vector<std::shared_ptr<PlayerAbility>> AbilityGroup::GetAbilities() const {
  std::vector<std::shared_ptr<PlayerAbility>> list;
  list.reserve(abilities.size());
  for (const auto& [key, ability] : abilities) list.push_back(ability);
  return list;
}

// Asking about a missing type returns 0 and makes HasAbility true for that type from then on.
int32_t AbilityGroup::GetUses(AbilityType abilityType) { return GetOrCreateAbility(abilityType)->uses; }

TargetType AbilityGroup::GetTargets(AbilityType abilityType) { return GetOrCreateAbility(abilityType)->targetType; }

void AbilityGroup::SetUses(AbilityType abilityType, int32_t uses) { GetOrCreateAbility(abilityType)->uses = uses; }

void AbilityGroup::Remove(AbilityType abilityType) {
  const auto it = abilities.find(Key(abilityType));
  if (it == abilities.end()) return;
  // The reset has to come before the erase, which makes the iterator invalid.
  if (it->second) it->second->Reset();
  abilities.erase(it);
}

void AbilityGroup::Reset() {
  for (auto& [key, ability] : abilities) {
    if (ability) ability->Reset();
  }
  abilities.clear();
}
