// The Ritualist's popup made from the HUD's template: the player rows follow the server's
// targets, the role picker offers its roles and searches them, and confirm, cancel and close
// send and signal what the player chose.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/roles/SpecialAbilityPopupRitualist.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

// The constructor sets role, seats and targets before a test makes its popup, because MakePopup
// starts the popup and its rows are read straight after. SetTargets writes without a broadcast, so
// a change made later would not be announced to a popup that already exists.
struct SpecialAbilityPopupRitualistTest : roletest::SpecialAbilityFixture {
  SpecialAbilityPopupRitualistTest() {
    SetRole(Role::RITUALIST);
    SeatPlayers({0, 2, 4, 7});
    // Seat 0 is dead yet stays among the targets, and seat 2, the local player, is seated but not
    // listed. The expected rows 0, 4, 7 thus follow the target list alone, not who is alive or
    // seated.
    store().discussionPlayers[0].Data->alive = false;
    SetTargets({0, 4, 7});
  }
  // Gives null when the picker has no button for the role, so a caller asserts on the result
  // before using it.
  SpecialAbilityPopupRadialIcon* Button(SpecialAbilityPopupRitualist& popup, Role role) {
    for (const auto& ref : popup.roleGuessButtons())
      if (ref && ref->role == role) return ref.Get();
    return nullptr;
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return SpecialAbilityButtons::Shown(button); }
  static std::string Label(const platform::Ref<platform::Button>& button) {
    return button->gameObject()->GetComponentInChildren<platform::TextLabel>(true)->text();
  }
};

TEST_F(SpecialAbilityPopupRitualistTest, APlayerAndARoleMakeAGuessThatConfirmSendsAndCancelWithdraws) {
  auto& popup = MakePopup<SpecialAbilityPopupRitualist>(SpecialAbilityPopupKind::Ritualist);
  std::vector<int32_t> rows;
  for (const auto& row : popup.playerListPlayers) rows.push_back(row->characterPosition);
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 4, 7})) << "the listed seats, dead ones too";
  EXPECT_EQ(popup.roleGuessButtons().size(), 30u);
  EXPECT_FALSE(popup.playerList->activeSelf());
  EXPECT_FALSE(Shown(popup.confirmButton));
  EXPECT_FALSE(Shown(popup.cancelButton));

  popup.OnClickPlayerChoose();
  EXPECT_TRUE(popup.playerList->activeSelf());
  // Row index 2 holds seat 7 in the list 0, 4, 7. Index and seat differ on purpose here: the
  // selection must be the seat, which later becomes the target sent.
  popup.playerListPlayers[2]->OnClickChoice();
  EXPECT_EQ(popup.selectedPlayer, 7);
  EXPECT_EQ(Label(popup.choosePlayerButton), sim()->GetDisplayName(7));
  EXPECT_FALSE(popup.playerList->activeSelf());
  EXPECT_FALSE(Shown(popup.confirmButton)) << "no role yet";

  SpecialAbilityPopupRadialIcon* mayor = Button(popup, Role::MAYOR);
  ASSERT_NE(mayor, nullptr);
  mayor->roleButton->ForceButtonClick();
  EXPECT_EQ(popup.roleGuess, Role::MAYOR);
  EXPECT_EQ(Label(popup.roleGuessButton), mayor->gameObject()->name());
  EXPECT_TRUE(Shown(popup.confirmButton));
  EXPECT_FALSE(Shown(popup.cancelButton));
  // Choosing a player and a role stays local; the first message goes out with the confirm below.
  EXPECT_TRUE(gameMessages.sent.empty());

  popup.OnConfirmClicked();
  auto sent = Sent<MenuChoiceMessage>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].choiceMode, MenuChoiceMode::TargetPosition);
  EXPECT_EQ(sent[0].targetIndex, 7);
  // The extra data is held by its base type, and the cast gives null if the decoder built another
  // kind. The assertion therefore comes before the fields are read.
  auto* guess = dynamic_cast<MenuChoicePlayerRoleGuessData*>(sent[0].extraData.get());
  ASSERT_NE(guess, nullptr);
  EXPECT_EQ(guess->targetId, 7);
  EXPECT_EQ(guess->role, Role::MAYOR);
  EXPECT_FALSE(Shown(popup.confirmButton));
  EXPECT_TRUE(Shown(popup.cancelButton));

  popup.OnCloseClick();
  EXPECT_FALSE(popup.IsShown());
  EXPECT_TRUE(sim()->forceSelectSpecialAbility.Data()) << "a guess stands";
  EXPECT_FALSE(sim()->deselectSpecialAbility.Data());
  // Lowered by hand, so that the check after the second close tells what that close did and not
  // what this one left behind.
  GameModelWrites::Of(sim()->forceSelectSpecialAbility).SetQuietly(false);

  // A phase change rebuilds the rows and forgets that a guess was sent, but keeps the choices.
  popup.SetShown(true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  // No target counts as sent any more, although seat 7 and the mayor are still chosen, as the next
  // checks show.
  EXPECT_FALSE(popup.SelectedTarget());
  EXPECT_EQ(popup.selectedPlayer, 7);
  EXPECT_EQ(popup.roleGuess, Role::MAYOR);
  EXPECT_EQ(popup.playerListPlayers.size(), 3u);

  popup.OnCancelClicked();
  // Two choices in all: the confirmed guess and this withdrawal. The phase change between them
  // sent nothing, and the cancel goes out even though the popup had forgotten the guess.
  EXPECT_TRUE(WithdrawnAsChoice(2));
  EXPECT_TRUE(Shown(popup.confirmButton));
  EXPECT_FALSE(Shown(popup.cancelButton));
  popup.OnCloseClick();
  EXPECT_TRUE(sim()->deselectSpecialAbility.Data()) << "nothing stands after a cancel";
  EXPECT_FALSE(sim()->forceSelectSpecialAbility.Data());
}

TEST_F(SpecialAbilityPopupRitualistTest, TheSearchEnablesTheRolesWhoseNamesStartWithIt) {
  auto& popup = MakePopup<SpecialAbilityPopupRitualist>(SpecialAbilityPopupKind::Ritualist);
  // Reads the buttons anew on every call and keeps their order, so the comparisons below check the
  // picker's order as well as its filter.
  const auto enabled = [&] {
    std::vector<Role> roles;
    for (const auto& ref : popup.roleGuessButtons())
      if (ref->roleButton->interactable()) roles.push_back(ref->role);
    return roles;
  };
  popup.searchInput->SetText("s");
  EXPECT_EQ(enabled(), (std::vector<Role>{Role::SOCIALITE, Role::SERIALKILLER, Role::SHROUD, Role::SOULCOLLECTOR}));
  popup.searchInput->SetText("");
  EXPECT_EQ(enabled().size(), 30u);

  // Closing empties the search, so the picker opens whole again.
  popup.searchInput->SetText("tav");
  EXPECT_EQ(enabled(), std::vector<Role>{Role::TAVERNKEEPER});
  popup.OnCloseClick();
  EXPECT_EQ(popup.searchInput->text(), "");
  EXPECT_EQ(enabled().size(), 30u);
}

}  // namespace
