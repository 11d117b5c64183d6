// The HUD role list: the roles tab's order, the modifier tab's rows and divider, the rows'
// cross-outs and clicks, and the switch it shares with the graveyard through the announcements,
// the chat log and the first death, on its canvas in a game set up directly.

#include "client/game/GameModelWrites.h"
#include "client/roles/RoleList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "rules/records/KillReasons.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

using Shown = RoleListRules::Switch::Shown;

// The result is an order of distinct roles and not a list of rows: ZERA_INVESTIGATIVE is twice in
// the deck and once in the result. A group's buckets follow its single roles, so HEXMASTER stands
// before RANDOM_COVEN although both come after RANDOM_ZERA.
TEST(RoleListRulesTest, RolesComeByAlignmentThenTheirBucketsWithTheAnyBucketLast) {
  // Deck order mixes everything up; town roles keep their deck order.
  const std::vector<Role> deck = {Role::ANY,          Role::RANDOM_ZERA,  Role::HEXMASTER,          Role::ZERA_SUPPORT,
                                  Role::TAVERNKEEPER, Role::RANDOM_COVEN, Role::ZERA_INVESTIGATIVE, Role::RANDOM_NEUTRAL,
                                  Role::ZERA_INVESTIGATIVE};
  const Role firstTown = Role::TAVERNKEEPER;
  EXPECT_EQ(RoleListRules::SortedRoleOrder(deck),
            (std::vector<Role>{firstTown, Role::ZERA_INVESTIGATIVE, Role::ZERA_SUPPORT, Role::RANDOM_ZERA, Role::HEXMASTER,
                               Role::RANDOM_COVEN, Role::RANDOM_NEUTRAL, Role::ANY}));
}

// SortRows returns positions in rows, not roles.
TEST(RoleListRulesTest, SortingKeepsUnsortedRowsFirstAndDuplicatesTogether) {
  const std::vector<Role> rows = {Role::ANY, Role::CURSED_SOUL, Role::ZERA_INVESTIGATIVE, Role::TAVERNKEEPER,
                                  Role::ZERA_INVESTIGATIVE};
  const std::vector<Role> order = {Role::TAVERNKEEPER, Role::ZERA_INVESTIGATIVE, Role::ANY};
  // CURSED_SOUL at position 1 is missing from the order and so goes first. TAVERNKEEPER follows at
  // 3, then the two ZERA_INVESTIGATIVE rows at 2 and 4 in their old sequence, and ANY at 0 comes
  // last.
  EXPECT_EQ(RoleListRules::SortRows(rows, order), (std::vector<size_t>{1, 3, 2, 4, 0}));
}

// The number after the rows is the divider's place, equal to the count of modifiers: 2 for two
// modifiers and one ban, 0 for bans alone. The first flag is true only when there are bans, the
// second only when both lists are empty.
TEST(RoleListRulesTest, TheModifierTabPutsTheDividerAboveTheBans) {
  struct Case {
    const char* name;
    std::vector<Role> modifiers, bans;
    RoleListRules::ModifierTab expected;
  };
  const std::vector<Case> cases = {
      {"both", {Role::VIP, Role::FAST_MODE}, {Role::HEXMASTER}, {{Role::VIP, Role::FAST_MODE, Role::HEXMASTER}, 2, true, false}},
      {"bans alone", {}, {Role::HEXMASTER}, {{Role::HEXMASTER}, 0, true, false}},
      {"modifiers alone", {Role::VIP}, {}, {{Role::VIP}, 1, false, false}},
      {"neither", {}, {}, {{}, 0, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoleDeckBuilder deck;
    deck.modifierCards = c.modifiers;
    deck.bannedRoles = c.bans;
    EXPECT_EQ(RoleListRules::ModifierTabOf(deck), c.expected);
  }
}

TEST(RoleListRulesTest, TheFourStatesOfTheSwitch) {
  using Background = RoleListRules::Switch::Background;
  // In Shown the first value is the role list and the second the graveyard. Each maximise flag is
  // the opposite of its panel's value, so a closed panel can always be opened again; the shared
  // background is used only when both are open.
  struct Case {
    Shown shown;
    Background background;
    bool maxRoleList, maxGraveyard;
    std::string_view log;
  };
  const std::vector<Case> cases = {
      {{true, true}, Background::Own, false, false, "rolelistandgraveyard - showing both"},
      {{true, false}, Background::RoleList, false, true, "rolelistandgraveyard - showing role list"},
      {{false, false}, Background::None, true, true, "rolelistandgraveyard - showing neither role list nor gy"},
      {{false, true}, Background::Graveyard, true, false, "rolelistandgraveyard - showing gy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    const auto look = RoleListRules::Switch::LookOf(c.shown);
    EXPECT_EQ(look.background, c.background);
    EXPECT_EQ(look.maximizeRoleList, c.maxRoleList);
    EXPECT_EQ(look.maximizeGraveyard, c.maxGraveyard);
    EXPECT_EQ(look.log, c.log);
  }
}

// Each step passes the visible state in by hand and does not reuse the last answer, which lets a
// case pretend that the player closed a panel in between. The number of dead is the running total
// and not the deaths of that phase.
TEST(RoleListRulesTest, TheSwitchThroughAnnouncementsChatLogAndFirstDeath) {
  struct Step {
    PlayPhase phase;
    Shown shown;
    bool chatLogOpen;
    size_t dead;
    Shown expected;
  };
  struct Case {
    const char* name;
    bool keepUIOpen;
    std::vector<Step> steps;
  };
  // Two cases show that a chance is used up and not postponed: with the chat log open, the first
  // death opens nothing, and the pending restore is dropped. Closing the log before the next phase
  // brings neither back.
  const std::vector<Case> cases = {
      {"hidden for the announcements and restored",
       false,
       {{PlayPhase::WHO_DIED_AND_HOW, {true, true}, false, 0, {false, false}},
        {PlayPhase::DISCUSSION, {false, false}, false, 0, {true, true}}}},
      {"kept open: nothing hidden; a panel closed by hand stays closed",
       true,
       {{PlayPhase::WHO_DIED_AND_HOW, {true, false}, false, 0, {true, false}},
        {PlayPhase::DISCUSSION, {true, false}, false, 0, {true, false}}}},
      {"the first death opens the graveyard once",
       false,
       {{PlayPhase::DISCUSSION, {true, false}, false, 1, {true, true}},
        {PlayPhase::NIGHT_START, {true, false}, false, 2, {true, false}}}},
      {"with the chat log open the first death is let go",
       false,
       {{PlayPhase::NIGHT_START, {false, false}, true, 1, {false, false}},
        {PlayPhase::DISCUSSION, {false, false}, false, 1, {false, false}}}},
      {"no restore while the chat log is open",
       false,
       {{PlayPhase::WHO_DIED_AND_HOW, {true, false}, false, 0, {false, false}},
        {PlayPhase::PRE_DISCUSSION, {false, false}, true, 0, {false, false}},
        {PlayPhase::DISCUSSION, {false, false}, false, 0, {false, false}}}},
      {"the first day opens the role list", false, {{PlayPhase::FIRST_DAY, {false, true}, false, 0, {true, true}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One switch lives through all steps of a case, because it remembers what it hid and whether
    // the first death has been dealt with. A new one per step would open the graveyard at each
    // later death.
    RoleListRules::Switch rule;
    for (const Step& step : c.steps)
      EXPECT_EQ(rule.OnGameInfo(GamePhase::PLAY, step.phase, step.shown, c.keepUIOpen, step.chatLogOpen, step.dead),
                step.expected);
  }
  // Outside a game only the role list is closed and the graveyard is left as it was. The same
  // switch then hides the role list for the chat log and brings it back when the log closes.
  RoleListRules::Switch rule;
  EXPECT_EQ(rule.OnGameInfo(GamePhase::LOBBY, PlayPhase::NONE, {true, true}, false, false, 0), (Shown{false, true}));
  EXPECT_EQ(rule.OnChatLog(true, {true, false}), (Shown{false, false}));
  EXPECT_EQ(rule.OnChatLog(false, {false, false}), (Shown{true, false}));
}

// The deck is set before the controller is made, so the lists find it when they are first filled.
// The two settings are replaced before the frame runs, which keeps the result independent of the
// machine and of saved preferences.
struct RoleListTest : rolestest::RoleFixture {
  RoleListTest() {
    auto deck = std::make_shared<RoleDeckBuilder>();
    deck->roles = {Role::ANY, Role::HEXMASTER, Role::TAVERNKEEPER, Role::ZERA_INVESTIGATIVE, Role::ZERA_INVESTIGATIVE};
    deck->modifierCards = {Role::VIP};
    deck->bannedRoles = {Role::POISONER};
    GameModelWrites::Of(sim()->roleDeckBuilder).Set(deck);
    controller = OnCanvas<HudRoleListAndGraveyardController>(HudCanvas::RoleListAndGraveyardElementsCanvas);
    // Leaves list null as well, so a test must check both pointers before it calls Now or touches
    // a row.
    if (!controller) return;
    list = controller->roleListPanel.Get();
    controller->isMobilePlatform = [] { return false; };
    // Reads the member at each call, so a test can change the setting after the controller exists.
    controller->keepUIOpen = [this] { return keepUIOpen; };
    clicks_ = GameServices::Instance().Interface().OnRoleClicked.OnChanged.Subscribe(
        [this](const RoleClickData& click) { clicks.push_back(click); });
    Frame();
  }
  // Same order as Shown, role list first, so the result compares directly with the rule tests
  // above.
  Shown Now() const { return {list->IsShowing(), controller->graveyardPanel->IsShowing()}; }
  void Die(uint8_t seat) {
    auto record = std::make_shared<KillRecord>();
    record->playerId = seat;
    record->playerRole = Role::TAVERNKEEPER;
    record->killedByReasons = {static_cast<KilledByReason>(3)};
    // A copy of the stored list: the new record is added to the copy, and Set then publishes the
    // whole list as one change. Records add up, so a second call leaves two deaths.
    auto records = sim()->killRecords.Data();
    records.push_back(record);
    GameModelWrites::Of(sim()->killRecords).Set(records);
  }

  HudRoleListAndGraveyardController* controller = nullptr;
  HudRoleListPanel* list = nullptr;
  bool keepUIOpen = false;
  std::vector<RoleClickData> clicks;

 private:
  // Declared after clicks and therefore destroyed before it, so the list that the listener writes
  // to outlives the subscription.
  platform::Subscription clicks_;
};

// Goes through the roles tab, the modifier tab and back on one panel, so rows left over from the
// other tab would show up in the checks.
TEST_F(RoleListTest, TheTabsShowTheSortedDeckAndTheModifiersAboveTheBans) {
  ASSERT_TRUE(controller && list);
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_ROLE_LIST);
  ASSERT_TRUE(list->IsShowing());
  EXPECT_TRUE(GameServices::Instance().Interface().IsRoleListOpen.Data());
  EXPECT_EQ(list->titleText->text(), "GUI_ROLE_LIST");
  // Five cards give five rows: unlike the sorted order, the rows keep both copies of
  // ZERA_INVESTIGATIVE.
  EXPECT_EQ(list->RoleRowsOnScreen(), (std::vector<Role>{Role::TAVERNKEEPER, Role::ZERA_INVESTIGATIVE,
                                                         Role::ZERA_INVESTIGATIVE, Role::HEXMASTER, Role::ANY}));
  list->OnShowGameModifiersClick();
  EXPECT_EQ(list->titleText->text(), "GUI_GAME_MODS");
  EXPECT_TRUE(list->RoleRowsOnScreen().empty());
  ASSERT_EQ(list->modifierListItems.size(), 2u);
  EXPECT_TRUE(list->separatorItem->gameObject()->activeSelf());
  // The sibling index gives the place under the parent, so these comparisons check what stands
  // above what on screen, which the order of modifierListItems alone would not prove.
  const int vip = list->modifierListItems[0]->transform()->GetSiblingIndex();
  const int divider = list->separatorItem->transform()->GetSiblingIndex();
  const int ban = list->modifierListItems[1]->transform()->GetSiblingIndex();
  EXPECT_LT(vip, divider);
  EXPECT_LT(divider, ban);
  EXPECT_FALSE(list->noModifiersText->gameObject()->activeSelf());
  // Returning to the roles tab must reuse the rows; making them again would give ten.
  list->OnShowRolesClick();
  EXPECT_EQ(list->RoleRowsOnScreen().size(), 5u) << "rows are made once";
}

TEST_F(RoleListTest, AShiftRightClickCrossesARowOutAndEveryClickIsBroadcast) {
  ASSERT_TRUE(controller && list);
  list->Show();
  RoleListItem* row = list->roleListItems.front().Get();
  ASSERT_NE(row, nullptr);
  sounds.Clear();
  // The first key is the left shift and the second the right shift. The row handles the crossing
  // out itself and still broadcasts the click for other listeners.
  row->OnClickRoleButton(PointerButton::Right, RoleClickRouting::Keys{true, false, false, false});
  EXPECT_TRUE(row->isCrossedOut);
  // Searching backwards from position 0 can match only at the start, so this checks that the label
  // begins with the strike-through tag.
  EXPECT_EQ(row->roleLabel->text().rfind("<s>", 0), 0u);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].role, row->role);
  EXPECT_EQ(clicks[0].button, PointerButton::Right);
  EXPECT_TRUE(clicks[0].isShift);
  EXPECT_FALSE(clicks[0].isMention) << "a left shift makes a mention only with the left button";
  EXPECT_EQ(clicks[0].popupOwner, row);

  // A second right click with shift removes the cross again, and either shift key will do.
  row->OnClickRoleButton(PointerButton::Right, RoleClickRouting::Keys{false, true, false, false});
  EXPECT_FALSE(row->isCrossedOut);
  EXPECT_TRUE(clicks.back().isMention) << "the right shift asks for a mention with any button";
  row->OnClickRoleButton(PointerButton::Left, {});
  EXPECT_FALSE(row->isCrossedOut);
  // The middle button is ignored completely: clicks and sounds both stay at three, from two right
  // clicks and one left click.
  row->OnClickRoleButton(PointerButton::Middle, {});
  EXPECT_EQ(clicks.size(), 3u);
  EXPECT_EQ(sounds.Played().size(), 3u);
  // The menu entry crosses the row out without a click or a key.
  row->OnCrossOutInRoleMenuClicked();
  EXPECT_TRUE(row->isCrossedOut);
}

// Follows one game from the first day to the lobby; each phase starts from the panels the one
// before left open, so the steps cannot be reordered.
TEST_F(RoleListTest, TheSwitchStepsAsideForTheAnnouncementsAndOpensTheGraveyardAtTheFirstDeath) {
  ASSERT_TRUE(controller && list);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DAY);
  EXPECT_EQ(Now(), (Shown{true, false}));
  EXPECT_TRUE(controller->maximizeGraveyardButtonGO->activeSelf());
  EXPECT_FALSE(controller->maximizeRoleListButtonGO->activeSelf());
  // With only the role list open, its own background is drawn and the shared one is off.
  EXPECT_TRUE(controller->roleListPanelBackground->enabled());
  EXPECT_FALSE(controller->ownBackground->enabled());

  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_EQ(Now(), (Shown{false, false}));
  EXPECT_FALSE(hub.IsRoleListOpen.Data());
  // The death is recorded while both panels are hidden, so the next phase has to restore the role
  // list and open the graveyard in a single step.
  Die(4);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(Now(), (Shown{true, true})) << "restored, and the graveyard opened for the first death";
  EXPECT_TRUE(hub.IsGraveyardOpen.Data());
  EXPECT_TRUE(controller->ownBackground->enabled());

  // Closes the graveyard by hand, so that the second death below would be noticed if it opened the
  // panel again.
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_GRAVEYARD_LIST);
  EXPECT_EQ(Now(), (Shown{true, false}));
  Die(5);
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT_START);
  EXPECT_EQ(Now(), (Shown{true, false})) << "only the first death opens it";

  // The chat log hides the role list, and closing it restores only what was open: the graveyard
  // stays closed.
  hub.IsChatLogOpen.Set(true);
  EXPECT_EQ(Now(), (Shown{false, false}));
  hub.IsChatLogOpen.Set(false);
  EXPECT_EQ(Now(), (Shown{true, false}));
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_FALSE(list->IsShowing());
}

}  // namespace
