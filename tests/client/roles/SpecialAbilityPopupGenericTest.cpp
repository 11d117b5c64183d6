// The target-list popup: a row per seated player with its use button shown for the server's
// targets, the sends of a row's clicks, one mark at a time, the signal on closing, and the
// rebuild at a phase change.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/roles/SpecialAbilityPopupGeneric.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

using Choice = std::pair<MenuChoiceMode, int32_t>;

// Covers the popup that lists every seated player and sends a choice as soon as a row is clicked.
// The fixture seats four players and names two of them as the server's targets; seating decides
// which rows exist, and the target list decides which of them show a use button. Seat and
// SetTargets change only the stored data, so a test must follow them with ValidateList or a phase
// change before an open popup reflects them. Clicks are judged by the choices sent, and closing by
// the select and deselect signals.
struct SpecialAbilityPopupGenericTest : roletest::SpecialAbilityFixture {
  SpecialAbilityPopupGenericTest() {
    SetRole(Role::JAILOR);
    for (int32_t seat : {0, 1, 2, 4}) Seat(seat);
    SetTargets({1, 4});
  }
  void Seat(int32_t seat) {
    DiscussionPlayerState& p = *store().discussionPlayers[static_cast<size_t>(seat)].Data;
    p.position = seat;
    p.valid = p.connected = p.alive = true;
    p.gameName = "P" + std::to_string(seat);
  }
  // Replaces the whole target list. The reference matters, as the observation may not exist yet
  // and has to be created inside the map.
  void SetTargets(std::vector<int32_t> seats) {
    auto& observation = store().menuChoiceObservations[MenuChoiceType::SpecialAbility];
    if (!observation) observation = std::make_unique<MenuChoiceObservation>();
    observation->Data->choiceType = MenuChoiceType::SpecialAbility;
    observation->Data->choices = std::move(seats);
  }
  SpecialAbilityPopupGeneric& MakePopup() {
    platform::GameObject& object = platform::GameObject::Create("Popup");
    object.AddComponent<platform::RectTransform>();
    auto* popup = object.AddComponent<SpecialAbilityPopupGeneric>();
    // The button group is what keeps a single button looking selected; it is set before the first
    // frame, when the rows are made.
    popup->buttongroup = object.AddComponent<FWK_ButtonGroup>();
    popup->playerListItemTemplate = platform::Templates::Instantiate<SpecialAbilityPopupGenericListItem>(
        "SpecialAbilityTest/Row", object.transform());
    Frame();
    return *popup;
  }
  // Looks a row up by seat, since seats have gaps and so differ from row indexes: seat 4 is the
  // fourth row, at index 3. A seat without a row gives nullptr, which the callers do not check.
  static SpecialAbilityPopupGenericListItem* Row(SpecialAbilityPopupGeneric& popup, int32_t seat) {
    for (auto& row : popup.playerListPlayers)
      if (row.Get() && row->characterPosition == seat) return row.Get();
    return nullptr;
  }
  void ClickRow(SpecialAbilityPopupGeneric& popup, int32_t seat) {
    Row(popup, seat)->choiceButton->ForceButtonClick();
    // Lets half a second of game time pass, so that two clicks in a row, even on the same button,
    // never fall in the same moment.
    RunFor(0.5);
  }
  // Seat -> whether its use button shows, for every row.
  static std::vector<std::pair<int32_t, bool>> Rows(SpecialAbilityPopupGeneric& popup) {
    std::vector<std::pair<int32_t, bool>> out;
    for (auto& row : popup.playerListPlayers)
      out.emplace_back(row->characterPosition, row->choiceButton->gameObject()->activeSelf());
    return out;
  }
};

TEST_F(SpecialAbilityPopupGenericTest, ARowPerSeatedPlayerWithTheUseButtonForTheServersTargets) {
  SpecialAbilityPopupGeneric& popup = MakePopup();
  // The template is the pattern the rows are copied from, so it must stay hidden or it would show
  // as an extra row.
  EXPECT_FALSE(popup.playerListItemTemplate->gameObject()->activeSelf());
  // Seat 3 is empty and has no row; seats 0 and 2 are seated but are not targets, so their rows
  // appear without a button.
  EXPECT_EQ(Rows(popup), (std::vector<std::pair<int32_t, bool>>{{0, false}, {1, true}, {2, false}, {4, true}}));
  EXPECT_EQ(Row(popup, 4)->playerName->text(), sim()->GetDisplayName(4));

  // Without the server's list every button is hidden.
  store().menuChoiceObservations.erase(MenuChoiceType::SpecialAbility);
  // Checks the existing rows again against the store. A missing list counts as no targets: the
  // rows stay and every button goes.
  popup.ValidateList();
  EXPECT_EQ(Rows(popup), (std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}, {2, false}, {4, false}}));
}

TEST_F(SpecialAbilityPopupGenericTest, ClicksSendAndMarkOneRowAtATime) {
  SpecialAbilityPopupGeneric& popup = MakePopup();
  ClickRow(popup, 1);
  EXPECT_TRUE(Row(popup, 1)->selected);
  ClickRow(popup, 4);
  EXPECT_FALSE(Row(popup, 1)->selected) << "the second pick unmarks the first without a cancel";
  EXPECT_TRUE(Row(popup, 4)->selected);
  EXPECT_FALSE(Row(popup, 1)->choiceButton->selected()) << "the group shows one button selected";
  // A click on the marked row takes the mark back. The three clicks on 1, 4 and 4 therefore send
  // target 1, target 4 and cancel 4; moving from 1 to 4 sends no cancel, as the new target stands
  // in for the old one.
  ClickRow(popup, 4);
  EXPECT_FALSE(popup.SelectedTarget());
  EXPECT_EQ(SpecialChoices(), (std::vector<Choice>{{MenuChoiceMode::TargetPosition, 1},
                                                   {MenuChoiceMode::TargetPosition, 4},
                                                   {MenuChoiceMode::Cancel, 4}}));
}

TEST_F(SpecialAbilityPopupGenericTest, ClosingTellsTheButtonWhetherAChoiceStands) {
  SpecialAbilityPopupGeneric& popup = MakePopup();
  popup.OnCloseClick();
  EXPECT_FALSE(popup.IsShown());
  // Exactly one of the two signals is raised by a close: deselect here, as no row is marked, and
  // select further down, once row 1 is.
  EXPECT_TRUE(sim()->deselectSpecialAbility.Data());
  EXPECT_FALSE(sim()->forceSelectSpecialAbility.Data());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});

  // Cleared by hand, as the last check needs the signal to be down unless the second close raises
  // it.
  GameModelWrites::Of(sim()->deselectSpecialAbility).SetQuietly(false);
  popup.SetShown(true);
  ClickRow(popup, 1);
  popup.OnCloseClick();
  EXPECT_TRUE(sim()->forceSelectSpecialAbility.Data());
  EXPECT_FALSE(sim()->deselectSpecialAbility.Data());
}

TEST_F(SpecialAbilityPopupGenericTest, APhaseChangeRebuildsTheRowsFromTheCurrentTargets) {
  SpecialAbilityPopupGeneric& popup = MakePopup();
  ClickRow(popup, 1);
  // Seat 1 was marked but is no longer a target, and seat 5 joins without being one, so the phase
  // change has to drop the mark, add a row and move the only use button to seat 0.
  SetTargets({0});
  Seat(5);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_FALSE(popup.SelectedTarget());
  EXPECT_EQ(Rows(popup),
            (std::vector<std::pair<int32_t, bool>>{{0, true}, {1, false}, {2, false}, {4, false}, {5, false}}));
}

TEST_F(SpecialAbilityPopupGenericTest, TheSampleFillSendsNothing) {
  SpecialAbilityPopupGeneric& popup = MakePopup();
  popup.testMe = true;
  // The flag works as a one-time request: the next frame fills in the sample rows and sets it back
  // to false.
  Frame();
  EXPECT_FALSE(popup.testMe);
  ASSERT_EQ(popup.playerListPlayers.size(), 15u);
  EXPECT_EQ(Row(popup, 7)->playerName->text(), "player 7");
  // The sample hides the button on seats 0, 5 and 10 and shows it on seat 6, so both looks of a
  // row can be seen without any server data.
  for (int32_t seat : {0, 5, 10}) EXPECT_FALSE(Row(popup, seat)->choiceButton->gameObject()->activeSelf());
  EXPECT_TRUE(Row(popup, 6)->choiceButton->gameObject()->activeSelf());
  EXPECT_TRUE(SpecialChoices().empty());
}

}  // namespace
