// The scripted game against a bare transport client: on a manual clock it plays a whole game
// from the lobby to the results and back, with the client's name, chat, vote and judgment
// reflected, and it lets the client leave with REMOVE_FROM_CELL.

#include "testserver/ScriptedGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/game/Messages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/support/CapturingLogger.h"
#include "tests/testserver/GameTestClient.h"
#include "testserver/ScriptedWrapUp.h"

using namespace platform::net;
using testserver::GameTestServer;
using testserver::ScriptedGame;
using testserver::ScriptedGameOptions;
using testsupport::Bytes;
using testsupport::ObservationOf;
using testsupport::TestClient;
using Kind = testsupport::RecordingListener::Kind;

namespace {

// Two kinds of time run here: the game follows the manual clock, while the transport between
// server and client runs in real time. The game holds on to the server, logger and clock, so it is
// declared after them and is destroyed before them.
class ScriptedGameTest : public ::testing::Test {
 protected:
  testsupport::CapturingLogger logger;
  platform::ManualClock clock;
  std::unique_ptr<GameTestServer> server;
  std::unique_ptr<ScriptedGame> game;
  TestClient client;

  // A failed ASSERT leaves just this method, not the test. Tests therefore wrap the call in
  // ASSERT_NO_FATAL_FAILURE; without it they would go on with a null `game`.
  void Start(ScriptedGameOptions options) {
    server = std::make_unique<GameTestServer>(logger);
    ASSERT_TRUE(server->Start());
    game = std::make_unique<ScriptedGame>(*server, logger, clock, options);
  }

  // Moves messages through server, game and client until the condition holds. The manual clock
  // stands still meanwhile, so no phase runs out while a test waits for the network. The condition
  // is checked after a full pass, and at least once.
  bool Pump(const std::function<bool()>& done) {
    // The deadline uses real time because the fixture's clock moves only when a test advances it;
    // a limit measured on that clock would not be reached.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (true) {
      server->Poll();
      game->Update();
      client.events.Poll(client.manager);
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Sends a client message and waits until the game has read it.
  void SendAndWait(GameMessage&& message, DeliveryMethod method = DeliveryMethod::ReliableOrdered) {
    // Counted before the send, so the message cannot slip in ahead of the count. The wait covers
    // the server's reading, not its answer: a test that needs the reply at the client has to Pump
    // for it afterwards.
    const size_t before = server->ReceivedMessages().size();
    ASSERT_TRUE(client.peer->Send(Bytes(std::move(message)), method));
    ASSERT_TRUE(Pump([&] { return server->ReceivedMessages().size() > before; }));
  }
  // Steps the manual clock a tenth of a second at a time until the condition holds.
  bool StepUntil(const std::function<bool()>& done, int maxSteps = 2000) {
    // The default 2000 steps cover 200 seconds of game time. Neither server nor client is polled
    // here, so a condition that depends on network traffic belongs in Pump; what the game sends
    // during the steps is collected by a later Pump.
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      clock.Advance(0.1);
      game->Update();
    }
    // The loop tests before it advances, so the state after the last step still needs its own
    // check.
    return done();
  }
  // What the client heard of a game, once the lobby's GAME_INFO after the results arrived.
  bool HeardTheWholeGame(std::vector<std::unique_ptr<GameMessage>>& messages) {
    // The list is decoded afresh on each pass and handed to the caller, who owns the messages. Two
    // LOBBY infos mark a finished game: one from the READY, one after the results.
    return Pump([&] {
      messages = client.Messages(logger);
      int lobbies = 0;
      for (const auto& m : messages)
        if (const auto* info = ObservationOf<GameInfoObservation>(*m)) lobbies += info->Data->gamePhase == GamePhase::LOBBY;
      return lobbies == 2;
    });
  }
  // Leaves the game in the phase that READY opens, with LOGIN already received. The connection has
  // to come first, since SendAndWait sends through the client's peer.
  void JoinAndReady() {
    client.Connect(server->Port(), Bytes(ConnectMessage("uuid-1", "Alice", false)));
    ASSERT_TRUE(Pump([&] { return client.events.Count(Kind::Receive) >= 1; }));
    // Nothing but LOGIN streams before READY.
    clock.Advance(10);
    // A condition that is true at once makes exactly one pass, enough for the game to see the ten
    // seconds that went by and still stay in NONE.
    ASSERT_TRUE(Pump([&] { return true; }));
    EXPECT_EQ(game->Phase(), GamePhase::NONE);
    SendAndWait(ReadyMessage());
  }
};

TEST_F(ScriptedGameTest, PlaysEveryPhaseToTheResultsAndBackToTheLobby) {
  ScriptedGameOptions options;
  options.bots = 5;
  options.seed = 7;
  options.votingDays = 2;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  std::vector<std::pair<GamePhase, PlayPhase>> phases;
  // Subscribed before the client joins, yet the expected list starts at PICK_NAMES: entering the
  // lobby on READY raises no event.
  auto subscription = game->OnPhaseChanged.Subscribe([&](GamePhase g, PlayPhase p) { phases.emplace_back(g, p); });
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  ASSERT_EQ(game->Phase(), GamePhase::LOBBY);
  // Five bots and the client.
  ASSERT_EQ(game->Seats().size(), 6u);
  const int32_t me = game->HumanSeat();
  EXPECT_EQ(me, 0);

  // The client's inputs, each in its phase.
  ASSERT_TRUE(StepUntil([&] { return game->Phase() == GamePhase::PICK_NAMES; }));
  // Each input waits for its phase and is sent before the clock moves again, so the phase cannot
  // end between the wait and the game's reading.
  SendAndWait(PlayerNameMessage(static_cast<uint8_t>(me), "Zed"));
  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; }));
  SendAndWait(ChatMessage("hello from the client"));
  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::VOTING; }));
  // The loop has no break, so the last living bot in seat order becomes the target. Bots are asked
  // for explicitly so that the player does not vote for itself.
  int32_t target = -1;
  for (const auto& seat : game->Seats())
    if (seat.isBot && seat.alive) target = seat.position;
  ASSERT_GE(target, 0);
  MenuChoiceMessage vote;
  vote.choiceType = MenuChoiceType::Vote;
  vote.choiceMode = MenuChoiceMode::TargetPosition;
  vote.targetIndex = target;
  SendAndWait(std::move(vote));
  // Can be checked straight away, because SendAndWait returns after a pass in which the game was
  // updated.
  EXPECT_EQ(game->Votes().at(me), target);
  ASSERT_TRUE(StepUntil([&] { return game->CurrentTrialPhase() == TrialPhase::VOTING; }));
  const int32_t defendant = game->LastDefendant();
  ASSERT_GE(defendant, 0);
  SendAndWait(JudgmentVoteMessage(me, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1));
  EXPECT_EQ(game->Judgments().at(me), JudgmentVote::JudgmentVoteEnum::GUILTY);

  ASSERT_TRUE(StepUntil([&] { return game->GamesFinished() == 1; }));
  EXPECT_EQ(game->Phase(), GamePhase::LOBBY);

  // The phases, in order.
  using G = GamePhase;
  using P = PlayPhase;
  // Each voting day brings TRIAL three times, since every step of a trial raises the event while
  // the play phase stays the same. The first day has a discussion but no vote, so the two blocks
  // from NIGHT to TRIAL match votingDays = 2.
  const std::vector<std::pair<G, P>> expected = {
      {G::PICK_NAMES, P::NONE},       {G::ROLE_REVEAL, P::NONE},  {G::PLAY, P::FIRST_DAY},  {G::PLAY, P::FIRST_DISCUSSION},
      {G::PLAY, P::NIGHT},            {G::PLAY, P::DAY},          {G::PLAY, P::WHO_DIED_AND_HOW}, {G::PLAY, P::DISCUSSION},
      {G::PLAY, P::VOTING},           {G::PLAY, P::TRIAL},        {G::PLAY, P::TRIAL},      {G::PLAY, P::TRIAL},
      {G::PLAY, P::NIGHT},            {G::PLAY, P::DAY},          {G::PLAY, P::WHO_DIED_AND_HOW}, {G::PLAY, P::DISCUSSION},
      {G::PLAY, P::VOTING},           {G::PLAY, P::TRIAL},        {G::PLAY, P::TRIAL},      {G::PLAY, P::TRIAL},
      {G::RESULTS, P::NONE},          {G::LOBBY, P::NONE}};
  EXPECT_EQ(phases, expected);

  // What the client heard.
  std::vector<std::unique_ptr<GameMessage>> messages;
  ASSERT_TRUE(HeardTheWholeGame(messages));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0]->MessageId, MessageType::LOGIN);
  EXPECT_EQ(messages[1]->MessageId, MessageType::CAPABILITIES);

  // The GAME_INFO phases the client saw, and where the other kinds fall among them.
  std::vector<GamePhase> gameInfos;
  std::vector<std::string> kinds;  // a compact trace: message kinds between the GAME_INFOs
  bool sawName = false, sawChat = false, sawVote = false, sawJudgment = false, sawIdentity = false;
  int trialStates = 0, kills = 0, botLines = 0;
  for (const auto& m : messages) {
    // The dead's silhouettes walk on the sequenced channel, which keeps no order with this trace.
    if (const auto* ghost = ObservationOf<SilhouetteAvatarObservation>(*m); ghost && ghost->observationStatus == ObservationStatus::UPDATED)
      continue;
    if (const auto* info = ObservationOf<GameInfoObservation>(*m)) {
      gameInfos.push_back(info->Data->gamePhase);
      // GAME_INFO entries carry their phase in the text, so the order checks at the end can look
      // up one particular phase change by name.
      kinds.push_back("GAME_INFO " + ToString(info->Data->gamePhase));
      continue;
    }
    kinds.push_back(MessageTypeToString(m->MessageId));
    // The flags in this loop are gathered with |=, so one matching message anywhere in the game is
    // enough and later ones cannot undo it.
    if (const auto* player = ObservationOf<DiscussionPlayerObservation>(*m))
      sawName |= player->Data->position == me && player->Data->gameName == "Zed";
    if (const auto* voting = ObservationOf<PlayerVotingObservation>(*m))
      sawVote |= voting->Data->playerPosition == me && voting->Data->targetPosition == target;
    if (const auto* identity = ObservationOf<PlayerIdentityObservation>(*m))
      sawIdentity |= identity->Data->position == me && identity->Data->role != Role::NONE;
    if (m->MessageId == MessageType::CHAT_LOG) {
      // A chat log message can hold several kinds of entry, so the entry's type is tested. The
      // message itself needs no test, as its id was just compared.
      const auto* entry = dynamic_cast<const ChatLogChatMessageEntry*>(static_cast<const ChatLogMessage&>(*m).entry.get());
      if (entry != nullptr && entry->speakerId == me) sawChat |= entry->message == "hello from the client";
      // Chat lines from any other seat are counted as the bots', since the client holds the only
      // human seat.
      if (entry != nullptr && entry->speakerId != me) ++botLines;
    }
    if (m->MessageId == MessageType::VOTE_JUDGMENT) {
      const auto& judgment = static_cast<const JudgmentVoteMessage&>(*m);
      sawJudgment |= judgment.position == me && judgment.judgmentVote == JudgmentVote::JudgmentVoteEnum::GUILTY;
    }
    trialStates += m->MessageId == MessageType::TRIAL_STATE;
    kills += m->MessageId == MessageType::KILL_RECORD;
  }
  // Fourteen PLAY infos stand against eighteen PLAY entries in the phase list: two for the first
  // day, then six for each of the two voting days. The three steps of a trial share one GAME_INFO
  // and reach the client as TRIAL_STATE messages instead.
  const std::vector<GamePhase> expectedInfos = {
      GamePhase::LOBBY, GamePhase::PICK_NAMES, GamePhase::ROLE_REVEAL, GamePhase::PLAY, GamePhase::PLAY, GamePhase::PLAY,
      GamePhase::PLAY,  GamePhase::PLAY,       GamePhase::PLAY,        GamePhase::PLAY, GamePhase::PLAY, GamePhase::PLAY,
      GamePhase::PLAY,  GamePhase::PLAY,       GamePhase::PLAY,        GamePhase::PLAY, GamePhase::PLAY, GamePhase::RESULTS,
      GamePhase::LOBBY};
  EXPECT_EQ(gameInfos, expectedInfos);
  EXPECT_TRUE(sawName);
  EXPECT_TRUE(sawChat);
  EXPECT_TRUE(sawVote);
  EXPECT_TRUE(sawJudgment);
  EXPECT_TRUE(sawIdentity);
  EXPECT_EQ(trialStates, 6);  // defense, judgment and verdict of two trials
  // A lower bound, because an execution also sends a kill record and the number of executions
  // depends on the verdicts.
  EXPECT_GE(kills, 2);        // at least the two nights' victims
  // With two voting days that is three times chatLinesPerDiscussion: the first discussion and one
  // on each voting day.
  EXPECT_EQ(botLines, (1 + options.votingDays) * options.chatLinesPerDiscussion);  // three discussions

  // The role reveal: SCROLL_CONSUMED, GAME_INFO ROLE_REVEAL, then the identity and the role card.
  const auto at = [&](const std::string& kind) { return std::find(kinds.begin(), kinds.end(), kind) - kinds.begin(); };
  // The lookup gives the first position of a kind, or the list's length when it is missing, so an
  // absent SCROLL_CONSUMED fails this comparison.
  EXPECT_LT(at("SCROLL_CONSUMED"), at("GAME_INFO ROLE_REVEAL"));
  EXPECT_EQ(kinds[at("GAME_INFO ROLE_REVEAL") + 1], "OBSERVATION");
  // The end: GAME_RESULTS, GAME_INFO RESULTS, then GAME_INFO LOBBY.
  EXPECT_EQ(kinds[at("GAME_RESULTS") + 1], "GAME_INFO RESULTS");
  EXPECT_EQ(kinds[at("GAME_INFO RESULTS") + 1], "GAME_INFO LOBBY");
}

TEST_F(ScriptedGameTest, EveryReadyGetsTheFullStateAndRemoveFromCellClosesWithItsReason) {
  ScriptedGameOptions options;
  options.bots = 3;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  ASSERT_TRUE(StepUntil([&] { return game->Phase() == GamePhase::PLAY; }));
  // Looks at the newest GAME_INFO alone and yields its phase if it came as STARTED; any other
  // status, or no info at all, yields NONE. An older snapshot further back in the list therefore
  // cannot satisfy the wait below.
  const auto lastStarted = [&] {
    const auto messages = client.Messages(logger);
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
      if (const auto* info = ObservationOf<GameInfoObservation>(**it))
        return info->observationStatus == ObservationStatus::STARTED ? info->Data->gamePhase : GamePhase::NONE;
    return GamePhase::NONE;
  };
  // A READY again (as after a reconnect) gets the snapshot, ending with GAME_INFO STARTED.
  SendAndWait(ReadyMessage());
  // The game has read the READY by now, but its answer still has to travel to the client, hence a
  // second wait.
  ASSERT_TRUE(Pump([&] { return lastStarted() == GamePhase::PLAY; }));

  SendAndWait(RemovePlayerFromCellMessage(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU));
  ASSERT_TRUE(Pump([&] { return client.events.Count(Kind::Disconnected) == 1; }));
  bool success = false;
  // The disconnect's payload is a complete serialized game message, so the ordinary message reader
  // decodes it.
  auto farewell = MessageFactory::ReadMessage(std::span<const uint8_t>(client.events.First(Kind::Disconnected)->data), &logger, success);
  ASSERT_TRUE(success);
  // Must hold before the two casts below, which do not check the type themselves.
  ASSERT_EQ(farewell->MessageId, MessageType::REMOVE_FROM_CELL);
  EXPECT_FALSE(static_cast<RemovePlayerFromCellMessage&>(*farewell).canReconnect);
  EXPECT_EQ(static_cast<RemovePlayerFromCellMessage&>(*farewell).reason, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
}

TEST_F(ScriptedGameTest, TheSeedFixesTheBots) {
  ScriptedGameOptions options;
  options.bots = 14;
  options.seed = 3;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  ASSERT_EQ(game->Seats().size(), 15u);
  ASSERT_TRUE(StepUntil([&] { return game->Phase() == GamePhase::PLAY; }));
  std::vector<std::string> first;
  // Name and role are joined per seat and kept in seat order, so the comparison also catches the
  // same bots dealt to different seats.
  for (const auto& seat : game->Seats()) first.push_back(seat.gameName + ToString(seat.role));

  // A second, independent set of logger, server, clock and client, given the same options. Both
  // clients connect under the same name, so a difference between the lists cannot come from that.
  testsupport::CapturingLogger otherLogger;
  GameTestServer otherServer(otherLogger);
  ASSERT_TRUE(otherServer.Start());
  platform::ManualClock otherClock;
  ScriptedGame other(otherServer, otherLogger, otherClock, options);
  TestClient otherClient;
  otherClient.Connect(otherServer.Port(), Bytes(ConnectMessage("uuid-2", "Alice", false)));
  // Pump keeps driving the fixture's own server and game too, so the second set is polled inside
  // the condition. The first game does not move on, as its clock is not advanced.
  ASSERT_TRUE(Pump([&] {
    otherServer.Poll();
    other.Update();
    otherClient.events.Poll(otherClient.manager);
    return otherClient.events.Count(Kind::Receive) >= 1;
  }));
  // SendAndWait and StepUntil are tied to the fixture's server and game, so the send, the wait and
  // the stepping are written out for the second set.
  ASSERT_TRUE(otherClient.peer->Send(Bytes(ReadyMessage()), DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(Pump([&] {
    otherServer.Poll();
    other.Update();
    return other.Phase() == GamePhase::LOBBY;
  }));
  // The same step of 0.1 and the same limit of 2000 as StepUntil, so both games see time pass in
  // equal steps.
  for (int i = 0; i < 2000 && other.Phase() != GamePhase::PLAY; ++i) {
    otherClock.Advance(0.1);
    other.Update();
  }
  std::vector<std::string> second;
  for (const auto& seat : other.Seats()) second.push_back(seat.gameName + ToString(seat.role));
  EXPECT_EQ(first, second);
}

}  // namespace

// Held to the chat stages, the server takes a chat, whisper or elder tell only where the
// player's stages (sent with the snapshot) allow it, answers each with the sender's chat-log
// line, and refuses the rest without an answer.
TEST_F(ScriptedGameTest, WithChatByPhaseTheStagesDecideWhichChatsAreTaken) {
  ScriptedGameOptions options;
  options.bots = 3;
  // The bots must stay silent: the count at the end takes chat lines from any speaker, and one bot
  // line would upset it.
  options.chatLinesPerDiscussion = 0;
  options.chatByPhase = true;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  const int32_t me = game->HumanSeat();
  // Keeps the first bot found; the test on `bot < 0` stops later ones from replacing it.
  int32_t bot = -1;
  for (const auto& seat : game->Seats())
    if (seat.isBot && bot < 0) bot = seat.position;
  // The answer comes from the first stages observation in the list. Waiting for it shows that the
  // snapshot has told the client which stages it may use before any chat is tried.
  ASSERT_TRUE(Pump([&] {
    for (const auto& m : client.Messages(logger))
      if (const auto* stages = ObservationOf<ChatAvailableStagesObservation>(*m))
        return stages->Data->usablePlayStages.Contains(PlayPhase::DISCUSSION);
    return false;
  }));

  struct Case {
    PlayPhase play;  // NONE: the lobby
    MessageType type;
    int32_t target;
    bool taken;
  };
  // The rows follow the order of play, because StepUntil can only move the game forward. The
  // whisper to `me` is refused in a phase where the one to a bot is taken, so its target is the
  // reason, not the stage.
  const Case cases[] = {
      {PlayPhase::NONE, MessageType::CHAT, -1, true},
      {PlayPhase::NONE, MessageType::WHISPER, bot, false},  // whispers belong to the play phase
      {PlayPhase::FIRST_DISCUSSION, MessageType::CHAT, -1, true},
      {PlayPhase::FIRST_DISCUSSION, MessageType::WHISPER, bot, true},
      {PlayPhase::FIRST_DISCUSSION, MessageType::WHISPER, me, false},
      {PlayPhase::FIRST_DISCUSSION, MessageType::ELDER_TELL, bot, true},
      {PlayPhase::NIGHT, MessageType::CHAT, -1, false},
      {PlayPhase::NIGHT, MessageType::WHISPER, bot, false},
      {PlayPhase::NIGHT, MessageType::ELDER_TELL, bot, true},  // not bound by the stages
  };
  size_t taken = 0;
  int refused = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MessageTypeName(c.type)) + " in " + ToString(c.play));
    // The lobby rows run where JoinAndReady left the game, so there is nothing to step to.
    if (c.play != PlayPhase::NONE) {
      ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == c.play; }));
    }
    const std::string text = "line " + std::to_string(taken + static_cast<size_t>(refused));
    // For the CHAT rows -1 becomes 255 here, but a chat is built without a target.
    const uint8_t target = static_cast<uint8_t>(c.target);
    if (c.type == MessageType::CHAT) SendAndWait(ChatMessage(text));
    if (c.type == MessageType::WHISPER) SendAndWait(WhisperMessage(target, text));
    if (c.type == MessageType::ELDER_TELL) SendAndWait(ElderTellMessage(target, text));
    c.taken ? ++taken : ++refused;
    // Stops the test on a mismatch, since the checks below read the last taken chat and would
    // otherwise look at the wrong one or at an empty list.
    ASSERT_EQ(game->TakenChats().size(), taken);
    EXPECT_EQ(game->ChatsRefused(), refused);
    if (c.taken) {
      EXPECT_EQ(game->TakenChats().back().type, c.type);
      EXPECT_EQ(game->TakenChats().back().text, text);
    }
  }
  // Each taken one came back as the sender's line, of its own kind.
  ASSERT_TRUE(Pump([&] {
    // Of the nine cases five are taken, so the wait ends at five lines. Each kind of chat comes
    // back as its own entry type, hence the three casts.
    int lines = 0;
    for (const auto& m : client.Messages(logger))
      if (m->MessageId == MessageType::CHAT_LOG) {
        const auto* entry = static_cast<const ChatLogMessage&>(*m).entry.get();
        lines += dynamic_cast<const ChatLogChatMessageEntry*>(entry) != nullptr ||
                 dynamic_cast<const ChatLogWhisperMessageEntry*>(entry) != nullptr ||
                 dynamic_cast<const ChatLogElderTellFeedbackEntry*>(entry) != nullptr;
      }
    return lines == static_cast<int>(taken);
  }));
}

// The option and the player's death are set apart from the expected results, so a case can have
// all the conditions for the lines and still expect none because the option is off.
struct TeamAndBetCase {
  const char* name;
  bool option;
  Role role;  // NONE: a town role from the deal
  bool humanDies;
  int teamLines;  // one per living coven bot at the one night
  bool bets;
};

class TeamAndBetLines : public ScriptedGameTest, public ::testing::WithParamInterface<TeamAndBetCase> {};

TEST_P(TeamAndBetLines, ReachACovenPlayerAndADeadOne) {
  const TeamAndBetCase& c = GetParam();
  ScriptedGameOptions options;
  options.bots = 4;  // one of them coven
  options.seed = 3;
  options.chatLinesPerDiscussion = 0;
  // The expected bets belong to an executed bot, so the trial has to end in an execution; guilty
  // votes from the bots bring that about.
  options.botsJudgeGuilty = true;
  options.teamAndBetLines = c.option;
  options.special.role = c.role;
  options.killHumanAtFirstNight = c.humanDies;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  // The whole game is played on the manual clock first, then the client catches up in one go
  // through HeardTheWholeGame.
  ASSERT_TRUE(StepUntil([&] { return game->GamesFinished() == 1; }));

  std::vector<std::unique_ptr<GameMessage>> messages;
  ASSERT_TRUE(HeardTheWholeGame(messages));
  int teamLines = 0;
  std::vector<BetFeedbackMessage> bets;
  // Filled in while the messages are read, so the comparison with a bet's owner also requires the
  // kill record to arrive before the bet's notices.
  int32_t executed = -1;
  for (const auto& m : messages) {
    if (m->MessageId == MessageType::KILL_RECORD) {
      const KillRecord& record = static_cast<const KillRecordMessage&>(*m).record;
      // Only deaths by day count as executions; the player's own death at night leaves the value
      // alone.
      if (record.isDay) executed = record.playerId;
    }
    if (m->MessageId != MessageType::CHAT_LOG) continue;
    const ChatLogEntryBase* entry = static_cast<const ChatLogMessage&>(*m).entry.get();
    if (const auto* pick = dynamic_cast<const ChatLogFactionTargetSelectionFeedbackEntry*>(entry)) {
      ++teamLines;
      // The one coven bot of four leads the coven; it picks a seat of the town, not the player.
      EXPECT_NE(pick->teammatePosition, game->HumanSeat());
      EXPECT_EQ(pick->teammateRole, Role::COVENLEADER);
      EXPECT_GE(pick->teammateTargetingPosition1, 0);
      EXPECT_NE(pick->teammateTargetingPosition1, game->HumanSeat());
      EXPECT_NE(pick->teammateTargetingPosition1, pick->teammatePosition);
    }
    if (const auto* bet = dynamic_cast<const ChatLogBetFeedbackEntry*>(entry)) {
      bets.push_back(bet->feedbackMessage);
      EXPECT_EQ(bet->ownerPosition, executed) << "the bot executed after the player's death";
      EXPECT_EQ(bet->opponentPosition, 30) << "the house";
    }
  }
  EXPECT_EQ(teamLines, c.teamLines);
  // The full list is compared, order included: the challenge first, then the house's win. An empty
  // list means that not one bet notice may reach the player, as for the living coven player with
  // the option on.
  const std::vector<BetFeedbackMessage> expectedBets =
      c.bets ? std::vector<BetFeedbackMessage>{BetFeedbackMessage::DEATH_BET_CHALLENGE_MADE,
                                               BetFeedbackMessage::DEATH_BET_OPPONENT_WON}
             : std::vector<BetFeedbackMessage>{};
  EXPECT_EQ(bets, expectedBets);
}

// The last case gives the player both a coven role and a death, so the missing lines are down to
// the option. GoogleTest builds test names from the case names, which must therefore be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ScriptedGameTest, TeamAndBetLines,
    ::testing::Values(TeamAndBetCase{"CovenPlayerHearsItsTeammate", true, Role::HEXMASTER, false, 1, false},
                      TeamAndBetCase{"DeadTownPlayerSeesTheExecutedBotsBets", true, Role::NONE, true, 0, true},
                      TeamAndBetCase{"OffNeither", false, Role::HEXMASTER, true, 0, false}),
    [](const ::testing::TestParamInfo<TeamAndBetCase>& info) { return std::string(info.param.name); });
// Either bet type counts, because the options below do not fix which one a bot proposes.
bool IsChallengeMade(BetFeedbackMessage notice) {
  return notice == BetFeedbackMessage::DEATH_BET_CHALLENGE_MADE || notice == BetFeedbackMessage::DEATH_ROLL_CHALLENGE_MADE;
}

// `chance` and `humanDies` vary separately, so each condition for a challenge can be taken away on
// its own.
struct GhostChallengeCase {
  const char* name;
  double chance;
  bool humanDies;
  bool challenged;
};

class GhostChallenges : public ScriptedGameTest, public ::testing::WithParamInterface<GhostChallengeCase> {};

TEST_P(GhostChallenges, ADeadBotChallengesTheDeadPlayerWhenTheChanceAllows) {
  const GhostChallengeCase& c = GetParam();
  ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 3;
  options.chatLinesPerDiscussion = 0;
  options.botsJudgeGuilty = true;
  options.killHumanAtFirstNight = c.humanDies;
  // Ghost bets are on in all three cases, so a case without challenges is explained by the chance
  // or by the player being alive.
  options.ghostBets.enabled = true;
  options.ghostBets.botChallengeChance = c.chance;
  options.ghostBets.botChallengeSeconds = 2;
  options.votingDays = 2;  // a day of ghost play after the first execution
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  ASSERT_TRUE(StepUntil([&] { return game->GamesFinished() == 1; }));

  std::vector<std::unique_ptr<GameMessage>> messages;
  ASSERT_TRUE(HeardTheWholeGame(messages));
  std::vector<std::shared_ptr<BetInfo>> challenges;
  int challengeLines = 0;
  for (const auto& m : messages) {
    // A bet is reported again when its status changes; counting the STARTED reports alone gives
    // one entry per challenge.
    if (const auto* bet = ObservationOf<BetInfoObservation>(*m))
      if (static_cast<const ObservationMessage&>(*m).status == ObservationStatus::STARTED) challenges.push_back(bet->Data);
    if (m->MessageId != MessageType::CHAT_LOG) continue;
    if (const auto* line = dynamic_cast<const ChatLogBetFeedbackEntry*>(static_cast<const ChatLogMessage&>(*m).entry.get()))
      if (line->opponentPosition == game->HumanSeat()) challengeLines += IsChallengeMade(line->feedbackMessage);
  }
  EXPECT_EQ(!challenges.empty(), c.challenged);
  // Holds in the cases without challenges as well, where both counts have to be zero.
  EXPECT_EQ(challengeLines, static_cast<int>(challenges.size())) << "each challenge has its notice";
  // Checks nothing when no challenge came; the comparison with c.challenged above covers that
  // case.
  for (const auto& bet : challenges) {
    EXPECT_EQ(bet->opponentPosition, game->HumanSeat());
    EXPECT_NE(bet->ownerPosition, game->HumanSeat());
    EXPECT_EQ(bet->status, BetStatus::Challenge);
    EXPECT_GE(bet->wagerAmount, 1);
    EXPECT_LE(bet->wagerAmount, options.ghostBets.botChallengeMaxWager);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ScriptedGameTest, GhostChallenges,
    ::testing::Values(GhostChallengeCase{"AlwaysOnceDead", 1.0, true, true}, GhostChallengeCase{"NeverWithoutAChance", 0.0, true, false},
                      GhostChallengeCase{"NotWhileThePlayerLives", 1.0, false, false}),
    [](const ::testing::TestParamInfo<GhostChallengeCase>& info) { return std::string(info.param.name); });

namespace {

// What the server answered last: an edit (UPDATE_ROLE_DECK) or the whole deck.
struct DeckAnswer {
  // When the expected answer is the whole deck, `role` and `isBan` keep their defaults and are not
  // compared.
  MessageType type = MessageType::NONE;
  Role role = Role::NONE;
  bool isBan = false;
};

}  // namespace

TEST_F(ScriptedGameTest, TheCustomLobbyRunsTheDeckRulesOnEveryEditAndAnswersWithTheDeck) {
  ScriptedGameOptions options;
  options.bots = 3;
  options.customLobby.enabled = true;
  options.customLobby.roles = {Role::SHERIFF};
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  // REPICK_ALLOWED serves as the sign that the snapshot is in; the game type and deck are read
  // from the list right after it.
  ASSERT_TRUE(Pump([&] {
    for (const auto& message : client.Messages(logger))
      if (message->MessageId == MessageType::REPICK_ALLOWED) return true;
    return false;
  }));
  // The snapshot names a custom game and carries the opening deck.
  bool custom = false;
  const SendFullRoleDeckMessage* opening = nullptr;
  // Has to be a named variable: `opening` points into one of its messages, and each call of
  // Messages builds a new list that owns its own.
  const auto snapshot = client.Messages(logger);
  for (const auto& message : snapshot) {
    if (const auto* mode = ObservationOf<GameModeObservation>(*message)) custom = mode->Data->gameType == GameType::Custom;
    if (message->MessageId == MessageType::SEND_FULL_ROLE_DECK)
      opening = static_cast<const SendFullRoleDeckMessage*>(message.get());
  }
  EXPECT_TRUE(custom);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->roleIDs, std::vector<Role>{Role::SHERIFF});

  using Type = UpdateRoleDeckMessage::UpdateDeckType;
  // `roles`, `bans` and `cards` are the deck after the edit, not the edit's own effect, so each
  // row builds on the one before and cannot be moved alone.
  struct Case {
    const char* name;
    Role role;
    Type type;
    bool isBan;
    DeckAnswer answer;
    std::vector<Role> roles, bans, cards;
  };
  // An accepted edit is echoed as an edit, while a refused one is answered with the whole deck as
  // it stands. CLEAR gets the whole deck too, though it is accepted.
  const MessageType kEdit = MessageType::UPDATE_ROLE_DECK, kFull = MessageType::SEND_FULL_ROLE_DECK;
  const std::vector<Case> cases = {
      {"a role", Role::JAILOR, Type::ADD, false, {kEdit, Role::JAILOR, false}, {Role::SHERIFF, Role::JAILOR}, {}, {}},
      {"a second unique role", Role::JAILOR, Type::ADD, false, {kFull}, {Role::SHERIFF, Role::JAILOR}, {}, {}},
      {"a ban", Role::SPY, Type::ADD, true, {kEdit, Role::SPY, true}, {Role::SHERIFF, Role::JAILOR}, {Role::SPY}, {}},
      {"a ban of a deck role", Role::SHERIFF, Type::ADD, true, {kFull}, {Role::SHERIFF, Role::JAILOR}, {Role::SPY}, {}},
      {"a modifier card", Role::VIP, Type::ADD, false, {kEdit, Role::VIP, false}, {Role::SHERIFF, Role::JAILOR},
       {Role::SPY}, {Role::VIP}},
      {"the card again", Role::VIP, Type::ADD, false, {kFull}, {Role::SHERIFF, Role::JAILOR}, {Role::SPY}, {Role::VIP}},
      {"a removal", Role::SHERIFF, Type::REMOVE, false, {kEdit, Role::SHERIFF, false}, {Role::JAILOR}, {Role::SPY},
       {Role::VIP}},
      {"a removal of a role not in the deck", Role::MAYOR, Type::REMOVE, false, {kFull}, {Role::JAILOR}, {Role::SPY},
       {Role::VIP}},
      {"an unban", Role::SPY, Type::REMOVE, true, {kEdit, Role::SPY, true}, {Role::JAILOR}, {}, {Role::VIP}},
      {"a clear", Role::NONE, Type::CLEAR, false, {kFull}, {}, {}, {}},
  };
  int refused = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count before the send is also the index of the answer. This works because the clock
    // stands still and the lobby sends nothing else in between.
    const size_t before = client.Messages(logger).size();
    SendAndWait(UpdateRoleDeckMessage(c.role, c.type, c.isBan));
    ASSERT_TRUE(Pump([&] { return client.Messages(logger).size() > before; }));
    const auto messages = client.Messages(logger);
    const GameMessage& answer = *messages[before];
    ASSERT_EQ(answer.MessageId, c.answer.type);
    if (answer.MessageId == kEdit) {
      const auto& edit = static_cast<const UpdateRoleDeckMessage&>(answer);
      EXPECT_EQ(edit.roleID, c.answer.role);
      EXPECT_EQ(edit.isBan, c.answer.isBan);
      EXPECT_EQ(edit.updateType, c.type);
    } else {
      const auto& full = static_cast<const SendFullRoleDeckMessage&>(answer);
      EXPECT_EQ(full.roleIDs, c.roles);
      EXPECT_EQ(full.bannedRoleIDs, c.bans);
      EXPECT_EQ(full.hostOptionIDs, c.cards);
      // Four rows end here as refusals: the second Jailor, the ban of the Sheriff, the repeated
      // card and the removal of the Mayor. The clear takes this branch too and is left out.
      if (c.type != Type::CLEAR) ++refused;
    }
    // Checked after either kind of answer, because an echoed edit does not show what the game's
    // deck holds.
    EXPECT_EQ(game->Deck().roles, c.roles);
    EXPECT_EQ(game->Deck().bannedRoles, c.bans);
    EXPECT_EQ(game->Deck().modifierCards, c.cards);
  }
  EXPECT_EQ(game->DeckEditsRefused(), refused);

  // A whole deck goes through the rules entry by entry: the second Jailor and the ban of a deck
  // role are dropped.
  const size_t before = client.Messages(logger).size();
  // The clear left the deck empty, so what the game holds afterwards comes from this message
  // alone. Of the two speed cards the first one stays and SLOW_MODE is dropped.
  SendAndWait(SendFullRoleDeckMessage({Role::JAILOR, Role::JAILOR, Role::RANDOM_ZERA}, {Role::SPY, Role::JAILOR},
                                      {Role::FAST_MODE, Role::SLOW_MODE}));
  ASSERT_TRUE(Pump([&] { return client.Messages(logger).size() > before; }));
  EXPECT_EQ(game->Deck().roles, (std::vector<Role>{Role::JAILOR, Role::RANDOM_ZERA}));
  EXPECT_EQ(game->Deck().bannedRoles, std::vector<Role>{Role::SPY});
  EXPECT_EQ(game->Deck().modifierCards, std::vector<Role>{Role::FAST_MODE});
  EXPECT_EQ(client.Messages(logger)[before]->MessageId, MessageType::SEND_FULL_ROLE_DECK);

  // Host options come back; the start waits for the host and then goes at once.
  HostOptions hostOptions;
  hostOptions.SetOption(HostOptions::Type::SHOW_NAMES, 1);
  SendAndWait(HostOptionsMessage(hostOptions));
  EXPECT_EQ(game->HostOptionMessages(), 1);
  // Ten minutes, though in the ordinary lobby of the first test the passing of time alone leads on
  // to PICK_NAMES.
  clock.Advance(600);
  game->Update();
  EXPECT_EQ(game->Phase(), GamePhase::LOBBY) << "a custom lobby waits for its host";
  // The request names PLAY, but the game enters PICK_NAMES: the host asks for a start and does not
  // choose the phase.
  SendAndWait(GamePhaseMessage(GamePhase::PLAY));
  game->Update();
  EXPECT_EQ(game->Phase(), GamePhase::PICK_NAMES);
  // Edits outside the lobby are refused and not answered.
  const int refusedBefore = game->DeckEditsRefused();
  SendAndWait(UpdateRoleDeckMessage(Role::MAYOR, Type::ADD, false));
  // Compared with a count taken just before, since the entries dropped from the whole deck were
  // not checked against this counter.
  EXPECT_EQ(game->DeckEditsRefused(), refusedBefore + 1);
  EXPECT_EQ(game->Deck().roles, (std::vector<Role>{Role::JAILOR, Role::RANDOM_ZERA}));
}

TEST_F(ScriptedGameTest, RepickVotesCountOncePerPlayerInANonClassicLobbyOnly) {
  // The classic lobby refuses a repick vote.
  ScriptedGameOptions classic;
  classic.bots = 2;
  ASSERT_NO_FATAL_FAILURE(Start(classic));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  // The client's vote carries zeros; in the server's answers the same two fields hold the votes so
  // far and the votes needed.
  SendAndWait(RepickMessage(0, 0));
  EXPECT_EQ(game->RepicksRefused(), 1);
  EXPECT_EQ(game->RepickVotes(), 0);
}

TEST_F(ScriptedGameTest, RepickVotesInTheCustomLobbyAreCountedAndAnswered) {
  ScriptedGameOptions options;
  options.bots = 3;
  options.customLobby.enabled = true;
  options.customLobby.repicksRequired = 2;
  // With two votes required and one from a bot, the player's first vote decides the round.
  options.customLobby.botRepickVotes = 1;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  using S = RepickAllowedMessage::RepickState;
  using Counts = std::vector<std::pair<int32_t, int32_t>>;
  // The answers after the first `from` messages: the counts, then whether the player may vote.
  const auto repickAnswers = [&](size_t from) {
    // Counts and permissions are collected separately, so the result shows the order within each
    // kind but not between the two.
    Counts counts;
    std::vector<S> allowed;
    const auto messages = client.Messages(logger);
    for (size_t i = from; i < messages.size(); ++i) {
      if (messages[i]->MessageId == MessageType::REPICK) {
        const auto& r = static_cast<const RepickMessage&>(*messages[i]);
        counts.emplace_back(r.repickCount, r.repicksRequired);
      } else if (messages[i]->MessageId == MessageType::REPICK_ALLOWED) {
        allowed.push_back(static_cast<const RepickAllowedMessage&>(*messages[i]).repickState);
      }
    }
    return std::make_pair(counts, allowed);
  };
  ASSERT_TRUE(Pump([&] { return !repickAnswers(0).second.empty(); }));
  // The bot's vote is already in when the player arrives, one of two, and the player may still
  // vote.
  EXPECT_EQ(repickAnswers(0), std::make_pair(Counts{{1, 2}}, std::vector<S>{S::ALLOWED}));

  struct Vote {
    const char* name;
    Counts counts;
    std::vector<S> allowed;
    int votes, repicks;
  };
  // The opening count of 1 plus the player's vote reaches 2, so the game repicks and the count
  // returns to 0; the bot does not vote again by itself. The next vote makes it 1 of 2 and uses up
  // the player's vote for that round, so the third changes nothing. The rows share one game and
  // depend on this order.
  const std::vector<Vote> votes = {
      {"the deciding vote repicks and opens a new round", {{0, 2}}, {S::ALLOWED}, 0, 1},
      {"a vote of the new round", {{1, 2}}, {S::DISALLOWED}, 1, 1},
      {"a second vote of the round is not counted", {}, {}, 1, 1},
  };
  for (const Vote& v : votes) {
    SCOPED_TRACE(v.name);
    const size_t from = client.Messages(logger).size();
    SendAndWait(RepickMessage(0, 0));
    // An uncounted vote gets no answer to wait for, so it is checked as soon as the game has read
    // it.
    if (!v.allowed.empty()) {
      ASSERT_TRUE(Pump([&] { return !repickAnswers(from).second.empty(); }));
    }
    EXPECT_EQ(repickAnswers(from), std::make_pair(v.counts, v.allowed));
    EXPECT_EQ(game->RepickVotes(), v.votes);
    EXPECT_EQ(game->Repicks(), v.repicks);
  }
  // The extra vote in the custom lobby is ignored without being counted as refused, unlike a vote
  // in the classic lobby.
  EXPECT_EQ(game->RepicksRefused(), 0);
}

// A person's game waits for the end scenes: the results last the victory scene and the wrap-up,
// then their own time, so the results and their way home are on screen once the scenes end.
// The tests' games keep their results as short as they ask.
struct ResultsCase {
  // `seconds` is the expected length of the results phase in game time.
  bool endScenes, afterScenes;
  double seconds;
};
class ScriptedResultsTest : public ScriptedGameTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ScriptedResultsTest, TheResultsLastTheEndScenesOnlyWhenAPersonWaitsForThem) {
  // Pins the setting for games played by a person; the options built below set both flags
  // themselves.
  EXPECT_TRUE(ScriptedGameOptions::Realistic().endScenes.resultsAfterScenes);
  ScriptedGameOptions options;
  options.bots = 3;
  options.resultsSeconds = 5;
  options.endScenes.enabled = GetParam().endScenes;
  options.endScenes.resultsAfterScenes = GetParam().afterScenes;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(JoinAndReady());
  ASSERT_TRUE(StepUntil([&] { return game->Phase() == GamePhase::RESULTS; }));
  const double from = clock.MonotonicSeconds();
  // 5000 steps allow 500 seconds instead of the default 200, leaving room for the end scenes on
  // top of the results' own time.
  ASSERT_TRUE(StepUntil([&] { return game->GamesFinished() == 1; }, 5000));
  // The phase is noticed in steps of 0.1 second, so the measured length may be off by one step;
  // 0.15 allows for that but not for two.
  EXPECT_NEAR(clock.MonotonicSeconds() - from, GetParam().seconds, 0.15);
}

// The scenes' time is added only when the scenes are on and waited for. The third case asks to
// wait with the scenes off and still lasts the plain 5 seconds.
INSTANTIATE_TEST_SUITE_P(EndScenes, ScriptedResultsTest,
                         ::testing::Values(ResultsCase{true, true, 5 + testserver::EndScenesSeconds()}, ResultsCase{true, false, 5},
                                           ResultsCase{false, true, 5}),
                         [](const ::testing::TestParamInfo<ResultsCase>& info) {
                           // Both flags go into the name, as in ScenesNotWaitedFor, because each
                           // case needs a name of its own.
                           return std::string(info.param.endScenes ? "Scenes" : "NoScenes") +
                                  (info.param.afterScenes ? "WaitedFor" : "NotWaitedFor");
                         });
