/*
 * Checks the rules behind the player list on plain values, without a scene, a server or frames.
 * Seat records are reduced to an ordered list of positions, and the size of that list feeds the
 * caption. The recent label, the number icons and the reaction to triggers are separate lookups
 * that depend only on their arguments or their table, so the tests share no state and can run in
 * any order.
 */
#include "client/hud/PlayerListRows.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerListRowsTest, ValidSeatsInSeatOrderWithTheirCount) {
  std::vector<DiscussionPlayerState> seats(6);
  for (int32_t i = 0; i < 6; ++i) seats[static_cast<size_t>(i)].position = i;
  seats[0].valid = seats[1].valid = seats[4].valid = true;
  const auto rows = PlayerListRows::CurrentSeats(seats);
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 4}));
  EXPECT_EQ(PlayerListRows::Caption("Players (%x%)", rows.size()), "Players (3)");
  // Both placeholders are replaced, not just the first, and a count of zero is written out as 0.
  EXPECT_EQ(PlayerListRows::Caption("Recent %x%/%x%", 0), "Recent 0/0");
  // Fresh seat records count as invalid, so a table of 15 untouched seats gives no rows.
  EXPECT_TRUE(PlayerListRows::CurrentSeats(std::vector<DiscussionPlayerState>(15)).empty());
}

TEST(PlayerListRowsTest, RecentRowNamesThePlayerOrTheAccountInBrackets) {
  EXPECT_EQ(PlayerListRows::RecentLabel({1, "Ann", "ann1"}), "Ann");
  EXPECT_EQ(PlayerListRows::RecentLabel({1, "", "ann1"}), "(ann1)");
}

TEST(PlayerListRowsTest, PlayerNumberIconsOnlyInsideTheTable) {
  PlayerNumberIconData icons;
  // Fills numbers 0 to 15 and names each sprite after its number, so a lookup that is off by one
  // would return the wrong name.
  for (int32_t i = 0; i < 16; ++i) {
    icons.playerNumberIcons.push_back({i, platform::Sprite::Create("n" + std::to_string(i), {8, 8})});
  }
  ASSERT_NE(icons.GetPlayerNumberIcon(15), nullptr);
  EXPECT_EQ(icons.GetPlayerNumberIcon(15)->name(), "n15");
  EXPECT_EQ(icons.GetPlayerNumberIcon(1)->name(), "n1");
  EXPECT_EQ(icons.GetPlayerNumberIcon(-1), nullptr);
  EXPECT_EQ(icons.GetPlayerNumberIcon(16), nullptr);
  // Leaves numbers 0 to 2. Number 5 was found in the full table but now lies beyond the end, so
  // the lookup must respect the table's present size.
  icons.playerNumberIcons.resize(3);  // a short editor table is not read past its end
  EXPECT_EQ(icons.GetPlayerNumberIcon(5), nullptr);
}

TEST(PlayerListRowsTest, TriggersToggleOrCloseTheListByPlatform) {
  using PlayerListRows::TriggerAction;
  // The list's own trigger is among the right-side ones, so it has to be handled before the rule
  // that closes the list for them. Otherwise a closed list on a phone would answer None to it
  // instead of Show.
  const std::vector<InterfaceTrigger> rightSide = {InterfaceTrigger::TOGGLE_FRIENDS, InterfaceTrigger::TOGGLE_WARDROBE,
                                                   InterfaceTrigger::TOGGLE_PLAYER_LIST,
                                                   InterfaceTrigger::TOGGLE_GRAVEYARD_LIST};
  struct Case {
    InterfaceTrigger trigger;
    bool mobile;
    bool open;
    TriggerAction expected;
  };
  const Case cases[] = {
      {InterfaceTrigger::TOGGLE_PLAYER_LIST, false, false, TriggerAction::Show},
      {InterfaceTrigger::TOGGLE_PLAYER_LIST, false, true, TriggerAction::Hide},
      {InterfaceTrigger::TOGGLE_PLAYER_LIST, true, false, TriggerAction::Show},
      {InterfaceTrigger::TOGGLE_PLAYER_LIST, true, true, TriggerAction::Hide},
      // a desktop closes the list only for the wardrobe
      {InterfaceTrigger::TOGGLE_WARDROBE, false, true, TriggerAction::Hide},
      {InterfaceTrigger::TOGGLE_FRIENDS, false, true, TriggerAction::None},
      {InterfaceTrigger::TOGGLE_WARDROBE, false, false, TriggerAction::None},
      // a phone closes it for any other right-side panel, and only when it is open
      {InterfaceTrigger::TOGGLE_FRIENDS, true, true, TriggerAction::Hide},
      {InterfaceTrigger::TOGGLE_GRAVEYARD_LIST, true, true, TriggerAction::Hide},
      {InterfaceTrigger::TOGGLE_FRIENDS, true, false, TriggerAction::None},
      // triggers of the left side are ignored on a phone
      {InterfaceTrigger::TOGGLE_CHAT, true, true, TriggerAction::None},
      {InterfaceTrigger::TOGGLE_SETTINGS, false, true, TriggerAction::None},
  };
  for (const Case& c : cases) {
    // The trigger is cast to int so that a failure can print it along with the two flags.
    EXPECT_EQ(PlayerListRows::OnTrigger(c.trigger, c.mobile, c.open, rightSide), c.expected)
        << static_cast<int>(c.trigger) << " mobile " << c.mobile << " open " << c.open;
  }
}

}  // namespace
