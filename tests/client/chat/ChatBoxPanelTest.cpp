// The chat box as its HUD template builds it: the mention menu's keys, repeat and picks on the
// manual clock, its open flag per kind of box, the box's look in every mode, Backspace and
// Escape leaving a mode, a clicked mention inserted at the caret and expanded unseen, and the
// box following the server's chat stages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatInputController.h"
#include "client/chat/ChatBoxTemplates.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionPanel.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/text/FontLibrary.h"
#include "protocol/game/ActionMessages.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::input::KeyCode;

// Drives a chat box built from its template inside an installed client. The constructor seats four
// players, enters the discussion phase, opens the chat, builds the box and gives it named sprites.
// Tests then type into the field or write to the game model, let frames pass where needed, and
// read the outcome from the box, the menu or the recorded messages. The box is expected to follow
// model changes by itself, through the values and observations it watches. Cases looped within one
// test share one box, so each has to undo or overwrite what the previous one left.
struct ChatBoxPanelTest : chattest::InstalledChatFixture {
  ChatBoxPanelTest() {
    // The player's settings, which the box follows.
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog,
                                       Home::Shared::Enums::Platform::ANDROID);
    sim()->myPosition = 0;
    // Seat indexes start at 0 and mention codes at 1, so Andy in seat 3 is [[@4]]. Three names
    // begin with "An": typing "@An" offers three rows, while "@Me" or "@Andy" offers one. Changing
    // a name here changes those counts.
    Seat(0, "Me", "me");
    Seat(1, "Ann", "ann");
    Seat(2, "Anna", "anna");
    Seat(3, "Andy", "andy");
    store().myDiscussionPlayer.Data->alive = true;
    // Only these keys have a text. For the others the tests expect the key itself, such as
    // GUI_ENTER_TEXT, so adding one here alters what they read.
    localization->Set({{"GUI_WHISPER_BLOCKED", "Not now, %name%"},
                       {"GUI_CHAT_SUBMIT_WHISPER_TOOLTIP", "Whisper to %name%"},
                       {"GUI_PRIVATE_MESSAGE_TELL_X", "To %name%"}});
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    hub().IsChatOpen.Set(true);
    platform::GameObject& root = platform::GameObject::Create("ChatCanvas");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    BuildChatBoxPanel(root);
    box = root.GetComponentInChildren<ChatInputController>(true);
    field = box->chatInput;
    menu = box->mentionPanel.Get();
    // The order of the names must match the indexes used below. ButtonSprite and Background return
    // these names, which the look test compares as strings.
    for (const char* name : {"canChat", "cannotChat", "canChatBg", "cannotChatBg", "canWhisperBg", "cannotWhisperBg",
                             "invalidBg"})
      sprites.push_back(platform::Sprite::Create(name, {1, 1}));
    box->canChatSprite = sprites[0];
    box->cannotChatSprite = sprites[1];
    box->canChatParchmentSprite = sprites[2];
    box->cannotChatParchmentSprite = sprites[3];
    box->canWhisperParchmentSprite = sprites[4];
    box->cannotWhisperParchmentSprite = sprites[5];
    box->invalidWhisperParchmentSprite = sprites[6];
    Frame();
  }

  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }

  // Lets a frame pass after the activation, so that the field has handled it before a test types.
  void Focus() {
    field->ActivateInputField();
    Frame();
  }
  // Types at the caret as a player would instead of setting the text, then waits two frames, after
  // which the tests expect the mention menu to have reacted.
  void TypeIntoBox(const std::string& text) {
    Focus();
    field->TypeText(text);
    Frames(2);
  }
  // Turns the displayed text, where a mention is a styled name, back into its codes, as in "hi
  // [[@4]]". Tests use it to check which player a mention stands for, whatever its styling.
  std::string Encoded() { return menu->fieldSeam().mentionsProvider().EncodeText(field->text()); }
  std::string ButtonSprite() const { return box->chatButtonImage->activeSprite()->name(); }
  std::string Background() const { return box->parchmentBackgroundImage->activeSprite()->name(); }

  std::vector<std::shared_ptr<platform::Sprite>> sprites;
  ChatInputController* box = nullptr;
  FWK_InputField* field = nullptr;
  MentionPanel* menu = nullptr;
};

TEST_F(ChatBoxPanelTest, TheMenuKeysWrapRepeatEveryFifthOfASecondAndPick) {
  TypeIntoBox("hi @An");
  ASSERT_TRUE(menu->isOpen());
  ASSERT_EQ(menu->currentItems().size(), 3u);
  // While the menu is open the field gives up Enter and the vertical arrows, so that these keys
  // serve the menu instead of sending the line or moving the caret.
  EXPECT_FALSE(field->allowSubmit);
  EXPECT_FALSE(field->allowUpAndDownNavigation);
  struct Step {
    KeyCode key;
    double heldSeconds;  // beyond the first frame
    int32_t highlighted;
  };
  // The highlight carries over from step to step, so the order matters. The short hold starts at 2
  // and wraps once to 0; the long hold then goes from 0 to 1 on the press and to 2 on the repeat.
  const Step steps[] = {
      {KeyCode::DownArrow, 0, 1},     {KeyCode::DownArrow, 0, 2}, {KeyCode::DownArrow, 0, 0},  // wraps at the end
      {KeyCode::UpArrow, 0, 2},                                                                 // and at the start
      {KeyCode::DownArrow, 0.1, 0},   // held under 0.2 s: one row
      {KeyCode::DownArrow, 0.25, 2},  // held past 0.2 s: a second row
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.heldSeconds);
    KeyDown(step.key);
    // This first frame handles the press itself; the hold time that follows can only add repeats.
    Frame();
    if (step.heldSeconds > 0) RunFor(step.heldSeconds);
    KeyUp(step.key);
    Frame();
    EXPECT_EQ(menu->highlightedIndex(), step.highlighted);
    for (size_t i = 0; i < menu->currentItems().size(); ++i)
      EXPECT_EQ(menu->currentItems()[i]->isSelected, static_cast<int32_t>(i) == step.highlighted);
  }
  // Read before Tab, because the pick closes the menu. Row 2 is the one the last step left
  // highlighted.
  const std::string picked = menu->currentItems()[2]->mentionInfo->encodedText;
  Tap(KeyCode::Tab);
  Frames(2);
  // Position 0 means the text starts with the picked mention; what the pick may add after it is
  // not pinned.
  EXPECT_EQ(Encoded().find("hi " + picked), 0u) << Encoded();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_TRUE(field->allowSubmit);
}

TEST_F(ChatBoxPanelTest, WithOneCandidateTheArrowsDoNothingAndEnterPicksIt) {
  TypeIntoBox("@Me");
  ASSERT_EQ(menu->currentItems().size(), 1u);
  // With a single row there is nowhere to wrap to, so the highlight stays at 0, and Return picks
  // that row instead of sending the line.
  Tap(KeyCode::DownArrow);
  EXPECT_EQ(menu->highlightedIndex(), 0);
  Tap(KeyCode::Return);
  Frames(2);
  EXPECT_EQ(Encoded().find("[[@1]]"), 0u) << Encoded();
}

TEST_F(ChatBoxPanelTest, EachKindOfBoxHasItsOpenFlagAndOnlyTheNotesHoldBackEnter) {
  struct Case {
    MentionPanelType type;
    StateProperty<bool>* flag;
    bool holdsEnter;
    bool asksForWhisper;
  };
  // Only the chat asks for the whisper check, since a mention picked there may complete a "/w"
  // command. The three note kinds instead hold back Enter while their menu is open.
  const Case cases[] = {
      {MentionPanelType::CHAT, &hub().IsChatMentionsListOpen, false, true},
      {MentionPanelType::LAST_WILL, &hub().IsLastWillMentionsListOpen, true, false},
      {MentionPanelType::DEATH_NOTE, &hub().IsDeathNoteMentionsListOpen, true, false},
      {MentionPanelType::NOTEPAD, &hub().IsNotepadMentionsListOpen, true, false},
  };
  int whisperChecks = 0;
  platform::Subscription watch =
      hub().OnRequestChatInputCheckForWhisperToMention.Subscribe([&] { ++whisperChecks; });
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    menu->SetMentionPanelType(c.type);
    // One menu and field serve all four kinds, so the mention left by the previous case is cleared
    // before a new one is typed.
    field->SetText("");
    TypeIntoBox("@An");
    EXPECT_TRUE(c.flag->Get());
    EXPECT_EQ(field->RejectEnterKeyForMentions, c.holdsEnter);
    // Reset after the typing, so the count below covers the pick alone.
    whisperChecks = 0;
    menu->ExpandHighlightedMention();
    Frames(2);
    EXPECT_EQ(whisperChecks, c.asksForWhisper ? 1 : 0);
    EXPECT_FALSE(c.flag->Get());
    EXPECT_FALSE(field->RejectEnterKeyForMentions);
  }
}

TEST_F(ChatBoxPanelTest, SelectingTextClosesTheMenuUntilTheSelectionEnds) {
  TypeIntoBox("@An");
  ASSERT_TRUE(menu->isOpen());
  // The selection events are raised by hand and the text stays "@An" throughout, so the menu has
  // the same mention to offer again once the selection ends.
  field->onTextSelection.Raise(field->text(), 0, 2);
  Frame();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(hub().IsChatMentionsListOpen.Get());
  field->onEndTextSelection.Raise(field->text(), 0, 2);
  Frame();
  EXPECT_TRUE(menu->isOpen());
}

TEST_F(ChatBoxPanelTest, TheLookFollowsTheModeAndWhatIsAllowedNow) {
  struct Case {
    const char* name;
    GamePhase phase;
    PlayPhase play;
    int32_t whisperTo;  // -1: chat mode
    std::string placeholder;
    std::string tooltip;
    std::string button;
    std::string background;
  };
  // At night a blocked whisper changes both the button and the parchment, with the target's name
  // filled into the text. A whisper to oneself changes the parchment but keeps the button's normal
  // sprite.
  const Case cases[] = {
      {"chat", GamePhase::PLAY, PlayPhase::DISCUSSION, -1, "GUI_ENTER_TEXT", "GUI_CHAT_SUBMIT_TOOLTIP", "canChat",
       "canChatBg"},
      {"no chat", GamePhase::PLAY, PlayPhase::NIGHT, -1, "GUI_CHAT_BLOCKED", "GUI_CHAT_BLOCKED", "cannotChat",
       "cannotChatBg"},
      {"no name", GamePhase::PICK_NAMES, PlayPhase::NONE, -1, "GUI_CHAT_CHOOSE_NAME", "GUI_CHAT_CHOOSE_NAME",
       "cannotChat", "cannotChatBg"},
      {"whisper", GamePhase::PLAY, PlayPhase::DISCUSSION, 2, "GUI_CHAT_ENTER_YOUR_WHISPER", "Whisper to Anna", "canChat",
       "canWhisperBg"},
      {"no whisper", GamePhase::PLAY, PlayPhase::NIGHT, 2, "Not now, Anna", "Not now, Anna", "cannotChat",
       "cannotWhisperBg"},
      {"whisper to me", GamePhase::PLAY, PlayPhase::DISCUSSION, 0, "GUI_CANNOT_WHISPER_SELF", "GUI_CANNOT_WHISPER_SELF",
       "canChat", "invalidBg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Returns to chat mode first, so the target of the previous case cannot colour this one.
    GameModelWrites::Of(sim()->whisperingTo).ForceSet(-1);
    SetGamePhase(c.phase, c.play);
    if (c.whisperTo >= 0) {
      SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);  // whispers start in the day
      GameModelWrites::Of(sim()->whisperingTo).ForceSet(c.whisperTo);
      // Goes back to the phase of the case with the whisper already open. That is how the night
      // case gets a whisper which may no longer be sent.
      SetGamePhase(c.phase, c.play);
    }
    EXPECT_EQ(box->placeholderText->text(), c.placeholder);
    EXPECT_EQ(box->tooltip->NonLocalizedString, c.tooltip);
    EXPECT_EQ(ButtonSprite(), c.button);
    EXPECT_EQ(Background(), c.background);
    EXPECT_EQ(box->WhisperModePanelGO->activeSelf(), c.whisperTo >= 0);
  }
  // Reads what the last case left behind, so the whisper to oneself has to stay last in the table.
  EXPECT_EQ(box->tellXText->text(), "GUI_PRIVATE_MESSAGE_INVALID");
  GameModelWrites::Of(sim()->whisperingTo).ForceSet(-1);
  GameModelWrites::Of(sim()->elderTellingTo).ForceSet(3);
  EXPECT_TRUE(box->ElderTellModePanelGO->activeSelf());
  EXPECT_EQ(box->elderTellXText->text(), "To Andy");
  EXPECT_EQ(box->placeholderText->text(), "GUI_ENTER_TEXT");  // an elder tell looks like chat
}

TEST_F(ChatBoxPanelTest, BackspaceInAnEmptyBoxAndEscapeLeaveTheMode) {
  struct Case {
    bool elderTell;
    std::string text;
    std::string before;  // the text before the latest key press
    KeyCode key;
    bool focused;
    bool leaves;
  };
  // The two modes differ on Escape: it leaves a whisper, even without focus, but not an elder
  // tell. Backspace leaves either mode, but only with focus and when the box was already empty
  // before the key.
  const Case cases[] = {
      {false, "", "", KeyCode::Backspace, true, true},
      {false, "", "a", KeyCode::Backspace, true, false},  // this Backspace emptied the box
      {false, "a", "a", KeyCode::Backspace, true, false},
      {false, "", "", KeyCode::Backspace, false, false},
      {false, "abc", "abc", KeyCode::Escape, true, true},
      {false, "abc", "abc", KeyCode::Escape, false, true},
      {true, "", "", KeyCode::Backspace, true, true},
      {true, "", "", KeyCode::Escape, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + "|" + c.before + "|" + std::to_string(static_cast<int>(c.key)));
    // Both targets are cleared, because a case that does not leave its mode would otherwise hand
    // it on to the next.
    GameModelWrites::Of(sim()->whisperingTo).ForceSet(-1);
    GameModelWrites::Of(sim()->elderTellingTo).ForceSet(-1);
    if (c.elderTell)
      GameModelWrites::Of(sim()->elderTellingTo).ForceSet(2);
    else
      GameModelWrites::Of(sim()->whisperingTo).ForceSet(2);
    if (c.focused)
      Focus();
    else
      field->DeactivateInputField();
    Frame();
    // Sets the text without raising a change, so the earlier text has to be supplied by hand
    // below. That value tells a Backspace that emptied the box from one pressed in an empty box.
    field->SetTextWithoutNotify(c.text);
    field->SetStringPosition(static_cast<int32_t>(c.text.size()));
    field->TextBeforeLatestKeypress = c.before;
    Tap(c.key);
    const bool inMode = c.elderTell ? box->_isElderTellMode : box->_isWhisperMode;
    EXPECT_EQ(inMode, !c.leaves);
  }
}

TEST_F(ChatBoxPanelTest, AClickedMentionIsInsertedAtTheCaretAndExpandedUnseen) {
  // Records each change of the open flag. Checking only the end state would miss a menu that
  // flashed open and closed again while the mention was expanded.
  std::vector<bool> flags;
  platform::Subscription watch = hub().IsChatMentionsListOpen.OnChanged.Subscribe([&](bool open) { flags.push_back(open); });
  Focus();
  field->TypeText("hi ");
  Frame();
  PlayerClickData click;
  click.discussionPlayerState = *store().discussionPlayers[3].Data;
  click.isMention = true;
  hub().BroadcastPlayerClicked(click);
  // Checked before any frame has passed: the click inserts the plain name at once, and the mention
  // code appears only within the time run below.
  EXPECT_EQ(field->text(), "hi @Andy");
  RunFor(0.05);
  EXPECT_EQ(Encoded().find("hi [[@4]]"), 0u) << Encoded();
  // The hiding must end with this one mention, so that a mention typed later can show its menu
  // again.
  EXPECT_FALSE(menu->keepSelectionListHidden);
  EXPECT_FALSE(menu->isOpen());
  for (bool open : flags) EXPECT_FALSE(open);
}

TEST_F(ChatBoxPanelTest, TheBoxFollowsTheServersChatStages) {
  EXPECT_EQ(box->placeholderText->text(), "GUI_ENTER_TEXT");
  store().chatAvailableStagesObservation.Data->usablePlayStages.Remove(PlayPhase::DISCUSSION);
  // The data is edited in place and the broadcast then makes the change known. No frame passes
  // before the checks, so the box has to update within the broadcast itself.
  store().chatAvailableStagesObservation.Broadcast();
  EXPECT_FALSE(hub().activeChatStages.usablePlayStages.Contains(PlayPhase::DISCUSSION));
  EXPECT_FALSE(ChatInputController::CanChatNow());
  EXPECT_EQ(box->placeholderText->text(), "GUI_CHAT_BLOCKED");
  store().chatAvailableStagesObservation.Data->usablePlayStages.Add(PlayPhase::DISCUSSION);
  store().chatAvailableStagesObservation.Broadcast();
  EXPECT_EQ(box->placeholderText->text(), "GUI_ENTER_TEXT");
}

TEST_F(ChatBoxPanelTest, TheSendButtonAndTheEndOfAnEditSubmit) {
  // Stays in scope to the end, covering both the messages the box sends and those built for the
  // byte comparison.
  const GameMessage::MessageTime sentAt(platform::DateTime::FromDate(2026, 5, 6));
  Focus();
  field->TypeText("good day");
  box->submitChatButton->onClick.Invoke();
  // Typed without focusing again, so the field must still accept text after the button has sent
  // the first line.
  field->TypeText("second");
  // Given straight to the field: Return ends the edit, and the end of the edit sends the line.
  field->ProcessKey({KeyCode::Return, U'\r', {}});
  Frame();
  ASSERT_EQ(gameMessages.sent.size(), 2u);
  EXPECT_EQ(gameMessages.sent[0].bytes, ChatMessage("good day").Write());
  EXPECT_EQ(gameMessages.sent[1].bytes, ChatMessage("second").Write());
  EXPECT_EQ(field->text(), "");
}

// Escape gives the box back its text from before the edit, so the end of that edit sends nothing.
TEST_F(ChatBoxPanelTest, EscapeEndsTheEditWithoutSendingWhatWasTyped) {
  for (bool whispering : {false, true}) {
    SCOPED_TRACE(whispering);
    // In the second pass the same key must also leave the whisper. The record of sent messages
    // spans both passes and has to stay empty.
    GameModelWrites::Of(sim()->whisperingTo).ForceSet(whispering ? 2 : -1);
    Focus();
    Frame();
    field->TypeText("only for you");
    // Escape is delivered twice because two readers need it: the field, which takes back its text,
    // and the box, which sees the tapped key and leaves the whisper.
    field->ProcessKey({KeyCode::Escape, 0, {}});
    Tap(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(gameMessages.sent.empty());
    EXPECT_FALSE(box->_isWhisperMode);
  }
}

}  // namespace

namespace {

TEST_F(ChatBoxPanelTest, TheFocusHoldsTheInputClaimUntilTheChatCloses) {
  auto* safeArea = platform::GameObject::Create("SafeArea").AddComponent<SafeAreaController>();
  box->_safeAreaController = safeArea;
  Focus();
  // The selection event is raised by hand, and the box must answer it by masking and by claiming
  // the input on the safe area.
  field->onSelect.Raise(field->text());
  EXPECT_TRUE(box->_isMasked);
  EXPECT_TRUE(safeArea->hasInputFocus);
  hub().IsChatOpen.Set(false);
  Frame();
  EXPECT_FALSE(box->_isMasked);
  EXPECT_FALSE(field->isFocused());
  // Raised by hand like the selection. The claim is checked only after this event, while the mask
  // and the focus must already be gone a frame after the chat closes.
  field->onDeselect.Raise(field->text());
  EXPECT_FALSE(safeArea->hasInputFocus);
}

}  // namespace

namespace {

// "/w" followed by a mention picked from the menu opens the whisper to that player.
TEST_F(ChatBoxPanelTest, APickedMentionAfterSlashWOpensTheWhisperToThatPlayer) {
  TypeIntoBox("/w @Andy");
  ASSERT_EQ(menu->currentItems().size(), 1u);
  // Only Andy matches, so the highlighted row is certain to be his. The pick asks for the whisper
  // check, which reads the command, opens the whisper and empties the field.
  menu->ExpandHighlightedMention();
  Frames(2);
  EXPECT_TRUE(box->_isWhisperMode);
  EXPECT_FALSE(box->_isInvalidWhisperMode);
  // The target is the seat index, 3, not the 4 of the mention code.
  EXPECT_EQ(sim()->whisperingTo.Get(), 3);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(box->tellXText->text(), "To Andy");
}

}  // namespace

namespace {

// A mention setting re-renders the typed text from its codes; what would be sent stays the same.
TEST_F(ChatBoxPanelTest, AMentionSettingReRendersTheTypedText) {
  TypeIntoBox("hi @Andy");
  menu->ExpandHighlightedMention();
  Frames(2);
  // Kept from before the change, since the new rendering may alter the styling but not the codes.
  const std::string encoded = Encoded();
  ASSERT_NE(encoded.find("[[@4]]"), std::string::npos) << encoded;
  ASSERT_NE(field->text().find("<style=Mention>"), std::string::npos) << field->text();
  UserSettings& home = *Service::Home().UserService().Settings();
  // Both settings objects are changed before the event is raised, so whichever of them the
  // rendering reads already holds the new value.
  home.MentionsUseColorsEnabled = false;
  settings().MentionsUseColorsEnabled = false;
  home.RaiseOnMentionsUseColorsEnabledSettingChanged(false);
  EXPECT_NE(field->text().find("<style=MentionMono>"), std::string::npos) << field->text();
  EXPECT_EQ(Encoded(), encoded);
}

}  // namespace

namespace {

TEST_F(ChatBoxPanelTest, TheMenuOpensAtTheCaret) {
  // With the shipped fonts the typed text has real widths: the caret the menu opens at is the
  // one after the keystroke, not the one last drawn.
  platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  box->gameObject()->transform()->parent()->gameObject()->AddComponent<platform::Canvas>();
  TypeIntoBox("hello there @An");
  ASSERT_TRUE(menu->isOpen());
  const platform::Vector2 caret = field->GetCursorScreenPosition();
  // Guards the comparison below: with text of no width, the caret and the menu could agree at 0
  // and prove nothing.
  EXPECT_GT(caret.x, 0);
  auto* positioner = box->gameObject()->GetComponentInChildren<FWK_InputFieldMentionPositioner>();
  ASSERT_NE(positioner, nullptr);
  const platform::Vector3 at = positioner->gameObject()->transform()->position();
  EXPECT_FLOAT_EQ(at.x, caret.x);
  EXPECT_FLOAT_EQ(at.y, caret.y);
}

}  // namespace
