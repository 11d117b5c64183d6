// The non-pooled chat window on its panel: which rows an entry makes and when, the scroll hold,
// clearing, feedback rows and the lobby's join notices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/chat/ChatController.h"
#include "client/chat/ChatLogRows.h"
#include "client/chat/ChatPanelTemplates.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/chatlog/ClientFeedbackMessage.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Builds the chat panel on a canvas and checks the rows its two windows, the chat and the chat
// log, make from game events. Open runs the frames that start the windows; from then on Incoming
// pushes an entry through the simulation and the windows react. Rows and Shown turn a window's
// list into class names and visibility flags that can be compared. State that a window should
// start with, such as a phase or stored lines, is set before Open, and rows that come with a delay
// need RunFor to move the clock.
constexpr int32_t kMe = 4;

struct ChatWindow : chattest::InstalledChatFixture {
  ChatWindow() {
    SeatAnnAndMeInTheDiscussion(kMe);
    platform::GameObject& canvas = WindowCanvas();
    BuildChatPanel(canvas, false);
    std::vector<ChatController*> windows;
    canvas.GetComponentsInChildren<ChatController>(windows, true);
    // The conditional picks which member is assigned: the window named "ChatLog" goes to log, any
    // other to chat.
    for (ChatController* window : windows) (window->gameObject()->name() == "ChatLog" ? log : chat) = window;
  }
  void Open() { Frames(2); }

  std::shared_ptr<ChatLogMessage> Incoming(std::shared_ptr<ChatLogEntryBase> entry) {
    // Both flags are raised so that either window may take the entry. Whether a row appears still
    // depends on the entry's kind and the phase.
    entry->showInChat = true;
    entry->showInChatLog = true;
    auto message = std::make_shared<ChatLogMessage>(std::move(entry));
    GameModelWrites::Of(sim()->incomingChatMessage).ForceSet(message);
    return message;
  }
  // The row classes of a window, oldest first.
  static std::vector<std::string> Rows(const ChatController* window) {
    std::vector<std::string> rows;
    for (BaseHudChatLogListItem* row : window->chatList()) {
      std::string name = typeid(*row).name();
      // typeid names differ between compilers, for example "class HudX" or "4HudX", so the text is
      // cut to start at "Hud". A row class without "Hud" in its name would make substr throw
      // std::out_of_range.
      rows.push_back(name.substr(name.find("Hud")));
    }
    return rows;
  }
  static std::vector<bool> Shown(const ChatController* window) {
    std::vector<bool> shown;
    // Reads the row's own active flag, since a row can be in the list and still be hidden.
    for (BaseHudChatLogListItem* row : window->chatList()) shown.push_back(row->gameObject()->activeSelf());
    return shown;
  }
  static std::shared_ptr<ChatLogEntryBase> Death(uint8_t seat, bool day, KilledByReason reason) {
    KillRecord record;
    record.playerId = seat;
    record.isDay = day;
    record.killedByReasons = {reason};
    return std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied);
  }

  ChatController* chat = nullptr;
  ChatController* log = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ChatWindow, EachEntryMakesTheRowsOfItsKind) {
  Open();
  EXPECT_TRUE(GameServices::Instance().Interface().IsChatInitialized.Data());
  EXPECT_EQ(chat->chatWindowType, ChatWindowType::Chat);
  EXPECT_EQ(log->chatWindowType, ChatWindowType::ChatLog);
  // Drops whatever played while the windows opened, so the list checked below holds only the
  // entries' sounds.
  sounds.Clear();
  Incoming(std::make_shared<ChatLogChatMessageEntry>(2, true, "hi"));
  Incoming(std::make_shared<ChatLogChatMessageEntry>(kMe, false, "me dead"));
  Incoming(std::make_shared<ChatLogWhisperMessageEntry>(2, kMe, "psst"));
  Incoming(std::make_shared<ChatLogWhisperMessageEntry>(2, 3, " "));
  auto vote = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  vote->menuChoiceType = MenuChoiceType::Vote;
  vote->playerNumber1 = 2;
  Incoming(vote);
  Incoming(std::make_shared<ChatLogTrialVerdictEntry>(2, TrialVerdict::GUILTY));
  EXPECT_EQ(Rows(chat), (Names{"HudPlayerChatLogListItem", "HudPlayerChatLogListItem", "HudPlayerWhisperChatLogListItem",
                               "HudPlayerIsWhisperingChatLogListItem", "HudTargetSelectionChatLogListItem",
                               "HudTrialVerdictChatLogListItem"}));
  // Six rows but three sounds: one for each chat line and a single one for the two whispers. Each
  // is heard once although the entries are marked for both windows.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ChatboxSound.wav", "Audio/UI/ChatboxSound.wav",
                                                       "Audio/UI/WhisperSound.wav"}));
  EXPECT_EQ(Shown(chat), std::vector<bool>(6, true));
}

TEST_F(ChatWindow, KindsWithoutRowsAndDayLinesOutsidePlayMakeNone) {
  Open();
  Incoming(std::make_shared<ChatLogElderTellFeedbackEntry>(1, 2, "go"));
  Incoming(std::make_shared<ChatLogClientFeedbackEntry>());
  SetGamePhase(GamePhase::LOBBY);
  Incoming(std::make_shared<ChatLogDayNightEntry>(true, 1));
  EXPECT_TRUE(chat->chatList().empty());
  EXPECT_EQ(EngineLogCount("has not been implemented yet."), 2u);
}

TEST_F(ChatWindow, ADeathIsRevealedRowByRowOnTheClock) {
  Open();
  Incoming(Death(2, true, KilledByReason::LYNCHED));
  EXPECT_EQ(Rows(chat), Names{"HudWhoDiedChatLogListItem"});
  // The second row is due after one second and the third after two. Stopping at 1.05 and then 2.05
  // lands just past each moment.
  RunFor(1.05);
  EXPECT_EQ(Rows(chat), (Names{"HudWhoDiedChatLogListItem", "HudWhoKilledChatLogListItem"}));
  RunFor(1.0);
  EXPECT_EQ(Rows(chat), (Names{"HudWhoDiedChatLogListItem", "HudWhoKilledChatLogListItem", "HudWhoDiedRoleChatLogListItem"}));

  // A night kill: who died, then how two seconds later.
  Incoming(Death(3, false, static_cast<KilledByReason>(1)));
  // Three rows stand from the first death and the night kill adds one at once, making four. At 1.5
  // seconds the fifth is still waiting; at 2.1 it is there.
  RunFor(1.5);
  EXPECT_EQ(Rows(chat).size(), 4u);
  RunFor(0.6);
  EXPECT_EQ(Rows(chat).size(), 5u);
}

TEST_F(ChatWindow, RowsStillWaitingWhenTheWindowClearsAreDropped) {
  Open();
  Incoming(Death(2, true, KilledByReason::LYNCHED));
  // Raised before the second row is due. The three seconds that follow cover both delays, so a row
  // that survived the clearing would show up.
  sim()->onClearChat.Raise();
  RunFor(3);
  EXPECT_TRUE(chat->chatList().empty());
  // Nothing left over either: the waiting rows' objects are gone.
  Frame();
  std::vector<BaseHudChatLogListItem*> left;
  // Searches the object tree instead of chatList, because a dropped row could be missing from the
  // list while its object lived on.
  chat->content->gameObject()->GetComponentsInChildren<BaseHudChatLogListItem>(left, true);
  EXPECT_TRUE(left.empty());
}

TEST_F(ChatWindow, RowsWaitHiddenWhileTheReaderIsScrolledUp) {
  Open();
  Incoming(std::make_shared<ChatLogChatMessageEntry>(2, true, "before"));
  // Zero is the newest end of the chat. At 0.2 the reader counts as scrolled up, so new rows join
  // the list inactive and the bar stays put.
  chat->ChatScrollBar->SetValue(0.2f);
  for (const char* text : {"one", "two", "three"}) Incoming(std::make_shared<ChatLogChatMessageEntry>(2, true, text));
  EXPECT_EQ(Shown(chat), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(chat->IsSomeEntriesHidden);
  EXPECT_FLOAT_EQ(chat->ChatScrollBar->value(), 0.2f);

  // 0.05 is close enough to the end to release the hold: the three waiting rows appear and the bar
  // snaps to 0.
  chat->ChatScrollBar->SetValue(0.05f);
  EXPECT_EQ(Shown(chat), std::vector<bool>(4, true));
  EXPECT_FALSE(chat->IsSomeEntriesHidden);
  EXPECT_FLOAT_EQ(chat->ChatScrollBar->value(), 0.0f);
}

TEST_F(ChatWindow, FeedbackRowsComeFromTheSimulationsNotices) {
  Open();
  GameModelWrites::Of(sim()->clientFeedbackMessage).Set(std::make_shared<ClientFeedbackMessage>(ClientFeedbackType::Warning, "Too long"));
  ASSERT_EQ(Rows(chat), Names{"HudClientFeedbackChatListItem"});
  EXPECT_EQ(chat->chatList()[0]->chatText->text(), "Too long");
  EXPECT_EQ(Rows(log), Names{"HudClientFeedbackChatListItem"});
  sounds.Clear();
  // Called on one window only, so a single error sound is expected; the notice above reached both
  // windows.
  chat->AddMessage(std::make_shared<ClientFeedbackMessage>(ClientFeedbackType::Warning, "again"), true);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
}

TEST_F(ChatWindow, FillingTakesTheStoredLinesOfTheWindowsKind) {
  auto inChat = std::make_shared<ChatLogChatMessageEntry>(2, true, "chat only");
  inChat->showInChat = true;
  auto inLog = std::make_shared<ChatLogTrialVerdictEntry>(2, TrialVerdict::GUILTY);
  inLog->showInChatLog = true;
  inLog->showInChat = false;
  // Stored before Open and without a change notice, so the rows below can only come from the
  // windows reading the stored lists as they start.
  GameModelWrites::Of(sim()->chatMessages).SetQuietly({std::make_shared<ChatLogMessage>(inChat)});
  GameModelWrites::Of(sim()->chatLogMessages).SetQuietly({std::make_shared<ChatLogMessage>(inLog)});
  Open();
  EXPECT_EQ(Rows(chat), Names{"HudPlayerChatLogListItem"});
  EXPECT_EQ(Rows(log), Names{"HudTrialVerdictChatLogListItem"});
}

TEST_F(ChatWindow, TheLobbyAnnouncesAJoinOnceAndAgainAfterALeave) {
  SetGamePhase(GamePhase::LOBBY);
  Open();
  localization->Set("GUI_XUSER_LEFT_LOBBY", "%name% left");
  DiscussionPlayerState& eve = *store().discussionPlayers[7].Data;
  eve.position = 7;
  eve.valid = true;
  eve.connected = true;
  // The tag is part of the name on purpose. It must not reach the label's text in raw form, where
  // it would be taken for italics.
  eve.accountName = "<i>eve</i>";
  AnnounceSeat(7);
  // Announcing a seat that is already known as connected adds no row. The leave makes the second
  // row and the return the third.
  AnnounceSeat(7);
  ASSERT_EQ(Rows(chat), Names{"HudCustomTextChatLogListItem"});
  eve.connected = false;
  AnnounceSeat(7);
  ASSERT_EQ(chat->chatList().size(), 2u);
  EXPECT_EQ(chat->chatList()[1]->chatText->text().find("<i>"), std::string::npos) << "a name shows as written";
  eve.connected = true;
  AnnounceSeat(7);
  EXPECT_EQ(chat->chatList().size(), 3u);
  EXPECT_TRUE(log->chatList().empty()) << "notices are the chat's alone";
}

TEST_F(ChatWindow, NamesPickedBeforeTheGameRebuildTheNamedRows) {
  SetGamePhase(GamePhase::PICK_NAMES);
  Open();
  Incoming(std::make_shared<ChatLogChatMessageEntry>(2, true, "hi"));
  // This pointer is read again after the update, so the window has to rewrite the row in place.
  // Replacing the row would leave the pointer dangling.
  BaseHudChatLogListItem* line = chat->chatList().back();
  ASSERT_NE(dynamic_cast<HudPlayerChatLogListItem*>(line), nullptr);
  store().discussionPlayers[2].Data->gameName = "Annabel";
  // Writing gameName alone tells nobody, so the window is informed by a direct call for seat 2.
  chat->HandleOnPlayersUpdated(2);
  EXPECT_NE(line->chatText->text().find("Annabel"), std::string::npos);
}

TEST_F(ChatWindow, TheWindowTypeComponentSetsItsWindowBeforeItStarts) {
  platform::GameObject& object = platform::GameObject::Create("Window");
  // Switched off before the components are added, so that nothing starts until the type and its
  // window are linked. Switching it on is what applies the type: no frame runs before the check.
  object.SetActive(false);
  auto* window = object.AddComponent<ChatController>();
  auto* type = object.AddComponent<ChatPanelWindowTypeController>();
  type->chatWindowType = ChatWindowType::ChatLog;
  type->chatController = window;
  object.SetActive(true);
  EXPECT_EQ(window->chatWindowType, ChatWindowType::ChatLog);
}

}  // namespace
