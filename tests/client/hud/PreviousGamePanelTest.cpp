// The previous game's popup on its canvas in a live lobby: rows rebuilt from every observation,
// the winner line, the lobby name's fallback, the role mark and tooltip only for a changed role,
// the clicks each label sends, and opening and closing by trigger on phones and elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/hud/PreviousGamePanel.h"
#include "client/ui/Tooltips.h"
#include "rules/roles/RoleExtensions.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Each test starts in a Classic lobby with no results sent, so a panel opened first begins empty.
// Results come in through Results(), clicks and triggers go through hub().
struct PreviousGameTest : hudtest::HudFixture {
  PreviousGameTest() {
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    EnterLobby(GameType::Classic, 0, 0, false);
  }
  // Runs a frame before the lookup so that the new components have started when a test touches
  // them. Gives null when the canvas is not instantiated or holds no panel, so callers assert on
  // it first.
  HudLobbyPreviousGamePanel* Open() {
    platform::GameObject* root =
        platform::Templates::Instantiate(HudCanvasKey(HudCanvas::LobbyPreviousGameViewElementsCanvas, phone));
    Frame();
    return root ? root->GetComponentInChildren<HudLobbyPreviousGamePanel>(true) : nullptr;
  }
  // Skin and alive are fixed, so rows differ just in position, names, roles and modifier. An
  // omitted modifier is NONE, which selects the plain role text.
  static PreviousGameEntry Entry(int32_t position, std::string gameName, std::string accountName, Role role,
                                 Role originalRole, Role modifier = Role::NONE) {
    PreviousGameEntry entry;
    entry.playerPosition = position;
    entry.gameName = std::move(gameName);
    entry.accountName = std::move(accountName);
    entry.skin = 3;
    entry.alive = true;
    entry.role = role;
    entry.originalRole = originalRole;
    entry.modifier = modifier;
    return entry;
  }
  // Puts a new data object into the store and then broadcasts it. Tests read listItems straight
  // after this call, so the panel has to rebuild its rows within Broadcast, without waiting for a
  // frame.
  void Results(FactionType winner, std::vector<PreviousGameEntry> entries) {
    auto data = std::make_shared<PreviousGameData>();
    data->winningFaction = winner;
    data->entries = std::move(entries);
    store().previousGameInfo.Data = data;
    store().previousGameInfo.Broadcast();
  }
  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }
};

TEST_F(PreviousGameTest, RowsMirrorEveryObservationAndMarkOnlyAChangedRole) {
  localization->Set("GUI_LOBBY_PREVIOUS_GAME_PREVIOUS_ROLES_TITLE", "Was:");
  HudLobbyPreviousGamePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->listItems.empty());
  // No text is set for this key, so the title shows the key itself. The number at its end follows
  // the winner: 0 before any results, 1 once ZERA has won.
  EXPECT_EQ(panel->winningFactionTitle->text(), "GUI_FACTION_WINS_0");
  EXPECT_FALSE(panel->playerItemTemplate->gameObject()->activeSelf());

  struct Row {
    PreviousGameEntry entry;
    std::string lobbyName;
    bool marked;
  };
  const std::vector<Row> rows = {
      {Entry(0, "Ada", "ada_acc", Role::SHERIFF, Role::SHERIFF), "ada_acc", false},
      {Entry(1, "Bo", "????", Role::JESTER, Role::EXECUTIONER), "Bo", true},
      {Entry(2, "Cy", "", Role::CLERIC, Role::CLERIC), "Cy", false},
      {Entry(3, "Di", "<b>di</b>", Role::NONE, Role::NONE), "&lt;b&gt;di&lt;/b&gt;", false},
  };
  std::vector<PreviousGameEntry> entries;
  for (const Row& row : rows) entries.push_back(row.entry);
  Results(FactionType::ZERA, entries);
  Frame();  // the new rows start
  EXPECT_EQ(panel->winningFactionTitle->text(), "GUI_FACTION_WINS_1");
  ASSERT_EQ(panel->listItems.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    PreviousGamePlayerItem& item = *panel->listItems[i];
    const PreviousGameEntry& e = rows[i].entry;
    // The template stays inactive, so each copy made from it has to be switched on.
    EXPECT_TRUE(item.gameObject()->activeSelf());
    EXPECT_FALSE(item.buttonContainer->activeSelf());
    EXPECT_EQ(item._characterPosition, e.playerPosition);
    EXPECT_EQ(item.lobbyNameText->text(), rows[i].lobbyName);
    // The expected text comes from the same simulation helper, so this checks which values the row
    // passes on (position, skin, name, alive) and not how the helper formats them.
    EXPECT_EQ(item.gameNameText->text(), sim()->GetSkinInlineHeadshotString(e.playerPosition, e.skin, e.gameName, e.alive));
    const std::string role = sim()->GetRoleIconAndNameInlineString(e.role, RoleExtensions::GetFaction(e.role));
    auto* trigger = item.roleText->gameObject()->GetComponent<TooltipTrigger>();
    if (rows[i].marked) {
      EXPECT_EQ(item.roleText->text(), role + "*");
      ASSERT_NE(trigger, nullptr);
      // The tooltip joins the title set at the top of the test, a space and the original role, not
      // the current one.
      EXPECT_EQ(trigger->NonLocalizedString, "Was: EXECUTIONER");
    } else {
      EXPECT_EQ(item.roleText->text(), role);
      EXPECT_EQ(trigger, nullptr) << "no tooltip is added for an unchanged role";
    }
  }

  // Hidden or not, a new observation rebuilds every row.
  ASSERT_FALSE(panel->IsShowing());
  // One entry after four: a panel that appended would hold five rows, and one that reused rows
  // without trimming would hold four.
  Results(FactionType::NONE, {Entry(7, "Ed", "ed", Role::CLERIC, Role::CLERIC)});
  Frame();
  ASSERT_EQ(panel->listItems.size(), 1u);
  EXPECT_EQ(panel->listItems[0]->lobbyNameText->text(), "ed");
  // The list could be right while old row objects lived on in the scene, so this counts objects in
  // the scene and not list entries. The frame above gives the old rows time to go.
  EXPECT_EQ(platform::Object::FindObjectsOfType<PreviousGamePlayerItem>().size(), 1u) << "the old rows are gone";
}

// All three rows have the same unchanged role, so a difference in their role text can come from
// the modifier alone.
TEST_F(PreviousGameTest, TheModifierCardChoosesHowTheRoleIsWritten) {
  HudLobbyPreviousGamePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Results(FactionType::COVEN, {Entry(0, "A", "a", Role::SHERIFF, Role::SHERIFF, Role::VIP),
                               Entry(1, "B", "b", Role::SHERIFF, Role::SHERIFF, Role::ZERA_TRAITOR),
                               Entry(2, "C", "c", Role::SHERIFF, Role::SHERIFF)});
  ASSERT_EQ(panel->listItems.size(), 3u);
  EXPECT_EQ(panel->listItems[0]->roleText->text(), sim()->GetVIPRoleIconAndNameInlineString(Role::SHERIFF));
  EXPECT_EQ(panel->listItems[1]->roleText->text(), sim()->GetZeraTraitorRoleIconAndNameInlineString(Role::SHERIFF));
  EXPECT_EQ(panel->listItems[2]->roleText->text(),
            sim()->GetRoleIconAndNameInlineString(Role::SHERIFF, RoleExtensions::GetFaction(Role::SHERIFF)));
  // Guards the checks above: if the VIP helper returned the plain text, they would pass without
  // showing that the modifier matters.
  EXPECT_NE(panel->listItems[0]->roleText->text(), panel->listItems[2]->roleText->text());
}

TEST_F(PreviousGameTest, LabelClicksBroadcastThePlayerOrTheRoleAndNeverAMention) {
  auto state = std::make_shared<DiscussionPlayerState>();
  state->position = 4;
  state->gameName = "Fay";
  state->valid = true;
  // Seat 4 gets its player before the click, because the broadcast carries the seat's discussion
  // state and not the name stored in the results entry.
  store().discussionPlayers[4].Data = state;
  HudLobbyPreviousGamePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // One row for each outcome: a seated player with a known role, a role that is UNKNOWN, and
  // position 20, which has no seat.
  Results(FactionType::ZERA, {Entry(4, "Fay", "fay", Role::SHERIFF, Role::SHERIFF), Entry(5, "Gil", "gil", Role::UNKNOWN, Role::UNKNOWN),
                              Entry(20, "Out", "out", Role::NONE, Role::NONE)});
  ASSERT_EQ(panel->listItems.size(), 3u);
  PreviousGamePlayerItem& row = *panel->listItems[0];
  std::vector<PlayerClickData> players;
  std::vector<RoleClickData> roles;
  // Both subscriptions are declared after the vectors their callbacks fill, so they are destroyed
  // before them.
  auto p = hub().OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData& d) { players.push_back(d); });
  auto r = hub().OnRoleClicked.OnChanged.Subscribe([&](const RoleClickData& d) { roles.push_back(d); });

  // Shift stays down across both label clicks, and the frame lets the key state take effect before
  // the first one.
  KeyDown(platform::input::KeyCode::LeftShift);
  Frame();
  row.lobbyNameText->GetComponent<RightClickable>()->onRightClick().Invoke();
  row.gameNameText->GetComponent<RightClickable>()->onLeftClick().Invoke();
  KeyUp(platform::input::KeyCode::LeftShift);
  Frame();
  // The middle button sends nothing, so the count below stays at the two label clicks.
  row.OnClickPlayerItemButton(PointerButton::Middle);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].button, PointerButton::Right);
  EXPECT_EQ(players[1].button, PointerButton::Left);
  for (const PlayerClickData& click : players) {
    EXPECT_EQ(click.discussionPlayerState.gameName, "Fay");
    EXPECT_TRUE(click.isShift);
    EXPECT_FALSE(click.isMention) << "a row never inserts a mention, Shift or not";
    EXPECT_TRUE(click.suppressInsertMention);
  }

  row.roleText->GetComponent<RightClickable>()->onLeftClick().Invoke();
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0].role, Role::SHERIFF);
  EXPECT_TRUE(roles[0].allowAdd);
  EXPECT_FALSE(roles[0].allowRemove || roles[0].isBan || roles[0].isMention);
  EXPECT_EQ(roles[0].popupOwner, nullptr);

  // Cleared so that the list below holds just the sound of the refused click.
  sounds.Clear();
  panel->listItems[1]->OnClickRoleItemButton(PointerButton::Left);
  EXPECT_EQ(roles.size(), 1u) << "an unknown role is not clicked";
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});

  panel->listItems[2]->OnClickPlayerItemButton(PointerButton::Left);
  EXPECT_EQ(players.size(), 2u) << "a position outside the seats names nobody";
}

TEST_F(PreviousGameTest, TriggersOpenAndCloseThePopupAndOnPhonesOneRightSidePanelShows) {
  HudLobbyPreviousGamePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  struct Case {
    bool mobile;
    InterfaceTrigger trigger;
    bool showingAfter;
  };
  // Every case starts with the popup open. Its own trigger closes it on both platforms; the
  // friends and role list triggers close it on phones alone, and the chat log trigger leaves it
  // open there.
  const std::vector<Case> cases = {
      {true, InterfaceTrigger::TOGGLE_PREVIOUS_GAME_RESULTS, false},
      {true, InterfaceTrigger::TOGGLE_FRIENDS, false},
      {true, InterfaceTrigger::TOGGLE_ROLE_LIST, false},
      {true, InterfaceTrigger::TOGGLE_CHAT_LOG, true},
      {false, InterfaceTrigger::TOGGLE_PREVIOUS_GAME_RESULTS, false},
      {false, InterfaceTrigger::TOGGLE_FRIENDS, true},
      {false, InterfaceTrigger::TOGGLE_ROLE_LIST, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mobile << " " << platform::EnumName(c.trigger));
    // The platform check is a replaceable function, so one panel can be run through both kinds of
    // platform.
    panel->isMobilePlatform = [&c] { return c.mobile; };
    // The case before may have closed the popup, so it is opened again before each trigger.
    panel->ShowPopup();
    hub().OnTrigger.Raise(c.trigger);
    EXPECT_EQ(panel->IsShowing(), c.showingAfter);
  }
  // The last case leaves the popup open, so it has to be hidden before the trigger can be seen to
  // open it.
  panel->HidePopup();
  hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_PREVIOUS_GAME_RESULTS);
  EXPECT_TRUE(panel->IsShowing()) << "the trigger opens a closed popup";
  // Visibility is also checked on the canvas group, since IsShowing() alone would not prove that
  // anything is drawn.
  EXPECT_EQ(panel->popupPanelCanvas->alpha(), 1);
  panel->TogglePopup();
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_EQ(panel->popupPanelCanvas->alpha(), 0);
}

}  // namespace
