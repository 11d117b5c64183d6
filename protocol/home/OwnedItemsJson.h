#pragma once
// The JSON forms of the owned-item records of the rules model that travel inside home bodies:
// one member per field, named as the field. Kept here, beside the protocol that needs them, so
// the rules model stays free of the JSON facade.

#include "foundation/json/JsonSerialization.h"
#include "rules/records/OwnedItems.h"

ZIRE_JSON_FIELDS_OF(AccountItemOwned, AccountItem, Quantity)
ZIRE_JSON_FIELDS_OF(ScrollsOwned, ScrollID, Quantity)
ZIRE_JSON_FIELDS_OF(Trinket, Level, Tier, RoleID, CurrentProgressXP, BoostedXPRemaining, BoostedXPMultiplier)

namespace Home::Data {

// Field-by-field equality of those records (the rules model declares none).
inline bool SameItem(const AccountItemOwned& a, const AccountItemOwned& b) {
  return a.AccountItem == b.AccountItem && a.Quantity == b.Quantity;
}
inline bool SameItem(const ScrollsOwned& a, const ScrollsOwned& b) { return a.ScrollID == b.ScrollID && a.Quantity == b.Quantity; }
inline bool SameItem(const Trinket& a, const Trinket& b) {
  return a.Level == b.Level && a.Tier == b.Tier && a.RoleID == b.RoleID && a.CurrentProgressXP == b.CurrentProgressXP &&
         a.BoostedXPRemaining == b.BoostedXPRemaining && a.BoostedXPMultiplier == b.BoostedXPMultiplier;
}
template <class T>
bool SameItems(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameItem(a[i], b[i])) return false;
  return true;
}

}  // namespace Home::Data
