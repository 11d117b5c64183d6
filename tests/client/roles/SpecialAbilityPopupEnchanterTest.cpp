// The Enchanter's forgery popup made from the HUD's template: the target from the player list
// names the header, the picked role and the checked will are sent together, and a will the
// filter or the mark-up check refuses is not sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/ProfanityFilterService.h"
#include "client/roles/SpecialAbilityPopupEnchanter.h"
#include "client/roles/SpecialAbilityPopupRitualist.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

// Drives the forgery popup from picking a role to sending and withdrawing it. Two inputs come from
// different places: the role from the popup's own picker, and the target from the
// playerSelectedForAltering value that the simulation holds. Confirm needs both, then checks the
// will, and only a will that passes is sent and closes the popup. The fixture fills the shared
// profanity filter with one word for the blocked-will case, and reads refusals from the feedback
// message.
struct SpecialAbilityPopupEnchanterTest : roletest::SpecialAbilityFixture {
  SpecialAbilityPopupEnchanterTest() {
    SetRole(Role::ENCHANTER);
    SeatPlayers({0, 2, 4});
    GameServices::Instance().ProfanityFilter().filteredWords = {{"darn", "", true, false}};
    localization->Set("GUI_ROLE_SPECIAL_ABILITY_ENCHANTER_HEADER", "Forging %name%");
  }
  // The filter belongs to the GameServices singleton and outlives the fixture, so the word must be
  // removed here or it would stay in force for later tests in the same process.
  ~SpecialAbilityPopupEnchanterTest() override { GameServices::Instance().ProfanityFilter().filteredWords.clear(); }

  static void PickRole(SpecialAbilityPopupEnchanter& popup, Role role) {
    popup.OnClickRoleButton();
    ASSERT_TRUE(popup.roleButtonRadialContainer->activeSelf());
    // The picker's buttons exist only after the role button has been clicked, so the search for
    // the role has to come after that click. A role without a button fails the test by name.
    for (const auto& ref : popup.roleAlterButtons())
      if (ref->role == role) return ref->roleButton->ForceButtonClick();
    FAIL() << RoleName(role);
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return SpecialAbilityButtons::Shown(button); }
  // Gives an empty string when the latest entry is of another type, so a comparison with a warning
  // text fails instead of reading through a null pointer.
  std::string LastFeedback() {
    const auto* entry = dynamic_cast<const ChatLogClientFeedbackEntry*>(sim()->feedbackMessage.Data()->entry.get());
    return entry ? entry->feedbackMessage : std::string();
  }
  bool WillOpen() const { return GameServices::Instance().Interface().IsEnchanterLastWillOpen.Data(); }
};

TEST_F(SpecialAbilityPopupEnchanterTest, TheForgedRoleAndTheTrimmedWillGoToThePlayerListsTarget) {
  auto& popup = MakePopup<SpecialAbilityPopupEnchanter>(SpecialAbilityPopupKind::Enchanter);
  EXPECT_TRUE(WillOpen());
  EXPECT_FALSE(popup.roleButtonRadialContainer->activeSelf());
  EXPECT_TRUE(popup.roleAlterButtons().empty()) << "the picker is built on first use";

  // A role picked before the target: confirm waits for the target.
  PickRole(popup, Role::MAYOR);
  EXPECT_EQ(popup.roleAlter, Role::MAYOR);
  EXPECT_EQ(popup.roleAlterButtons().size(), 53u);
  EXPECT_FALSE(popup.roleButtonRadialContainer->activeSelf());
  EXPECT_FALSE(popup.searchGO->activeSelf());
  EXPECT_FALSE(Shown(popup.confirmButton));
  // Choosing the target while the popup is open must refresh both the header and the confirm
  // button, with no further click in the popup.
  GameModelWrites::Of(sim()->playerSelectedForAltering).Set(4);
  EXPECT_EQ(popup.headerText->text(), "Forging " + sim()->GetDisplayName(4));
  EXPECT_TRUE(Shown(popup.confirmButton));

  // The spaces are trimmed only in the message, which carries "hello"; the field itself keeps the
  // text as typed, as the reopening below shows.
  popup.inputField->SetText("  hello  ");
  popup.OnConfirmClicked();
  auto sent = Sent<MenuChoiceMessage>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].choiceMode, MenuChoiceMode::TargetPosition);
  EXPECT_EQ(sent[0].targetIndex, 4);
  auto* forged = dynamic_cast<MenuChoiceForgedRoleAndWillData*>(sent[0].extraData.get());
  ASSERT_NE(forged, nullptr);
  EXPECT_EQ(forged->role, Role::MAYOR);
  EXPECT_EQ(forged->forgedLastWill, "hello");
  EXPECT_FALSE(popup.IsShown());
  EXPECT_FALSE(WillOpen());
  // Unlike the list popups, this one raises neither signal when it closes after a confirm.
  EXPECT_FALSE(sim()->forceSelectSpecialAbility.Data()) << "the forgery sends no signal to the button";
  EXPECT_FALSE(sim()->deselectSpecialAbility.Data());

  // Opened again: the will and the role are still there, and cancel withdraws the forgery.
  popup.SetShown(true);
  Frame();
  EXPECT_TRUE(WillOpen());
  EXPECT_EQ(popup.inputField->text(), "  hello  ");
  // The sent state survives closing and reopening, so the popup comes back offering cancel rather
  // than confirm.
  EXPECT_TRUE(Shown(popup.cancelButton));
  EXPECT_FALSE(Shown(popup.confirmButton));
  popup.OnCancelClicked();
  EXPECT_TRUE(WithdrawnAsChoice(2));
  EXPECT_TRUE(Shown(popup.confirmButton));
  EXPECT_FALSE(Shown(popup.cancelButton));
}

TEST_F(SpecialAbilityPopupEnchanterTest, ABlockedWordOrMarkUpKeepsTheWillBackWithAWarning) {
  // The target is set before the popup exists, so the popup must read the current value when it
  // starts and not just wait for a change.
  GameModelWrites::Of(sim()->playerSelectedForAltering).Set(2);
  auto& popup = MakePopup<SpecialAbilityPopupEnchanter>(SpecialAbilityPopupKind::Enchanter);
  popup.inputField->SetText("my will");
  popup.OnConfirmClicked();
  EXPECT_TRUE(gameMessages.sent.empty()) << "no role yet";

  // With target and role both in place, the will is the only thing left that can hold the forgery
  // back in the cases below.
  PickRole(popup, Role::JAILOR);
  struct Case {
    const char* will;
    const char* warning;
  };
  // The first will contains the fixture's filtered word, the second holds tags written as escaped
  // entities. Each has its own warning, so the test also tells which check refused the text.
  for (const Case& c : std::vector<Case>{{"well darn it", "GUI_MESSAGE_REJECTED_FOR_VULGARITY"},
                                         // Mark-up the mention engine does not strip.
                                         {"&lt;b&gt;bold&lt;/b&gt;", "GUI_CHAT_LINK_BLOCKED"}}) {
    popup.inputField->SetText(c.will);
    popup.OnConfirmClicked();
    EXPECT_TRUE(gameMessages.sent.empty()) << c.will;
    EXPECT_EQ(LastFeedback(), popup.l10n(c.warning)) << c.will;
    EXPECT_EQ(sim()->clientFeedbackMessage.Data()->feedbackType, ClientFeedbackType::Warning);
    EXPECT_TRUE(popup.IsShown()) << "the popup stays open with its text";
    EXPECT_EQ(popup.inputField->text(), c.will);
  }
}

TEST_F(SpecialAbilityPopupEnchanterTest, TheSearchNarrowsThePickerToTheRolesStartingWithIt) {
  auto& popup = MakePopup<SpecialAbilityPopupEnchanter>(SpecialAbilityPopupKind::Enchanter);
  popup.OnClickRoleButton();
  popup.searchInput->SetText("co");
  std::vector<Role> enabled;
  for (const auto& ref : popup.roleAlterButtons())
    if (ref->roleButton->interactable()) enabled.push_back(ref->role);
  // Roles that do not match keep their buttons but cannot be clicked, so the test filters by
  // interactable instead of counting buttons.
  EXPECT_EQ(enabled, (std::vector<Role>{Role::CORONER, Role::CONJURER, Role::COVENLEADER}));
}

}  // namespace
