// The handlers of the server's messages, fed through the model's one routing entry point:
// message in, state properties and events out.

#include <gtest/gtest.h>

#include <functional>

#include "tests/client/game/FakeCinematics.h"
#include "tests/client/game/GameModelFixture.h"
#include "tests/support/EngineScope.h"

namespace gamemodel {
namespace {

// Messages go in through Route, and the tests read the model's properties, its events and the
// recorded effects on the way out. A Counter is attached to a property or event before the message
// is sent and counts how often it is raised. The base fixture supplies the filter, settings,
// clock, cast, audio and HUD, which tests set up to steer a handler or read to see what it did.
class GameSimulationHandlersTest : public GameModelFixture {
 protected:
  // True means that the type is one the model handles, even if the handler then drops the message.
  // False leaves the message to the caller.
  bool Route(GameMessage& message) { return sim->HandleMessage(message); }
};

// Messages that only store a record or value: one row each, the property it must raise once.
TEST_F(GameSimulationHandlersTest, RecordHandlersSetTheirPropertyAndRaiseItOnce) {
  // One row is one message: make builds it, watch attaches a Counter to the property it should
  // raise, and check reads the stored value. The lambdas capture nothing and get the simulation as
  // an argument. Where check just returns true, the row proves the raise and says nothing about
  // the value.
  struct Row {
    const char* name;
    std::function<std::unique_ptr<GameMessage>()> make;
    std::function<Counter(GameSimulation&)> watch;
    std::function<bool(GameSimulation&)> check;
  };
  const std::vector<Row> rows = {
      {"DOOM",
       [] {
         PlayerDoom doom;
         doom.playerPosition = 4;
         return std::make_unique<DoomMessage>(doom);
       },
       [](GameSimulation& s) { return Counter(s.playerDoom.OnChanged); },
       [](GameSimulation& s) { return s.playerDoom.Data()->playerPosition == 4; }},
      {"CAPABILITIES", [] { return std::make_unique<CapabilitiesMessage>(Capability::START | Capability::MOVE); },
       [](GameSimulation& s) { return Counter(s.capability.OnChanged); },
       [](GameSimulation& s) { return s.HasStartCapability(); }},
      {"GAME_RESULTS",
       [] {
         GameResults results;
         results.winningFaction = FactionType::COVEN;
         return std::make_unique<GameResultsMessage>(results);
       },
       [](GameSimulation& s) { return Counter(s.gameResults.OnChanged); },
       [](GameSimulation& s) { return s.gameResults.Data()->winningFaction == FactionType::COVEN; }},
      {"HOST_OPTIONS",
       [] {
         HostOptions options;
         options.selections[0] = 7;
         return std::make_unique<HostOptionsMessage>(options);
       },
       [](GameSimulation& s) { return Counter(s.hostOptions.OnChanged); },
       [](GameSimulation& s) { return s.hostOptions.Data()->selections[0] == 7; }},
      {"CHAT_STATUS", [] { return std::make_unique<ChatStatusMessage>(); },
       [](GameSimulation& s) { return Counter(s.chatStatusMessage.OnChanged); }, [](GameSimulation&) { return true; }},
      {"REPICK_ALLOWED invalid",
       [] {
         auto m = std::make_unique<RepickAllowedMessage>();
         // An INVALID state is stored as no value at all, and that still counts as one raise.
         m->repickState = RepickAllowedMessage::RepickState::INVALID;
         return m;
       },
       [](GameSimulation& s) { return Counter(s.repickAllowed.OnChanged); },
       [](GameSimulation& s) { return !s.repickAllowed.Data(); }},
      {"ALIGNMENT", [] { return std::make_unique<PlayerAlignmentMessage>(7, static_cast<RoleAlignment>(2)); },
       [](GameSimulation& s) { return Counter(s.targetAlignment.OnChanged); },
       [](GameSimulation& s) { return s.targetAlignment.Data().first == 7; }},
      {"INFO_RECORD", [] { return std::make_unique<PreDiscussionInfoRecordMessage>(); },
       [](GameSimulation& s) { return Counter(s.preDiscussionInfo.OnChanged); }, [](GameSimulation&) { return true; }},
      {"AFK",
       [] {
         auto m = std::make_unique<AfkMessage>();
         m->playerId = 3;
         m->afkStatus = AFKStatus::AFK;
         return m;
       },
       [](GameSimulation& s) { return Counter(s.incomingAfkMessage.OnChanged); },
       [](GameSimulation& s) { return s.incomingAfkMessage.Data()->afkStatus == AFKStatus::AFK; }},
      {"SCROLL_CONSUMED",
       [] {
         auto m = std::make_unique<ScrollsConsumedMessage>();
         m->scrollIDs = {4, 9};
         return m;
       },
       [](GameSimulation& s) { return Counter(s.consumedScrollIDs.OnChanged); },
       [](GameSimulation& s) { return s.consumedScrollIDs.Data() == std::vector<int32_t>{4, 9}; }},
      {"SCROLL_EQUIP",
       [] {
         auto m = std::make_unique<ScrollEquipMessage>();
         // Both lists end up in one property, the increases ahead of the decreases: {1} and {2, 3}
         // become {1, 2, 3}.
         m->IncreaseScrollsEquipped = {1};
         m->DecreaseScrollsEquipped = {2, 3};
         return m;
       },
       [](GameSimulation& s) { return Counter(s.equippedScrollIDs.OnChanged); },
       [](GameSimulation& s) { return s.equippedScrollIDs.Data() == std::vector<int32_t>{1, 2, 3}; }},
  };
  for (const Row& row : rows) {
    auto message = row.make();
    // Attached after the message is built and before it is routed, so it counts this message
    // alone. It ends with the round, so the rows can share one simulation.
    Counter counter = row.watch(*sim);
    EXPECT_TRUE(Route(*message)) << row.name;
    EXPECT_EQ(counter.count, 1) << row.name;
    EXPECT_TRUE(row.check(*sim)) << row.name;
  }
}

// The server repeats state; a repeat of the held record is no change, while an announcement
// that happens to equal the last one (a second doom of the same player) is a new event.
TEST_F(GameSimulationHandlersTest, ARepeatedStateRecordRaisesNothingAndARepeatedAnnouncementRaisesAgain) {
  struct Row {
    const char* name;
    std::function<std::unique_ptr<GameMessage>()> make;
    std::function<Counter(GameSimulation&)> watch;
    // Zero for a record that is compared with the one held, one for an announcement that is raised
    // whatever was held before.
    int raisedByTheRepeat;
  };
  const std::vector<Row> rows = {
      {"HOST_OPTIONS",
       [] {
         HostOptions options;
         options.selections[0] = 1;
         return std::make_unique<HostOptionsMessage>(options);
       },
       [](GameSimulation& s) { return Counter(s.hostOptions.OnChanged); }, 0},
      {"DOOM",
       [] {
         PlayerDoom doom;
         doom.playerPosition = 2;
         return std::make_unique<DoomMessage>(doom);
       },
       [](GameSimulation& s) { return Counter(s.playerDoom.OnChanged); }, 1},
  };
  for (const Row& row : rows) {
    auto first = row.make();
    ASSERT_TRUE(Route(*first)) << row.name;
    // Attached after the first message, so it counts the repeat alone. The repeat is a new object
    // with equal content, so staying silent for HOST_OPTIONS takes a comparison by value;
    // comparing pointers would raise again.
    Counter counter = row.watch(*sim);
    auto repeat = row.make();
    EXPECT_TRUE(Route(*repeat)) << row.name;
    EXPECT_EQ(counter.count, row.raisedByTheRepeat) << row.name;
  }
}

TEST_F(GameSimulationHandlersTest, TypesThatAreNotTheModelsAreLeftToTheRouting) {
  ClearChatMessage clear;
  ReadyMessage ready;
  EXPECT_FALSE(Route(clear));
  EXPECT_FALSE(Route(ready));
  // The static check answers from the type alone, without a message or a simulation, and has to
  // agree with what Route returns.
  EXPECT_FALSE(GameSimulation::HandlesType(MessageType::LOGIN));
  EXPECT_TRUE(GameSimulation::HandlesType(MessageType::OBSERVATION));
}

TEST_F(GameSimulationHandlersTest, AMessageWhoseClassDoesNotFitItsTypeIsLoggedAndDropped) {
  ChatMessage wrong;
  // The class says chat and the ID says doom. Handling goes by the ID, so the doom handler
  // receives a body it cannot read as its own and must check the class before using it. Route
  // still returns true, since the type is one of the model's.
  wrong.MessageId = MessageType::DOOM;
  Counter doom(sim->playerDoom.OnChanged);
  EXPECT_TRUE(Route(wrong));
  EXPECT_EQ(doom.count, 0);
  EXPECT_TRUE(Logged(Level::Warning, "Dropped a message of type DOOM whose body is not its kind"));
}

TEST_F(GameSimulationHandlersTest, RepickSetsRequiredThenCount) {
  RepickMessage message;
  message.repickCount = 2;
  message.repicksRequired = 5;
  std::vector<std::string> order;
  // Both handlers write to one list, because two counters could not tell which came first. The
  // order matters to a listener on the count: when it hears of 2, the required 5 is already in
  // place.
  auto a = sim->repicksRequired.OnChanged.Subscribe([&](int32_t) { order.push_back("required"); });
  auto b = sim->repickCount.OnChanged.Subscribe([&](int32_t) { order.push_back("count"); });
  Route(message);
  EXPECT_EQ(order, (std::vector<std::string>{"required", "count"}));
}

TEST_F(GameSimulationHandlersTest, ChatLinesAreFilteredAndListedByTheirFlags) {
  // "darn" is replaced by its second field, while "blocked", which has the third field set, makes
  // the whole line disappear.
  filter.filteredWords = {{"darn", "****", false, false}, {"blocked", "", true, false}};
  // The phase decides the lists: during a discussion a line with both flags goes to the chat and
  // to the log, which the lobby part further down contrasts.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::DISCUSSION);
  Counter chat(sim->chatMessages.OnChanged);
  Counter log(sim->chatLogMessages.OnChanged);
  Counter incoming(sim->incomingChatMessage.OnChanged);

  sim->HandleChatLog(ChatLine("a blocked word"));
  // A blocked line must leave no trace in either list or in the incoming event, so the three
  // counts are checked as one sum.
  EXPECT_EQ(chat.count + log.count + incoming.count, 0);

  auto line = ChatLine("oh darn");
  sim->HandleChatLog(line);
  // The filter rewrites the entry in place, so whoever holds the line sees the filtered text. The
  // time is also set on arrival, from the model's clock.
  EXPECT_EQ(static_cast<ChatLogChatMessageEntry&>(*line->entry).message, "oh ****");
  EXPECT_EQ(line->entry->timestamp, clock.UtcNow());
  EXPECT_EQ(sim->chatMessages.Data().back(), line);
  EXPECT_EQ(sim->chatLogMessages.Data().back(), line) << "the same object stands in both lists";
  EXPECT_EQ(incoming.count, 1);

  settings.chatFilter = false;
  auto unfiltered = ChatLine("oh darn");
  // With the setting off, the same text passes unchanged, although the word is still in the
  // filter's list.
  sim->HandleChatLog(unfiltered);
  EXPECT_EQ(static_cast<ChatLogChatMessageEntry&>(*unfiltered->entry).message, "oh darn");

  // In the lobby a line with both flags goes to the chat only.
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::LOBBY);
  // The size is taken after the change of phase, so the comparison covers just the line that
  // follows.
  const size_t logSize = sim->chatLogMessages.Data().size();
  sim->HandleChatLog(ChatLine("hi"));
  EXPECT_EQ(sim->chatLogMessages.Data().size(), logSize);
  EXPECT_EQ(sim->chatMessages.Data().back()->entry->showInChat, true);
  EXPECT_TRUE(Logged(Level::Info, "Got a chat message of type CHAT"));
}

TEST_F(GameSimulationHandlersTest, WhispersAreFilteredAndReraiseTheChat) {
  filter.filteredWords = {{"darn", "****", false, false}, {"blocked", "", true, false}};
  Counter chat(sim->chatMessages.OnChanged);
  WhisperMessage blocked(2, "blocked");
  Route(blocked);
  EXPECT_EQ(chat.count, 0);
  WhisperMessage whisper(2, "darn it");
  Route(whisper);
  // The text is replaced in the message itself: "darn it" becomes "**** it".
  EXPECT_EQ(whisper.chatMessage.Get(), "**** it");
  // The count still includes the blocked whisper, so one means that the blocked one raised nothing
  // and the other raised the chat once.
  EXPECT_EQ(chat.count, 1);
}

TEST_F(GameSimulationHandlersTest, KillRecordsAppendAndAnimateADaytimeKill) {
  RecordingAnimations animations;
  // The recorder stands at seat 4 and writes down what it is asked to do as text.
  cast.SetAnimationController(4, &animations);
  KillRecord record;
  record.playerId = 4;
  record.dayNumber = 2;
  record.killedByReasons = {KilledByReason::HANGMAN};
  KillRecordMessage message(record);
  Counter list(sim->killRecords.OnChanged);
  Route(message);
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(sim->killRecords.Data().size(), 1u);
  EXPECT_TRUE(animations.calls.empty()) << "only in the day-kill phase";
  EXPECT_TRUE(Logged(Level::Info, "Got kill record day: 2, isDay: True, player: 4 "));

  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::DAY_KILL);
  // The same record again, now in the DAY_KILL phase: the animation depends on the phase at the
  // time the message arrives, not on the record.
  Route(message);
  EXPECT_EQ(animations.calls, (std::vector<std::string>{"animation KILLED"}));
  // A seat the cast does not know is skipped.
  record.playerId = KillRecord::NONE;
  KillRecordMessage nobody(record);
  Route(nobody);
  // The skip concerns the animation alone; the record is still kept. Records are appended without
  // looking for duplicates, so the same one twice and the one without a player make three.
  EXPECT_EQ(sim->killRecords.Data().size(), 3u);
}

TEST_F(GameSimulationHandlersTest, JudgmentVotesFillTheTrialListOrTheAnonymousOne) {
  JudgmentVoteMessage early(3, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1);
  Route(early);
  EXPECT_TRUE(Logged(Level::Warning, "Judgment vote for pos 3 was out of bounds")) << "no list before a trial";

  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::TRIAL);
  // The trial creates one slot per seat, 0 to 14. That makes 15 the first position past the end,
  // and the vote for seat 3 that was refused by the empty list now fits.
  ASSERT_EQ(sim->judgmentVotes.Data().size(), 15u);
  EXPECT_TRUE(sim->anonymousJudgmentVotes.Data().empty());
  Counter votes(sim->judgmentVotes.OnChanged);
  Route(early);
  EXPECT_EQ(sim->judgmentVotes.Data()[3].vote, JudgmentVote::JudgmentVoteEnum::GUILTY);
  EXPECT_FALSE(sim->judgmentVotes.Data()[3].hasVoted);
  EXPECT_EQ(votes.count, 1);

  for (int32_t position : {-1, 15, 255}) {
    JudgmentVoteMessage bad(position, false, JudgmentVote::JudgmentVoteEnum::INNOCENT, false, 1);
    Route(bad);
    EXPECT_TRUE(Logged(Level::Warning, "Judgment vote for pos " + std::to_string(position) + " was out of bounds"));
  }
  // The refused votes changed nothing, so the listeners hear nothing of them: the count is still
  // the one from seat 3.
  EXPECT_EQ(votes.count, 1);

  // This special position must be recognised before the range check, which would refuse it. The
  // vote belongs to no seat, so it is added to a list of its own.
  JudgmentVoteMessage anonymous(JudgmentVoteMessage::AnonymousPosition, false, JudgmentVote::JudgmentVoteEnum::INNOCENT,
                                true, 1);
  Route(anonymous);
  ASSERT_EQ(sim->anonymousJudgmentVotes.Data().size(), 1u);
  EXPECT_TRUE(sim->anonymousJudgmentVotes.Data()[0].isAnonymous);
}

TEST_F(GameSimulationHandlersTest, TrialStatesAnimateAndStartTheirCinematicEveryTime) {
  testsupport::EngineScope engine;
  // Serves fake players for the two cinematics this test starts.
  testsupport::ServeWithFakePlayers(cinematic, {CinematicType::Prosecution, CinematicType::Hangman});
  RecordingAnimations defendant, prosecutor;
  cast.SetAnimationController(2, &defendant);
  cast.SetAnimationController(5, &prosecutor);
  Counter cinematics(cinematic.OnCinematic);
  Counter trial(sim->trialData.OnChanged);
  // The defendant stays at seat 2; a call varies just the phase and the prosecutor's position.
  auto state = [&](TrialPhase phase, int32_t prosecutorPosition) {
    TrialData data;
    data.defendantPosition = 2;
    data.prosecutorPosition = prosecutorPosition;
    data.trialPhase = phase;
    TrialStateMessage message(data);
    Route(message);
  };
  state(TrialPhase::STARTING, 5);
  state(TrialPhase::STARTING, 5);
  EXPECT_EQ(trial.count, 2) << "the same phase still force-sets";
  EXPECT_EQ(cinematics.count, 2);
  EXPECT_EQ(cinematic.currentCinematicData->cinematicType(), CinematicType::Prosecution);
  EXPECT_EQ(defendant.calls, (std::vector<std::string>{"on trial", "on trial"}));
  EXPECT_EQ(audio.calls.back(), "sound Audio/Sfx/ZeraBellRing.wav");

  state(TrialPhase::EXECUTION_REVEAL, 5);
  // Exactly one entry, so the two STARTING messages before it asked nothing of the prosecutor.
  EXPECT_EQ(prosecutor.calls, (std::vector<std::string>{"idle"}));
  state(TrialPhase::RETURNING, 5);
  EXPECT_EQ(defendant.calls.back(), "animation IDLE");
  EXPECT_EQ(prosecutor.calls.size(), 2u);

  // The prosecutor's position also selects the cinematic: this special value gives Hangman, where
  // seat 5 gave Prosecution.
  state(TrialPhase::STARTING, TrialData::HangmanProsecutor);
  EXPECT_EQ(cinematic.currentCinematicData->cinematicType(), CinematicType::Hangman);
  // With -1 there is no prosecutor to animate, and the music must start all the same.
  state(TrialPhase::RESULTS, -1);
  EXPECT_EQ(audio.calls.back(), "music Audio/Music/HangedPlayerMusic.wav");
}

TEST_F(GameSimulationHandlersTest, LastWillsWithMarkupAreDiscardedAndOthersKeptPerSeat) {
  Counter executed(sim->executedPlayerLastWill);
  LastWillMessage markup;
  markup.position = 3;
  markup.fullText = "<b>bold</b>";
  Route(markup);
  // A will with markup is refused as a whole and not stored in a cleaned form, so the map stays
  // empty.
  EXPECT_TRUE(sim->playerLastWills.empty());
  EXPECT_TRUE(Logged(Level::Warning,
                     "Received a last will from position 3 that contained embedded HTML. Message was discarded."));

  LastWillMessage will;
  will.position = 3;
  will.fullText = "I was the doctor";
  Route(will);
  EXPECT_EQ(sim->playerLastWills.at(3), "I was the doctor");
  // Outside a trial the will is stored without the event. The same message sent during the trial
  // raises it, so the phase makes the difference.
  EXPECT_EQ(executed.count, 0);
  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::TRIAL);
  Route(will);
  EXPECT_EQ(executed.count, 1);

  will.position = 255;
  Route(will);
  // Position 255 is no seat and adds nothing. Seat 3 was sent twice under one key, so one entry
  // remains.
  EXPECT_EQ(sim->playerLastWills.size(), 1u);
}

TEST_F(GameSimulationHandlersTest, RoleDeckUpdatesPickTheirListAndAlwaysReraise) {
  Counter deck(sim->roleDeckBuilder.OnChanged);
  const Role role = static_cast<Role>(3);
  UpdateRoleDeckMessage add(role, UpdateRoleDeckMessage::UpdateDeckType::ADD, false);
  Route(add);
  // The deck is a list that allows duplicates: adding the same role twice leaves two entries.
  Route(add);
  // The last argument sends the role to the banned list, and the two entries in roles stay as they
  // are.
  UpdateRoleDeckMessage ban(role, UpdateRoleDeckMessage::UpdateDeckType::ADD, true);
  Route(ban);
  EXPECT_EQ(sim->roleDeckBuilder.Data()->roles.size(), 2u);
  EXPECT_EQ(sim->roleDeckBuilder.Data()->bannedRoles.size(), 1u);
  // Role 4 is not in the deck, so the removal finds nothing and the size stays at two. The deck is
  // raised even so: two additions, one ban and this make four.
  UpdateRoleDeckMessage remove(static_cast<Role>(4), UpdateRoleDeckMessage::UpdateDeckType::REMOVE, false);
  Route(remove);
  EXPECT_EQ(sim->roleDeckBuilder.Data()->roles.size(), 2u);
  EXPECT_EQ(deck.count, 4);

  // A full deck replaces what was there and is not merged: roles goes from two entries of the same
  // role to one.
  SendFullRoleDeckMessage full({role}, {}, {});
  Route(full);
  EXPECT_EQ(sim->roleDeckBuilder.Data()->roles, std::vector<Role>{role});
  EXPECT_EQ(deck.count, 5);
}

TEST_F(GameSimulationHandlersTest, GeneralNotificationsAreShownWithTheirTypeAndNeverAsMarkup) {
  std::vector<HudMessage> shown;
  auto subscription = hud.OnHudMessageSent.Subscribe([&](const HudMessage& m) { shown.push_back(m); });
  settings.strings["GUI_HELLO"] = "Hello!";
  // The flag tells whether the text is a key to look up. The first argument selects the message
  // type: 2 gives Warning, and 9 falls back to Normal.
  GeneralNotificationMessage key(2, true, "GUI_HELLO");
  GeneralNotificationMessage missingKey(9, true, "GUI_MISSING");
  GeneralNotificationMessage markup(1, false, "<color=red>admin</color>");
  Route(key);
  Route(missingKey);
  Route(markup);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].Text, "Hello!");
  EXPECT_EQ(shown[0].MessageType, HudMessageType::Warning);
  EXPECT_FLOAT_EQ(shown[0].Duration, 4.0f);
  EXPECT_TRUE(shown[0].Interrupt);
  // A key without a text is shown as it is, so the player still sees something.
  EXPECT_EQ(shown[1].Text, "GUI_MISSING");
  EXPECT_EQ(shown[1].MessageType, HudMessageType::Normal);
  // Literal text has its angle brackets escaped, so the HUD displays the tag as characters and
  // does not apply the colour.
  EXPECT_EQ(shown[2].Text, "&lt;color=red&gt;admin&lt;/color&gt;");
}

TEST_F(GameSimulationHandlersTest, CinematicsMeetingsAndProposals) {
  testsupport::EngineScope engine;
  testsupport::ServeWithFakePlayers(cinematic, {CinematicType::Attacked, CinematicType::Proposal});
  Counter cinematics(cinematic.OnCinematic);
  auto attacked = std::make_shared<AttackedCinematicEntry>();
  PlayCinematicMessage attack(attacked);
  // The setting is read as the message arrives: the same attack starts nothing now and starts its
  // cinematic once the setting is back on.
  settings.showCinematics = false;
  Route(attack);
  EXPECT_EQ(cinematics.count, 0);
  settings.showCinematics = true;
  Route(attack);
  EXPECT_EQ(cinematics.count, 1);

  // Stands in for a running proposal cinematic. Answering true to IsProposalCinematic makes the
  // handler pass proposal messages on to it.
  struct ProposalPlayer final : ICinematicPlayerSeam {
    int handled = 0;
    bool IsProposalCinematic() const override { return true; }
    void HandleProposalMessage(const ProposalMessage&) override { ++handled; }
  } proposal;
  ProposalMessage waiting(1, 2, ProposalStatus::Waiting);
  Route(waiting);
  EXPECT_EQ(cinematics.count, 1) << "no proposal cinematic runs: no effect";
  ProposalMessage intro(1, 2, ProposalStatus::Intro);
  // The fake becomes the current player at the moment the cinematic starts. The intro can reach it
  // only if the handler looks up the current player after starting the cinematic; a player fetched
  // earlier would miss the message. The test for null covers an event raised without a player.
  auto subscription = cinematic.OnCinematic.Subscribe([&](ICinematicPlayerSeam* started) {
    if (started) cinematic.currentCinematicPlayer = &proposal;
  });
  Route(intro);
  EXPECT_EQ(cinematic.currentCinematicData->cinematicType(), CinematicType::Proposal);
  EXPECT_EQ(proposal.handled, 1) << "the intro reaches the cinematic it has just started";

  ZeraMeetingInfo info;
  // The reporter's -1 is stored as it came: the pair holds both IDs unchanged, reporter first.
  info.reporterId = -1;
  info.targetId = 4;
  ZeraMeetingMessage meeting(info);
  Route(meeting);
  EXPECT_EQ(sim->zeraMeetingIds.Data(), (std::pair<int32_t, int32_t>{-1, 4}));
  EXPECT_EQ(audio.calls.back(), "sound Audio/Sfx/ZeraBellRing.wav");
}

TEST_F(GameSimulationHandlersTest, WhoDiedAndHowAndTrialExecutionerRaiseTheirEvents) {
  Counter whoDied(sim->whoDiedAndHow);
  Counter executioner(sim->trialExecutionerData);
  // One message shows in three places: the event is raised, the message is added to the list and
  // the subphase property takes its value.
  WhoDiedAndHowPhaseMessage phase(static_cast<WhoDiedAndHowSubphase>(1), 3, 5.0f, 0, "");
  Route(phase);
  EXPECT_EQ(whoDied.count, 1);
  EXPECT_EQ(sim->whoDiedAndHowMessages.size(), 1u);
  EXPECT_EQ(sim->whoDiedAndHowSubphase.Data(), static_cast<WhoDiedAndHowSubphase>(1));
  TrialExecutionerMessage exec;
  Route(exec);
  EXPECT_EQ(executioner.count, 1);
  PlayerNameMessage name(3, "Dee");
  Route(name);
  // Just the start of the line is compared, so text after the name does not matter.
  EXPECT_TRUE(logger.HasPrefix(Level::Info, "HandlePlayerName: 3 Dee"));
}

}  // namespace
}  // namespace gamemodel
