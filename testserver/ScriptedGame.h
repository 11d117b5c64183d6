#pragma once
// A scripted game on top of GameTestServer: the human clients (the first one hosts; every
// client that joins the lobby sits in a seat of its own) and bot players go through the
// lobby, name picking, the role reveal, days with discussion (bot chat as chat-log lines),
// voting, a trial with judgment, nights, the results and back to the lobby.
//
// Every seated client plays the whole game from its own seat: it hears the public stream, its
// own identity, role card, choice lists and answers, and its inputs act for its seat. The host
// (the first client) alone edits the lobby and its options, starts the game, uses the special
// ability and bets as a ghost; those messages from another seat are logged and dropped.
//
// Phases advance by timers on the injected clock whatever the clients do; a client's
// inputs are accepted and reflected: its name (PLAYER_NAME), its vote (MENU_CHOICE Vote, shown
// as PLAYER_VOTING and counted), its judgment (VOTE_JUDGMENT, echoed, logged in the chat and
// counted), its chat (echoed as a chat-log line), its whispers and elder tells (answered with
// the sender's chat-log line; the bots at the other end hear nothing) and REMOVE_FROM_CELL (the
// server closes the connection with REMOVE_FROM_CELL(false, reason) as disconnect data).
// Developer requests (DEV_COMMAND, ROLE_REQUEST, RESET) are counted and logged, and refused
// unless the sender's account has the developer level; a few act (GameDevCommands.h).
//
// Nothing streams before the client's READY. Every READY (also after a reconnect) gets the full
// state again, the town after GAME_INFO STARTED, whose resync reset drops the client's old town.
//
// What the client hears (all reliable-ordered; OBS = an OBSERVATION message):
//   on READY      CAPABILITIES(MOVE, START for the host), OBS OWN_INFO, OBS DISCUSSION_PLAYER per seat, OBS GAME_MODE,
//                 OBS LOBBY, SEND_FULL_ROLE_DECK, [OBS PLAYER_IDENTITY once dealt], OBS GAME_INFO
//                 STARTED, then the town: OBS MOVE_TOKEN, OBS PLAYER_CUSTOMIZATIONS per seat with
//                 OBS AVATAR (a dead seat: OBS DEAD_BODY and OBS SILHOUETTE_AVATAR, isMe for the
//                 client's own)
//   LOBBY         every MOVE of a client: OBS AVATAR UPDATED (sequenced) to the other clients;
//                 the bots' walks: OBS AVATAR UPDATED (sequenced) every 0.1 s while they walk
//                 a client's PLAYER_CUSTOMIZATION: OBS PLAYER_CUSTOMIZATIONS UPDATED of its seat to
//                 every client (refused: to the sender alone); SCROLL_EQUIP, TRINKET_EQUIP: echoed
//                 to the sender (ScriptedWardrobe.h)
//   PLAY          every MOVE of a dead client: OBS SILHOUETTE_AVATAR UPDATED (sequenced) to the
//                 others (a living one's as in the lobby); the dead bots' silhouettes walk too
//   PICK_NAMES    OBS GAME_INFO
//   ROLE_REVEAL   OBS DISCUSSION_PLAYER per seat (names), SCROLL_CONSUMED, OBS GAME_INFO,
//                 OBS PLAYER_IDENTITY, OBS ROLE_CARD
//   FIRST_DAY     OBS GAME_INFO, OBS DAYTIME(DAY 1), CHAT_LOG day
//   discussions   OBS GAME_INFO, then bot CHAT_LOG lines spread over the phase
//   NIGHT         OBS GAME_INFO, OBS DAYTIME(NIGHT n), CHAT_LOG night
//   DAY           OBS GAME_INFO (the living walk out to the square)
//   WHO_DIED..    OBS GAME_INFO, OBS DAYTIME(DAY n), CHAT_LOG day, then per victim KILL_RECORD,
//                 WHO_DIED_AND_HOW_PHASE, CHAT_LOG who died, OBS DISCUSSION_PLAYER (dead), then
//                 the death in town: OBS DEAD_BODY, OBS AVATAR STOPPED, OBS SILHOUETTE_AVATAR
//   VOTING        OBS GAME_INFO, OBS VOTES_NEEDED, OBS PLAYER_VOTING per bot vote (and per vote of
//                 the client), each followed by OBS VOTES_NEEDED when the tally moved
//   TRIAL         defense: OBS GAME_INFO, TRIAL_STATE(DEFENSE); judgment: CAPABILITIES (TRIAL added
//                 for a living seat not on trial), TRIAL_STATE(VOTING), VOTE_JUDGMENT per bot (and
//                 the client's, echoed); verdict: CHAT_LOG judgment per voter, TRIAL_STATE(RESULTS,
//                 verdict), CAPABILITIES (TRIAL taken back), CHAT_LOG verdict, [KILL_RECORD,
//                 OBS DISCUSSION_PLAYER and the death in town when guilty]
//   human's death (option) WHO_DIED..: as for a victim, then OBS ROLE_CARD (deadStatus DEAD)
//   doom (option) NIGHT: DOOM(human, NEW, VIGILANTE_GUILT); WHO_DIED..: DOOM(bot, FINAL,
//                 VIGILANTE_GUILT)
//   lists (option) VOTING: OBS MENU_CHOICE Vote; NIGHT: OBS MENU_CHOICE NightAbility, PLAYER_EFFECTS
//                 (HEXED); each list STOPPED as its phase ends; a night pick: CHAT_LOG target
//                 selection; defense: CHAT_STATUS TYPING, then SUBMITTED and the line;
//                 guilty verdict: LAST_WILL of the executed
//   props (option) on READY after GAME_INFO: OBS INTERACTABLE per prop, OBS LOBBY_INTERACTIONS,
//                 OBS MAP_TRIGGER per trigger on; a PLAYER_INTERACTION (lobby, night) or a
//                 LOBBY_INTERACTION (lobby) taken: the prop's OBS UPDATED to every client;
//                 NIGHT: OBS MAP_TRIGGER(DRAWBRIDGE_DOWN) STARTED; WHO_DIED..: STOPPED
//   RESULTS       GAME_RESULTS, OBS GAME_INFO(RESULTS, VICTORY)
//   back          OBS GAME_INFO(LOBBY) STARTED, the dead's silhouettes and bodies STOPPED,
//                 OBS DISCUSSION_PLAYER per seat, the town as on READY
// Game: LOBBY, PICK_NAMES, ROLE_REVEAL, FIRST_DAY, FIRST_DISCUSSION, then per voting day NIGHT,
// DAY, WHO_DIED_AND_HOW, DISCUSSION, VOTING, TRIAL (defense, judgment, verdict), then RESULTS.
//
// Each part of the script has a source of its own: ScriptedLobby.cpp (the lobby, the names and
// the role reveal), ScriptedChat.cpp, ScriptedDay.cpp (days, discussions and votes),
// ScriptedTrial.cpp, ScriptedNight.cpp (nights, deaths and abilities), ScriptedGhostPlay.cpp,
// ScriptedEnd.cpp (the results and the way back to the lobby), ScriptedTown.cpp (avatars and
// walks), ScriptedLooks.cpp (the looks and the dead in town) and ScriptedSeats.cpp (which
// client hears what); ScriptedGame.cpp is the
// driver that hands each client message to its part and enters the phases on the clock. A
// new part adds its source, its section below and its options' section in
// ScriptedGameOptions.h.
//
// Single-threaded: call Update after GameTestServer::Poll, from the same thread. With a manual
// clock a test steps the whole game instantly and deterministically; the seed fixes the bots'
// names, roles, chat, votes and judgments.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/EventMessages.h"
#include "protocol/game/GameMessage.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/decks/HostOptions.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/decks/RoleDeckCheck.h"
#include "rules/decks/RoleDeckResolver.h"
#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/GamePhases.h"
#include "rules/records/Customization.h"
#include "rules/records/KillReasons.h"
#include "rules/records/TrialRecords.h"
#include "rules/roles/RoleEnums.h"
#include "testserver/GameDevCommands.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedBets.h"
#include "testserver/ScriptedTrialScenes.h"
#include "testserver/ScriptedGameOptions.h"
#include "testserver/ScriptedWardrobe.h"
#include "testserver/ScriptedProps.h"

namespace testserver {

struct ScriptedSeat {
  int32_t position = 0;
  bool isBot = true;
  std::string accountName;
  std::string gameName;
  Role role = Role::NONE;
  FactionType faction = FactionType::NONE;
  bool alive = true;
  bool joined = true;  // sits in the lobby (a bot of the host-start lobby may join later)
};

// A seat's customization selections: varied for a bot, the defaults for a human client.
PlayerCustomizationSelections ScriptedLookOf(int32_t position, bool isBot);

class ScriptedGame {
  friend class GameDevCommands;
  friend class ScriptedWardrobe;

 public:
  ScriptedGame(GameTestServer& server, ILogger& logger, const platform::Clock& clock, ScriptedGameOptions options = {});
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // Reads the client's new messages, then advances the phases whose time is up.
  void Update();

  GamePhase Phase() const { return gamePhase_; }
  PlayPhase CurrentPlayPhase() const { return playPhase_; }
  // DEFENSE, VOTING (the judgment) or RESULTS (the verdict) during a trial; NONE otherwise.
  TrialPhase CurrentTrialPhase() const { return trialPhase_; }
  int DayNumber() const { return day_; }
  int GamesFinished() const { return gamesFinished_; }
  // The host's seat: the first client's.
  int32_t HumanSeat() const { return humanSeat_; }
  // The other clients seated in the lobby (each in a seat of its own), and where each seat's
  // avatar stands: the human's as its MOVEs say, the bots' as they wander the lobby.
  const std::vector<int32_t>& OtherHumanSeats() const { return otherHumans_; }
  // The host's seat and then the others'.
  std::vector<int32_t> HumanSeats() const;
  bool IsHumanSeat(int32_t position) const;
  struct AvatarSpot {
    int32_t guid = 0;
    Location location;
    Location target;
    bool moving = false;
  };
  const std::map<int32_t, AvatarSpot>& Avatars() const { return avatars_; }
  // The silhouettes of the dead by seat: the bots' wander the town, a client's walks by its MOVEs.
  const std::map<int32_t, AvatarSpot>& Silhouettes() const { return silhouettes_; }
  const std::vector<ScriptedSeat>& Seats() const { return seats_; }
  // The votes of the current (or last) voting: voter seat -> target seat.
  const std::map<int32_t, int32_t>& Votes() const { return votes_; }
  // The judgments of the current (or last) trial: voter seat -> vote.
  const std::map<int32_t, JudgmentVote::JudgmentVoteEnum>& Judgments() const { return judgments_; }
  int32_t LastDefendant() const { return defendant_; }
  TrialVerdict LastVerdict() const { return verdict_; }
  // Developer requests (DEV_COMMAND, ROLE_REQUEST, RESET): the server takes them only from an
  // account with the developer level, whatever the client's console allowed.
  static constexpr int32_t kDeveloperUserLevel = 3;
  int DeveloperRequestsTaken() const { return developerRequestsTaken_; }
  int DeveloperRequestsRefused() const { return developerRequestsRefused_; }
  // The host-start lobby: the players seated, whether the countdown runs, the start requests
  // refused, and the host options the client sent (with how many HOST_OPTIONS arrived).
  int SeatedPlayers() const;
  bool IsStarting() const { return startingAt_ >= 0; }
  int StartsRefused() const { return startsRefused_; }
  const HostOptions& ReceivedHostOptions() const { return hostOptions_; }
  int HostOptionMessages() const { return hostOptionMessages_; }
  // The custom lobby: the server's deck, the edits it took and refused, the repick votes of the
  // current round (bots included) and the repicks done, the REPICKs refused.
  const RoleDeckBuilder& Deck() const { return deck_; }
  int DeckEditsTaken() const { return deckEditsTaken_; }
  int DeckEditsRefused() const { return deckEditsRefused_; }
  int RepickVotes() const { return repickVotes_; }
  int Repicks() const { return repicks_; }
  int RepicksRefused() const { return repicksRefused_; }
  // The host's night picks of the current (or last) night, in arrival order: the target
  // seat, or -1 for a cancel; NightPicksOf gives another seat's.
  const std::vector<int32_t>& NightPicks() const { return NightPicksOf(humanSeat_); }
  const std::vector<int32_t>& NightPicksOf(int32_t position) const;

  // The clients' chats, whispers and elder tells the server took and answered, in order, and
  // the ones it refused.
  struct TakenChat {
    MessageType type = MessageType::NONE;
    int32_t target = -1;  // the seat of a whisper or an elder tell
    std::string text;
    int32_t speaker = -1;
  };
  const std::vector<TakenChat>& TakenChats() const { return takenChats_; }
  int ChatsRefused() const { return chatsRefused_; }
  // The host's chat stages (each seated client has its own).
  const ActiveChatStagesInfo& HumanChatStages() const;

  // The special-ability menu choices the client sent, oldest first (with the special option).
  const std::vector<std::shared_ptr<MenuChoiceMessage>>& SpecialAbilityChoices() const { return specialChoices_; }
  // The potion and duel choices the client sent, oldest first.
  const std::vector<PotionMasterPotionChoiceMessage::PotionChoiceType>& PotionChoices() const { return potionChoices_; }
  const std::vector<PirateDuelChoiceMessage::DuelChoiceType>& DuelChoices() const { return duelChoices_; }

  // The night's proposal, while the option is on.
  const ScriptedProposal& Proposal() const { return proposal_; }

  // The ghost bets, while the option is on (null otherwise).
  const ScriptedBets* GhostBets() const { return bets_.get(); }
  // The seats' wardrobe choices (looks, scrolls, trinket roles).
  const ScriptedWardrobe& Wardrobe() const { return wardrobe_; }
  // The town's shared props (ScriptedProps.h), heard while the option is on.
  const ScriptedProps& Props() const { return props_; }

  // Raised on every change of game or play phase, after its messages went out.
  platform::Event<GamePhase, PlayPhase> OnPhaseChanged;

 private:
  // ---- the town (ScriptedTown.cpp): avatars, looks, MOVE relay, walking bots ----
  void PlaceAvatars();
  // Every seat's look and avatar (a body and a silhouette for the dead), seen from `viewer`
  // (-1: the same to every client, which holds while nobody is dead).
  void SendTownSnapshot(int32_t viewer);
  // Seats a client that joins the lobby after the host; false when it came too late to play.
  bool SeatOtherHuman(const GameSession& session);
  // The newcomer's seat, look and avatar to the clients seated before it.
  void AnnounceNewcomer(int32_t position, uint64_t newcomerSession);

  // ---- the looks and the dead in town (ScriptedLooks.cpp) -----------------------------------------
  void SendLook(const ScriptedSeat& seat, ObservationStatus status);
  // A death in town: the body where the seat stood, its character gone, its silhouette up.
  void ShowDeath(const ScriptedSeat& seat, KillType kind);
  // The body and silhouette of a dead seat as the snapshot shows them to `viewer`.
  void SendTheDead(const ScriptedSeat& seat, int32_t viewer);
  void SendSilhouette(const ScriptedSeat& seat, ObservationStatus status, bool isMe);
  // The bodies and silhouettes taken down at the end of the game.
  void ClearTheDead();
  // A silhouette's new place to every client but `exceptSeat`'s, unreliably.
  void RelaySilhouette(int32_t position, int32_t exceptSeat);
  // One step of a wander towards the spot's target (a new one now and then); true when the
  // spot moved or has just stopped.
  bool Wander(AvatarSpot& spot, float dt);
  std::map<int32_t, AvatarSpot> silhouettes_;
  std::map<int32_t, KillType> bodies_;
  void HandleMove(const GameSession& sender, const MoveMessage& move);
  void WalkBots(double now);
  // An unreliable avatar update to every seated client but the one that moved.
  void RelayAvatar(int32_t position, int32_t exceptSeat);
  std::vector<int32_t> otherHumans_;
  std::map<int32_t, AvatarSpot> avatars_;
  double lastBotStepAt_ = 0;
  // The bots' walks draw from a generator of their own, so the seed still fixes the game
  // however long the lobby lasts.
  std::mt19937 townRandom_;

  // ---- the seats (ScriptedSeats.cpp): who hears what ---------------------------------------------
  // Send goes to one session while a snapshot is sent, to one seat's client inside ToSeat, and
  // to every seated client otherwise (each client's newest connection that sent READY).
  bool Send(GameMessage& message);
  void ToSeat(int32_t position, const std::function<void()>& send);
  // A move in town to every seated client but the mover's, unreliably: a newer one replaces it.
  void SendSequencedToAllBut(GameMessage& message, int32_t exceptSeat);
  // Each seated client in turn, with its seat: what only that seat may hear.
  void ToEachHuman(const std::function<void(const ScriptedSeat&)>& send);
  const GameSession* NewestSession(int32_t position) const;
  uint64_t snapshotTarget_ = 0;
  int32_t audienceSeat_ = -1;

  struct Step {
    GamePhase gamePhase;
    PlayPhase playPhase;
    double seconds;
    int day;
  };
  struct TimedChat {
    double at;
    int32_t speaker;
    std::string text;
  };

  // ---- the driver (ScriptedGame.cpp) ------------------------------------------------------------
  // The client's messages handed to their parts, the schedule, the snapshot, and what every
  // part sends.
  void OnReady(const GameSession& session);
  void HandleMessage(const ReceivedGameMessage& received);
  // The messages only the host's seat acts with; true when the message was one of them.
  bool HandleHostMessage(const ReceivedGameMessage& received, const GameSession& sender);
  void HandleMenuChoice(int32_t seat, const MenuChoiceMessage& choice);
  void HandleLeave(const ReceivedGameMessage& received);
  void BuildSchedule();
  void EnterStep(size_t index);
  // The full state, seen from the session's seat, to that session alone.
  void SendSnapshot(const GameSession& session);
  // One OBSERVATION message of the kind with this record and status.
  template <class TObservation>
  void SendObservation(ObservationStatus status, typename TObservation::DataType data) {
    auto observation = std::make_shared<TObservation>();
    observation->Data = std::make_shared<typename TObservation::DataType>(std::move(data));
    observation->observationStatus = status;
    ObservationMessage message(status, std::move(observation));
    Send(message);
  }
  void SendIdentity(const ScriptedSeat& seat);
  void SendGameInfo(ObservationStatus status);
  void SendDiscussionPlayer(const ScriptedSeat& seat, ObservationStatus status);
  // The choice list of a kind: the living seats but the human's, or none when stopping.
  void SendChoiceList(MenuChoiceType type, bool open);
  // Marks the seat dead and answers the record of its death.
  KillRecord Kill(ScriptedSeat& seat, KilledByReason reason, int day, bool isDay);
  // The once-per-game events of the options, at the start of a play phase.
  void RunTestEvents(PlayPhase phase);
  double Now() const { return clock_.MonotonicSeconds(); }
  ScriptedSeat* SeatAt(int32_t position);
  const ScriptedSeat* SeatAt(int32_t position) const;

  // ---- the lobby and names (ScriptedLobby.cpp) --------------------------------------------------
  void StartLobby();
  // When a lobby entered at `from` ends by itself: never in the host-start or custom lobby.
  double LobbyEndsAt(double from) const;
  GameMode CurrentGameMode() const;
  LobbyInfo CurrentLobby() const;
  void HandlePlayerName(int32_t seat, const PlayerNameMessage& name);
  void HandleHostOptions(const HostOptionsMessage& options);
  // SET_GAME_PHASE PLAY: the host starts the game.
  void HandleStartRequest(const GamePhaseMessage& request);
  // The host-start lobby: the bots due by `now` join, one at a time; the host asks to start.
  void JoinBotsDue(double now);
  void JoinNextBot();
  void HandleHostStart();
  bool HostStartBlocked() const { return SeatedPlayers() < options_.hostStart.minPlayers; }
  // The custom lobby's deck edits and repick votes.
  bool IsCustomLobby() const { return options_.customLobby.enabled; }
  void HandleDeckEdit(const UpdateRoleDeckMessage& edit);
  void HandleFullDeck(const SendFullRoleDeckMessage& full);
  // The deck rules' answer to adding `role` (a ban when `isBan`) to the server's deck.
  RoleDeckCheck CheckDeckAdd(Role role, bool isBan);
  void SendFullDeck();
  void HandleRepick();
  void SendRepickState();
  // PICK_NAMES, then ROLE_REVEAL: the roles dealt and the player's card.
  void EnterPickNames();
  void DealRoles();

  // ---- the chat (ScriptedChat.cpp) --------------------------------------------------------------
  // The client's CHAT, WHISPER and ELDER_TELL: taken and answered, or refused by the stages.
  void HandleClientChat(int32_t speaker, MessageType type, int32_t target, const std::string& text);
  bool ChatAllowedNow(int32_t speaker, MessageType type, int32_t target) const;
  // A whisper: its text to the two ends, a notice of it to every other seated client.
  void SendWhisperLine(int32_t from, int32_t to, const std::string& text);
  ChatAvailableStagesObservation& ChatStagesOf(int32_t position);
  void SendChatLine(int32_t speaker, const std::string& text);
  void SendChatLogVariety(PlayPhase phase);

  // ---- the day and votes (ScriptedDay.cpp) ------------------------------------------------------
  void EnterFirstDay();
  // A discussion of `seconds`: the bots' lines spread over it, sent as they fall due.
  void ScheduleBotLines(double seconds);
  void SendBotLinesDue(double now);
  void CastBotVotes();
  // Half the living and one more put a player on trial.
  int32_t VotesToPutOnTrial() const;
  // VOTES_NEEDED when the tally's leader, its votes or the count changed (or `always`).
  void SendVotesNeeded(bool always);
  void HandleVote(int32_t seat, const MenuChoiceMessage& choice);

  // ---- the trial (ScriptedTrial.cpp) ------------------------------------------------------------
  // The defense of `seconds`, after the votes name the defendant.
  void EnterDefense(double seconds);
  void CountVotes();
  void StartJudgment();
  void AnnounceVerdict();
  void HandleJudgment(int32_t seat, const JudgmentVoteMessage& judgment);
  // ---- the trial and proposal scenes (ScriptedTrialScenes.cpp) ----
  int32_t TrialProsecutor() const;
  void OpenHangmanTrial();
  void PlayExecution();
  void StartProposal();
  void HandleProposal(int32_t seat, const ProposalMessage& answer);
  void DecideProposal(ProposalStatus outcome);
  void UpdateTrialScenes(double now);

  // ---- the night and abilities (ScriptedNight.cpp) ----------------------------------------------
  void EnterNight();
  void NightFalls();
  void SendTeamTargets();
  void SendTeamTargetsTo(const ScriptedSeat& me);
  void HandleNightPick(int32_t seat, const MenuChoiceMessage& choice);
  // The updated role card of a client's seat that died.
  void SendDeadCard(const ScriptedSeat& seat);
  // What a seat's client may do now: MOVE always, START for the host, TRIAL while the town
  // judges and the seat is a living one that does not stand trial.
  Capability CapabilityOf(int32_t position) const;
  void SendCapabilities();
  // WHO_DIED_AND_HOW: the night's victims.
  void ReportDeaths();
  void SendDoomNotices(PlayPhase phase);
  // The special option's role card, usable phases and targets.
  void SendSpecialCard(ObservationStatus status);
  void SendSpecialState();
  void SendSpecialStateToHost();
  void TakeSpecialChoice(const MenuChoiceMessage& choice);
  void TakePotionChoice(const PotionMasterPotionChoiceMessage& choice);
  void TakeDuelChoice(const PirateDuelChoiceMessage& choice);
  // The duel option's effects for the phase: the human's side at night, none otherwise.
  void SendDuelEffects(PlayPhase phase);

  // ---- ghost play (ScriptedGhostPlay.cpp) -------------------------------------------------------
  void StartGhostBets();
  void HandleBetAction(const BetActionMessage& action);
  void SendGhostBets();
  // Now and then a dead bot challenges the dead player (GhostBetsOptions::botChallengeChance).
  void ChallengeFromGhostBotsDue(double now);

  // ---- the end of the game (ScriptedEnd.cpp) ----------------------------------------------------
  void EnterResults();
  void FinishGame();

  // ---- state ------------------------------------------------------------------------------------
  GameTestServer& server_;
  ILogger& logger_;
  const platform::Clock& clock_;
  ScriptedGameOptions options_;
  std::mt19937 random_;
  platform::Subscription readySubscription_;
  size_t readCount_ = 0;
  bool streaming_ = false;  // READY arrived on the current session
  int32_t humanSeat_ = -1;
  std::string humanName_;

  // the schedule and the seats
  std::vector<ScriptedSeat> seats_;
  std::vector<Step> schedule_;
  size_t stepIndex_ = 0;
  double stepEndsAt_ = 0;
  GamePhase gamePhase_ = GamePhase::NONE;
  PlayPhase playPhase_ = PlayPhase::NONE;
  TrialPhase trialPhase_ = TrialPhase::NONE;
  int day_ = 0;
  int gamesFinished_ = 0;
  int developerRequestsTaken_ = 0;
  int developerRequestsRefused_ = 0;
  bool droppedThisGame_ = false;
  bool removedThisGame_ = false;
  bool voteListOpen_ = false;
  bool nightListOpen_ = false;

  // the lobby
  double nextJoinAt_ = 0;
  double startingAt_ = -1;  // when the host's countdown began; -1 while none runs
  int startsRefused_ = 0;
  HostOptions hostOptions_;
  int hostOptionMessages_ = 0;
  RoleDeckBuilder deck_;
  RoleDeckResolver deckRules_;
  int deckEditsTaken_ = 0;
  int deckEditsRefused_ = 0;
  int repickVotes_ = 0;
  bool humanVotedRepick_ = false;
  int repicks_ = 0;
  int repicksRefused_ = 0;

  // the chat
  std::map<int32_t, ChatAvailableStagesObservation> chatStages_;
  std::vector<TakenChat> takenChats_;
  int chatsRefused_ = 0;

  // the day and the trial
  std::vector<TimedChat> pendingChat_;
  std::map<int32_t, int32_t> votes_;
  VotesNeededState votesNeeded_;
  std::map<int32_t, JudgmentVote::JudgmentVoteEnum> judgments_;
  int32_t defendant_ = -1;
  TrialVerdict verdict_ = TrialVerdict::NONE;
  ScriptedProposal proposal_;

  // the night and abilities
  std::vector<int32_t> nightVictims_;
  std::map<int32_t, std::vector<int32_t>> nightPicks_;
  bool humanKilled_ = false;
  std::vector<std::shared_ptr<MenuChoiceMessage>> specialChoices_;
  std::vector<PotionMasterPotionChoiceMessage::PotionChoiceType> potionChoices_;
  std::vector<PirateDuelChoiceMessage::DuelChoiceType> duelChoices_;
  int specialRemaining_ = -1;

  // ghost play
  bool ghostBetsSent_ = false;
  std::unique_ptr<ScriptedBets> bets_;
  ScriptedProps props_{logger_, [this](GameMessage& message) { return Send(message); }};
  // The bots' challenges draw from their own source, so turning them on leaves every other
  // seeded draw of the game as it was.
  std::mt19937 ghostRandom_;
  double nextBotChallengeAt_ = -1;

  // Last: its subscription to the phase changes goes first.
  GameDevCommands devCommands_{*this};
  ScriptedWardrobe wardrobe_{*this};
};

}  // namespace testserver
