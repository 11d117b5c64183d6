/*
 * Keeps owned counts per category and id, and answers which scroll slots are owned or filled. The
 * equip slots are not stored here: they are fields of the account record and the customization
 * selections, reached through two parallel tables of member pointers. ConsumeScroll ties both
 * halves together, lowering a count and then emptying the slot in both records.
 */
#include "client/shell/account/UserInventory.h"

#include <array>

namespace {

// The ten equip fields in slot-number order (1-10), for both records.
using AccountSlot = int32_t Home::Data::UserInformation::*;
using SelectionSlot = int32_t PlayerCustomizationSelections::*;
using Account = Home::Data::UserInformation;
using Selections = PlayerCustomizationSelections;

// Index i stands for slot number i + 1, with the increase slots first. GetScrollEquippedSlot and
// GetEquippedScrolls rely on this order.
constexpr std::array<AccountSlot, 10> kAccountSlots{
    &Account::IncreaseScrollEquip1, &Account::IncreaseScrollEquip2, &Account::IncreaseScrollEquip3,
    &Account::IncreaseScrollEquip4, &Account::IncreaseScrollEquip5, &Account::DecreaseScrollEquip1,
    &Account::DecreaseScrollEquip2, &Account::DecreaseScrollEquip3, &Account::DecreaseScrollEquip4,
    &Account::DecreaseScrollEquip5};
// Must keep the same order as kAccountSlots, because ConsumeScroll uses one index for both tables.
constexpr std::array<SelectionSlot, 10> kSelectionSlots{
    &Selections::increaseScrollEquip1, &Selections::increaseScrollEquip2, &Selections::increaseScrollEquip3,
    &Selections::increaseScrollEquip4, &Selections::increaseScrollEquip5, &Selections::decreaseScrollEquip1,
    &Selections::decreaseScrollEquip2, &Selections::decreaseScrollEquip3, &Selections::decreaseScrollEquip4,
    &Selections::decreaseScrollEquip5};
constexpr size_t kIncreaseSlots = 5;

}  // namespace

// An unknown id gives 0 without an entry for it, but an unknown category is created empty by
// operator[], which is why this method is not const.
int32_t UserInventory::GetOwnedCountOfItem(ItemTypeCategory category, int32_t id) {
  const ItemCounts& counts = (*this)[category];
  const auto it = counts.find(id);
  return it == counts.end() ? 0 : it->second;
}

void UserInventory::AddItem(ItemTypeCategory category, int32_t id, int32_t numberToAdd) {
  ItemCounts& counts = (*this)[category];
  counts[id] = GetOwnedCountOfItem(category, id) + numberToAdd;
}

void UserInventory::SetAmount(ItemTypeCategory category, int32_t id, int32_t quantity) { (*this)[category][id] = quantity; }

// A count that reaches 0 stays in the table, so GetItems can still list an id that is no longer
// owned.
void UserInventory::RemoveItem(ItemTypeCategory category, int32_t id) {
  const auto cat = Items.find(category);
  if (cat == Items.end()) return;
  const auto it = cat->second.find(id);
  if (it == cat->second.end() || it->second < 1) return;
  --it->second;
}

// The pointer leads into Items itself, so ResetInventory leaves it dangling.
const UserInventory::ItemCounts* UserInventory::GetItems(ItemTypeCategory category) const {
  const auto it = Items.find(category);
  return it == Items.end() ? nullptr : &it->second;
}

// Slots open in order with the owned quantity: with 2 blessed slot items, ids 0 and 1 are owned
// and 2 is not; with 2 cursed ones, 5 and 6 are. These ids start at 0, while GetScrollEquippedSlot
// counts from 1.
bool UserInventory::OwnsScrollSlot(int32_t slotID) {
  if (slotID >= 0 && slotID <= 4)
    return slotID < GetOwnedCountOfItem(ItemTypeCategory::AccountItem, BLESSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM);
  if (slotID >= 5 && slotID <= 9)
    return slotID < 5 + GetOwnedCountOfItem(ItemTypeCategory::AccountItem, CURSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM);
  return false;
}

// The lowest matching slot wins. An id of 0 would match the first empty slot, so callers must rule
// it out first.
int32_t UserInventory::GetScrollEquippedSlot(const Home::Data::UserInformation& account, int32_t scrollId) {
  for (size_t i = 0; i < kAccountSlots.size(); ++i)
    if (account.*kAccountSlots[i] == scrollId) return static_cast<int32_t>(i) + 1;
  return 0;
}

std::vector<Scroll> UserInventory::GetEquippedScrolls(const Home::Data::UserInformation& account) {
  std::vector<Scroll> scrolls;
  for (size_t i = 0; i < kAccountSlots.size(); ++i) {
    const int32_t id = account.*kAccountSlots[i];
    if (id == 0) continue;
    Scroll scroll;
    scroll.m_id = id;
    scroll.m_bIsIncrease = i < kIncreaseSlots;
    scrolls.push_back(scroll);
  }
  return scrolls;
}

// With 2 owned, one is left and the slot stays filled. With 1 owned, the count drops to 0, and a
// scroll found in slot 7 has index 6 (DecreaseScrollEquip2) cleared in both records.
void UserInventory::ConsumeScroll(int32_t scrollID, Home::Data::UserInformation& account, PlayerCustomizationSelections& selections) {
  if (scrollID == 0) return;
  RemoveItem(ItemTypeCategory::Scroll, scrollID);
  if (GetOwnedCountOfItem(ItemTypeCategory::Scroll, scrollID) > 0) return;
  const int32_t slot = GetScrollEquippedSlot(account, scrollID);
  if (slot < 1 || slot > 10) return;
  selections.*kSelectionSlots[static_cast<size_t>(slot - 1)] = 0;
  account.*kAccountSlots[static_cast<size_t>(slot - 1)] = 0;
}

// Copies field by field, so a field added to Trinket also needs a line here.
void UserInventory::SetTrinket(const Trinket& trinket) {
  MyTrinket.Level = trinket.Level;
  MyTrinket.Tier = trinket.Tier;
  MyTrinket.RoleID = trinket.RoleID;
  MyTrinket.CurrentProgressXP = trinket.CurrentProgressXP;
  MyTrinket.BoostedXPRemaining = trinket.BoostedXPRemaining;
  MyTrinket.BoostedXPMultiplier = trinket.BoostedXPMultiplier;
}
