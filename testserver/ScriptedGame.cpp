// The driver of the scripted game: the client's messages handed to their parts, the schedule
// entered on the clock, the snapshot of every READY, and the messages every part sends.

#include "testserver/ScriptedGame.h"

#include <algorithm>
#include <utility>

#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "testserver/ScriptedWrapUp.h"

namespace testserver {

// Starts from the defaults and changes only what is set here. The lengths add up to 350 seconds:
// 80 up to the first night, 127.5 for each of the two voting days and 15 for the results, to which
// BuildSchedule adds the end scenes when they are enabled.
ScriptedGameOptions ScriptedGameOptions::Realistic() {
  ScriptedGameOptions options;
  options.lobbySeconds = 20;
  options.pickNamesSeconds = 15;
  options.roleRevealSeconds = 10;
  options.firstDaySeconds = 5;
  options.discussionSeconds = 30;
  options.votingSeconds = 20;
  options.defenseSeconds = 15;
  options.judgmentSeconds = 15;
  options.verdictSeconds = 5;
  options.nightSeconds = 30;
  options.whoDiedSeconds = 8;
  options.daySeconds = 4.5;
  options.resultsSeconds = 15;
  // A person plays these games: the results wait for the end scenes, when they are on.
  options.endScenes.resultsAfterScenes = true;
  options.votingDays = 2;
  options.chatLinesPerDiscussion = 5;
  return options;
}

// Zero can be passed, as BuildSchedule raises every step to at least 0.01 seconds. daySeconds is
// not among the lengths set here and keeps its value.
void ScriptedGameOptions::SetAllPhaseSeconds(double seconds) {
  for (double* length : {&lobbySeconds, &pickNamesSeconds, &roleRevealSeconds, &firstDaySeconds, &discussionSeconds,
                         &votingSeconds, &defenseSeconds, &judgmentSeconds, &verdictSeconds, &nightSeconds, &whoDiedSeconds,
                         &resultsSeconds})
    *length = seconds;
}

// random_ and ghostRandom_ are seeded from options_, so options_ has to be declared before them in
// the class. The ghosts have a generator of their own, so drawing from it does not shift the
// sequence that the bots' lines and votes take from random_.
ScriptedGame::ScriptedGame(GameTestServer& server, ILogger& logger, const platform::Clock& clock, ScriptedGameOptions options)
    : server_(server),
      logger_(logger),
      clock_(clock),
      options_(std::move(options)),
      random_(options_.seed),
      deckRules_(&logger),
      ghostRandom_(options_.seed ^ 0x5eed6057u) {
  options_.bots = std::clamp(options_.bots, 0, 14);
  deck_.roles = options_.customLobby.roles;
  // The lobby is not opened here: OnReady does it when the first READY finds gamePhase_ still at
  // NONE. The callback holds this object's address, so the subscription must not outlive the game.
  readySubscription_ = server_.OnReady.Subscribe([this](const GameSession& session) { OnReady(session); });
  if (options_.ghostBets.enabled) StartGhostBets();
}

ScriptedSeat* ScriptedGame::SeatAt(int32_t position) {
  return const_cast<ScriptedSeat*>(std::as_const(*this).SeatAt(position));
}

// Null for a position no seat has, such as -1. The pointer leads into seats_, so it must not be
// kept across a change of that list's members.
const ScriptedSeat* ScriptedGame::SeatAt(int32_t position) const {
  for (const ScriptedSeat& seat : seats_)
    if (seat.position == position) return &seat;
  return nullptr;
}

// ---- the client ---------------------------------------------------------------------------------

void ScriptedGame::OnReady(const GameSession& session) {
  // The first READY makes its sender the host, whose seat is kept in humanSeat_. A human seat
  // already known, as after a reconnect, skips both branches and gets a fresh snapshot.
  if (gamePhase_ == GamePhase::NONE) {
    humanSeat_ = session.playerId;
    humanName_ = session.accountName;
    if (bets_) bets_->Reset(humanSeat_);
    StartLobby();
    logger_.Log("ScriptedGame: " + session.accountName + " is in the lobby with " + std::to_string(options_.bots) + " bots");
  } else if (!IsHumanSeat(session.playerId)) {
    // A connection that gets no seat is sent no snapshot. A seated one gets its snapshot first and
    // is announced after that.
    if (!SeatOtherHuman(session)) return;
    SendSnapshot(session);
    AnnounceNewcomer(session.playerId, session.id);
    return;
  }
  SendSnapshot(session);
}

void ScriptedGame::HandleMessage(const ReceivedGameMessage& received) {
  const GameSession* sender = server_.FindSession(received.sessionId);
  if (sender == nullptr || !sender->connected || !received.message) return;
  // Every seated client plays for its own seat; a connection without a seat in this game
  // (it came after the lobby) is not heard.
  const int32_t seat = sender->playerId;
  if (!IsHumanSeat(seat)) return;
  // The casts below rely on received.type naming the message's real class; a case paired with the
  // wrong class would be undefined behaviour.
  GameMessage& message = *received.message;
  switch (received.type) {
    case MessageType::MOVE:
      HandleMove(*sender, static_cast<MoveMessage&>(message));
      return;
    case MessageType::CHAT:
      HandleClientChat(seat, received.type, -1, std::string(static_cast<ChatMessage&>(message).chatMessage.Get()));
      return;
    case MessageType::WHISPER: {
      const auto& whisper = static_cast<WhisperMessage&>(message);
      HandleClientChat(seat, received.type, whisper.whisperToPosition, std::string(whisper.chatMessage.Get()));
      return;
    }
    case MessageType::ELDER_TELL: {
      const auto& tell = static_cast<ElderTellMessage&>(message);
      HandleClientChat(seat, received.type, tell.tellToPosition, std::string(tell.chatMessage.Get()));
      return;
    }
    case MessageType::PLAYER_NAME:
      HandlePlayerName(seat, static_cast<PlayerNameMessage&>(message));
      return;
    case MessageType::MENU_CHOICE:
      HandleMenuChoice(seat, static_cast<MenuChoiceMessage&>(message));
      return;
    case MessageType::VOTE_JUDGMENT:
      HandleJudgment(seat, static_cast<JudgmentVoteMessage&>(message));
      return;
    case MessageType::PROPOSAL:
      HandleProposal(seat, static_cast<ProposalMessage&>(message));
      return;
    case MessageType::REMOVE_FROM_CELL:
      HandleLeave(received);
      return;
    case MessageType::PLAYER_INTERACTION:
    case MessageType::LOBBY_INTERACTION:
      if (options_.townProps) {
        const GameInfo now{gamePhase_, playPhase_};
        if (received.type == MessageType::PLAYER_INTERACTION)
          props_.HandlePlayerInteraction(seat, static_cast<PlayerInteractionMessage&>(message), now);
        else
          props_.HandleLobbyInteraction(seat, static_cast<LobbyInteractionMessage&>(message), now);
      }
      return;
    case MessageType::DEV_COMMAND:
    case MessageType::ROLE_REQUEST:
    case MessageType::RESET:
      devCommands_.Handle(received, *sender);
      return;
    case MessageType::PLAYER_CUSTOMIZATION:
    case MessageType::SCROLL_EQUIP:
    case MessageType::TRINKET_EQUIP:
      wardrobe_.Handle(received, seat);
      return;
    default:
      break;
  }
  // HandleHostMessage returns true for a host's message whoever sent it, so the warning is left
  // for the other seats' attempts. A type that neither switch knows ends here in silence.
  if (!HandleHostMessage(received, *sender) || seat == humanSeat_) return;
  logger_.LogWarning("ScriptedGame: dropped " + std::string(MessageTypeName(received.type)) + " from seat " + std::to_string(seat) +
                     ": only the host's seat sends it");
}

// The result tells whether the type belongs to the host, not whether anything was done. The first
// switch sorts the types, the second acts on them once the sender is known to be the host.
bool ScriptedGame::HandleHostMessage(const ReceivedGameMessage& received, const GameSession& sender) {
  switch (received.type) {
    case MessageType::BET_ACTION:
    case MessageType::POTION_MASTER_POTION_CHOICE:
    case MessageType::PIRATE_DUEL_CHOICE:
    case MessageType::SET_GAME_PHASE:
    case MessageType::HOST_OPTIONS:
    case MessageType::UPDATE_ROLE_DECK:
    case MessageType::SEND_FULL_ROLE_DECK:
    case MessageType::REPICK:
      break;
    default:
      return false;
  }
  if (sender.playerId != humanSeat_) return true;
  GameMessage& message = *received.message;
  switch (received.type) {
    case MessageType::BET_ACTION:
      HandleBetAction(static_cast<BetActionMessage&>(message));
      break;
    case MessageType::POTION_MASTER_POTION_CHOICE:
      TakePotionChoice(static_cast<PotionMasterPotionChoiceMessage&>(message));
      break;
    case MessageType::PIRATE_DUEL_CHOICE:
      TakeDuelChoice(static_cast<PirateDuelChoiceMessage&>(message));
      break;
    case MessageType::SET_GAME_PHASE:
      HandleStartRequest(static_cast<GamePhaseMessage&>(message));
      break;
    case MessageType::HOST_OPTIONS:
      HandleHostOptions(static_cast<HostOptionsMessage&>(message));
      break;
    case MessageType::UPDATE_ROLE_DECK:
      HandleDeckEdit(static_cast<UpdateRoleDeckMessage&>(message));
      break;
    case MessageType::SEND_FULL_ROLE_DECK:
      HandleFullDeck(static_cast<SendFullRoleDeckMessage&>(message));
      break;
    // Only REPICK is left for this branch. A type added to the first switch without a case of its
    // own here would start a repick.
    default:
      HandleRepick();
      break;
  }
  return true;
}

// A night pick counts only at night and with targetLists on. Everything unclaimed goes to
// HandleVote, so a NightAbility choice sent by day is dropped there.
void ScriptedGame::HandleMenuChoice(int32_t seat, const MenuChoiceMessage& choice) {
  if (choice.choiceType == MenuChoiceType::NightAbility && options_.targetLists && playPhase_ == PlayPhase::NIGHT)
    HandleNightPick(seat, choice);
  else if (choice.choiceType == MenuChoiceType::SpecialAbility && seat == humanSeat_)
    TakeSpecialChoice(choice);
  else
    HandleVote(seat, choice);
}

void ScriptedGame::HandleLeave(const ReceivedGameMessage& received) {
  const auto& leave = static_cast<RemovePlayerFromCellMessage&>(*received.message);
  logger_.Log("ScriptedGame: the player leaves (reason " + std::to_string(static_cast<uint32_t>(leave.reason)) + ")");
  RemovePlayerFromCellMessage farewell(false, leave.reason);
  server_.DisconnectWith(received.sessionId, farewell);
}

void ScriptedGame::Update() {
  const std::vector<ReceivedGameMessage>& received = server_.ReceivedMessages();
  // readCount_ lives on between calls, so each message is handled once; this relies on the server
  // only adding at the end of its list.
  for (; readCount_ < received.size(); ++readCount_) HandleMessage(received[readCount_]);
  if (gamePhase_ == GamePhase::NONE) return;
  const double now = Now();
  JoinBotsDue(now);
  WalkBots(now);
  if (bets_) bets_->Update(now);
  UpdateTrialScenes(now);
  ChallengeFromGhostBotsDue(now);
  SendBotLinesDue(now);
  while (now >= stepEndsAt_) {
    // Kept aside because EnterStep and FinishGame set stepEndsAt_ from the present time. Counting
    // from the old end loses no time: with the realistic lengths, a first day due at 100 but
    // entered at 140 ends at 105, the first discussion at 135, and the loop stops in the night,
    // which ends at 165.
    const double endedAt = stepEndsAt_;
    if (stepIndex_ + 1 >= schedule_.size()) {
      FinishGame();
    } else {
      EnterStep(stepIndex_ + 1);
    }
    // Phases run back to back on the clock, so one long step of the clock plays them all.
    stepEndsAt_ = gamePhase_ == GamePhase::LOBBY ? LobbyEndsAt(endedAt) : endedAt + schedule_[stepIndex_].seconds;
  }
}

// ---- the schedule -------------------------------------------------------------------------------

void ScriptedGame::BuildSchedule() {
  const ScriptedGameOptions& o = options_;
  schedule_.clear();
  schedule_.push_back({GamePhase::LOBBY, PlayPhase::NONE, o.lobbySeconds, 0});
  schedule_.push_back({GamePhase::PICK_NAMES, PlayPhase::NONE, o.pickNamesSeconds, 0});
  schedule_.push_back({GamePhase::ROLE_REVEAL, PlayPhase::NONE, o.roleRevealSeconds, 0});
  schedule_.push_back({GamePhase::PLAY, PlayPhase::FIRST_DAY, o.firstDaySeconds, 1});
  schedule_.push_back({GamePhase::PLAY, PlayPhase::FIRST_DISCUSSION, o.discussionSeconds, 1});
  // At least one voting day is played, even for a count of zero or less. Day 1 has no vote, so the
  // first turn is day 2; its night still carries day 1, as the number moves on with the DAY step.
  for (int i = 0; i < std::max(o.votingDays, 1); ++i) {
    const int day = i + 2;
    schedule_.push_back({GamePhase::PLAY, PlayPhase::NIGHT, o.nightSeconds, day - 1});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::DAY, o.daySeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW, o.whoDiedSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::DISCUSSION, o.discussionSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::VOTING, o.votingSeconds, day});
    // The trial: defense, judgment, verdict (one play phase, three trial phases).
    schedule_.push_back({GamePhase::PLAY, PlayPhase::TRIAL, o.defenseSeconds, day});
    // EnterStep tells the three trial steps apart by their place in the row, so they must stay
    // next to each other and in this order.
    schedule_.push_back({GamePhase::PLAY, PlayPhase::TRIAL, o.judgmentSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::TRIAL, o.verdictSeconds, day});
  }
  double results = o.resultsSeconds;
  if (o.endScenes.enabled && o.endScenes.resultsAfterScenes) results += EndScenesSeconds();
  schedule_.push_back({GamePhase::RESULTS, PlayPhase::NONE, results, 0});
  // A phase takes some time, so that a clock step always ends.
  for (Step& step : schedule_) step.seconds = std::max(step.seconds, 0.01);
}

// Sets the phase state first, because SendGameInfo and the phase's own part read it, then closes
// the lists that no longer apply, runs that part and the test events, and raises OnPhaseChanged
// last, when the step's messages have been handed out.
void ScriptedGame::EnterStep(size_t index) {
  const Step step = schedule_[index];
  // Must be worked out before playPhase_ is overwritten below. The first trial is steps 10, 11 and
  // 12: at 10 the old phase is still VOTING, giving part 0; at 11 the step two back, 9, is VOTING,
  // giving 1; at 12 the step two back, 10, is TRIAL, giving 2.
  const bool sameTrial = step.playPhase == PlayPhase::TRIAL && playPhase_ == PlayPhase::TRIAL;
  const size_t trialPart = sameTrial ? (index >= 2 && schedule_[index - 2].playPhase == PlayPhase::TRIAL ? 2 : 1) : 0;
  stepIndex_ = index;
  gamePhase_ = step.gamePhase;
  playPhase_ = step.playPhase;
  day_ = step.day;
  trialPhase_ = step.playPhase != PlayPhase::TRIAL ? TrialPhase::NONE
                : trialPart == 0                  ? TrialPhase::DEFENSE
                : trialPart == 1                  ? TrialPhase::VOTING
                                                  : TrialPhase::RESULTS;
  // SendGameInfo computes the remaining time from this, so it is set before the step's messages.
  // Update then replaces it with the end counted from the previous step's end.
  stepEndsAt_ = Now() + step.seconds;
  if (voteListOpen_ && step.playPhase != PlayPhase::VOTING) SendChoiceList(MenuChoiceType::Vote, false);
  if (nightListOpen_ && step.playPhase != PlayPhase::NIGHT) SendChoiceList(MenuChoiceType::NightAbility, false);

  if (step.gamePhase == GamePhase::PICK_NAMES) {
    EnterPickNames();
  } else if (step.gamePhase == GamePhase::ROLE_REVEAL) {
    DealRoles();
  } else if (step.gamePhase == GamePhase::RESULTS) {
    EnterResults();
  } else if (step.playPhase == PlayPhase::TRIAL) {
    if (trialPart == 0) {
      EnterDefense(step.seconds);
    } else if (trialPart == 1) {
      StartJudgment();
    } else {
      AnnounceVerdict();
    }
  } else {
    // The vote's choices are open by the time the phase is announced.
    if (step.playPhase == PlayPhase::VOTING && options_.targetLists) SendChoiceList(MenuChoiceType::Vote, true);
    // The phase is announced before its content, so the client is already in the voting when the
    // bots' votes come in. The branches above do not pass here; EnterResults, for one, sends the
    // game info itself.
    SendGameInfo(ObservationStatus::UPDATED);
    switch (step.playPhase) {
      case PlayPhase::FIRST_DAY:
        EnterFirstDay();
        break;
      case PlayPhase::NIGHT:
        EnterNight();
        break;
      case PlayPhase::WHO_DIED_AND_HOW:
        ReportDeaths();
        break;
      case PlayPhase::FIRST_DISCUSSION:
      case PlayPhase::DISCUSSION:
        ScheduleBotLines(step.seconds);
        break;
      case PlayPhase::VOTING:
        CastBotVotes();
        break;
      default:
        break;
    }
  }
  logger_.Log("ScriptedGame: " + ToString(gamePhase_) + (gamePhase_ == GamePhase::PLAY ? " " + ToString(playPhase_) : "") +
              (day_ > 0 ? " (day " + std::to_string(day_) + ")" : ""));
  // The trial is one play phase of three steps; the check on trialPart makes the test events run
  // once for it, at the defense. Every other play step has part 0.
  if (step.gamePhase == GamePhase::PLAY && trialPart == 0) {
    RunTestEvents(step.playPhase);
    if (options_.special.role != Role::NONE) SendSpecialState();
    if (options_.special.duel != ScriptedGameOptions::Duel::None) SendDuelEffects(step.playPhase);
  }
  OnPhaseChanged.Raise(gamePhase_, playPhase_);
}

void ScriptedGame::RunTestEvents(PlayPhase phase) {
  if (options_.chatLogVariety) SendChatLogVariety(phase);
  if (options_.doomNotices) SendDoomNotices(phase);
  // The flag makes this happen once a game, though a phase such as NIGHT comes round with each
  // voting day; FinishGame clears it. It is set even if the host has no session to drop.
  if (options_.dropPeerAt == phase && !droppedThisGame_) {
    droppedThisGame_ = true;
    logger_.Log("ScriptedGame: the human's connection drops");
    if (const GameSession* host = NewestSession(humanSeat_)) server_.Drop(host->id);
  }
  if (options_.removeAt == phase && !removedThisGame_) {
    removedThisGame_ = true;
    logger_.Log("ScriptedGame: the human is removed (reason " + std::to_string(static_cast<uint32_t>(options_.removalReason)) + ")");
    RemovePlayerFromCellMessage removal(options_.removalCanReconnect, options_.removalReason);
    if (const GameSession* host = NewestSession(humanSeat_)) server_.DisconnectWith(host->id, removal);
  }
}

// ---- what every part sends ----------------------------------------------------------------------

void ScriptedGame::SendSnapshot(const GameSession& session) {
  const int32_t viewer = session.playerId;
  // Names the receiving session for the length of the snapshot and goes back to 0 at the end. A
  // return added in between would leave it set for later sends.
  snapshotTarget_ = session.id;
  CapabilitiesMessage capabilities(CapabilityOf(viewer));
  Send(capabilities);
  OwnInfo own;
  own.myPosition = viewer;
  SendObservation<OwnInfoObservation>(ObservationStatus::STARTED, own);
  for (const ScriptedSeat& seat : seats_)
    if (seat.joined) SendDiscussionPlayer(seat, ObservationStatus::STARTED);
  SendObservation<GameModeObservation>(ObservationStatus::STARTED, CurrentGameMode());
  SendObservation<LobbyObservation>(ObservationStatus::STARTED, CurrentLobby());
  SendFullDeck();
  if (IsCustomLobby()) SendRepickState();
  // Roles go back to NONE in FinishGame, so a snapshot taken in the next lobby carries no
  // identity. Only the viewer's own role is sent, not those of the other seats.
  const ScriptedSeat* me = SeatAt(viewer);
  if (me != nullptr && me->role != Role::NONE) SendIdentity(*me);
  if (options_.chatByPhase) SendObservation<ChatAvailableStagesObservation>(ObservationStatus::STARTED, *ChatStagesOf(viewer).Data);
  SendGameInfo(ObservationStatus::STARTED);
  // The town after the game info: its STARTED makes the client drop the avatars, bodies and
  // props it held, so sent before it they would be gone again at once.
  SendTownSnapshot(viewer);
  if (options_.townProps) props_.SendAll();
  snapshotTarget_ = 0;
}

void ScriptedGame::SendIdentity(const ScriptedSeat& seat) {
  PlayerIdentityData identity;
  identity.position = seat.position;
  identity.role = seat.role;
  identity.faction = seat.faction;
  SendObservation<PlayerIdentityObservation>(ObservationStatus::STARTED, identity);
}

void ScriptedGame::SendGameInfo(ObservationStatus status) {
  GameInfo info;
  info.gamePhase = gamePhase_;
  info.playPhase = playPhase_;
  info.resultsPhase = gamePhase_ == GamePhase::RESULTS ? ResultsPhase::VICTORY : ResultsPhase::NONE;
  info.hostPosition = humanSeat_;
  // Not negative even when the step is overdue on the clock: it then reports 0. Outside the play
  // phase the time is 0 too.
  info.playPhaseTimeRemaining = gamePhase_ == GamePhase::PLAY ? static_cast<float>(std::max(stepEndsAt_ - Now(), 0.0)) : 0.0f;
  SendObservation<GameInfoObservation>(status, info);
}

void ScriptedGame::SendDiscussionPlayer(const ScriptedSeat& seat, ObservationStatus status) {
  DiscussionPlayerState state;
  state.position = seat.position;
  state.valid = true;
  state.connected = true;
  state.alive = seat.alive;
  state.gameName = seat.gameName;
  state.accountName = seat.accountName;
  SendObservation<DiscussionPlayerObservation>(status, state);
}

void ScriptedGame::SendChoiceList(MenuChoiceType type, bool open) {
  (type == MenuChoiceType::Vote ? voteListOpen_ : nightListOpen_) = open;
  // Each client's list holds the living seats but its own.
  ToEachHuman([&](const ScriptedSeat& viewer) {
    // Closing sends an empty list as STOPPED. The list is built anew at each opening, so seats
    // killed since the last one are no longer in it.
    MenuChoiceState state;
    state.choiceType = type;
    if (open)
      for (const ScriptedSeat& seat : seats_)
        if (seat.alive && seat.position != viewer.position) state.choices.push_back(seat.position);
    SendObservation<MenuChoiceObservation>(open ? ObservationStatus::STARTED : ObservationStatus::STOPPED, state);
  });
}

// Marks the seat dead and returns the record without sending it; reporting the death is left to
// the caller. Role and faction are copied now, so the record still has them after FinishGame
// resets the seat.
KillRecord ScriptedGame::Kill(ScriptedSeat& seat, KilledByReason reason, int day, bool isDay) {
  seat.alive = false;
  if (bets_) bets_->OnDeath(seat.position, Now());
  if (IsHumanSeat(seat.position) && options_.chatByPhase) {
    // The stages are changed through a reference and then sent from the same object, so the client
    // is told just what the server holds for the dead player.
    ChatAvailableStagesObservation& stages = ChatStagesOf(seat.position);
    stages.HandleDeath();
    ToSeat(seat.position, [&] { SendObservation<ChatAvailableStagesObservation>(ObservationStatus::UPDATED, *stages.Data); });
  }
  KillRecord record;
  record.playerId = static_cast<uint8_t>(seat.position);
  record.playerRole = seat.role;
  record.playerFaction = seat.faction;
  record.killedByReasons = {reason};
  record.dayNumber = static_cast<uint16_t>(day);
  record.isDay = isDay;
  return record;
}

}  // namespace testserver
