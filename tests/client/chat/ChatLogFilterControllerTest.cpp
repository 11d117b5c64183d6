// The non-pooled chat log's filter and the switcher between the chat and the chat log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatController.h"
#include "client/chat/ChatLogFilterController.h"
#include "client/chat/ChatLogRows.h"
#include "client/chat/ChatPanelTemplates.h"
#include "client/chat/ChatViewSwitcher.h"
#include "client/chat/PooledChatViewSwitcher.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/ui/InputMasks.h"
#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Builds the whole chat panel, feeds log entries in through the simulation and checks which rows
// stay visible or outlined as the filter, the scroll position and the switcher change. Rows and
// seats count from 0, while filter positions and mention codes count from 1, so "player 3" is Cid
// at seat 2 and this constant is player 5. A filter position of 0 means no filter. The tests share
// one fixture that leaves the chat log open, so a test about the chat alone has to switch the view
// first.
constexpr int32_t kMe = 4;

struct ChatPanel : chattest::InstalledChatFixture {
  ChatPanel() {
    // My seat and the five players are in place before the panel is built, so its first dropdown
    // already lists them.
    sim()->myPosition = kMe;
    const char* names[] = {"Ann", "Bob", "Cid", "Dee", "Me"};
    for (int32_t seat = 0; seat < 5; ++seat) Seat(seat, names[seat], names[seat]);
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    platform::GameObject& canvas = chattest::ChatFixture::WindowCanvas();
    BuildChatPanel(canvas, false);
    switcher = canvas.GetComponentInChildren<ChatViewSwitcher>();
    // The filter's bar stays closed until the log is shown, so the search is asked to look at
    // inactive objects too.
    filter = canvas.GetComponentInChildren<ChatLogFilterController>(true);
    log = switcher->chatLogController.Get();
    // These frames let the panel's components start before the view is switched.
    Frames(2);
    // The filter bar starts the first time the log opens.
    switcher->SetViewToChatLog();
    // One more frame lets the newly opened filter bar start, so a test can use its dropdown at
    // once.
    Frame();
  }
  // Sends an entry the way the game does, through the simulation's incoming message, and returns
  // the newest row. The controller adds the row during the write, so no frame is needed. If it
  // adds none, the result is an older row, or null for an empty list.
  BaseHudChatLogListItem* Row(std::shared_ptr<ChatLogEntryBase> entry) {
    entry->showInChatLog = true;
    GameModelWrites::Of(sim()->incomingChatLogMessage).ForceSet(std::make_shared<ChatLogMessage>(std::move(entry)));
    return log->chatList().empty() ? nullptr : log->chatList().back();
  }
  // One flag for each row, oldest first, so a test can compare the whole list in one expectation.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (BaseHudChatLogListItem* row : log->chatList()) shown.push_back(row->gameObject()->activeSelf());
    return shown;
  }
  // Same order as Shown(), but tells the highlight apart from visibility: a row can be visible
  // without an outline.
  std::vector<bool> Outlined() const {
    std::vector<bool> outlined;
    for (BaseHudChatLogListItem* row : log->chatList()) outlined.push_back(row->EnableOutline());
    return outlined;
  }
  // Three lines: a mention of player 3, a line of player 5, and a night separator.
  void ThreeLines() {
    // The writer is seat 0, so only the mention ties this line to player 3.
    Row(std::make_shared<ChatLogChatMessageEntry>(0, true, "look at [[@3]]"));
    Row(std::make_shared<ChatLogChatMessageEntry>(4, true, "hello"));
    Row(std::make_shared<ChatLogDayNightEntry>(false, 1));
    // A failed ASSERT leaves only this helper, not the test that called it, so later expectations
    // may fail as well.
    ASSERT_EQ(log->chatList().size(), 3u);
  }

  // Borrowed pointers into the canvas's object tree; the fixture's constructor fills them and
  // nothing here deletes them.
  ChatViewSwitcher* switcher = nullptr;
  ChatLogFilterController* filter = nullptr;
  ChatController* log = nullptr;
};

// Option 0 is the unfiltered choice, so five players give six options. Numbers are padded to two
// characters, which is why " 1. Ann" starts with a space and "10. P9" does not.
TEST_F(ChatPanel, TheDropdownNumbersThePlayersAndFollowsJoins) {
  const auto& options = filter->filterDropdown->options();
  ASSERT_EQ(options.size(), 6u);
  EXPECT_EQ(options[0].text, " GUI_CHAT_LOG_FILTER_UNFILTERED");
  EXPECT_EQ(options[1].text, " 1. Ann");
  EXPECT_EQ(options[3].text, " 3. Cid");

  // An empty seat before a player: the option still filters the seat it names.
  Seat(11, "Kim", "kim");
  // Fills seats 5 to 9 and leaves seat 10 empty. With Kim at seat 11 that makes eleven players,
  // and twelve options with the unfiltered one.
  for (int32_t seat = 5; seat < 10; ++seat) Seat(seat, "P" + std::to_string(seat), "p");
  // The seats above are filled first and one announcement then rebuilds the list for all of them.
  AnnounceSeat(11);
  ASSERT_EQ(filter->filterDropdown->options().size(), 12u);
  EXPECT_EQ(filter->filterDropdown->options()[10].text, "10. P9");
  EXPECT_EQ(filter->filterDropdown->options()[11].text, "11. Kim");
  // The label counts options while the mapper holds the seat's own number. Kim is option 11, but
  // seat 11 counted from 1 is 12, and a filter that used the option number would pick the empty
  // seat 10.
  EXPECT_EQ(filter->filterMapper()[11].Index, 12);

  // The toggle draws on the layer of the bar that holds it.
  filter->gameObject()->SetLayer(5);
  // The layer is passed on while the dropdown is filled, so a change of layer shows on the toggle
  // only after this call.
  filter->PopulateFilterDropdown();
  EXPECT_EQ(filter->filterToggle->gameObject()->layer(), 5);
}

TEST_F(ChatPanel, LimitedToAPlayerOnlyTheirLinesAndTheSeparatorsStay) {
  ThreeLines();
  // The toggle turns highlighting into limiting; with it off, the same position would only outline
  // rows.
  filter->filterToggle->SetIsOn(true);
  filter->SetPositionFilter(3);
  EXPECT_EQ(log->positionFilter, 3);
  EXPECT_TRUE(log->limitToFilteredPlayer);
  // The first row stays for its mention, the second goes because player 5 wrote it, and the
  // separator belongs to nobody and stays.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(filter->filterDropdown->value(), 3);

  // A new line of another player waits hidden; one of player 3 shows.
  Row(std::make_shared<ChatLogChatMessageEntry>(4, true, "more"));
  // Seat 2 is player 3, so this row passes the filter on arrival.
  Row(std::make_shared<ChatLogChatMessageEntry>(2, true, "mine"));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false, true}));
  EXPECT_TRUE(log->IsSomeEntriesHidden);
}

TEST_F(ChatPanel, HighlightingOutlinesTheLinesOfThePlayerAndRemovingClearsThem) {
  ThreeLines();
  filter->SetPositionFilter(3);
  // The toggle is still off, so no row is hidden and only the mention gets an outline; the
  // separator gets none.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Outlined(), (std::vector<bool>{true, false, false}));

  // Forgets earlier sounds, so the last expectation proves that removing the filter plays exactly
  // one click.
  sounds.Clear();
  filter->HandleOnRemoveFilterClick();
  EXPECT_EQ(filter->PositionFilter(), 0);
  EXPECT_EQ(Outlined(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(filter->filterDropdown->value(), 0);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
}

TEST_F(ChatPanel, EachRowKindInvolvesItsOwnPlayers) {
  using V = JudgmentVote::JudgmentVoteEnum;
  // The same target, seat 2, under different menu choices: only the vote counts as involving the
  // player.
  auto vote = [](MenuChoiceType type) {
    auto entry = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
    entry->menuChoiceType = type;
    entry->playerNumber2 = 2;
    return entry;
  };
  // One record serves both the who-died row and the how-they-died row; the template named in the
  // case decides which is built.
  auto death = [](uint8_t seat) {
    KillRecord record;
    record.playerId = seat;
    record.killedByReasons = {static_cast<KilledByReason>(1)};
    return std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied);
  };
  auto game = [](int32_t p1, int32_t p2) {
    auto entry = std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(5));
    entry->playerNumber1 = p1;
    entry->playerNumber2 = p2;
    return entry;
  };
  // A game message whose key has no text removes its row, which would stop the cases below at the
  // removed() check.
  localization->Set("GAME_5", "game");
  struct Case {
    const char* what;
    const char* row;
    std::shared_ptr<ChatLogEntryBase> entry;
    bool involves;  // player 3, at seat 2
  };
  // The kinds differ in whom they count. A readable whisper involves its sender, so (2, 1) matches
  // and (1, 2) does not, while the "is whispering" notice also matches the receiver.
  const std::vector<Case> cases = {
      {"their own line", "ChatLogItemOtherTemplate", std::make_shared<ChatLogChatMessageEntry>(2, true, "x"), true},
      {"a line naming them", "ChatLogItemOtherTemplate", std::make_shared<ChatLogChatMessageEntry>(1, true, "[[@3]]"), true},
      {"a line of another", "ChatLogItemOtherTemplate", std::make_shared<ChatLogChatMessageEntry>(1, true, "[[@2]]"), false},
      {"their whisper", "ChatLogWhisperItemTemplate", std::make_shared<ChatLogWhisperMessageEntry>(2, 1, "x"), true},
      {"a whisper to them", "ChatLogWhisperItemTemplate", std::make_shared<ChatLogWhisperMessageEntry>(1, 2, "x"), false},
      {"someone whispers to them", "ChatLogIsWhisperingItemTemplate",
       std::make_shared<ChatLogWhisperMessageEntry>(1, 2, " "), true},
      {"their death", "WhoDiedChatLogTemplate", death(2), true},
      {"how they died", "WhoKilledChatLogTemplate", death(2), true},
      {"another's death", "WhoDiedChatLogTemplate", death(1), false},
      {"their judgment as defendant", "JudgmentVoteChatLogTemplate",
       std::make_shared<ChatLogJudgmentVoteEntry>(1, 2, false, V::GUILTY, false, 1), true},
      {"their verdict", "ChatLogTrialVerdictChatLogTemplate",
       std::make_shared<ChatLogTrialVerdictEntry>(2, TrialVerdict::GUILTY), true},
      {"a vote for them", "TrialVoteChatLogTemplate", vote(MenuChoiceType::Vote), true},
      {"a night target on them is not a vote", "ChatLogTargetSelectionMessageTemplate",
       vote(MenuChoiceType::NightAbility), false},
      {"a game message naming them second", "GameMessageTemplate", game(1, 2), true},
      {"a game message of others", "GameMessageTemplate", game(0, 1), false},
      {"a custom text naming them", "CustomTextChatLogTemplate",
       std::make_shared<ChatLogCustomTextEntry>("hi [[@3]]", ""), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* row = platform::Templates::Instantiate<BaseHudChatLogListItem>(std::string("ChatLogRow.") + c.row);
    ASSERT_NE(row, nullptr);
    // Set before the message, because the row builds its line as soon as the message arrives.
    row->SetChatWindowType(ChatWindowType::ChatLog);
    row->SetChatLogMessage(std::make_shared<ChatLogMessage>(c.entry));
    ASSERT_FALSE(row->removed());
    // Starts as true so that the highlighting pass has to write false itself.
    bool hidden = true;
    ChatLogFilterController::ProcessItemFilter(3, *row, false, hidden);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(row->EnableOutline(), c.involves);
    // The same row goes through again in limiting mode, so an outline left by the first pass must
    // be cleared even when the row stays visible.
    ChatLogFilterController::ProcessItemFilter(3, *row, true, hidden);
    EXPECT_EQ(hidden, !c.involves);
    EXPECT_FALSE(row->EnableOutline());
    EXPECT_EQ(row->gameObject()->activeSelf(), c.involves);
  }
}

TEST_F(ChatPanel, ScrolledUpUnderALimitTheFilterDecidesWhatShowsOnReturn) {
  ThreeLines();
  filter->filterToggle->SetIsOn(true);
  filter->SetPositionFilter(3);
  // Zero is the bottom of the log. Away from it, new rows wait hidden even when they match the
  // filter, as the expectation below shows for both.
  log->ChatScrollBar->SetValue(0.3f);
  Row(std::make_shared<ChatLogChatMessageEntry>(2, true, "mine"));
  Row(std::make_shared<ChatLogChatMessageEntry>(4, true, "other"));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false, false}));
  // Back at the bottom the waiting rows are released through the filter: the one from seat 2
  // appears and the one from seat 4 stays hidden.
  log->ChatScrollBar->SetValue(0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, true, false}));
}

// ---- the switcher

TEST_F(ChatPanel, TheSwitcherOpensTheLogAndSizesTheChat) {
  // The fixture left the log open, so the test returns to the chat before it measures.
  switcher->SetViewToChatOnly();
  const float outer = switcher->OuterRect->rect().height;
  EXPECT_EQ(switcher->currentChatWindowView, ChatWindowType::Chat);
  // The chat alone takes half the outer height and the log takes all but 20. An outer height of
  // 600 would give 300 and 580.
  EXPECT_FLOAT_EQ(switcher->ChatRect->sizeDelta().y, outer / 2);
  EXPECT_TRUE(GameServices::Instance().Interface().IsChatOpen.Data());
  EXPECT_FALSE(GameServices::Instance().Interface().IsChatLogOpen.Data());
  EXPECT_FALSE(switcher->ChatFilterGO->activeSelf());

  // Goes through the interface service's trigger, as a hotkey would, rather than calling the
  // switcher directly.
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT_LOG);
  EXPECT_EQ(switcher->currentChatWindowView, ChatWindowType::ChatLog);
  EXPECT_FLOAT_EQ(switcher->ChatRect->sizeDelta().y, outer - 20);
  EXPECT_TRUE(GameServices::Instance().Interface().IsChatLogOpen.Data());
  EXPECT_TRUE(switcher->ChatFilterGO->activeSelf());

  // The graveyard opening goes back to the chat alone.
  GameServices::Instance().Interface().IsGraveyardOpen.Set(true);
  EXPECT_EQ(switcher->currentChatWindowView, ChatWindowType::Chat);

  // The chat is already showing, so its toggle hides the panel instead of opening it.
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT);
  EXPECT_FALSE(switcher->IsPanelShown());
  EXPECT_FALSE(GameServices::Instance().Interface().IsChatOpen.Data());
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT_LOG);
  EXPECT_EQ(switcher->currentChatWindowView, ChatWindowType::Chat) << "a hidden panel ignores the log toggle";
}

// Remembers the anchors it was lent.
struct RecordingAnchors final : IChatLogPopupAnchorsSeam {
  // Keeps null calls as well, since a null anchor is how the log takes its anchor back.
  void SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) override { lent.push_back(anchor); }
  std::vector<platform::RectTransform*> lent;
};

TEST_F(ChatPanel, TheOpenLogLendsItsPopupAnchorAndTakesItBackWhenClosed) {
  // Closes the log before the recorder is installed, so only the opening and closing below are
  // recorded.
  switcher->SetViewToChatOnly();
  RecordingAnchors anchors;
  SetChatLogPopupAnchors(&anchors);
  // Were the anchor null, lending it and taking it back would look the same in the list.
  ASSERT_NE(switcher->ChatLogRoleListPopupAnchor, nullptr);
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT_LOG);
  GameServices::Instance().Interface().IsGraveyardOpen.Set(true);
  SetChatLogPopupAnchors(nullptr);
  EXPECT_EQ(anchors.lent, (std::vector<platform::RectTransform*>{switcher->ChatLogRoleListPopupAnchor, nullptr}))
      << "opened, then closed by the graveyard";
}

TEST_F(ChatPanel, WhoDiedHidesThePanelUnlessTheUiStaysOpen) {
  // With the setting off, the phase hides the panel but the open state is remembered for the next
  // phase.
  settings().KeepUIOpen = false;
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_FALSE(switcher->IsPanelShown());
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_TRUE(switcher->IsPanelShown()) << "the chat was open, so it shows again";

  settings().KeepUIOpen = true;
  // Starts from the log to show that a panel kept open still falls back to the chat view.
  switcher->SetViewToChatLog();
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_TRUE(switcher->IsPanelShown());
  EXPECT_EQ(switcher->currentChatWindowView, ChatWindowType::Chat);
}

TEST_F(ChatPanel, TheExpandButtonsTooltipNamesTheLogAndItsHotkey) {
  localization->Set("GUI_TOOLTIP_CHAT_LOG", "Chat log");
  // The tooltip is finished text built by this call, so the localized name has to be set first.
  switcher->UpdateHotkeyTooltip();
  // rfind with position 0 matches only at the start, so this is a prefix check. The key's own name
  // is left open, and the next check covers just the closing bracket.
  EXPECT_EQ(switcher->tooltipTrigger->NonLocalizedString.rfind("Chat log\n<size=80%>(Shft+Ctrl+", 0), 0u)
      << switcher->tooltipTrigger->NonLocalizedString;
  EXPECT_EQ(switcher->tooltipTrigger->NonLocalizedString.back(), ')');
}

}  // namespace
