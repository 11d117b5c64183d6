#pragma once
// What the logged-in account owns: for every item category the owned ids with their counts,
// the account's trinket, and the questions around the scroll equip slots.
//
// Categories of things owned once hold 1 per owned id; account items and scrolls hold real
// quantities (blessed and cursed scrolls both live under Scroll). The inventory raises no
// events: the account service that fills it does. Main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "client/shell/account/ItemTypeCategory.h"
#include "protocol/home/HomeData.h"
#include "rules/records/Customization.h"
#include "rules/records/OwnedItems.h"

class UserInventory {
 public:
  using ItemCounts = std::map<int32_t, int32_t>;

  static constexpr int32_t BLESSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM = 1;
  static constexpr int32_t CURSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM = 2;
  static constexpr int32_t TRINKET_ACCOUNT_FEATURE_ID = 3;

  // Reading a category that never appeared creates it empty.
  ItemCounts& operator[](ItemTypeCategory category) { return Items[category]; }
  // Replaces a whole category at once.
  void SetCategory(ItemTypeCategory category, ItemCounts counts) { Items[category] = std::move(counts); }

  void ResetInventory() { Items.clear(); }
  bool OwnsItem(ItemTypeCategory category, int32_t id) { return GetOwnedCountOfItem(category, id) > 0; }
  int32_t GetOwnedCountOfItem(ItemTypeCategory category, int32_t id);
  void AddItem(ItemTypeCategory category, int32_t id, int32_t numberToAdd);
  void SetAmount(ItemTypeCategory category, int32_t id, int32_t quantity);
  // Lowers a count of at least 1 by one; never creates an entry.
  void RemoveItem(ItemTypeCategory category, int32_t id);
  // The category's table, or null when it never appeared (nothing is created).
  const ItemCounts* GetItems(ItemTypeCategory category) const;

  void SetupFakeData() {}
  void SetupProxyData() {}

  // Slot ids 0-4 are the blessed slots, 5-9 the cursed ones.
  bool OwnsScrollSlot(int32_t slotID);
  // 1-5 for IncreaseScrollEquip1-5, 6-10 for DecreaseScrollEquip1-5, 0 when not equipped.
  static int32_t GetScrollEquippedSlot(const Home::Data::UserInformation& account, int32_t scrollId);
  static std::vector<Scroll> GetEquippedScrolls(const Home::Data::UserInformation& account);
  // Uses one scroll; once the last one is gone its first slot is emptied in both the account
  // record and the current customization selections (changed in place, no event).
  void ConsumeScroll(int32_t scrollID, Home::Data::UserInformation& account, PlayerCustomizationSelections& selections);

  bool OwnsTrinket() { return GetOwnedCountOfItem(ItemTypeCategory::AccountFeature, TRINKET_ACCOUNT_FEATURE_ID) > 0; }
  // The one trinket object: updates are copied into it, so references stay current.
  const Trinket& GetTrinket() const { return MyTrinket; }
  void SetTrinket(const Trinket& trinket);

  std::map<ItemTypeCategory, ItemCounts> Items;
  Trinket MyTrinket = ZeroTrinket();

 private:
  static Trinket ZeroTrinket() {
    Trinket t;
    t.Level = 0;
    return t;
  }
};
