// The role menu: which entries show for a role by the deck, the click's place, the phase and
// the host's part; which clicks open, replace and close it; and its actions on the canvas:
// the deck edits that pass the gate are sent, the refused ones are not, the card and mention
// clicks are broadcast, a role list row is crossed out.

#include "client/game/GameModelWrites.h"
#include "client/roles/RoleMenuPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RoleList.h"
#include "client/shell/ClientRoleExtensions.h"
#include "tests/client/roles/RoleGridTestSupport.h"

namespace {

using RoleMenuRules::DeckState;
using RoleMenuRules::Entries;
using RoleMenuRules::Situation;
using rolestest::ClickOn;

// The rule tests hand RoleMenuRules plain values and compare whole results, with no canvas
// involved. The RoleMenuTest cases go the long way round: a role click is broadcast through the
// interface service, the container opens or closes a menu, and the test calls that menu's
// handlers. Results are then read from the menu's panels and labels, the recorded deck messages,
// the sounds and the heard clicks. This helper builds the expected entries of a case by naming
// just those that show, so an unexpected entry fails the comparison just as a missing one does.
Entries Only(std::initializer_list<bool Entries::*> shown) {
  Entries e;
  // Each element is a pointer to a bool member, so the flag to set is picked at run time; flags
  // not named keep their default.
  for (bool Entries::*field : shown) e.*field = true;
  return e;
}

TEST(RoleMenuRulesTest, EntriesFollowTheDeckThePlaceThePhaseAndTheHost) {
  using E = Entries;
  // The three flags are, in order: can be added, can be removed, is banned. A role in the deck
  // keeps the first flag because another copy may be added, while a modifier card in the deck
  // loses it.
  const DeckState notInDeck{true, false, false};
  const DeckState inDeck{true, true, false};
  const DeckState banned{false, true, true};
  const DeckState modifierInDeck{false, true, false};
  // The host argument defaults to true, so a case has to pass false to lose the deck entries.
  const auto lobby = [](Role role, DeckState deck, bool host = true) {
    Situation s;
    s.role = role;
    s.deck = deck;
    s.phase = GamePhase::LOBBY;
    s.hostEdit = host;
    return s;
  };
  // Built as a non-host so that no deck entry can show; the row flag alone brings in the cross
  // out.
  Situation fromRow = lobby(Role::SHERIFF, notInDeck, false);
  fromRow.phase = GamePhase::PLAY;
  fromRow.fromRoleListRow = true;
  // A copy of the row situation that differs in its phase alone, so the card and mention entries
  // disappear because of the phase.
  Situation results = fromRow;
  results.phase = GamePhase::RESULTS;
  struct Case {
    const char* name;
    Situation s;
    Entries expected;
  };
  // The second deck flag does not decide the remove entry by itself. A banned Sheriff has {false,
  // true, true}, yet the case expects unban and no removeFromDeck, whereas {true, true, false}
  // gives add, remove and ban. The Sheriff with that same deck state but no host right drops to
  // the card and mention entries.
  const std::vector<Case> cases = {
      {"a role neither in the deck nor banned: add and ban", lobby(Role::SHERIFF, notInDeck),
       Only({&E::showRoleCard, &E::addToDeck, &E::ban, &E::insertMention})},
      {"a role in the deck: another copy, remove and ban", lobby(Role::SHERIFF, inDeck),
       Only({&E::showRoleCard, &E::addToDeck, &E::removeFromDeck, &E::ban, &E::insertMention})},
      {"a banned role: unban only", lobby(Role::SHERIFF, banned),
       Only({&E::showRoleCard, &E::unban, &E::insertMention})},
      {"a bucket is never banned", lobby(Role::RANDOM_ZERA, inDeck),
       Only({&E::showRoleCard, &E::addToDeck, &E::removeFromDeck, &E::insertMention})},
      {"a horseman offers no deck edit", lobby(Role::WAR, notInDeck), Only({&E::showRoleCard, &E::insertMention})},
      {"hidden offers no deck edit", lobby(Role::HIDDEN, notInDeck), Only({&E::showRoleCard, &E::insertMention})},
      {"stoned offers no deck edit", lobby(Role::STONED, inDeck), Only({&E::showRoleCard, &E::insertMention})},
      {"a modifier card: its own entries", lobby(Role::VIP, notInDeck),
       Only({&E::showGameModifier, &E::addModifierCard, &E::insertMention})},
      {"a modifier card in the deck", lobby(Role::VIP, modifierInDeck),
       Only({&E::showGameModifier, &E::removeModifierCard, &E::insertMention})},
      {"not the host: no deck entry", lobby(Role::SHERIFF, inDeck, false), Only({&E::showRoleCard, &E::insertMention})},
      {"a role list row in play: cross out", fromRow, Only({&E::crossOut, &E::showRoleCard, &E::insertMention})},
      {"after the game only the row's cross out", results, Only({&E::crossOut})},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure, since the expectation is the same line for every case.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoleMenuRules::Visible(c.s), c.expected);
  }
}

TEST(RoleMenuRulesTest, TheDeckStateAndTheHostEditRule) {
  RoleDeckBuilder deck;
  deck.roles = {Role::SHERIFF};
  deck.bannedRoles = {Role::JAILOR};
  deck.modifierCards = {Role::VIP};
  // Being in the deck does not stop a role from being added again, so both of the first two flags
  // are set.
  EXPECT_EQ(RoleMenuRules::FromDeck(deck, Role::SHERIFF), (DeckState{true, true, false}));
  // A ban counts as something that can be taken back, so the removable flag is set together with
  // the banned one, and adding is off.
  EXPECT_EQ(RoleMenuRules::FromDeck(deck, Role::JAILOR), (DeckState{false, true, true}));
  // Unlike a role, a modifier card already in the deck cannot be added a second time.
  EXPECT_EQ(RoleMenuRules::FromDeck(deck, Role::VIP), (DeckState{false, true, false}));
  EXPECT_EQ(RoleMenuRules::FromDeck(deck, Role::SPY), (DeckState{true, false, false}));

  // This is the one accepted combination. Each line below changes a single argument of it: the
  // host flag, the game type, then the phase.
  EXPECT_TRUE(RoleMenuRules::HostEdit(GamePhase::LOBBY, GameType::Custom, true));
  EXPECT_FALSE(RoleMenuRules::HostEdit(GamePhase::LOBBY, GameType::Custom, false));
  EXPECT_FALSE(RoleMenuRules::HostEdit(GamePhase::LOBBY, GameType::Ranked, true));
  EXPECT_FALSE(RoleMenuRules::HostEdit(GamePhase::PLAY, GameType::Custom, true));
}

TEST(RoleMenuRulesTest, ClicksOpenReplaceAndClose) {
  using RoleMenuRules::Route;
  // The same right click as in the other cases, so shift is the only thing that changes its
  // result.
  RoleClickData shifted = ClickOn(Role::SHERIFF, PointerButton::Right);
  shifted.isShift = true;
  struct Case {
    const char* name;
    RoleClickData click;
    // The state before the click: whether a menu is open and for which role, with NONE when there
    // is none.
    bool open;
    Role openRole;
    // The first flag closes the open menu and the second opens a new one, so {true, true} is a
    // replacement and {} leaves things as they are.
    Route expected;
  };
  // In the shift case a Spy menu is open and Sheriff is clicked. Without shift that would be a
  // replacement, {true, true}; with it the old menu still closes but no new one opens, {true,
  // false}.
  const std::vector<Case> cases = {
      {"a right click opens", ClickOn(Role::SHERIFF, PointerButton::Right), false, Role::NONE, {false, true}},
      {"another role replaces", ClickOn(Role::SHERIFF, PointerButton::Right), true, Role::SPY, {true, true}},
      {"the same role only closes", ClickOn(Role::SHERIFF, PointerButton::Right), true, Role::SHERIFF, {true, false}},
      {"a left click closes", ClickOn(Role::SHERIFF), true, Role::SHERIFF, {true, false}},
      {"a middle click opens nothing", ClickOn(Role::SHERIFF, PointerButton::Middle), false, Role::NONE, {}},
      {"shift and right is the cross out's", shifted, true, Role::SPY, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoleMenuRules::OnRoleClick(c.click, c.open, c.openRole, true), c.expected);
  }
  // The last argument tells whether there is a template to make a menu from. This click opens a
  // menu in the first case above, so the missing template is what stops it.
  EXPECT_EQ(RoleMenuRules::OnRoleClick(ClickOn(Role::SHERIFF, PointerButton::Right), false, Role::NONE, false), Route{})
      << "no template, no menu";
}

using rolegridtest::DeckEdit;

struct RoleMenuTest : rolegridtest::LobbyFixture {
  RoleMenuTest() {
    container = OnCanvas<RoleMenuPopupElementsPanel>(HudCanvas::RoleMenuPopupElementsCanvas);
    Frame();
  }
  // Null while no menu is open, which the closing tests rely on.
  RoleMenuPopupController* Menu() const { return container->OpenPopup(); }
  // Returns the menu open after the click, not necessarily a new one: right clicking the role
  // whose menu is already open closes it and returns null. Callers that use the result at once
  // therefore need a click that opens a menu.
  RoleMenuPopupController* RightClick(Role role, platform::Component* owner = nullptr) {
    RoleClickData click = ClickOn(role, PointerButton::Right);
    // Null stands for a click from a link; a role list row passed here is what makes the cross out
    // entry available.
    click.popupOwner = owner;
    Frame();  // a menu closed by an action goes at the end of its frame
    GameServices::Instance().Interface().BroadcastRoleClicked(click);
    Frame();
    return Menu();
  }
  // An unset reference counts as not shown. The check reads the entry's own active flag and
  // ignores its parents.
  static bool Shown(const platform::Ref<platform::GameObject>& entry) { return entry && entry->activeSelf(); }

  RoleMenuPopupElementsPanel* container = nullptr;
};

TEST_F(RoleMenuTest, ASecondRightClickOnTheRoleClosesAndAnotherRoleReplaces) {
  ASSERT_NE(container, nullptr);
  ASSERT_TRUE(container->RoleMenuPopupTemplate);
  EXPECT_FALSE(container->RoleMenuPopupTemplate->gameObject()->activeSelf()) << "the template stays hidden";
  // Held as a Ref and not a raw pointer, because the test later asks whether the menu object has
  // been destroyed.
  platform::Ref<RoleMenuPopupController> menu = RightClick(Role::SHERIFF);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->m_role, Role::SHERIFF);
  EXPECT_TRUE(menu->gameObject()->activeSelf());
  EXPECT_EQ(menu->RoleLabel->text(), ClientRoleExtensions::ToColorizedDisplayString(Role::SHERIFF));

  EXPECT_EQ(RightClick(Role::SHERIFF), nullptr) << "the same role only closes";
  EXPECT_FALSE(menu) << "and destroys it";

  // Leaves a Spy menu open, so the Sheriff click that follows is a replacement and not a first
  // opening.
  RightClick(Role::SPY);
  menu = RightClick(Role::SHERIFF);
  ASSERT_TRUE(menu) << "another role replaces the menu";
  EXPECT_EQ(menu->m_role, Role::SHERIFF);

  // The click data stays at its defaults: any keyword click closes the menu, whatever it names.
  GameServices::Instance().Interface().BroadcastKeywordClicked(KeywordClickData{});
  Frame();
  EXPECT_EQ(Menu(), nullptr) << "a keyword click closes it";
  RightClick(Role::SHERIFF);
  GameServices::Instance().Interface().BroadcastPlayerClicked(PlayerClickData{});
  Frame();
  EXPECT_EQ(Menu(), nullptr) << "a player click closes it";
  // Asserted because the null check below would also pass if no menu had opened in the first
  // place.
  ASSERT_NE(RightClick(Role::SHERIFF), nullptr);
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  Frame();
  EXPECT_EQ(Menu(), nullptr) << "a capability change closes it";
}

// ClickOn fills in the role and the button and no deck hints, so the add, remove and ban entries
// seen here can only come from the simulation's deck.
TEST_F(RoleMenuTest, TheEntriesOnScreenFollowTheServersDeckNotTheClick) {
  // The arguments are the roles, the bans and the modifier cards, in that order.
  SetDeck({Role::SHERIFF}, {Role::JAILOR}, {Role::VIP});
  RoleMenuPopupController* menu = RightClick(Role::JAILOR);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Shown(menu->RemoveBanFromHostRoleListPanelGO));
  EXPECT_FALSE(Shown(menu->AddBanToHostRoleListPanelGO));
  EXPECT_FALSE(Shown(menu->InsertToHostRoleListPanelGO));
  EXPECT_FALSE(Shown(menu->RemoveFromHostRoleListPanelGO));
  EXPECT_FALSE(Shown(menu->CrossOutPanelGO)) << "a click from a link has no cross out";
  EXPECT_EQ(menu->ShowRoleCardLabel->text(), localization->GetLocalizedString("GUI_ROLE_CARD_MENU_POPUP_SHOW_ROLE_CARD"));

  // The pointer is taken anew after each click, since another role's click destroys the menu it
  // pointed to.
  menu = RightClick(Role::VIP);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Shown(menu->ShowGameModifierPanelGO));
  EXPECT_TRUE(Shown(menu->RemoveGameModFromHostRoleListPanelGO));
  EXPECT_FALSE(Shown(menu->ShowRoleCardPanelGO));
  EXPECT_EQ(menu->InsertMentionLabel->text(), localization->GetLocalizedString("GUI_ROLE_CARD_MENU_POPUP_INSERT_GAME_MOD_MENTION"));

  menu = RightClick(Role::RANDOM_ZERA);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->InsertToHostRoleListLabel->text(),
            localization->GetLocalizedString("GUI_ROLE_CARD_MENU_POPUP_ADD_RANDOM_ROLE_TO_LIST"));
  EXPECT_EQ(menu->ShowRoleCardLabel->text(), localization->GetLocalizedString("GUI_ROLE_CARD_MENU_POPUP_SHOW_ROLE_LIST"));

  // The game stays a custom lobby, so it is the lost host part that removes the deck entries.
  EnterLobby(GameType::Custom, 1, 0, false);
  menu = RightClick(Role::SHERIFF);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Shown(menu->InsertToHostRoleListPanelGO)) << "a player who is not the host edits nothing";
  EXPECT_FALSE(Shown(menu->AddBanToHostRoleListPanelGO));
}

TEST_F(RoleMenuTest, DeckActionsPassTheGateBeforeTheyAreSent) {
  using T = UpdateRoleDeckMessage::UpdateDeckType;
  // Jailor in the deck and Spy banned give both the removals and the refusals something to act on.
  SetDeck({Role::JAILOR}, {Role::SPY});
  RightClick(Role::SHERIFF)->OnClickAddRoleToRoleList();
  RightClick(Role::JAILOR)->OnClickAddRoleToRoleList();  // a second unique role: refused
  RightClick(Role::JAILOR)->OnClickRemoveRoleFromRoleList();
  RightClick(Role::LOOKOUT)->OnClickAddBanToRoleList();
  RightClick(Role::JAILOR)->OnClickAddBanToRoleList();  // a deck entry: refused
  RightClick(Role::SPY)->OnClickRemoveBanFromRoleList();
  RightClick(Role::VIP)->OnClickAddRoleToRoleList();
  // Seven actions, five messages, in click order. The last field tells a ban edit from a deck
  // edit: removing Spy's ban is {SPY, REMOVE, true}, removing Jailor from the deck is {JAILOR,
  // REMOVE, false}.
  EXPECT_EQ(DeckEdits(), (std::vector<DeckEdit>{{Role::SHERIFF, T::ADD, false},
                                                {Role::JAILOR, T::REMOVE, false},
                                                {Role::LOOKOUT, T::ADD, true},
                                                {Role::SPY, T::REMOVE, true},
                                                {Role::VIP, T::ADD, false}}));
  // Sheriff's addition and Jailor's removal were both sent, yet the deck still holds Jailor alone:
  // the menu asks for a change and does not make it.
  EXPECT_EQ(sim()->roleDeckBuilder.Data()->roles, std::vector<Role>{Role::JAILOR}) << "no local change";

  // Forgets the edits and sounds so far, so the checks below count only what follows.
  gameMessages.Clear();
  sounds.Clear();
  RoleMenuPopupController* menu = RightClick(Role::HIDDEN);
  menu->OnClickAddRoleToRoleList();
  menu->OnClickAddBanToRoleList();
  EXPECT_EQ(Menu(), menu) << "a refused action keeps the menu open";
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/Error.wav", "Audio/UI/Error.wav"}));
  RightClick(Role::VIP)->OnClickAddBanToRoleList();
  // The player is still the host here; the game type is what rules the edits out.
  EnterLobby(GameType::Ranked, 0, 0, true);
  RightClick(Role::SHERIFF)->OnClickAddRoleToRoleList();
  RightClick(Role::JAILOR)->OnClickRemoveRoleFromRoleList();
  EXPECT_TRUE(DeckEdits().empty()) << "a modifier ban and edits outside a custom lobby are never sent";
}

TEST_F(RoleMenuTest, ShowMentionAndCrossOutReachTheirListeners) {
  // Each line is heard as two clicks: the right click that opens the menu, then the one its action
  // broadcasts. The actions are therefore at indexes 1 and 3 of the four.
  RightClick(Role::SHERIFF)->OnClickShowRoleCard();
  RightClick(Role::SHERIFF)->OnClickInsertRoleMention();
  Frame();
  const std::vector<RoleClickData> heard = HeardClicks();
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[1].role, Role::SHERIFF);
  // The action sends a left click, which asks for the card; a right click would ask for a menu
  // again.
  EXPECT_EQ(heard[1].button, PointerButton::Left);
  EXPECT_FALSE(heard[1].isMention);
  EXPECT_TRUE(heard[1].allowAdd);
  EXPECT_EQ(heard[1].popupOwner, nullptr);
  EXPECT_TRUE(heard[3].isMention);
  EXPECT_EQ(Menu(), nullptr);

  platform::GameObject& rowObject = platform::GameObject::Create("Row");
  RoleListItem* row = rowObject.AddComponent<RoleListItem>();
  row->role = Role::SHERIFF;
  // The row travels as the click's popupOwner, and through it the menu finds which row to cross
  // out.
  RoleMenuPopupController* menu = RightClick(Role::SHERIFF, row);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Shown(menu->CrossOutPanelGO));
  EXPECT_EQ(menu->CrossOutLabel->text(), localization->GetLocalizedString("GUI_ROLE_CARD_MENU_POPUP_CROSS_OUT"));
  menu->OnClickCrossOut();
  EXPECT_TRUE(row->isCrossedOut);
  // The same role opens a menu again because the cross out closed the previous one. The new menu
  // reads the row's state, so its label now offers the opposite action.
  menu = RightClick(Role::SHERIFF, row);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->CrossOutLabel->text(), localization->GetLocalizedString("GUI_ROLE_CARD_MENU_POPUP_UNCROSS_OUT"));
}

}  // namespace
