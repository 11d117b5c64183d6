// Two clients play one scripted game from the lobby to the results, each from its own seat:
// each hears its own role and lists and the answers to its own picks, both hear the public
// stream, and each one's name, chat, vote, judgment and night pick act for its own seat. What
// only the host sends is dropped from the other seat.

#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/game/Messages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/testserver/TwoClientsFixture.h"

namespace {

using testsupport::ObservationOf;
using testsupport::TestClient;

// Gives the chat log entry inside a message as a TEntry, or null when the message is no CHAT_LOG
// or carries another kind of entry, so callers can test and use it in one `if`. The pointer
// borrows from the message and is good only while that message lives.
template <class TEntry>
const TEntry* ChatEntryOf(const GameMessage& message) {
  // The id has to be checked first: the static_cast below is valid only for a ChatLogMessage, and
  // the dynamic_cast then tells the entry kinds apart.
  if (message.MessageId != MessageType::CHAT_LOG) return nullptr;
  return dynamic_cast<const TEntry*>(static_cast<const ChatLogMessage&>(message).entry.get());
}

// Builds a pick aimed at a seat position. The night pick and the day votes differ only in `type`.
MenuChoiceMessage Choice(MenuChoiceType type, int32_t target) {
  MenuChoiceMessage choice;
  choice.choiceType = type;
  choice.choiceMode = MenuChoiceMode::TargetPosition;
  choice.targetIndex = target;
  return choice;
}

class ScriptedSeatsTest : public testsupport::TwoClientsFixture {
 protected:
  // Both stay -1 until SetUp has joined the clients.
  int32_t aliceSeat = -1, bobSeat = -1;

  void SetUp() override {
    testserver::ScriptedGameOptions options;
    options.bots = 5;
    options.seed = 3;
    options.targetLists = true;
    // A fatal failure inside a helper returns from that helper only; the wrapper makes SetUp stop
    // as well, so no seat is read from a game that never started.
    ASSERT_NO_FATAL_FAILURE(StartGame(options));
    ASSERT_NO_FATAL_FAILURE(Join(alice, "uuid-a", "Alice"));
    ASSERT_NO_FATAL_FAILURE(Join(bob, "uuid-b", "Bob"));
    // Alice joins first and her seat is read as HumanSeat, the host's; the tests rely on Bob being
    // the other human.
    aliceSeat = game->HumanSeat();
    // Checked before front(), which is undefined on an empty list.
    ASSERT_EQ(game->OtherHumanSeats().size(), 1u);
    bobSeat = game->OtherHumanSeats().front();
  }
  // Everything a client heard once it heard `count` lobby GAME_INFOs.
  std::vector<std::unique_ptr<GameMessage>> HeardUntilLobbies(const TestClient& client, int count) {
    std::vector<std::unique_ptr<GameMessage>> heard;
    // Each pass replaces `heard` and counts from zero, so no lobby is counted twice. Pump's result
    // is not checked here: if the lobbies never come, the caller gets what was heard so far and
    // its own expectations fail.
    Pump([&] {
      heard = client.Messages(logger);
      int lobbies = 0;
      for (const auto& m : heard)
        if (const auto* info = ObservationOf<GameInfoObservation>(*m)) lobbies += info->Data->gamePhase == GamePhase::LOBBY;
      return lobbies >= count;
    });
    return heard;
  }
  // Looks a seat up by position, not by index. An unknown position gives a default seat, which is
  // static so that the returned reference stays valid.
  const testserver::ScriptedSeat& SeatOf(int32_t position) {
    for (const testserver::ScriptedSeat& seat : game->Seats())
      if (seat.position == position) return seat;
    static const testserver::ScriptedSeat kNone;
    return kNone;
  }
};

TEST_F(ScriptedSeatsTest, EachClientPlaysTheWholeGameFromItsOwnSeat) {
  // A start request from a seat that is not the host's is dropped.
  SendAndWait(bob, GamePhaseMessage(GamePhase::PLAY));
  EXPECT_EQ(game->Phase(), GamePhase::LOBBY);
  // The unchanged phase alone could also mean the request was never handled; the warning shows
  // that it was read and dropped.
  EXPECT_TRUE(logger.HasPrefix(testsupport::Level::Warning, "ScriptedGame: dropped SET_GAME_PHASE from seat " + std::to_string(bobSeat)));

  ASSERT_TRUE(StepUntil([&] { return game->Phase() == GamePhase::PICK_NAMES; }));
  SendAndWait(bob, PlayerNameMessage(static_cast<uint8_t>(bobSeat), "Bo"));
  EXPECT_EQ(SeatOf(bobSeat).gameName, "Bo");
  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; }));
  SendAndWait(bob, ChatMessage("hello from Bob"));
  int32_t bot = -1;
  // There is no break, so the last living bot in seat order is taken.
  for (const auto& seat : game->Seats())
    if (seat.isBot && seat.alive) bot = seat.position;
  SendAndWait(bob, WhisperMessage(static_cast<uint8_t>(bot), "psst"));

  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::NIGHT; }));
  SendAndWait(bob, Choice(MenuChoiceType::NightAbility, bot));
  // NightPicksOf reads one seat's picks, while NightPicks holds the host's, so a pick filed under
  // the wrong seat fails one of these two lines.
  EXPECT_EQ(game->NightPicksOf(bobSeat), std::vector<int32_t>{bot});
  EXPECT_TRUE(game->NightPicks().empty()) << "the host picked nobody";

  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::VOTING; }));
  // Chosen afresh instead of reusing `bot`, which may have died during the night.
  int32_t suspect = -1;
  for (const auto& seat : game->Seats())
    if (seat.isBot && seat.alive) suspect = seat.position;
  SendAndWait(alice, Choice(MenuChoiceType::Vote, suspect));
  SendAndWait(bob, Choice(MenuChoiceType::Vote, suspect));
  // Sent after Bob's valid vote on purpose: Votes() must still show `suspect` for him, so a
  // refused vote does not replace or clear the earlier one.
  SendAndWait(bob, Choice(MenuChoiceType::Vote, bobSeat));  // nobody votes for itself
  EXPECT_EQ(game->Votes().at(aliceSeat), suspect);
  EXPECT_EQ(game->Votes().at(bobSeat), suspect);
  ASSERT_TRUE(StepUntil([&] { return game->CurrentTrialPhase() == TrialPhase::VOTING; }));
  const int32_t defendant = game->LastDefendant();
  // The judgment has to come from someone other than the defendant. Bob judges unless he is on
  // trial himself, in which case Alice does, and `judgeSeat` follows the same choice.
  TestClient& judge = defendant == bobSeat ? alice : bob;
  const int32_t judgeSeat = defendant == bobSeat ? aliceSeat : bobSeat;
  SendAndWait(judge, JudgmentVoteMessage(judgeSeat, false, JudgmentVote::JudgmentVoteEnum::INNOCENT, false, 1));
  EXPECT_EQ(game->Judgments().at(judgeSeat), JudgmentVote::JudgmentVoteEnum::INNOCENT);
  ASSERT_TRUE(StepUntil([&] { return game->GamesFinished() == 1; }));

  // Tallies of what one client heard over the whole game, compared per client at the end.
  struct Heard {
    int identities = 0, foreignIdentities = 0, roleCards = 0, results = 0;
    int bobsChat = 0, whisperTexts = 0, whisperNotices = 0, nightPickLines = 0;
    bool ownListHoldsSelf = false;
    int voteLists = 0;
    std::vector<int32_t> voters;
    bool nameHeard = false;
  };
  // Sorts one client's messages into a Heard. Waiting for the second lobby GAME_INFO covers the
  // stream from the first lobby to the one after the game, results included. `mine` is the
  // listener's seat.
  auto hear = [&](const TestClient& client, int32_t mine) {
    Heard h;
    for (const auto& m : HeardUntilLobbies(client, 2)) {
      if (const auto* id = ObservationOf<PlayerIdentityObservation>(*m)) {
        ++h.identities;
        h.foreignIdentities += id->Data->position != mine;
      }
      if (ObservationOf<RoleCardObservation>(*m)) ++h.roleCards;
      if (const auto* list = ObservationOf<MenuChoiceObservation>(*m);
          list && list->Data->choiceType == MenuChoiceType::Vote && list->observationStatus == ObservationStatus::STARTED) {
        // Only STARTED counts, so a later status of the same list does not add to the tally.
        ++h.voteLists;
        const auto& choices = list->Data->choices;
        // Once true it stays true, so a single list offering the client its own seat is enough to
        // fail.
        h.ownListHoldsSelf |= std::find(choices.begin(), choices.end(), mine) != choices.end();
      }
      if (const auto* vote = ObservationOf<PlayerVotingObservation>(*m); vote && (vote->Data->playerPosition == aliceSeat || vote->Data->playerPosition == bobSeat))
        h.voters.push_back(vote->Data->playerPosition);
      if (const auto* player = ObservationOf<DiscussionPlayerObservation>(*m))
        h.nameHeard |= player->Data->position == bobSeat && player->Data->gameName == "Bo";
      if (const auto* chat = ChatEntryOf<ChatLogChatMessageEntry>(*m))
        h.bobsChat += chat->speakerId == bobSeat && chat->message == "hello from Bob";
      if (const auto* whisper = ChatEntryOf<ChatLogWhisperMessageEntry>(*m); whisper && whisper->speakerId == bobSeat) {
        // The same whisper entry comes with its text or with an empty message, which is the
        // notice. Bob's "psst" therefore counts as 1 text and 0 notices for Bob, and 0 texts and 1
        // notice for Alice.
        h.whisperTexts += whisper->message == "psst";
        h.whisperNotices += whisper->message.empty();
      }
      if (ChatEntryOf<ChatLogTargetSelectionFeedbackEntry>(*m)) ++h.nightPickLines;
      h.results += m->MessageId == MessageType::GAME_RESULTS;
    }
    return h;
  };
  // The clients go in by pointer because a std::tuple built this way would otherwise hold copies
  // of them.
  for (const auto& [client, mine, isBob] : {std::tuple{&alice, aliceSeat, false}, std::tuple{&bob, bobSeat, true}}) {
    SCOPED_TRACE(isBob ? "Bob" : "Alice");
    const Heard h = hear(*client, mine);
    EXPECT_GE(h.identities, 1) << "its own role";
    EXPECT_EQ(h.foreignIdentities, 0) << "and no other seat's";
    EXPECT_GE(h.roleCards, 1);
    EXPECT_EQ(h.voteLists, 1);
    EXPECT_FALSE(h.ownListHoldsSelf);
    // Bots' votes were filtered out above, so 2 means one vote from each human; a broadcast of
    // Bob's vote for himself would make it 3.
    EXPECT_EQ(h.voters.size(), 2u) << "both votes are public (the vote for itself was refused)";
    EXPECT_TRUE(h.nameHeard);
    EXPECT_EQ(h.bobsChat, 1);
    EXPECT_EQ(h.whisperTexts, isBob ? 1 : 0) << "a whisper's text reaches its ends";
    EXPECT_EQ(h.whisperNotices, isBob ? 0 : 1) << "and its notice everyone else";
    EXPECT_EQ(h.nightPickLines, isBob ? 1 : 0) << "a night pick is answered to its picker only";
    EXPECT_EQ(h.results, 1);
  }
  EXPECT_TRUE(logger.HasPrefix(testsupport::Level::Warning, "ScriptedGame: refused a vote of seat " + std::to_string(bobSeat)));
}

}  // namespace
