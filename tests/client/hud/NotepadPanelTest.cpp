// The notepad on its canvas in a live game: rows only for the players present, in seat order,
// with their dead styling and the hide-dead toggle; one-line player notes; the player list's
// state cycle; the Tab order; clicks on a name; open and close keeping every note; and the
// general note pasted into the chat.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/PasteTextController.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/hud/NotepadPanel.h"
#include "client/hud/PlayerListRows.h"
#include "platform/core/Templates.h"
#include "protocol/game/ActionMessages.h"
#include "tests/client/hud/HudTestMessages.h"
#include "tests/client/hud/NotesTestSupport.h"

namespace {

class CountingMentionPanel final : public IMentionPanelSeam {
 public:
  IMentionsProviderSeam& mentionsProvider() override { return provider_; }
  bool isOpen() const override { return false; }
  void Close() override { ++closes; }
  int closes = 0;

 private:
  StandInMentionsProvider provider_;
};

struct NotepadTest : hudtest::NotesFixture {
  // Seats 0, 2 and 5 hold players; 2 is dead.
  NotepadTest() {
    InstallChatPaste();
    // Filled out of seat order, so the ascending 0, 2, 5 that the tests expect cannot come from
    // the order of writing.
    for (const int32_t p : {5, 0, 2}) {
      auto state = std::make_shared<DiscussionPlayerState>();
      state->position = p;
      state->valid = true;
      state->alive = p != 2;
      state->gameName = "P" + std::to_string(p);
      // Data is replaced without a Broadcast, so the seats have to be in place before Open() makes
      // the panel that reads them.
      store().discussionPlayers[static_cast<size_t>(p)].Data = state;
    }
  }
  // Returns null when the template or its panel is missing, so callers assert on the result first.
  // The general menu goes in before the frame that starts the panel; the rows' menus go in after
  // it, once _playersListItems has been filled.
  NotepadPanel* Open() {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::NotepadElementsCanvas, phone));
    NotepadPanel* panel = root ? root->GetComponentInChildren<NotepadPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->mentionsPanel.Set(&generalMenu, &codec);
    Frame();
    for (const auto& row : panel->_playersListItems) row->mentionsPanel.Set(&rowMenu, &codec);
    return panel;
  }
  std::vector<int32_t> Positions(const NotepadPanel& panel) const {
    std::vector<int32_t> positions;
    for (const auto& row : panel._playersListItems) positions.push_back(row->_characterPosition);
    return positions;
  }
  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }

  CountingMentionPanel generalMenu;
  // One counter for all rows: a pass that closes the menu of each of the three rows adds 3.
  CountingMentionPanel rowMenu;
};

TEST_F(NotepadTest, RowsForThePlayersPresentWithDeadStylingAndTheHideDeadToggle) {
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // An assertion that stops the test, because the row references below index 0, 1 and 2 directly.
  ASSERT_EQ(Positions(*panel), (std::vector<int32_t>{0, 2, 5}));
  EXPECT_FALSE(panel->PlayerItemTemplate->gameObject()->activeSelf());
  NotepadPlayerListPlayerItem& alive = *panel->_playersListItems[0];
  NotepadPlayerListPlayerItem& dead = *panel->_playersListItems[1];
  NotepadPlayerListPlayerItem& later = *panel->_playersListItems[2];
  EXPECT_EQ(alive.playerName->text(), sim()->GetDisplayName(0));
  EXPECT_FALSE(alive._isDead);
  EXPECT_FALSE(alive.haloGO->activeSelf());
  EXPECT_TRUE(dead._isDead) << "dead before the notepad was made";
  EXPECT_TRUE(dead.haloGO->activeSelf());
  EXPECT_EQ(dead.playerName->color(), dead.deadPlayerNameColor);

  // Typed while the row is still visible; the last check reads it back after the row has been
  // hidden and shown again.
  dead.inputField->SetText("said doc");
  panel->HideDeadPlayersToggle->SetIsOn(true);
  EXPECT_FALSE(dead.gameObject()->activeSelf());
  EXPECT_TRUE(alive.gameObject()->activeSelf()) << "living rows are never hidden";

  // A kill record for player 5 kills the row; one for the already dead row changes nothing.
  const auto record = [](int32_t id) {
    auto r = std::make_shared<KillRecord>();
    r->playerId = static_cast<uint8_t>(id);
    return r;
  };
  // The whole list is set in one write. Player 2 comes first and is already dead, so the record
  // for player 5 has to be handled after one that changes nothing.
  GameModelWrites::Of(sim()->killRecords).Set(std::vector<std::shared_ptr<KillRecord>>{record(2), record(5)});
  EXPECT_TRUE(later._isDead);
  EXPECT_FALSE(later.gameObject()->activeSelf()) << "hidden at once while the toggle is on";
  EXPECT_FALSE(dead.gameObject()->activeSelf());

  panel->HideDeadPlayersToggle->SetIsOn(false);
  EXPECT_TRUE(dead.gameObject()->activeSelf());
  EXPECT_TRUE(later.gameObject()->activeSelf());
  EXPECT_EQ(dead.inputField->text(), "said doc") << "a hidden row keeps its note";
}

TEST_F(NotepadTest, PlayerNotesStayOnOneLine) {
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  FWK_InputField& field = *panel->_playersListItems[0]->inputField;
  // The loop below calls validator 0 directly, so there must be exactly one for its answer to be
  // the field's whole answer.
  ASSERT_EQ(field.onValidateInput.size(), 1u);
  struct Typed {
    char32_t c;
    bool refused;
  };
  // A refusal is the returned character 0, and an accepted character comes back unchanged. The é
  // shows that characters beyond ASCII pass.
  for (const Typed t : {Typed{0, true}, Typed{9, true}, Typed{10, true}, Typed{13, true}, Typed{25, true},
                        Typed{27, true}, Typed{U'a', false}, Typed{U' ', false}, Typed{U'\u00e9', false}}) {
    SCOPED_TRACE(static_cast<uint32_t>(t.c));
    EXPECT_EQ(field.onValidateInput[0]("", 0, t.c), t.refused ? char32_t{0} : t.c);
  }
  struct Pasted {
    std::string text;
    std::string kept;
  };
  // Pasted text takes the SetText path, not the typed one. In the first case the three break
  // characters vanish and the words join up. The NUL case gives its length of 8 explicitly, since
  // a string built from the bare literal would end at "nul"; SetText keeps that NUL.
  for (const Pasted& p : {Pasted{"one\ntwo\r\nthree", "onetwothree"}, Pasted{"tab\tbed\x19\x1b", "tabbed"},
                          Pasted{std::string("nul\0kept", 8), std::string("nul\0kept", 8)}, Pasted{"plain", "plain"}}) {
    SCOPED_TRACE(p.kept);
    field.SetText(p.text);
    EXPECT_EQ(field.text(), p.kept) << "breaks are removed, not replaced by spaces";
  }
}

TEST_F(NotepadTest, ThePlayerListCyclesItsStatesAndTabMovesThroughTheRowsNotes) {
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // The Tab list holds the row fields alone, in seat order; the general note's field is not part
  // of it.
  ASSERT_EQ(panel->tabBehavior->TabbableObjects.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(panel->tabBehavior->TabbableObjects[i].Get(), panel->_playersListItems[i]->inputField.Get());

  hub().IsNotesOpen.Set(true);
  Frame();
  // rowMenuCloses is a running total, not a count per step. Entering state 2 closes the menu of
  // each of the three rows, and returning to state 1 closes none, which gives 0, 3, 3, 6.
  const struct {
    int state;
    int rowMenuCloses;
  } steps[] = {{1, 0}, {2, 3}, {1, 3}, {2, 6}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.state);
    panel->HandleClickTogglePlayerNotes();
    Frame();
    EXPECT_EQ(panel->playerListAnimator->GetInteger("State"), step.state);
    EXPECT_EQ(rowMenu.closes, step.rowMenuCloses);
    if (step.state == 2) {
      EXPECT_TRUE(panel->inputField->isFocused()) << "back to the general note";
    }
  }
}

TEST_F(NotepadTest, ANameClickOpensThePlayerAndShiftMakesItAMention) {
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  NotepadPlayerListPlayerItem& row = *panel->_playersListItems[2];
  std::vector<PlayerClickData> clicks;
  auto sub = hub().OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData& d) { clicks.push_back(d); });
  using platform::input::KeyCode;
  struct Case {
    PointerButton button;
    std::vector<KeyCode> held;
    bool mention;
  };
  // Each mouse button has its own shift key for mentions: right click with right shift, left click
  // with left shift. The second case holds the wrong one, so isMention is false although isShift
  // is still true.
  const std::vector<Case> cases = {
      {PointerButton::Right, {KeyCode::RightShift}, true},
      {PointerButton::Right, {KeyCode::LeftShift}, false},
      {PointerButton::Left, {KeyCode::LeftShift}, true},
      {PointerButton::Left, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.button) << " " << c.held.size());
    clicks.clear();
    for (KeyCode k : c.held) KeyDown(k);
    Frame();  // the keys are read at the frame
    (c.button == PointerButton::Right ? row.playerButton->onRightClick() : row.playerButton->onLeftClick()).Invoke();
    // The keys are released and a frame is stepped before the checks, so no held key carries over
    // into the next case.
    for (KeyCode k : c.held) KeyUp(k);
    Frame();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].discussionPlayerState.position, 5);
    EXPECT_EQ(clicks[0].button, c.button);
    EXPECT_EQ(clicks[0].isMention, c.mention);
    EXPECT_EQ(clicks[0].isShift, !c.held.empty());
    EXPECT_FALSE(clicks[0].suppressInsertMention);
  }
  clicks.clear();
  // Calls the handler directly with a button that is neither left nor right; it must raise no
  // click at all.
  row.OnClickPlayerButton(PointerButton::Middle);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(NotepadTest, ClosingAndReopeningKeepsEveryNote) {
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Cleared after Open(), so the zero at the end covers only what opening, typing and closing
  // might send.
  gameMessages.Clear();
  EXPECT_EQ(panel->canvasGroup->alpha(), 0) << "closed until the flag opens it";
  hub().IsNotesOpen.Set(true);
  Frames(2);
  EXPECT_EQ(panel->canvasGroup->alpha(), 1);
  EXPECT_TRUE(panel->inputField->isFocused());
  EXPECT_TRUE(panel->_isMasked) << "game keys stay off while the note takes typing";
  panel->inputField->SetText("Doc claims night 1");
  panel->_playersListItems[0]->inputField->SetText("town");
  // No frame is stepped between this click and the checks on the flag, the alpha and the mask, so
  // closing has to take effect within the click.
  panel->closeButton->onClick.Invoke();
  EXPECT_FALSE(hub().IsNotesOpen.Data());
  EXPECT_EQ(panel->canvasGroup->alpha(), 0);
  EXPECT_FALSE(panel->_isMasked);
  // A lower bound: closing must reach the menu of each of the three rows, and extra calls do no
  // harm.
  EXPECT_GE(rowMenu.closes, 3);
  hub().IsNotesOpen.Set(true);
  Frame();
  EXPECT_EQ(panel->inputField->text(), "Doc claims night 1");
  EXPECT_EQ(panel->_playersListItems[0]->inputField->text(), "town");
  EXPECT_EQ(gameMessages.sent.size(), 0u) << "nothing of the notepad leaves the client";
}

TEST_F(NotepadTest, TheGeneralNoteGoesToTheChatFlattened) {
  // The fixture has set the phase to PLAY and DAY. Adding DAY to the usable stages before the
  // panel is made is what lets the send button show.
  hub().activeChatStages.usablePlayStages.Add(PlayPhase::DAY);
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->SendToChatButton->gameObject()->activeSelf());
  panel->inputField->SetText("");
  panel->HandleClickSendToChat();
  EXPECT_EQ(Sent(MessageType::CHAT), 0u);
  // The line break becomes a space and the double space shrinks to one, so the chat gets "read
  // this please". Row notes differ: there a break is dropped with no space left behind.
  panel->inputField->SetText("read\nthis  please");
  panel->HandleClickSendToChat();
  ASSERT_EQ(Sent(MessageType::CHAT), 1u);
  EXPECT_EQ(hudtest::DecodeSent<ChatMessage>(gameMessages.sent.back()).chatMessage.Get(), "read this please");
}

}  // namespace

namespace {

TEST_F(NotepadTest, AMentionSettingReRendersEveryNoteFromItsCodes) {
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  FWK_InputField& general = *panel->inputField;
  FWK_InputField& row = *panel->_playersListItems[0]->inputField;
  // Link() uses the codec's current opening tag, so both notes begin with the coloured style.
  general.SetText("watch " + codec.Link());
  row.SetText(codec.Link() + " lies");
  codec.builds.clear();
  // The field is written directly, so the change is then raised by hand. Each note goes from link
  // to code and back: "<style=Mention>Alice…" becomes "[[@1]]", then "<style=MentionMono>Alice…".
  // The codec is shared, so its tag may already be the new one when a later field is encoded;
  // EncodeText accepts either style for that reason.
  settings().MentionsUseColorsEnabled = false;
  settings().RaiseOnMentionsUseColorsEnabledSettingChanged(false);
  EXPECT_EQ(general.text(), "watch <style=MentionMono>Alice</font></style>");
  EXPECT_EQ(row.text(), "<style=MentionMono>Alice</font></style> lies");
  // The panel and each of the three rows rebuild every mention kind.
  EXPECT_EQ(codec.builds, std::vector<int32_t>(4, IMentionCodecSeam::kRebuildAll));

  // Emptied again so that the four rebuilds above are not counted with these.
  codec.builds.clear();
  settings().RaiseOnSpeakerEffectsSettingChanged(1);
  EXPECT_EQ(codec.builds, std::vector<int32_t>(3, IMentionCodecSeam::kRebuildPlayers)) << "the rows only";
}

}  // namespace

namespace {

TEST_F(NotepadTest, TheRowPicturesThePlayerByNumberOrHeadshotAsTheSettingSays) {
  auto& icons = *platform::GameObject::Create("PlayerNumbers").AddComponent<PlayerNumberIconData>();
  for (int32_t n = 0; n <= 15; ++n)
    icons.playerNumberIcons.push_back({n, platform::Sprite::Create("Numbers/" + std::to_string(n), {32, 32})});
  // Written before Open(), so the row finds the seat and skin as it starts.
  store().playerCustomizationSelectionsObservations[5].Data->playerPosition = 5;
  store().playerCustomizationSelectionsObservations[5].Data->skinId = 7;
  settings().SetSpeakerEffectsSetting(2);
  NotepadPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  NotepadPlayerListPlayerItem& row = *panel->_playersListItems[2];
  ASSERT_NE(row.playerImage->sprite(), nullptr);
  EXPECT_EQ(row.playerImage->sprite()->name(), "Numbers/6") << "player number position + 1";
  // No frame is stepped after either setting change, so the picture must follow the signal itself.
  // Setting 2 shows the number and 1 the headshot.
  settings().SetSpeakerEffectsSetting(1);
  ASSERT_NE(row.playerImage->sprite(), nullptr);
  EXPECT_EQ(row.playerImage->sprite()->name(), "Cast/Skin7");
  // A destroyed table is not asked again.
  platform::Object::DestroyImmediate(icons.gameObject());
  // Going back to numbers with the table gone must leave the image empty, not keep the headshot
  // from the previous setting.
  settings().SetSpeakerEffectsSetting(2);
  EXPECT_EQ(row.playerImage->sprite(), nullptr) << "a destroyed table still answered";
}

}  // namespace
