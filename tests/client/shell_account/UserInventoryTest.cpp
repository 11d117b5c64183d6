/*
 * Checks the item counts, scroll slots and trinket of UserInventory without any network. Counts
 * are kept per category and item id, and changes to them go through AddItem, SetAmount, RemoveItem
 * and ConsumeScroll. Which scrolls are equipped is not held by the inventory: those methods read,
 * and ConsumeScroll also clears, records that the caller passes in. Owned slots and trinket
 * ownership are in turn derived from counts of account items and account features.
 */
#include "client/shell/account/UserInventory.h"

#include <gtest/gtest.h>

namespace {

using C = ItemTypeCategory;

TEST(UserInventory, ReadingACategoryCreatesItButGetItemsNeverDoes) {
  UserInventory inventory;
  EXPECT_EQ(inventory.GetItems(C::Pet), nullptr);
  EXPECT_EQ(inventory.GetOwnedCountOfItem(C::Pet, 7), 0);
  // The count query above created the empty category, so GetItems now returns a map instead of
  // null. The order of these checks matters for that reason.
  ASSERT_NE(inventory.GetItems(C::Pet), nullptr);
  EXPECT_TRUE(inventory.GetItems(C::Pet)->empty());
}

TEST(UserInventory, CountsAddSetAndNeverGoBelowZero) {
  UserInventory inventory;
  inventory.AddItem(C::Scroll, 12, 2);
  inventory.AddItem(C::Scroll, 12, 2);
  EXPECT_EQ(inventory.GetOwnedCountOfItem(C::Scroll, 12), 4);
  // SetAmount replaces the 4 with 1. The first removal takes it to 0 and the second must leave it
  // there.
  inventory.SetAmount(C::Scroll, 12, 1);
  inventory.RemoveItem(C::Scroll, 12);
  inventory.RemoveItem(C::Scroll, 12);
  EXPECT_EQ(inventory.GetOwnedCountOfItem(C::Scroll, 12), 0);
  EXPECT_FALSE(inventory.OwnsItem(C::Scroll, 12));
  inventory.RemoveItem(C::Pet, 3);  // absent category: nothing created
  EXPECT_EQ(inventory.GetItems(C::Pet), nullptr);
  inventory.RemoveItem(C::Scroll, 99);  // absent id: nothing created
  EXPECT_EQ(inventory.GetItems(C::Scroll)->count(99), 0u);
}

TEST(UserInventory, ScrollSlotsFollowTheTwoSlotAccountItems) {
  UserInventory inventory;
  inventory.SetAmount(C::AccountItem, UserInventory::BLESSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM, 2);
  inventory.SetAmount(C::AccountItem, UserInventory::CURSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM, 1);
  // Slots count from 0 here, the first five for the blessed item and the next five for the cursed
  // one. Amounts 2 and 1 therefore open slots 0 and 1, and slot 5.
  for (int slot : {0, 1, 5}) EXPECT_TRUE(inventory.OwnsScrollSlot(slot)) << slot;
  // 10 and -1 lie outside both groups and are refused, not wrapped or clamped.
  for (int slot : {2, 4, 6, 9, 10, -1}) EXPECT_FALSE(inventory.OwnsScrollSlot(slot)) << slot;
}

TEST(UserInventory, EquippedSlotsAndScrollsReadTheAccountRecordInSlotOrder) {
  Home::Data::UserInformation account;
  account.IncreaseScrollEquip1 = 11;
  account.IncreaseScrollEquip3 = 30;
  account.IncreaseScrollEquip4 = 14;
  account.IncreaseScrollEquip5 = 30;
  account.DecreaseScrollEquip2 = 22;
  // Equipped slots count from 1, unlike OwnsScrollSlot, because 0 means not equipped. The second
  // decrease slot is 5 + 2 = 7, and id 30, present in slots 3 and 5, reports the lower one.
  EXPECT_EQ(UserInventory::GetScrollEquippedSlot(account, 22), 7);
  EXPECT_EQ(UserInventory::GetScrollEquippedSlot(account, 30), 3);
  EXPECT_EQ(UserInventory::GetScrollEquippedSlot(account, 99), 0);

  // A slot holding 0 is empty and is skipped, which leaves slots 1, 4 and 7 with ids 11, 14 and
  // 22.
  account.IncreaseScrollEquip3 = 0;
  account.IncreaseScrollEquip5 = 0;
  const auto scrolls = UserInventory::GetEquippedScrolls(account);
  ASSERT_EQ(scrolls.size(), 3u);
  EXPECT_EQ(scrolls[0].m_id, 11);
  EXPECT_TRUE(scrolls[0].m_bIsIncrease);
  EXPECT_EQ(scrolls[1].m_id, 14);
  EXPECT_TRUE(scrolls[1].m_bIsIncrease);
  EXPECT_EQ(scrolls[2].m_id, 22);
  EXPECT_FALSE(scrolls[2].m_bIsIncrease);
  EXPECT_TRUE(UserInventory::GetEquippedScrolls(Home::Data::UserInformation{}).empty());
}

TEST(UserInventory, ConsumingTheLastScrollClearsOnlyItsFirstSlotInBothRecords) {
  UserInventory inventory;
  Home::Data::UserInformation account;
  PlayerCustomizationSelections selections;
  account.DecreaseScrollEquip1 = 40;
  account.DecreaseScrollEquip3 = 40;
  selections.decreaseScrollEquip1 = 40;
  selections.decreaseScrollEquip3 = 40;
  inventory.SetAmount(C::Scroll, 40, 2);

  // One of two scrolls remains, so it stays equipped; only the step from 1 to 0 clears a slot.
  inventory.ConsumeScroll(40, account, selections);
  EXPECT_EQ(inventory.GetOwnedCountOfItem(C::Scroll, 40), 1);
  EXPECT_EQ(account.DecreaseScrollEquip1, 40);

  inventory.ConsumeScroll(40, account, selections);
  EXPECT_EQ(inventory.GetOwnedCountOfItem(C::Scroll, 40), 0);
  EXPECT_EQ(account.DecreaseScrollEquip1, 0);
  EXPECT_EQ(selections.decreaseScrollEquip1, 0);
  EXPECT_EQ(account.DecreaseScrollEquip3, 40);
  EXPECT_EQ(selections.decreaseScrollEquip3, 40);

  // Id 0 would match any empty slot in a plain search, so the whole record is compared to show
  // that it is untouched.
  const Home::Data::UserInformation before = account;
  inventory.ConsumeScroll(0, account, selections);  // empty slots hold 0: still nothing changes
  EXPECT_EQ(account, before);
}

TEST(UserInventory, TheTrinketIsOneObjectThatStartsAtZero) {
  UserInventory inventory;
  const Trinket& held = inventory.GetTrinket();
  EXPECT_EQ(held.Level, 0);
  Trinket update;
  update.Level = 4;
  update.Tier = 2;
  update.RoleID = 9;
  inventory.SetTrinket(update);
  // The reference taken before SetTrinket shows the new values, so the update is written into the
  // held object. Callers may keep the reference while the inventory lives.
  EXPECT_EQ(held.Level, 4);
  EXPECT_EQ(held.Tier, 2);
  EXPECT_EQ(held.RoleID, 9);
  // A trinket with a level is still not owned; only the account feature decides that.
  EXPECT_FALSE(inventory.OwnsTrinket());
  inventory.SetAmount(C::AccountFeature, UserInventory::TRINKET_ACCOUNT_FEATURE_ID, 1);
  EXPECT_TRUE(inventory.OwnsTrinket());
}

}  // namespace
