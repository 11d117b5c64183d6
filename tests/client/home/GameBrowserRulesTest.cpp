// The custom-game browser's rules: counts per alignment and the player count line, the button
// rules, the refresh lock on a manual clock, the join target, and the deck preview's rows.

#include "client/home/browser/GameBrowserRules.h"

#include <gtest/gtest.h>


using namespace GameBrowserRules;
using Entry = Home::Data::GameBrowserGameEntry;

namespace {

// Game entries carry their roles as plain integers, so the tables need the numeric value.
int32_t V(Role r) { return static_cast<int32_t>(r); }

TEST(GameBrowserRulesTest, CountsEachValueUnderItsAlignmentAndTheSeatsLeaveOutModifierCards) {
  struct Case {
    const char* name;
    std::vector<int32_t> roles;
    RoleCounts counts;
  };
  // The first count is town, the fourth is "any" and the fifth is modifier cards. A bucket counts
  // under its alignment like a single role, so RANDOM_COVEN adds one to coven. Entries hold raw
  // integers, which is why values such as 99, 300 and -4 must be passed over without disturbing
  // the counts.
  const Case cases[] = {
      {"two town, a coven bucket, a neutral, a card",
       {V(Role::SHERIFF), V(Role::BODYGUARD), V(Role::RANDOM_COVEN), V(Role::JESTER), V(Role::VIP)},
       {2, 1, 1, 0, 1}},
      {"any bucket and a town bucket", {V(Role::ANY), V(Role::RANDOM_ZERA)}, {1, 0, 0, 1, 0}},
      {"values of no kind and other alignments count nowhere", {0, 99, 300, -4, V(Role::UNKNOWN), V(Role::VAMPIRE)}, {0, 0, 0, 0, 0}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CountRoles(c.roles), c.counts) << c.name;

  Entry entry;
  entry.CurrentUsers = 3;
  // Five values, one of them the VIP card, leave four seats, so three users read "3 / 4".
  entry.RoleList = cases[0].roles;
  EXPECT_EQ(PlayerCountText(entry), "3 / 4");
  EXPECT_EQ(DescriptionText(entry), "Unnamed Game");
  entry.Description = "Evening game";
  EXPECT_EQ(DescriptionText(entry), "Evening game");
}

TEST(GameBrowserRulesTest, ButtonsFollowTheQueueTheBlockAndTheSelection) {
  struct Case {
    bool queue, blocking, selected;
    Buttons expected;
  };
  // Only the first button depends on the selection; the other two are on without one. The queue or
  // the block turns off all three even with a game selected, which is the default Buttons value
  // {}.
  for (const Case& c : {Case{false, false, false, {false, true, true}}, Case{false, false, true, {true, true, true}},
                        Case{true, false, true, {}}, Case{false, true, true, {}}, Case{true, true, false, {}}}) {
    EXPECT_EQ(ValidateButtons(c.queue, c.blocking, c.selected), c.expected) << c.queue << c.blocking << c.selected;
  }
  // A game closed to the player can be selected, but the selection leaves join off.
  EXPECT_FALSE(JoinAfterSelect(false, false));
  EXPECT_FALSE(JoinAfterSelect(true, true));
  EXPECT_TRUE(JoinAfterSelect(false, true));
}

TEST(GameBrowserRulesTest, RefreshStaysLockedForTwoSecondsFromTheNextFrameAndASecondDisableDoesNotRestart) {
  RefreshLock lock;
  // Ticking a lock that was never disabled starts nothing.
  lock.Tick(0.5f);
  EXPECT_TRUE(lock.Interactable());
  lock.Disable();
  EXPECT_FALSE(lock.Interactable());
  lock.Tick(0.5f);  // the frame that starts the count
  // The starting frame does not use up any of its own 0.5 seconds, so the timer still shows the
  // full 2.
  EXPECT_FLOAT_EQ(lock.SpamTimer(), 2.0f);
  float elapsed = 0;
  // Three frames of 0.5 leave 0.5 of the 2 seconds. The ticks of 0.49 and 0.01 further down then
  // use up exactly that rest; a restart by the second Disable would leave the lock closed there.
  for (int frame = 0; frame < 3; ++frame, elapsed += 0.5f) lock.Tick(0.5f);
  lock.Disable();  // while locked: the count goes on
  EXPECT_FALSE(lock.Interactable());
  lock.Tick(0.49f);
  EXPECT_FALSE(lock.Interactable());
  lock.Tick(0.01f);
  EXPECT_TRUE(lock.Interactable()) << "unlocked after 2 s in all";
  lock.Tick(1.0f);
  EXPECT_TRUE(lock.Interactable());
}

TEST(GameBrowserRulesTest, AJoinTakesTheSelectedEntryAtSendTimeAndNothingWithoutOne) {
  std::vector<Entry> entries(3);
  // The ids 10, 11 and 12 differ from the indices, so returning the index instead of the id would
  // show.
  for (int i = 0; i < 3; ++i) entries[i].GameID = 10 + i;
  EXPECT_EQ(GameToJoin(2, entries), 12);
  EXPECT_EQ(GameToJoin(std::nullopt, entries), std::nullopt);
  entries.resize(1);  // the list shrank while the join waited
  // Index 2 is past the end of the one-entry list, so the lookup gives nothing instead of reading
  // out of range.
  EXPECT_EQ(GameToJoin(2, entries), std::nullopt);
  EXPECT_EQ(GameToJoin(0, {}), std::nullopt);
}

using K = DeckRow::Kind;

TEST(GameBrowserRulesTest, DeckRowsGroupSortSeparateAndStripe) {
  RoleDeckBuilder deck;
  // VIP is put among the ordinary roles on purpose: it has to move up into the card group beside
  // FAST_MODE, ahead of the town roles.
  deck.roles = {Role::SHERIFF, Role::RANDOM_ZERA, Role::POISONER, Role::BODYGUARD, Role::VIP /* a card among roles */};
  deck.modifierCards = {Role::FAST_MODE};
  const std::vector<DeckRow> rows = DeckRows(deck);
  // The fields are kind, role, ban flag and stripe flag. The stripe alternates over role rows only
  // and runs on across separators: BODYGUARD, the third role row, is plain although a separator
  // stands before it, and POISONER, the sixth, is striped.
  const std::vector<DeckRow> expected = {
      {K::Role, Role::FAST_MODE, false, false}, {K::Role, Role::VIP, false, true}, {K::Separator},
      {K::Role, Role::BODYGUARD, false, false}, {K::Role, Role::SHERIFF, false, true},
      {K::Role, Role::RANDOM_ZERA, false, false},  // same alignment as the town roles: no separator
      {K::Separator}, {K::Role, Role::POISONER, false, true},
  };
  EXPECT_EQ(rows, expected);
}

TEST(GameBrowserRulesTest, BansFollowTheirSeparatorUnsortedAndUnstriped) {
  RoleDeckBuilder deck;
  deck.roles = {Role::SHERIFF, Role::LOOKOUT};
  // The bans keep the order given here. If the stripes ran on, JAILOR as the fourth role row would
  // be striped, but ban rows stay plain.
  deck.bannedRoles = {Role::VETERAN, Role::JAILOR};
  const std::vector<DeckRow> rows = DeckRows(deck);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2], (DeckRow{K::BanSeparator, Role::NONE, true, false}));
  EXPECT_EQ(rows[3], (DeckRow{K::Role, Role::VETERAN, true, false}));
  EXPECT_EQ(rows[4], (DeckRow{K::Role, Role::JAILOR, true, false}));
}

TEST(GameBrowserRulesTest, RowsStopAtTheCapWithALogLineAndGroupsOfNoKindAreLeftOut) {
  std::string overflow;
  RoleDeckBuilder deck;
  // One row more than the cap. The rows stop inside the roles, so the separator and the ban are
  // not reached and the message names the roles.
  deck.roles.assign(31, Role::SHERIFF);
  deck.bannedRoles = {Role::JAILOR};
  EXPECT_EQ(DeckRows(deck, &overflow).size(), MAX_ITEMS);
  EXPECT_EQ(overflow, "itemIndex not less than MAX_ITEMS in roles");

  // 28 roles, the ban separator and one ban make 30 rows, which fills the cap exactly and is not
  // an overflow.
  deck.roles.assign(28, Role::SHERIFF);
  // Cleared so that the text checked below can come only from this call.
  overflow.clear();
  const auto rows = DeckRows(deck, &overflow);
  EXPECT_EQ(rows.size(), MAX_ITEMS);
  EXPECT_EQ(rows.back().kind, K::Role) << "the ban separator and one ban fit";
  EXPECT_TRUE(overflow.empty());

  // 29 roles and the separator fill the 30 rows. The separator is placed before it is known
  // whether a ban fits, so it can end the list with no ban under it.
  deck.roles.assign(29, Role::SHERIFF);
  EXPECT_EQ(DeckRows(deck, &overflow).back().kind, K::BanSeparator);
  EXPECT_EQ(overflow, "itemIndex not less than MAX_ITEMS in bans");

  // NONE belongs to no group, so it yields neither a row nor a separator; ANY is the only row
  // left.
  RoleDeckBuilder odd;
  odd.roles = {Role::NONE, Role::ANY};
  const auto oddRows = DeckRows(odd);
  ASSERT_EQ(oddRows.size(), 1u);
  EXPECT_EQ(oddRows[0].role, Role::ANY);
  EXPECT_TRUE(DeckRows(RoleDeckBuilder{}).empty());
}

}  // namespace
