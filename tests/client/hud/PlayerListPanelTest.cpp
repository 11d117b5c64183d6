// The lobby's player list on its canvas in a live game: rows follow the valid seats in seat
// order with their count, the recent tab lists who left newest first, the list opens and
// closes on its triggers and on a game-information change, tells the popup controller where
// the role-list popup goes while it is open, and a row click is broadcast with its mention
// flag taken from the button and the Shift keys.

#include "client/hud/PlayerListPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/hud/PlayerPopupController.h"
#include "client/ui/PopupController.h"
#include "platform/core/Templates.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::input::KeyCode;

// Puts the list's canvas and a popup controller into a lobby game. Tests change seats and recent
// players through the game's own data and events, then read the rows back from the panel.
struct PlayerListPanelTest : hudtest::HudFixture {
  PlayerListPanelTest() {
    // Set before the canvas is created, so the captions have their patterns from the start; %x%
    // takes the number of rows.
    localization->Set({{"GUI_NUM_PLAYERLIST", "Players (%x%)"}, {"GUI_PLAYERLIST_RECENT", "Recent (%x%)"}});
    StartGame();
    EnterLobby(GameType::Custom, 0, 0, true);
    popups = platform::GameObject::Create("PopupController").AddComponent<PopupController>();
    // If the canvas cannot be created, panel stays null. That is why the tests begin by asserting
    // that it is not null.
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::PlayerListElementsCanvas, phone));
    panel = root ? root->GetComponentInChildren<PlayerListPanel>(true) : nullptr;
    Frame();
    clicks_ = GameServices::Instance().Interface().OnPlayerClicked.OnChanged.Subscribe(
        [this](const PlayerClickData& click) { clicks.push_back(click); });
  }
  // Writes the seat's record in place and then raises the update, since the event is what tells
  // the panel to look again. The position must be an index into discussionPlayers.
  void Seat(int32_t position, bool valid, std::string name = "") {
    DiscussionPlayerState& state = *store().discussionPlayers[static_cast<size_t>(position)].Data;
    state.position = position;
    state.valid = valid;
    state.connected = true;
    state.gameName = std::move(name);
    store().OnDiscussionPlayerUpdated.Raise(position, state);
  }
  // The event is raised with the stored list, because entries has been moved from by then.
  void SetRecent(std::vector<GameRecentPlayers::Entry> entries) {
    sim()->recentPlayers.recentPlayersList = std::move(entries);
    sim()->recentPlayers.OnRecentPlayersUpdate.Raise(sim()->recentPlayers.recentPlayersList);
  }
  // Returns the seat positions of the rows that can be seen. Rows that are null or inactive are
  // skipped, so the result is empty while the recent tab is showing, even though the row objects
  // may remain.
  std::vector<int32_t> Rows() const {
    std::vector<int32_t> out;
    for (const auto& row : panel->playersListItems) {
      if (row && row->gameObject()->activeInHierarchy()) out.push_back(row->CharacterPosition());
    }
    return out;
  }
  // Unlike Rows, this does not ask whether a row is active, so an empty result means that the
  // recent rows are really gone.
  std::vector<std::string> RecentRows() const {
    std::vector<std::string> out;
    for (const auto& row : panel->recentPlayerItems) {
      if (row) out.push_back(row->playerName->text());
    }
    return out;
  }
  void Trigger(InterfaceTrigger trigger) { GameServices::Instance().Interface().OnTrigger.Raise(trigger); }

  PopupController* popups = nullptr;
  PlayerListPanel* panel = nullptr;
  std::vector<PlayerClickData> clicks;

 private:
  // Declared after clicks and so destroyed before it, while the vector that the handler fills
  // still exists.
  platform::Subscription clicks_;
};

TEST_F(PlayerListPanelTest, ALongNameEndsWithAnEllipsisInsideItsRow) {
  ASSERT_NE(panel, nullptr);
  // The test measures laid-out text, so the bundled fonts are registered before the long name
  // reaches a row.
  platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  const std::string longName = "Bartholomew Maximilian Featherstonehaugh the Third of Many";
  Seat(0, true, longName);
  SetRecent({{0, longName, "bart"}});
  // Recent rows exist only while their tab is shown, whereas the current row remains in
  // playersListItems and can still be measured.
  panel->ShowRecentPlayers();
  ASSERT_EQ(RecentRows().size(), 1u);
  std::vector<platform::TextLabel*> labels = {panel->playersListItems[0]->playerName.Get(),
                                              panel->recentPlayerItems[0]->playerName.Get()};
  for (platform::TextLabel* label : labels) {
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->text());
    const platform::TextInfo& info = label->textInfo();
    EXPECT_TRUE(info.ellipsis.active());
    EXPECT_EQ(info.lineCount(), 1);
    // Half a unit of slack absorbs rounding in the text measurement.
    EXPECT_LE(label->GetRenderedValues().x, label->rectTransform()->rect().width + 0.5f);
  }
}

TEST_F(PlayerListPanelTest, RowsFollowTheValidSeatsAndTheRecentTabListsWhoLeft) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsOpen());  // closed and on the current tab after start
  EXPECT_FALSE(panel->isShowingRecentPlayers);
  EXPECT_TRUE(panel->CurrentPlayersButton->selected());
  EXPECT_FALSE(panel->PlayerItemTemplate->gameObject()->activeSelf());

  // The seats are filled in the order 4, 1, 0, so the expected {0, 1, 4} shows sorting by seat and
  // not by arrival. Seat 2 raises an update too but is invalid, so it adds neither a row nor to
  // the count of 3.
  Seat(4, true, "Dee");
  Seat(1, true, "Bo");
  Seat(0, true, "Al");
  Seat(2, false);
  EXPECT_EQ(Rows(), (std::vector<int32_t>{0, 1, 4}));
  EXPECT_EQ(panel->CurrentPlayersText->text(), "Players (3)");
  EXPECT_EQ(panel->RecentPlayersText->text(), "Recent (0)");
  EXPECT_EQ(panel->playersListItems[0]->playerName->text(), sim()->GetDisplayName(0));

  panel->ShowRecentPlayers();
  EXPECT_TRUE(RecentRows().empty());
  // The entries cover a plain name, a name whose markup must be escaped, and an empty name that
  // falls back to the account in brackets. Two of them share position 1 and both get a row, so
  // entries are not merged by seat.
  SetRecent({{0, "Zed", "zed"}, {1, "<b>Yo", "yo"}, {1, "", "xavier"}});
  EXPECT_EQ(RecentRows(), (std::vector<std::string>{"Zed", "&lt;b&gt;Yo", "(xavier)"}));
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(panel->CurrentPlayersText->text(), "Players (3)");  // still counted on the other tab
  EXPECT_EQ(panel->RecentPlayersText->text(), "Recent (3)");

  panel->ShowCurrentPlayers();
  EXPECT_EQ(Rows(), (std::vector<int32_t>{0, 1, 4}));
  EXPECT_TRUE(panel->recentPlayerItems.empty());
}

TEST_F(PlayerListPanelTest, TriggersCloseButtonAndGameInfoOpenAndCloseTheList) {
  ASSERT_NE(panel, nullptr);
  Seat(0, true, "Al");
  Trigger(InterfaceTrigger::TOGGLE_PLAYER_LIST);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_TRUE(popups->IsLobbyPlayerListOpen);
  // The controller holds the panel's anchor only while the list is open; closing sets it back to
  // null, as checked below.
  EXPECT_EQ(popups->PlayerListRoleListPopupAnchor.Get(), panel->RoleListPopupAnchor.Get());
  EXPECT_EQ(Rows(), (std::vector<int32_t>{0}));

  Trigger(InterfaceTrigger::TOGGLE_FRIENDS);  // another right-side panel on a phone
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(popups->IsLobbyPlayerListOpen);
  EXPECT_EQ(popups->PlayerListRoleListPopupAnchor.Get(), nullptr);

  // Reopened before each way of closing, so that each one is tested on an open list.
  Trigger(InterfaceTrigger::TOGGLE_PLAYER_LIST);
  // Drops the sounds made so far, leaving only the click of the close button to compare.
  sounds.Clear();
  panel->HandleOnCloseClicked();
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav"}));

  Trigger(InterfaceTrigger::TOGGLE_PLAYER_LIST);
  panel->ShowRecentPlayers();
  EXPECT_TRUE(panel->IsOpen());  // switching tabs keeps it open
  // The change of game information closes the list even with the recent tab in front.
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(PlayerListPanelTest, ListWithoutPopupControllerStillOpensAndCloses) {
  ASSERT_NE(panel, nullptr);
  // Destroyed at once and without a frame, so the interface must already report no controller on
  // the next line. From here on popups must not be used.
  platform::Object::DestroyImmediate(popups->gameObject());
  ASSERT_EQ(GameServices::Instance().Interface().popupController, nullptr);
  panel->Show();
  EXPECT_TRUE(panel->IsOpen());
  panel->Hide();
  EXPECT_FALSE(panel->IsOpen());
}

// A mention needs the Shift key and the mouse button of the same side. Left Shift with the right
// button sets isShift alone, while right Shift with the right button sets both flags.
TEST_F(PlayerListPanelTest, RowClickCarriesTheMentionFlagOfButtonAndShiftKeys) {
  ASSERT_NE(panel, nullptr);
  Seat(2, true, "Cy");
  ASSERT_EQ(panel->playersListItems.size(), 1u);
  PlayerListPlayerItem& row = *panel->playersListItems[0];
  struct Case {
    const char* name;
    std::vector<KeyCode> held;
    PointerButton button;
    bool isShift;
    bool isMention;
  };
  const std::vector<Case> cases = {
      {"plain left", {}, PointerButton::Left, false, false},
      {"plain right", {}, PointerButton::Right, false, false},
      {"left shift, left button", {KeyCode::LeftShift}, PointerButton::Left, true, true},
      {"left shift, right button", {KeyCode::LeftShift}, PointerButton::Right, true, false},
      {"right shift, right button", {KeyCode::RightShift}, PointerButton::Right, true, true},
  };
  for (const Case& c : cases) {
    // The frame after the key events lets the input state take them in before the click reads it.
    for (KeyCode key : c.held) KeyDown(key);
    Frame();
    clicks.clear();
    sounds.Clear();
    row.OnClickPlayerButton(c.button);
    ASSERT_EQ(clicks.size(), 1u) << c.name;
    EXPECT_EQ(clicks[0].discussionPlayerState.position, 2) << c.name;
    EXPECT_EQ(clicks[0].button, c.button) << c.name;
    EXPECT_EQ(clicks[0].isShift, c.isShift) << c.name;
    EXPECT_EQ(clicks[0].isMention, c.isMention) << c.name;
    EXPECT_FALSE(clicks[0].suppressInsertMention) << c.name;
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav"})) << c.name;
    // Released before the next case; otherwise left Shift would still be down when the right Shift
    // case runs.
    for (KeyCode key : c.held) KeyUp(key);
    Frame();
  }
  clicks.clear();
  sounds.Clear();
  // The middle button is ignored entirely: no broadcast and no click sound.
  row.OnClickPlayerButton(PointerButton::Middle);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(sounds.Played().empty());
}

// Here both canvases are live, so the click travels from the row through the broadcast to the
// popup host, with nothing called on the host to open it.
TEST_F(PlayerListPanelTest, ARowClickOpensThePlayerPopupAndAShiftClickInsertsAMentionInstead) {
  ASSERT_NE(panel, nullptr);
  platform::GameObject* popupCanvas =
      platform::Templates::Instantiate(HudCanvasKey(HudCanvas::PlayerPopupElementsCanvas, phone));
  auto* host = popupCanvas ? popupCanvas->GetComponentInChildren<PlayerPopupElementsPanel>(true) : nullptr;
  ASSERT_NE(host, nullptr);
  Frame();
  Seat(3, true, "Cy");
  ASSERT_EQ(panel->playersListItems.size(), 1u);
  panel->playersListItems[0]->OnClickPlayerButton(PointerButton::Right);
  ASSERT_NE(host->OpenPopup(), nullptr);
  EXPECT_EQ(host->OpenPopup()->Shown().position, 3);
  // The first popup is closed and given a frame to go, so the null check after the Shift click
  // cannot be confused by it.
  host->ClosePlayerPopupIfOpen();
  Frame();

  KeyDown(KeyCode::LeftShift);
  Frame();
  panel->playersListItems[0]->OnClickPlayerButton(PointerButton::Left);
  EXPECT_EQ(host->OpenPopup(), nullptr);
  // clicks holds both clicks of this test, and the last one is the Shift click.
  EXPECT_TRUE(clicks.back().isMention);
}

}  // namespace
