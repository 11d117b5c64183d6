// The model's state through a whole game fed directly to it: lobby, names, role reveal, day,
// voting, trial, judgment, night, results and back to the lobby, with the lobby and
// resynchronisation resets; and the facade's answers along the way.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "tests/client/game/GameModelFixture.h"
#include "tests/support/EngineScope.h"

namespace gamemodel {
namespace {

// Feeds a simulation the observations and messages a server would send, then reads back its
// properties, change events and requested music. The scripted game is one long run in which each
// feed builds on the state left by the one before, so its steps can't be reordered. Shorter tests
// then cover the lobby reset and shutdown. The remaining tests go through the static facade, which
// finds its simulation in the service registry, so there a simulation must be started before
// anything is fed.
class GameSimulationLifecycleTest : public GameModelFixture {};

TEST_F(GameSimulationLifecycleTest, AScriptedGamePassesEveryPhaseInOrder) {
  // Both recorders subscribe before the first feed, so the lists compared at the end hold one
  // entry for each game info fed, repeats included.
  std::vector<PlayPhase> playPhases;
  std::vector<GamePhase> gamePhases;
  auto a = sim->playPhaseState.OnChanged.Subscribe([&](const PlayPhaseState& s) { playPhases.push_back(s.playPhase); });
  auto b = store().gameInfo.OnDataChanged.Subscribe(
      [&](const std::shared_ptr<GameInfo>& d) { gamePhases.push_back(d->gamePhase); });
  // Subscribed while the chat is still empty, so that the clear on first entering the lobby is
  // counted although it removes nothing.
  Counter chatCleared(sim->chatMessages.OnChanged);

  // Lobby snapshot.
  CapabilitiesMessage host(Capability::START | Capability::MOVE);
  sim->HandleMessage(host);
  FeedOwnInfo(2);
  // Seats 0 to 14 make 15 players, the number expected later for both the player count and the
  // judgment votes.
  for (int32_t p = 0; p < 15; ++p) FeedSlot(p, "P" + std::to_string(p));
  FeedGameInfo(ObservationStatus::STARTED, GamePhase::LOBBY);
  EXPECT_EQ(chatCleared.count, 1) << "the first lobby clears the (empty) chat";
  EXPECT_EQ(sim->validPlayerCount.Data(), 15);
  EXPECT_EQ(audio.calls.back(), "music Audio/Music/LobbyMusic.wav loop");
  // Stores a line so that the next lobby update has something to lose: a second clear would leave
  // 0 messages instead of 1.
  sim->HandleChatLog(ChatLine("hello lobby"));
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::LOBBY);
  EXPECT_EQ(sim->chatMessages.Data().size(), 1u) << "a second lobby change keeps the chat";

  // Names and role reveal.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PICK_NAMES);
  EXPECT_EQ(audio.calls.back(), "music Audio/Music/SelectionMusic.wav");
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::ROLE_REVEAL);
  // Position 2 is the own seat fed at the start, which is why this identity ends up in myIdentity.
  Feed<PlayerIdentityObservation>(ObservationStatus::STARTED, [](PlayerIdentityData& d) {
    d.position = 2;
    d.role = static_cast<Role>(5);
    d.faction = FactionType::COVEN;
  });
  EXPECT_EQ(sim->myIdentity.Data()->faction, FactionType::COVEN);

  // Day, voting, trial, judgment.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::FIRST_DAY, 5);
  EXPECT_EQ(audio.calls.back(), "stop music");
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::DISCUSSION, 30);
  EXPECT_EQ(audio.calls.back(), "music Audio/Music/DiscussionMusic.wav loop");
  // The last argument of the feed is the phase's length in seconds, so the end is the fixture
  // clock's present time plus 30. The exact comparison holds only while that clock stands still
  // between the feed and the check.
  EXPECT_EQ(sim->playPhaseState.Data().endTime, clock.UtcNow().AddSeconds(30));
  EXPECT_EQ(static_cast<int>(sim->trialVote.Data()), 0);
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::VOTING, 30);
  EXPECT_EQ(sim->trialVote.Data(), TrialVote::TrialVoteEnum::NONE);
  Feed<PlayerVotingObservation>(ObservationStatus::UPDATED, [](PlayerVotingState& d) {
    d.playerPosition = 1;
    d.targetPosition = 4;
  });
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::TRIAL, 20);
  // One entry per player exists before a vote is sent, so the vote from position 2 can be read
  // back at index 2.
  EXPECT_EQ(sim->judgmentVotes.Data().size(), 15u);
  TrialData trial;
  trial.defendantPosition = 4;
  trial.trialPhase = TrialPhase::VOTING;
  TrialStateMessage trialState(trial);
  sim->HandleMessage(trialState);
  JudgmentVoteMessage vote(2, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1);
  sim->HandleMessage(vote);
  EXPECT_EQ(sim->judgmentVotes.Data()[2].vote, JudgmentVote::JudgmentVoteEnum::GUILTY);

  // Night with a death.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::NIGHT, 30);
  EXPECT_EQ(audio.calls.back(), "music Audio/Music/NightMusic.wav");
  // The body, the kill record and the map trigger are fed so that the later lobby reset has
  // something to remove. Without them the checks for empty lists would pass even if nothing were
  // cleared.
  Feed<DeadBodyObservation>(ObservationStatus::STARTED, [](DeadBodyState& d) { d.playerPosition = 4; });
  KillRecord record;
  record.playerId = 4;
  KillRecordMessage kill(record);
  sim->HandleMessage(kill);
  Feed<MapTriggerObservation>(ObservationStatus::STARTED, [](MapTriggerData& d) { d.triggerType = MapTriggerType::HIDDENPASSAGE; });
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW, 10);
  // The same call that filled chatMessages in the lobby fills chatLogMessages during play, so both
  // lists hold a line when the lobby returns.
  sim->HandleChatLog(ChatLine("gg"));
  EXPECT_EQ(sim->chatLogMessages.Data().size(), 1u);

  // Results.
  GameResults results;
  // The reset treats these fields differently: the three entries and the win type go, while the
  // winning faction is still COVEN afterwards.
  results.winningFaction = FactionType::COVEN;
  results.winType = static_cast<WinType>(1);
  results.entries.resize(3);
  GameResultsMessage end(results);
  sim->HandleMessage(end);
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::RESULTS);
  EXPECT_EQ(audio.calls.back(), "music Audio/Music/LoginMusicLoop_old.wav loop");

  // Back to the lobby: the lobby reset, and the resynchronisation of a STARTED snapshot.
  const int clearsBefore = chatCleared.count;
  FeedGameInfo(ObservationStatus::STARTED, GamePhase::LOBBY);
  EXPECT_EQ(chatCleared.count, clearsBefore + 1);
  EXPECT_TRUE(sim->chatMessages.Data().empty());
  EXPECT_TRUE(sim->chatLogMessages.Data().empty());
  EXPECT_TRUE(sim->knownRolesAndFactions.Data().empty());
  EXPECT_TRUE(sim->killRecords.Data().empty());
  EXPECT_TRUE(sim->mapTriggers.Data().empty());
  EXPECT_TRUE(sim->gameResults.Data()->entries.empty());
  EXPECT_EQ(sim->gameResults.Data()->winType, WinType::NOT_SET);
  EXPECT_EQ(sim->gameResults.Data()->winningFaction, FactionType::COVEN) << "the winner stays";
  EXPECT_TRUE(store().deadBodyObservations.empty());
  EXPECT_EQ(sim->hostOptions.Data() != nullptr, true) << "server-fed properties are not touched";
  // The votes are not emptied with the other lists: the 15 entries made for the trial are still
  // there in the lobby.
  EXPECT_EQ(sim->judgmentVotes.Data().size(), 15u);

  // Twelve game infos were fed, so twelve phases are expected. PLAY appears six times, once for
  // each play phase from FIRST_DAY to WHO_DIED_AND_HOW.
  EXPECT_EQ(gamePhases, (std::vector<GamePhase>{GamePhase::LOBBY, GamePhase::LOBBY, GamePhase::PICK_NAMES,
                                                GamePhase::ROLE_REVEAL, GamePhase::PLAY, GamePhase::PLAY, GamePhase::PLAY,
                                                GamePhase::PLAY, GamePhase::PLAY, GamePhase::PLAY, GamePhase::RESULTS,
                                                GamePhase::LOBBY}));
  // Repeated values are raised too: the four feeds before the first day each give a NONE, and so
  // do RESULTS and the final lobby.
  EXPECT_EQ(playPhases, (std::vector<PlayPhase>{PlayPhase::NONE, PlayPhase::NONE, PlayPhase::NONE, PlayPhase::NONE,
                                                PlayPhase::FIRST_DAY, PlayPhase::DISCUSSION, PlayPhase::VOTING,
                                                PlayPhase::TRIAL, PlayPhase::NIGHT, PlayPhase::WHO_DIED_AND_HOW,
                                                PlayPhase::NONE, PlayPhase::NONE}));
}

TEST_F(GameSimulationLifecycleTest, ALobbyResetClearsTheOwnNameFlagAndTheSentTexts) {
  // The test otherwise only reads these properties; GameModelWrites gives it the write access
  // needed to set up a state worth resetting.
  GameModelWrites::Of(sim->isMyInGameNameSet).Set(true);
  sim->lastWillText = "will";
  sim->reportedPlayers.push_back("someone");
  GameModelWrites::Of(sim->consumedScrollIDs).SetQuietly({1});
  // The counters start after the setup writes, so they see only what the reset itself raises.
  Counter nameFlag(sim->isMyInGameNameSet.OnChanged);
  Counter scrolls(sim->consumedScrollIDs.OnChanged);
  // UPDATED is enough here because the simulation was not in the lobby yet. It is entering the
  // phase that resets; an update while already there keeps the state, as the scripted game shows
  // with its chat.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::LOBBY);
  EXPECT_FALSE(sim->isMyInGameNameSet.Data());
  EXPECT_EQ(nameFlag.count, 1);
  EXPECT_TRUE(sim->lastWillText.empty());
  EXPECT_TRUE(sim->reportedPlayers.empty());
  EXPECT_TRUE(sim->consumedScrollIDs.Data().empty());
  EXPECT_EQ(scrolls.count, 0) << "emptied without an event";
}

TEST_F(GameSimulationLifecycleTest, ShutdownStopsFollowingTheGameInfo) {
  sim->Shutdown();
  interface.announcedLobbyPlayers = {"a"};
  // PICK_NAMES would normally start the selection music, so an empty call list shows that the
  // simulation no longer reacts. The phase it remembers stays NONE for the same reason.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PICK_NAMES);
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_EQ(sim->m_currentGamePhase, GamePhase::NONE);
}

// The facade reads the registry's simulation.
class GamewiseTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  // The registry is shared by the whole process. Resetting it before and after keeps a simulation
  // from leaking between tests, and lets each one begin with none.
  void SetUp() override { GameServices::ResetForTests(); }
  void TearDown() override { GameServices::ResetForTests(); }
  SimulationService& Sim() { return GameServices::Instance().Sim(); }
  // Dereferences the current simulation without a check, so Sim().Start() must have run first.
  static void Feed(const std::shared_ptr<IObservation>& o) { Gamewise::GetCurrentGameSim()->observations->HandleObservation(o); }
  // The host falls back to seat 0 when it is left out, so a later call without it also moves the
  // host.
  static void GameInfoIs(GamePhase phase, PlayPhase play, int32_t host = 0) {
    auto o = std::make_shared<GameInfoObservation>();
    o->observationStatus = ObservationStatus::UPDATED;
    o->Data->gamePhase = phase;
    o->Data->playPhase = play;
    o->Data->hostPosition = host;
    Feed(o);
  }
};

TEST_F(GamewiseTest, WithoutASimulationGuardedQuestionsAnswerNone) {
  // The second round repeats the questions after a start and a shutdown, so a stopped service must
  // answer just like one that never ran.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(Gamewise::IsGameInfoAvailable());
    EXPECT_EQ(Gamewise::GetGamePhase(), GamePhase::NONE);
    EXPECT_EQ(Gamewise::GetCurrentGamePhase(), GamePhase::NONE);
    EXPECT_FALSE(Gamewise::IsLobbyPhase());
    EXPECT_FALSE(Gamewise::IsTrialPhase());
    EXPECT_FALSE(Gamewise::AmIHost());
    EXPECT_EQ(Gamewise::GetGameResults(), nullptr);
    EXPECT_EQ(Gamewise::GetMyPosition(), -1);
    Sim().Start();
    ASSERT_NE(Sim().simulation(), nullptr);
    // The service's info is the simulation's own observation store, not a second one, so both
    // pointers must become null together on shutdown.
    EXPECT_EQ(Sim().info(), Sim().simulation()->observations.get());
    Sim().Shutdown();
    EXPECT_EQ(Sim().simulation(), nullptr);
    EXPECT_EQ(Sim().info(), nullptr);
  }
}

TEST_F(GamewiseTest, AnswersPhaseOwnSeatRoleFactionAndHost) {
  Sim().Start();
  GameSimulation& sim = *Gamewise::GetCurrentGameSim();
  CapabilitiesMessage host(Capability::START);
  sim.HandleMessage(host);
  auto own = std::make_shared<OwnInfoObservation>();
  own->observationStatus = ObservationStatus::STARTED;
  // The own seat is fed before the identity, and the identity uses the same position 6. That match
  // lets the facade report its role and faction as the player's own.
  own->Data->myPosition = 6;
  Feed(own);
  auto identity = std::make_shared<PlayerIdentityObservation>();
  identity->observationStatus = ObservationStatus::STARTED;
  identity->Data->position = 6;
  identity->Data->role = static_cast<Role>(7);
  identity->Data->faction = FactionType::ZERA;
  Feed(identity);
  GameInfoIs(GamePhase::LOBBY, PlayPhase::NONE, 6);

  EXPECT_TRUE(Gamewise::IsLobbyPhase());
  EXPECT_TRUE(Gamewise::IsLobbyOrPickNamesPhase());
  EXPECT_EQ(Gamewise::GetMyPosition(), 6);
  EXPECT_TRUE(Gamewise::CheckIfThisIsMe(6));
  EXPECT_EQ(Gamewise::GetMyRole(), static_cast<Role>(7));
  EXPECT_TRUE(Gamewise::AmIZera());
  EXPECT_FALSE(Gamewise::AmICoven());
  EXPECT_TRUE(Gamewise::AmIHost());
  EXPECT_EQ(Gamewise::GetCurrentHostId(), 6);

  GameInfoIs(GamePhase::PLAY, PlayPhase::TRIAL);
  EXPECT_TRUE(Gamewise::IsTrialPhase());
  TrialData trial;
  trial.defendantPosition = 6;
  TrialStateMessage state(trial);
  sim.HandleMessage(state);
  EXPECT_TRUE(Gamewise::AmIOnTrial());
  // No new trial message is sent, so the defendant last named is still seat 6. AmIOnTrial turns
  // false with the game phase alone, while IsTrialPhase looks only at the play phase.
  GameInfoIs(GamePhase::RESULTS, PlayPhase::TRIAL);
  EXPECT_TRUE(Gamewise::IsTrialPhase()) << "whatever the game phase";
  EXPECT_FALSE(Gamewise::AmIOnTrial());
  EXPECT_TRUE(Gamewise::IsResultsPhase());
  // Nothing was fed for seat 20; an unknown position answers 0.
  EXPECT_EQ(Gamewise::GetSkinIdByPosition(20), 0);
}

TEST_F(GamewiseTest, FullMoonNightsAreTheEvenOnesAndEveryOneFromTheFifth) {
  Sim().Start();
  GameInfoIs(GamePhase::PLAY, PlayPhase::NIGHT);
  // Indexed by night minus one. Nights 2, 4 and 6 are full moons as even numbers, night 5 because
  // the rule of five applies, and only 1 and 3 are not.
  const std::vector<bool> expected = {false, true, false, true, true, true};
  for (uint16_t night = 1; night <= 6; ++night) {
    auto daytime = std::make_shared<DaytimeObservation>();
    daytime->observationStatus = ObservationStatus::UPDATED;
    daytime->Data->daynightNumber = night;
    Feed(daytime);
    EXPECT_EQ(Gamewise::IsFullMoonNight(), expected[night - 1]) << night;
  }
}

}  // namespace
}  // namespace gamemodel
