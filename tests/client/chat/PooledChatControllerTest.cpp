// The pooled chat window on its HUD template: lines from the simulation's incoming properties,
// death reveals on the manual clock, population, clearing, notices and mention re-renders.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/BaseChatPoolItem.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

// Builds the chat window from its template for a seated local player and checks the lines it holds
// after the simulation changes. Lines reach it by two routes: Incoming publishes a message for the
// window to react to, while Store puts one in the simulation's list, which the window reads when
// it populates. Tests call Open first so that the window has started and filled itself, except
// where stored lines or a phase must be in place before that. Results are read from the window's
// line data through Kinds and Texts, so most checks need no rows on screen.
constexpr int32_t kMe = 4;

struct PooledChat : chattest::InstalledChatFixture {
  // Rows size themselves to their text, which needs the shipped fonts.
  static void SetUpTestSuite() {
    // Done once for the whole suite, since the font library is global and outlives each test's
    // fixture.
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  }

  PooledChat() {
    // The players are seated and the phase set before the window is built, so it starts in a
    // running discussion.
    SeatAnnAndMeInTheDiscussion(kMe);
    platform::GameObject& canvas = WindowCanvas();
    BuildPooledChatWindow(canvas, false);
    window = canvas.GetComponentInChildren<PooledChatController>();
    localization->Set("CUSTOM_LOOKUP_FULL_MOON", "Full moon");
    localization->Set("CUSTOM_LOOKUP_ELDER_TELL_WARN", "Elders hear you");
  }
  // The window starts, then fills itself from the stored lines a frame later.
  void Open() { Frames(2); }

  // The flag and the timestamp are set before the message is published, because the window reacts
  // during ForceSet. The message is not added to the stored list, so a later population does not
  // bring it back.
  std::shared_ptr<ChatLogMessage> Incoming(std::shared_ptr<ChatLogEntryBase> entry) {
    entry->showInChat = true;
    entry->timestamp = clock().UtcNow();
    auto message = std::make_shared<ChatLogMessage>(std::move(entry));
    GameModelWrites::Of(sim()->incomingChatMessage).ForceSet(message);
    return message;
  }
  // Works on a copy of the list and writes it back with SetQuietly, so the stored line shows up at
  // the next population and not as a new arrival.
  void Store(std::shared_ptr<ChatLogEntryBase> entry) {
    entry->showInChat = true;
    auto list = sim()->chatMessages.Data();
    list.push_back(std::make_shared<ChatLogMessage>(std::move(entry)));
    GameModelWrites::Of(sim()->chatMessages).SetQuietly(list);
  }
  std::vector<ChatItemType> Kinds() const {
    std::vector<ChatItemType> kinds;
    for (const ChatItemData* line : window->Lines()) kinds.push_back(line->chatItemType);
    return kinds;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ChatItemData* line : window->Lines()) texts.push_back(line->encodedText);
    return texts;
  }
  // A day kill with a single reason. The window turns this one entry into three lines: who died,
  // how, and the role.
  static std::shared_ptr<ChatLogEntryBase> Lynching(uint8_t seat) {
    KillRecord record;
    record.playerId = seat;
    record.isDay = true;
    record.killedByReasons = {KilledByReason::LYNCHED};
    return std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied);
  }

  PooledChatController* window = nullptr;
};

using K = ChatItemType;

TEST_F(PooledChat, AnIncomingChatLineIsEncodedAppendedAndHeard) {
  Open();
  EXPECT_TRUE(GameServices::Instance().Interface().IsChatInitialized.Data());
  sounds.Clear();
  // The number in a mention is the seat plus one, so 5 names seat 4, the local player. That is why
  // the row's highlight is expected to light up.
  Incoming(std::make_shared<ChatLogChatMessageEntry>(2, true, "hello [[@5]]"));
  ASSERT_EQ(Kinds(), std::vector<K>{K::ChatItem});
  EXPECT_NE(Texts()[0].find("Ann: "), std::string::npos);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ChatboxSound.wav"});

  // The list shows the row: it decodes the mention and lights the highlight for me.
  Frames(2);
  // The line data keeps the encoded text and the pooled row shows the decoded one, so the two are
  // checked separately. The at() call throws if no row is live.
  auto* row = dynamic_cast<BaseChatPoolItem*>(window->poolItems->LiveItems().at(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->textField->text().find("[[@"), std::string::npos) << row->textField->text();
  EXPECT_NE(row->textField->text().find("hello"), std::string::npos) << row->textField->text();
  EXPECT_TRUE(row->highlight->enabled());
  // The height comes from laying out the text, which is why the suite registers the fonts.
  EXPECT_GT(window->Lines()[0]->Size, 0.0f);
}

TEST_F(PooledChat, ALynchingRevealsWhoThenHowThenTheRoleOnTheClock) {
  Open();
  Incoming(Lynching(2));
  EXPECT_EQ(Kinds(), std::vector<K>{K::WhoDiedItem});
  // The reveals come a second apart. The extra 0.05 puts the clock just past the first step, and
  // another full second, 2.05 in all, passes the second one.
  RunFor(1.05);
  EXPECT_EQ(Kinds(), (std::vector<K>{K::WhoDiedItem, K::WhoKilledItem}));
  RunFor(1.0);
  EXPECT_EQ(Kinds(), (std::vector<K>{K::WhoDiedItem, K::WhoKilledItem, K::WhoDiedRoleItem}));
}

TEST_F(PooledChat, LinesStillWaitingWhenTheWindowIsRebuiltAreDropped) {
  // Stored before the window opens, so population finds it and shows all three lines without the
  // timed reveal.
  Store(Lynching(2));
  Open();  // population: every line at once
  EXPECT_EQ(Kinds(), (std::vector<K>{K::WhoDiedItem, K::WhoKilledItem, K::WhoDiedRoleItem}));

  // The first line of this death appears at once and two more wait on the clock when the clear
  // arrives. Three seconds is longer than the whole reveal, so a line that had survived would
  // show.
  Incoming(Lynching(3));
  sim()->onClearChat.Raise();
  RunFor(3);
  EXPECT_TRUE(Kinds().empty());

  // Repopulated meanwhile: the stored lines once each, in order, and nothing late after them.
  Incoming(Lynching(3));
  // The stored list still holds just the first death, since Incoming stores nothing. Had the two
  // waiting lines survived the rebuild there would be five lines instead of three.
  window->PopulateChat();
  RunFor(3);
  EXPECT_EQ(Kinds(), (std::vector<K>{K::WhoDiedItem, K::WhoKilledItem, K::WhoDiedRoleItem}));
}

TEST_F(PooledChat, MutedSpeakersAreDroppedButMyOwnLineShows) {
  Open();
  // The mute list takes plain seat numbers, not the seat plus one used in mentions.
  store().muteObservation.Data->chatMutedPlayers.Add(2);
  store().muteObservation.Data->chatMutedPlayers.Add(kMe);
  Incoming(std::make_shared<ChatLogChatMessageEntry>(2, true, "hi"));
  Incoming(std::make_shared<ChatLogChatMessageEntry>(kMe, true, "mine"));
  Incoming(std::make_shared<ChatLogWhisperMessageEntry>(2, kMe, " "));
  // Of the three messages the muted seat's chat line is dropped. The local player's line stays
  // although that seat is muted too, and the whisper from the muted seat still leaves its
  // whispering line.
  EXPECT_EQ(Kinds(), (std::vector<K>{K::ChatItem, K::IsWhisperingItem}));
}

TEST_F(PooledChat, AFullMoonNightAddsItsNoticeWithTheChatSound) {
  Open();
  // The day number is set before the phase and the entry, so that the window sees the second night
  // when the line arrives.
  store().daytime.Data->daynightNumber = 2;
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  // Cleared after the phase change, so the check below counts sounds from the new line and its
  // notice alone: two lines, one sound.
  sounds.Clear();
  Incoming(std::make_shared<ChatLogDayNightEntry>(false, 2));
  EXPECT_EQ(Kinds(), (std::vector<K>{K::DayNightItem, K::CustomLookupItem}));
  EXPECT_EQ(Texts()[1], "Full moon");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ChatboxSound.wav"});
  // The notice is not stored with the game's lines.
  EXPECT_EQ(sim()->chatMessages.Data().size(), 0u);
}

TEST_F(PooledChat, RoleRevealKeepsOnlyGameMessagesInTheStoredLists) {
  Open();
  Store(std::make_shared<ChatLogChatMessageEntry>(2, true, "lobby talk"));
  Store(std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(5)));
  // The window trims the stored list on this phase change: the player's chat line goes and the
  // game message stays.
  SetGamePhase(GamePhase::ROLE_REVEAL, PlayPhase::NONE);
  ASSERT_EQ(sim()->chatMessages.Data().size(), 1u);
  EXPECT_EQ(sim()->chatMessages.Data()[0]->entry->type(), ChatType::GAME_MESSAGE);
}

// Walks one seat through joining, a repeated announcement, leaving and joining again, and counts
// the lines after each.
TEST_F(PooledChat, LobbyNoticesNameJoinsOnceAndLeavesInWrittenForm) {
  SetGamePhase(GamePhase::LOBBY);
  Open();
  DiscussionPlayerState& eve = *store().discussionPlayers[7].Data;
  eve.position = 7;
  eve.valid = true;
  eve.connected = true;
  // A name full of markup shows whether the notice escapes it; unescaped, it would act as a link
  // in the chat.
  eve.accountName = "<link=\"k1\">eve</link>";
  AnnounceSeat(7);
  // Nothing about the seat has changed since the last call, so this one must add no line.
  AnnounceSeat(7);
  ASSERT_EQ(Kinds(), std::vector<K>{K::CustomTextItem});
  EXPECT_EQ(Texts()[0], "GUI_XUSER_JOINED_LOBBY");  // the stub's text names no one

  // The text now has a place for the name. The result has the name in bold with its own angle
  // brackets written as entities, while the quotes stay as they are.
  localization->Set("GUI_XUSER_LEFT_LOBBY", "%name% left");
  eve.connected = false;
  AnnounceSeat(7);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[1], "<b>&lt;link=\"k1\"&gt;eve&lt;/link&gt;</b> left");
  eve.connected = true;
  AnnounceSeat(7);
  // Coming back after leaving is announced again; just the repeat without a change is suppressed.
  EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(PooledChat, TheElderTellWarningShowsOncePerRun) {
  Open();
  // The flag is static and outlives the window, so a warning shown by an earlier test would
  // otherwise suppress this one.
  PooledChatController::hasShownElderTellWarning() = false;
  GameModelWrites::Of(sim()->elderTellingTo).Set(2);
  // A second, different value triggers the change again, yet the warning must not be repeated.
  GameModelWrites::Of(sim()->elderTellingTo).Set(3);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Elders hear you"});
}

TEST_F(PooledChat, AMentionSettingChangeHasEveryRowDecodeAgain) {
  Open();
  int revalidations = 0;
  // The counter is captured by reference and declared before the subscription, so it outlives the
  // callback.
  auto counted = GameServices::Instance().Interface().OnRequestChatItemRevalidate.Subscribe([&] { ++revalidations; });
  settings().RaiseOnMentionsRoleSettingChanged(1);
  settings().RaiseOnFontSettingChanged(0);
  // One request from the mention setting and one from the font setting, since both change how a
  // row is drawn.
  EXPECT_EQ(revalidations, 2);
}

}  // namespace
