// The confirming popups: a day-confirm row only marks a player and opens the role's question;
// confirm sends and closes, cancel keeps the mark; the popup closes itself outside the night.
// The mayor's box sends seat 0 and leaves the button unselected.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/roles/SpecialAbilityPopupDayConfirm.h"
#include "platform/ui/Button.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

using Choice = std::pair<MenuChoiceMode, int32_t>;

// Runs two confirming popups against a simulated game: one that lists players to mark, and the
// mayor's, which has no list. The constructor prepares what the popup reads: a row template, the
// JAILOR role, two living players at seats 1 and 3, those seats as choices, and the question text.
// MakePopup then builds the popup by hand and runs a frame, so a test can use its rows at once.
// Tests call the handlers directly and read the outcome from the sent choices, the select and
// deselect signals, and whether the popup is shown.
struct SpecialAbilityPopupDayConfirmTest : roletest::SpecialAbilityFixture {
  SpecialAbilityPopupDayConfirmTest() {
    platform::Templates::Register("SpecialAbilityTest/ConfirmRow", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      auto* row = root.AddComponent<SpecialAbilityPopupDayConfirmListItem>();
      platform::GameObject& button = platform::GameObject::Create("Use");
      button.AddComponent<platform::RectTransform>();
      button.transform()->SetParent(root.transform());
      row->choiceButton = button.AddComponent<platform::Button>();
      platform::GameObject& name = platform::GameObject::Create("Name");
      name.AddComponent<platform::RectTransform>();
      name.transform()->SetParent(root.transform());
      row->playerName = name.AddComponent<platform::TextLabel>();
    });
    SetRole(Role::JAILOR);
    for (int32_t seat : {1, 3}) {
      DiscussionPlayerState& p = *store().discussionPlayers[static_cast<size_t>(seat)].Data;
      p.position = seat;
      p.valid = p.alive = true;
      p.gameName = seat == 1 ? "Ann" : "Bob";
    }
    // Bound by reference because operator[] leaves a null unique_ptr in the map on first use; the
    // new observation must be stored in the map itself, not in a local copy.
    auto& choices = store().menuChoiceObservations[MenuChoiceType::SpecialAbility];
    if (!choices) choices = std::make_unique<MenuChoiceObservation>();
    choices->Data->choices = {1, 3};
    // The placeholder appears twice so that the test can tell a full replacement from one that
    // stops at the first match.
    localization->Set("GUI_ROLE_CONFIRM_CHOICE_JAILOR", "Jail %name%? Really, %name%?");
  }
  SpecialAbilityPopupDayConfirm& MakePopup() {
    platform::GameObject& object = platform::GameObject::Create("Popup");
    object.AddComponent<platform::RectTransform>();
    auto* popup = object.AddComponent<SpecialAbilityPopupDayConfirm>();
    popup->playerListItemTemplate = platform::Templates::Instantiate<SpecialAbilityPopupDayConfirmListItem>(
        "SpecialAbilityTest/ConfirmRow", object.transform());
    platform::GameObject& box = platform::GameObject::Create("Confirm");
    box.AddComponent<platform::RectTransform>();
    box.transform()->SetParent(object.transform());
    popup->confirmPopup = &box;
    popup->confirmPopupText = box.AddComponent<platform::TextLabel>();
    // The template, the box and its text are all assigned before this frame runs, because the
    // tests read the rows and the box's hidden state straight after it.
    Frame();
    return *popup;
  }
  // The index follows the order of the rows, not the seat: row 0 is seat 1 and row 1 is seat 3.
  static SpecialAbilityPopupDayConfirmListItem& Row(SpecialAbilityPopupDayConfirm& popup, size_t i) {
    return *popup.playerListPlayers[i].Get();
  }
};

TEST_F(SpecialAbilityPopupDayConfirmTest, MarkingAsksTheRolesQuestionAndConfirmSendsAndCloses) {
  SpecialAbilityPopupDayConfirm& popup = MakePopup();
  ASSERT_EQ(popup.playerListPlayers.size(), 2u);
  EXPECT_FALSE(popup.confirmPopup->activeSelf());
  // Goes through the button's own event, so this also checks that the row has hooked its handler
  // to choiceButton; the later marks call OnClickChoice1 directly.
  Row(popup, 1).choiceButton->onClick.Invoke();
  EXPECT_TRUE(SpecialChoices().empty()) << "a mark sends nothing";
  EXPECT_TRUE(popup.confirmPopup->activeSelf());
  const std::string bob = Row(popup, 1).playerName->text();
  EXPECT_EQ(popup.confirmPopupText->text(), "Jail " + bob + "? Really, " + bob + "?");
  Row(popup, 0).OnClickChoice1();
  EXPECT_FALSE(Row(popup, 1).selected) << "one mark at a time";

  popup.OnConfirmClick();
  // Bob's row was marked first and then Ann's, so exactly one choice goes out, with seat 1. The
  // replaced mark on seat 3 leaves neither a send nor a cancel behind.
  EXPECT_EQ(SpecialChoices(), (std::vector<Choice>{{MenuChoiceMode::TargetPosition, 1}}));
  EXPECT_FALSE(popup.confirmPopup->activeSelf());
  EXPECT_FALSE(popup.IsShown());
  EXPECT_TRUE(sim()->forceSelectSpecialAbility.Data()) << "the marked row stands";
}

TEST_F(SpecialAbilityPopupDayConfirmTest, CancelKeepsTheMarkSoClosingStillSelects) {
  SpecialAbilityPopupDayConfirm& popup = MakePopup();
  Row(popup, 0).OnClickChoice1();
  popup.OnCancelClick();
  EXPECT_FALSE(popup.confirmPopup->activeSelf());
  EXPECT_TRUE(Row(popup, 0).selected);
  // Closing looks at the mark, not at what was sent: no choice has gone out, yet the select signal
  // is raised because row 0 is still marked.
  popup.OnCloseClick();
  EXPECT_TRUE(SpecialChoices().empty());
  EXPECT_TRUE(sim()->forceSelectSpecialAbility.Data());
  // The list is exact: marking, cancelling and closing are three handler calls, but they produce
  // two click sounds.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/ClickSound.wav"}));
}

TEST_F(SpecialAbilityPopupDayConfirmTest, ItClosesItselfWhenTheGameLeavesTheNight) {
  SpecialAbilityPopupDayConfirm& popup = MakePopup();
  // Entering the night first shows that a phase change alone does not close the popup; the move to
  // DAY does.
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_TRUE(popup.IsShown());
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  EXPECT_FALSE(popup.IsShown());
}

TEST_F(SpecialAbilityPopupDayConfirmTest, TheMayorsConfirmSendsSeatZeroAndDeselects) {
  platform::GameObject& object = platform::GameObject::Create("Mayor");
  object.AddComponent<platform::RectTransform>();
  auto* mayor = object.AddComponent<SpecialAbilityPopupMayor>();
  mayor->OnConfirmClick();
  EXPECT_EQ(SpecialChoices(), (std::vector<Choice>{{MenuChoiceMode::TargetPosition, 0}}));
  EXPECT_TRUE(sim()->deselectSpecialAbility.Data());
  EXPECT_FALSE(mayor->IsShown());

  // Clears the signal left by the confirm, so that the check after the cancel can only pass if
  // OnCancelClick raises it again.
  GameModelWrites::Of(sim()->deselectSpecialAbility).SetQuietly(false);
  mayor->SetShown(true);
  mayor->OnCancelClick();
  // The one entry is still the confirm's seat 0, since the list of sent choices runs on through
  // the whole test.
  EXPECT_EQ(SpecialChoices().size(), 1u) << "cancel sends nothing";
  EXPECT_TRUE(sim()->deselectSpecialAbility.Data());
}

}  // namespace
