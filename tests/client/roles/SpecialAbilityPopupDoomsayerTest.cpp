// The Doomsayer's three slots: the rules of a seat in one slot only and of the night the guesses
// may be sent, and the popup made from the HUD's template sending, withdrawing and signalling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/roles/SpecialAbilityPopupDoomsayer.h"
#include "client/roles/SpecialAbilityPopupRadialIcon.h"
#include "client/ui/FWK_Button.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

namespace Rules = SpecialAbilityDoomsayerRules;

// Checks the three-slot guess at two levels: the slot rules as plain functions on values, and then
// the popup that applies them to clicks, messages and signals. Complete supplies a full set of
// slots that the rule cases use as it is or with one role removed. The fixture puts the game at
// night 2 with seats 1, 3 and 5 as targets, the earliest night on which the rules let the guesses
// go. Its pick helpers follow the player's path, opening a slot's list and then clicking a row, so
// slots are filled through the popup's own handlers. Slot numbers start at 1 in the calls, while
// the arrays behind them start at 0.
Rules::Slots Complete() {
  Rules::Slots slots;
  slots.seat = {1, 3, 5};
  slots.role = {Role::MAYOR, Role::JAILOR, Role::NEUTRAL_EVIL};
  return slots;
}

// The result is the number of the cleared slot, counted from 1, or 0 when nothing was cleared.
// With {4, 2, 4}, seat 4 going into slot 1, slot 1 is skipped as the destination, slot 2 holds
// another seat, and slot 3 is emptied to -1, giving 3.
TEST(SpecialAbilityDoomsayerRulesTest, ASeatStandsInOneSlotOnly) {
  struct Case {
    std::array<int32_t, 3> before;
    int32_t seat;
    int into;
    int cleared;
    std::array<int32_t, 3> after;
  };
  for (const Case& c : std::vector<Case>{
           {{4, 4, -1}, 4, 2, 1, {-1, 4, -1}},  // slot 2 takes slot 1's seat
           {{4, 2, 4}, 4, 3, 1, {-1, 2, 4}},    // slot 3 looks at slot 1 first
           {{2, 4, 4}, 4, 3, 2, {2, -1, 4}},
           {{4, 2, 4}, 4, 1, 3, {4, 2, -1}},
           {{4, 4, 4}, 4, 1, 2, {4, -1, 4}},    // only the first other slot is cleared
           {{4, 2, 3}, 4, 1, 0, {4, 2, 3}},
           {{4, 2, 3}, 4, 0, 0, {4, 2, 3}},     // no slot: nothing
       }) {
    Rules::Slots slots;
    slots.seat = c.before;
    EXPECT_EQ(Rules::ClearSeatFromOtherSlots(slots, c.seat, c.into), c.cleared);
    EXPECT_EQ(slots.seat, c.after);
  }
}

TEST(SpecialAbilityDoomsayerRulesTest, ConfirmNeedsThreeFullSlotsAtNightFromTheSecondNight) {
  Rules::Slots partial = Complete();
  // One missing role is enough to make the set incomplete, even though all three seats are filled.
  partial.role[2] = Role::NONE;
  struct Case {
    Rules::Slots slots;
    bool sent;
    PlayPhase phase;
    uint16_t night;
    Rules::ButtonState state;
  };
  // The state reads {confirm, cancel}. Once the guesses are sent, cancel is offered whatever else
  // holds, as the last case shows with a partial set by day on night 1. Before that, confirm needs
  // full slots, the NIGHT phase and a night number of at least 2, and each failing case breaks
  // just one of these.
  for (const Case& c : std::vector<Case>{
           {Complete(), false, PlayPhase::NIGHT, 2, {true, false}},
           {Complete(), false, PlayPhase::NIGHT, 5, {true, false}},
           {Complete(), false, PlayPhase::NIGHT, 1, {false, false}},
           {Complete(), false, PlayPhase::DAY, 2, {false, false}},
           {partial, false, PlayPhase::NIGHT, 2, {false, false}},
           {Complete(), true, PlayPhase::NIGHT, 2, {false, true}},
           {partial, true, PlayPhase::DAY, 1, {false, true}},
       })
    EXPECT_EQ(Rules::ConfirmCancel(c.slots, c.sent, c.phase, c.night), c.state);
}

struct SpecialAbilityPopupDoomsayerTest : roletest::SpecialAbilityFixture {
  SpecialAbilityPopupDoomsayerTest() {
    SetRole(Role::DOOMSAYER);
    SeatPlayers({0, 1, 3, 5, 6});
    SetTargets({1, 3, 5});
    SetNight(2);
  }
  // Writes straight into the stored daytime data, so a test that needs another night calls this
  // before it makes the popup.
  void SetNight(uint16_t number) {
    store().daytime.Data->daytimeType = DaytimeType::NIGHT;
    store().daytime.Data->daynightNumber = number;
  }
  // playerPosition has two meanings: a seat in the player list and the role's numeric value in the
  // role list, which lets one lookup serve both. A value without a row gives nullptr, and the pick
  // helpers use the result unchecked, so they must be given a listed value.
  static SpecialAbilityPopupDoomsayerListItem* Row(const std::vector<platform::Ref<SpecialAbilityPopupDoomsayerListItem>>& rows,
                                                   int32_t value) {
    for (const auto& ref : rows)
      if (ref && ref->playerPosition == value) return ref.Get();
    return nullptr;
  }
  void PickPlayer(SpecialAbilityPopupDoomsayer& popup, int slot, int32_t seat) {
    popup.OnClickPlayerChoose(slot);
    // A fatal assertion leaves only this helper, not the test that called it; the click below is
    // then skipped and the test goes on with the slot unfilled.
    ASSERT_TRUE(popup.playerList->activeSelf());
    Row(popup.playerListPlayers, seat)->OnClickChoice();
  }
  void PickRole(SpecialAbilityPopupDoomsayer& popup, int slot, Role role) {
    popup.OnClickRoleChoose(slot);
    ASSERT_TRUE(popup.roleList->activeSelf());
    Row(popup.roleListItems, static_cast<int32_t>(role))->OnClickChoice();
  }
  static std::string Label(const platform::Ref<FWK_Button>& button) {
    return button->gameObject()->GetComponentInChildren<platform::TextLabel>(true)->text();
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return button->gameObject()->activeSelf(); }
};

TEST_F(SpecialAbilityPopupDoomsayerTest, ItOpensOnSlotOneAndOffersTheTargetsAndTheZireRolesThenTheBuckets) {
  auto& popup = MakePopup<SpecialAbilityPopupDoomsayer>(SpecialAbilityPopupKind::Doomsayer);
  EXPECT_EQ(popup.pickingForIndex, 1);
  EXPECT_TRUE(popup.choosePlayerButtons[0]->selected());
  EXPECT_TRUE(popup.playerList->activeSelf());
  std::vector<int32_t> seats;
  for (const auto& row : popup.playerListPlayers) seats.push_back(row->playerPosition);
  // The rows follow the server's targets, not the seated players: seats 0 and 6 are seated too but
  // get no row.
  EXPECT_EQ(seats, (std::vector<int32_t>{1, 3, 5}));
  std::vector<Role> roles;
  for (const auto& row : popup.roleListItems) {
    roles.push_back(static_cast<Role>(row->playerPosition));
    EXPECT_TRUE(row->IsRoleRow());
    EXPECT_FALSE(row->playerNumber->gameObject()->activeSelf());
  }
  EXPECT_EQ(roles, SpecialAbilityRoleOrder::DoomsayerRoles());
  EXPECT_FALSE(popup.playerListPlayers[0]->IsRoleRow());
  // The shown number is the seat plus one, so seat 1 reads "2.".
  EXPECT_EQ(popup.playerListPlayers[0]->playerNumber->text(), "2.");

  // A seat the server lists later gets no row.
  SetTargets({0, 1, 3, 5});
  // Opening the list for another slot reuses the rows already built, so the count stays at 3
  // although seat 0 is now a target as well.
  popup.OnClickPlayerChoose(2);
  EXPECT_EQ(popup.playerListPlayers.size(), 3u);
}

TEST_F(SpecialAbilityPopupDoomsayerTest, ThreeFullSlotsAreSentAtTheSecondNightAndCancelWithdrawsThem) {
  auto& popup = MakePopup<SpecialAbilityPopupDoomsayer>(SpecialAbilityPopupKind::Doomsayer);
  const std::string choose = popup.l10n("GUI_CHOOSE_PLAYER");
  PickPlayer(popup, 1, 1);
  EXPECT_EQ(Label(popup.choosePlayerButtons[0]), sim()->GetDisplayName(1));
  EXPECT_FALSE(popup.playerList->activeSelf());
  // Picking seat 1 again for slot 2 empties slot 1, as one seat may stand in one slot only; slot
  // 1's button must then fall back to the choose text.
  PickPlayer(popup, 2, 1);
  EXPECT_EQ(popup.slots.seat, (std::array<int32_t, 3>{-1, 1, -1})) << "the seat moved to slot 2";
  EXPECT_EQ(Label(popup.choosePlayerButtons[0]), choose);
  // After the next two picks the seats are {3, 1, 5}, the order the sent pairs are compared with
  // below.
  PickPlayer(popup, 1, 3);
  PickPlayer(popup, 3, 5);
  PickRole(popup, 1, Role::MAYOR);
  PickRole(popup, 2, Role::ADMIRER);
  EXPECT_FALSE(popup.roleList->activeSelf());
  EXPECT_FALSE(Shown(popup.confirmButton)) << "slot 3 has no role";
  PickRole(popup, 3, Role::RANDOM_COVEN);
  EXPECT_TRUE(Shown(popup.confirmButton));
  EXPECT_FALSE(Shown(popup.cancelButton));
  // Filling the slots sends nothing; the guesses leave together when confirm is clicked.
  EXPECT_TRUE(gameMessages.sent.empty());

  popup.OnConfirmClicked();
  auto sent = Sent<MenuChoiceMessage>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].choiceMode, MenuChoiceMode::TargetPosition);
  // The message has a single target field, which carries slot 1's seat; the full set of seat and
  // role pairs travels in extraData.
  EXPECT_EQ(sent[0].targetIndex, 3) << "slot 1's seat";
  auto* guesses = dynamic_cast<MenuChoiceThreePlayersRoleGuessData*>(sent[0].extraData.get());
  ASSERT_NE(guesses, nullptr);
  using Pair = std::pair<int32_t, Role>;
  EXPECT_EQ(guesses->choices,
            (std::array<Pair, 3>{Pair{3, Role::MAYOR}, Pair{1, Role::ADMIRER}, Pair{5, Role::RANDOM_COVEN}}));
  EXPECT_FALSE(Shown(popup.confirmButton));
  EXPECT_TRUE(Shown(popup.cancelButton));
  popup.OnCloseClick();
  EXPECT_TRUE(sim()->forceSelectSpecialAbility.Data());
  // Resets the signal by hand before the cancel, so the raised select from this close does not
  // linger into the second half.
  GameModelWrites::Of(sim()->forceSelectSpecialAbility).SetQuietly(false);

  popup.OnCancelClicked();
  EXPECT_TRUE(WithdrawnAsChoice(2));
  // Withdrawing keeps the slots filled, so the same guesses can be confirmed again without picking
  // anew.
  EXPECT_TRUE(Shown(popup.confirmButton));
  popup.OnCloseClick();
  // The same close now raises the deselect signal, because the guesses were withdrawn and no
  // longer stand.
  EXPECT_TRUE(sim()->deselectSpecialAbility.Data());

  // A slot whose player stops being a target is cleared at the next phase change.
  SetTargets({1, 3});
  // Changing the targets alone is not what clears the slot; the phase change makes the popup
  // compare its slots with the list. Seats 3 and 1 are still targets and stay, while seat 5 is
  // gone and slot 3 becomes -1.
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT_WRAP_UP);
  EXPECT_EQ(popup.slots.seat, (std::array<int32_t, 3>{3, 1, -1}));
  EXPECT_EQ(Label(popup.choosePlayerButtons[2]), choose);
  EXPECT_FALSE(Shown(popup.confirmButton));
}

TEST_F(SpecialAbilityPopupDoomsayerTest, TheFirstNightHoldsTheGuessesBack) {
  SetNight(1);
  auto& popup = MakePopup<SpecialAbilityPopupDoomsayer>(SpecialAbilityPopupKind::Doomsayer);
  PickPlayer(popup, 1, 1);
  PickPlayer(popup, 2, 3);
  PickPlayer(popup, 3, 5);
  // With every seat and role picked, neither button shows on night 1: confirm is held back by the
  // night number, and cancel has nothing sent to withdraw.
  for (int slot = 1; slot <= 3; ++slot) PickRole(popup, slot, Role::JAILOR);
  EXPECT_FALSE(Shown(popup.confirmButton));
  EXPECT_FALSE(Shown(popup.cancelButton));
  EXPECT_TRUE(gameMessages.sent.empty());
}

}  // namespace
