#include "testserver/ScriptedGame.h"

#include <algorithm>
#include <limits>

#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/roles/RoleExtensions.h"

namespace testserver {

namespace {

// Our own placeholder names and lines.
const std::vector<std::string> kBotNames = {"Ada",  "Bram",  "Cleo",  "Dov",   "Edda", "Finn",  "Greta",
                                            "Hugo", "Ines",  "Jory",  "Kaia",  "Lev",  "Mira",  "Nils"};
const std::vector<std::string> kBotLines = {"Good morning, everyone.",
                                            "Did anyone see anything last night?",
                                            "I have nothing to report yet.",
                                            "Let's hear from the quiet ones.",
                                            "I trust the first speaker.",
                                            "Someone is lying here.",
                                            "We should vote carefully today.",
                                            "I was at home all night, honest."};
const std::vector<Role> kTownRoles = {Role::INVESTIGATOR, Role::LOOKOUT, Role::BODYGUARD, Role::CLERIC,  Role::CORONER,
                                      Role::CRUSADER,     Role::DEPUTY,  Role::JAILOR,    Role::MAYOR,   Role::SHERIFF,
                                      Role::SPY,          Role::TRACKER, Role::TRAPPER,   Role::VETERAN, Role::SEER};
const std::vector<Role> kCovenRoles = {Role::COVENLEADER, Role::HEXMASTER, Role::POISONER};

}  // namespace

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
  options.resultsSeconds = 15;
  options.votingDays = 2;
  options.chatLinesPerDiscussion = 5;
  return options;
}

void ScriptedGameOptions::SetAllPhaseSeconds(double seconds) {
  for (double* length : {&lobbySeconds, &pickNamesSeconds, &roleRevealSeconds, &firstDaySeconds, &discussionSeconds,
                         &votingSeconds, &defenseSeconds, &judgmentSeconds, &verdictSeconds, &nightSeconds, &whoDiedSeconds,
                         &resultsSeconds})
    *length = seconds;
}

ScriptedGame::ScriptedGame(GameTestServer& server, ILogger& logger, const platform::Clock& clock, ScriptedGameOptions options)
    : server_(server),
      logger_(logger),
      clock_(clock),
      options_(std::move(options)),
      random_(options_.seed),
      deckRules_(&logger) {
  options_.bots = std::clamp(options_.bots, 0, 14);
  deck_.roles = options_.customLobby.roles;
  readySubscription_ = server_.OnReady.Subscribe([this](const GameSession& session) { OnReady(session); });
  if (options_.ghostBets.enabled)
    bets_ = std::make_unique<ScriptedBets>(
        options_.ghostBets, options_.seed, humanSeat_, [this](GameMessage& message) { Send(message); },
        [this] {
          std::vector<int32_t> living;
          for (const ScriptedSeat& seat : seats_)
            if (seat.alive) living.push_back(seat.position);
          return living;
        });
}

ScriptedSeat* ScriptedGame::SeatAt(int32_t position) {
  for (ScriptedSeat& seat : seats_)
    if (seat.position == position) return &seat;
  return nullptr;
}

bool ScriptedGame::Send(GameMessage& message) {
  // The player's newest connection, once it sent READY; another account's connection hears
  // nothing of this game.
  const auto& sessions = server_.Sessions();
  for (auto it = sessions.rbegin(); it != sessions.rend(); ++it)
    if (it->connected && it->playerId == humanSeat_) return it->ready && server_.SendTo(it->id, message);
  return false;
}

// ---- the client -------------------------------------------------------------------------------

void ScriptedGame::OnReady(const GameSession& session) {
  if (gamePhase_ == GamePhase::NONE) {
    humanSeat_ = session.playerId;
    humanName_ = session.accountName;
    if (bets_) bets_->Reset(humanSeat_);
    StartLobby();
    logger_.Log("ScriptedGame: " + session.accountName + " is in the lobby with " + std::to_string(options_.bots) + " bots");
  } else if (session.playerId != humanSeat_) {
    logger_.LogWarning("ScriptedGame: " + session.accountName + " is not the game's player; nothing is streamed to it");
    return;
  }
  SendSnapshot();
}

void ScriptedGame::HandleMessage(const ReceivedGameMessage& received) {
  const GameSession* sender = server_.FindSession(received.sessionId);
  if (sender == nullptr || !sender->connected || sender->playerId != humanSeat_ || !received.message) return;
  GameMessage& message = *received.message;
  switch (received.type) {
    case MessageType::BET_ACTION: {
      const auto& action = static_cast<BetActionMessage&>(message);
      // Only a ghost bets.
      const ScriptedSeat* seat = SeatAt(humanSeat_);
      if (bets_ && action.betInfo && seat && !seat->alive && gamePhase_ == GamePhase::PLAY) bets_->Take(*action.betInfo, Now());
      break;
    }
    case MessageType::CHAT:
      HandleClientChat(received.type, -1, std::string(static_cast<ChatMessage&>(message).chatMessage.Get()));
      break;
    case MessageType::WHISPER: {
      const auto& whisper = static_cast<WhisperMessage&>(message);
      HandleClientChat(received.type, whisper.whisperToPosition, std::string(whisper.chatMessage.Get()));
      break;
    }
    case MessageType::ELDER_TELL: {
      const auto& tell = static_cast<ElderTellMessage&>(message);
      HandleClientChat(received.type, tell.tellToPosition, std::string(tell.chatMessage.Get()));
      break;
    }
    case MessageType::PLAYER_NAME: {
      const auto& name = static_cast<PlayerNameMessage&>(message);
      if (gamePhase_ != GamePhase::PICK_NAMES && gamePhase_ != GamePhase::LOBBY) break;
      ScriptedSeat* seat = SeatAt(humanSeat_);
      if (seat == nullptr || name.nameString.Get().empty()) break;
      seat->gameName = std::string(name.nameString.Get());
      logger_.Log("ScriptedGame: the player picked the name " + seat->gameName);
      SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
      break;
    }
    case MessageType::MENU_CHOICE: {
      const auto& choice = static_cast<MenuChoiceMessage&>(message);
      if (choice.choiceType == MenuChoiceType::NightAbility && options_.targetLists && playPhase_ == PlayPhase::NIGHT) {
        HandleNightPick(choice);
        break;
      }
      if (choice.choiceType == MenuChoiceType::SpecialAbility) {
        TakeSpecialChoice(choice);
        break;
      }
      if (choice.choiceType != MenuChoiceType::Vote || playPhase_ != PlayPhase::VOTING) break;
      PlayerVotingState vote;
      vote.playerPosition = humanSeat_;
      if (choice.choiceMode == MenuChoiceMode::TargetPosition && SeatAt(choice.targetIndex) != nullptr) {
        votes_[humanSeat_] = choice.targetIndex;
        vote.targetPosition = choice.targetIndex;
      } else {
        votes_.erase(humanSeat_);
      }
      SendObservation<PlayerVotingObservation>(ObservationStatus::UPDATED, vote);
      break;
    }
    case MessageType::POTION_MASTER_POTION_CHOICE: {
      const auto choice = static_cast<PotionMasterPotionChoiceMessage&>(message).potionChoice;
      potionChoices_.push_back(choice);
      logger_.Log("ScriptedGame: potion " + ToString(choice));
      break;
    }
    case MessageType::PIRATE_DUEL_CHOICE: {
      const auto choice = static_cast<PirateDuelChoiceMessage&>(message).duelChoice;
      duelChoices_.push_back(choice);
      logger_.Log("ScriptedGame: duel " + ToString(choice));
      break;
    }
    case MessageType::VOTE_JUDGMENT: {
      const auto& judgment = static_cast<JudgmentVoteMessage&>(message);
      if (playPhase_ != PlayPhase::TRIAL || defendant_ < 0 || humanSeat_ == defendant_) break;
      const bool changed = judgments_.count(humanSeat_) != 0;
      judgments_[humanSeat_] = judgment.judgmentVote;
      JudgmentVoteMessage echo(humanSeat_, changed, judgment.judgmentVote, false, 1);
      Send(echo);
      break;
    }
    case MessageType::SET_GAME_PHASE: {
      if (gamePhase_ != GamePhase::LOBBY || static_cast<GamePhaseMessage&>(message).gamePhase != GamePhase::PLAY) break;
      // The host starts the game at once, or in the host-start lobby after its countdown.
      if (options_.hostStart.enabled)
        HandleHostStart();
      else
        stepEndsAt_ = Now();
      break;
    }
    case MessageType::DEV_COMMAND:
    case MessageType::ROLE_REQUEST: {
      const std::string kind(MessageTypeName(received.type));
      if (server_.UserLevel() < kDeveloperUserLevel) {
        ++developerRequestsRefused_;
        logger_.LogWarning("ScriptedGame: refused " + kind + " from " + sender->accountName +
                           ": the account has no developer level");
        break;
      }
      ++developerRequestsTaken_;
      logger_.Log("ScriptedGame: took " + kind + " from " + sender->accountName);
      break;
    }
    case MessageType::HOST_OPTIONS: {
      hostOptions_ = static_cast<HostOptionsMessage&>(message).hostOptions;
      ++hostOptionMessages_;
      logger_.Log("ScriptedGame: the host set the host options");
      if (options_.hostStart.enabled || IsCustomLobby()) {
        HostOptionsMessage echo(hostOptions_);
        Send(echo);
      }
      break;
    }
    case MessageType::UPDATE_ROLE_DECK:
      HandleDeckEdit(static_cast<UpdateRoleDeckMessage&>(message));
      break;
    case MessageType::SEND_FULL_ROLE_DECK:
      HandleFullDeck(static_cast<SendFullRoleDeckMessage&>(message));
      break;
    case MessageType::REPICK:
      HandleRepick();
      break;
    case MessageType::REMOVE_FROM_CELL: {
      const auto& leave = static_cast<RemovePlayerFromCellMessage&>(message);
      logger_.Log("ScriptedGame: the player leaves (reason " + std::to_string(static_cast<uint32_t>(leave.reason)) + ")");
      RemovePlayerFromCellMessage farewell(false, leave.reason);
      server_.DisconnectWith(received.sessionId, farewell);
      break;
    }
    default:
      break;
  }
}

void ScriptedGame::Update() {
  const std::vector<ReceivedGameMessage>& received = server_.ReceivedMessages();
  for (; readCount_ < received.size(); ++readCount_) HandleMessage(received[readCount_]);
  if (gamePhase_ == GamePhase::NONE) return;
  const double now = Now();
  if (options_.hostStart.enabled && gamePhase_ == GamePhase::LOBBY && !IsStarting())
    while (now >= nextJoinAt_ && SeatedPlayers() < static_cast<int>(seats_.size())) {
      JoinNextBot();
      nextJoinAt_ += std::max(options_.hostStart.botJoinSeconds, 0.01);
    }
  if (bets_) bets_->Update(now);
  while (!pendingChat_.empty() && pendingChat_.front().at <= now) {
    const TimedChat chat = pendingChat_.front();
    pendingChat_.erase(pendingChat_.begin());
    const ScriptedSeat* seat = SeatAt(chat.speaker);
    if (seat != nullptr && seat->alive) SendChatLine(chat.speaker, chat.text);
  }
  while (now >= stepEndsAt_) {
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

// ---- the script -------------------------------------------------------------------------------

void ScriptedGame::BuildSchedule() {
  const ScriptedGameOptions& o = options_;
  schedule_.clear();
  schedule_.push_back({GamePhase::LOBBY, PlayPhase::NONE, o.lobbySeconds, 0});
  schedule_.push_back({GamePhase::PICK_NAMES, PlayPhase::NONE, o.pickNamesSeconds, 0});
  schedule_.push_back({GamePhase::ROLE_REVEAL, PlayPhase::NONE, o.roleRevealSeconds, 0});
  schedule_.push_back({GamePhase::PLAY, PlayPhase::FIRST_DAY, o.firstDaySeconds, 1});
  schedule_.push_back({GamePhase::PLAY, PlayPhase::FIRST_DISCUSSION, o.discussionSeconds, 1});
  for (int i = 0; i < std::max(o.votingDays, 1); ++i) {
    const int day = i + 2;
    schedule_.push_back({GamePhase::PLAY, PlayPhase::NIGHT, o.nightSeconds, day - 1});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW, o.whoDiedSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::DISCUSSION, o.discussionSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::VOTING, o.votingSeconds, day});
    // The trial: defense, judgment, verdict (one play phase, three trial phases).
    schedule_.push_back({GamePhase::PLAY, PlayPhase::TRIAL, o.defenseSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::TRIAL, o.judgmentSeconds, day});
    schedule_.push_back({GamePhase::PLAY, PlayPhase::TRIAL, o.verdictSeconds, day});
  }
  schedule_.push_back({GamePhase::RESULTS, PlayPhase::NONE, o.resultsSeconds, 0});
  // A phase takes some time, so that a clock step always ends.
  for (Step& step : schedule_) step.seconds = std::max(step.seconds, 0.01);
}

void ScriptedGame::StartLobby() {
  seats_.clear();
  std::vector<std::string> names = kBotNames;
  std::shuffle(names.begin(), names.end(), random_);
  int placed = 0;
  for (int32_t position = 0; placed < options_.bots || SeatAt(humanSeat_) == nullptr; ++position) {
    ScriptedSeat seat;
    seat.position = position;
    if (position == humanSeat_) {
      seat.isBot = false;
      seat.accountName = humanName_;
      seat.gameName = humanName_;
    } else if (placed < options_.bots) {
      seat.accountName = "Bot" + std::to_string(position);
      seat.gameName = names[static_cast<size_t>(placed) % names.size()];
      ++placed;
    } else {
      continue;
    }
    seats_.push_back(seat);
  }
  if (options_.hostStart.enabled) {
    int seated = 0;
    for (ScriptedSeat& seat : seats_)
      if (seat.isBot) seat.joined = seated++ < options_.hostStart.botsAtStart;
    nextJoinAt_ = Now() + std::max(options_.hostStart.botJoinSeconds, 0.01);
  }
  BuildSchedule();
  stepIndex_ = 0;
  gamePhase_ = GamePhase::LOBBY;
  playPhase_ = PlayPhase::NONE;
  day_ = 0;
  repickVotes_ = std::clamp(options_.customLobby.botRepickVotes, 0, std::max(options_.customLobby.repicksRequired - 1, 0));
  humanVotedRepick_ = false;
  stepEndsAt_ = LobbyEndsAt(Now());
}

double ScriptedGame::LobbyEndsAt(double from) const {
  return options_.hostStart.enabled || IsCustomLobby() ? std::numeric_limits<double>::infinity()
                                                       : from + schedule_[0].seconds;
}

int ScriptedGame::SeatedPlayers() const {
  return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const ScriptedSeat& s) { return s.joined; }));
}

GameMode ScriptedGame::CurrentGameMode() const {
  GameMode mode;
  mode.gameType = GameType::Classic;
  mode.minPlayers = 1;
  if (IsCustomLobby()) mode.gameType = GameType::Custom;
  if (options_.hostStart.enabled) {
    mode.gameType = GameType::Custom;
    mode.minPlayers = options_.hostStart.minPlayers;
    if (HostStartBlocked()) mode.blockedReasons.push_back(GameStartBlockedReason::NOT_ENOUGH_PLAYERS);
  }
  return mode;
}

LobbyInfo ScriptedGame::CurrentLobby() const {
  LobbyInfo lobby;
  lobby.code = "LOCAL";
  if (IsStarting() && gamePhase_ == GamePhase::LOBBY) {
    lobby.isStarting = true;
    lobby.startTimer.SetSeconds(static_cast<float>(std::max(stepEndsAt_ - Now(), 0.0)));
  }
  return lobby;
}

void ScriptedGame::JoinNextBot() {
  for (ScriptedSeat& seat : seats_)
    if (!seat.joined) {
      seat.joined = true;
      logger_.Log("ScriptedGame: " + seat.accountName + " joins the lobby");
      SendDiscussionPlayer(seat, ObservationStatus::STARTED);
      SendObservation<GameModeObservation>(ObservationStatus::UPDATED, CurrentGameMode());
      return;
    }
}

void ScriptedGame::HandleHostStart() {
  if (IsStarting()) return;
  if (HostStartBlocked()) {
    ++startsRefused_;
    logger_.Log("ScriptedGame: start refused, " + std::to_string(SeatedPlayers()) + " of " +
                std::to_string(options_.hostStart.minPlayers) + " players");
    return;
  }
  // The bots still to come stay away; the game is played by those seated.
  std::erase_if(seats_, [](const ScriptedSeat& s) { return !s.joined; });
  startingAt_ = Now();
  stepEndsAt_ = Now() + std::max(options_.hostStart.countdownSeconds, 0.01);
  logger_.Log("ScriptedGame: the host starts the game");
  SendObservation<LobbyObservation>(ObservationStatus::UPDATED, CurrentLobby());
}

// ---- the custom lobby's deck and repick votes ---------------------------------------------------

RoleDeckCheck ScriptedGame::CheckDeckAdd(Role role, bool isBan) {
  if (isBan) return deckRules_.CanBanRole(deck_, role);
  return RoleExtensions::IsModifierCard(role) ? deckRules_.CanAddModifier(deck_, role) : deckRules_.CanAddRole(deck_, role);
}

void ScriptedGame::HandleDeckEdit(const UpdateRoleDeckMessage& edit) {
  using Type = UpdateRoleDeckMessage::UpdateDeckType;
  const std::string what = ToString(edit.updateType) + (edit.isBan ? " ban " : " ") +
                           ToString(edit.roleID);
  if (!IsCustomLobby() || gamePhase_ != GamePhase::LOBBY || IsStarting()) {
    ++deckEditsRefused_;
    logger_.LogWarning("ScriptedGame: refused the deck edit " + what + ": no custom lobby is open");
    return;
  }
  std::vector<Role>& list = edit.isBan ? deck_.bannedRoles
                            : RoleExtensions::IsModifierCard(edit.roleID) ? deck_.modifierCards
                                                                         : deck_.roles;
  bool taken = false;
  if (edit.updateType == Type::ADD) {
    const RoleDeckCheck check = CheckDeckAdd(edit.roleID, edit.isBan);
    taken = check.isValid;
    if (taken) list.push_back(edit.roleID);
    else logger_.Log("ScriptedGame: the deck rules refuse " + what + ": " + check.ToString());
  } else if (edit.updateType == Type::REMOVE) {
    const auto last = std::find(list.rbegin(), list.rend(), edit.roleID);
    taken = last != list.rend();
    if (taken) list.erase(std::next(last).base());
  } else if (edit.updateType == Type::CLEAR) {
    deck_ = RoleDeckBuilder{};
    ++deckEditsTaken_;
    logger_.Log("ScriptedGame: the host cleared the deck");
    SendFullDeck();
    return;
  }
  if (!taken) {
    ++deckEditsRefused_;
    logger_.Log("ScriptedGame: the deck stays as it is after " + what);
    SendFullDeck();
    return;
  }
  ++deckEditsTaken_;
  logger_.Log("ScriptedGame: the deck took " + what);
  UpdateRoleDeckMessage answer(edit.roleID, edit.updateType, edit.isBan);
  Send(answer);
}

void ScriptedGame::HandleFullDeck(const SendFullRoleDeckMessage& full) {
  if (!IsCustomLobby() || gamePhase_ != GamePhase::LOBBY || IsStarting()) {
    ++deckEditsRefused_;
    logger_.LogWarning("ScriptedGame: refused a whole deck: no custom lobby is open");
    return;
  }
  // Entry by entry through the rules, as if the host had added each in turn.
  deck_ = RoleDeckBuilder{};
  size_t dropped = 0;
  auto take = [&](const std::vector<Role>& entries, bool isBan) {
    for (Role role : entries) {
      std::vector<Role>& list = isBan ? deck_.bannedRoles
                                : RoleExtensions::IsModifierCard(role) ? deck_.modifierCards
                                                                      : deck_.roles;
      if (CheckDeckAdd(role, isBan).isValid) list.push_back(role);
      else ++dropped;
    }
  };
  take(full.roleIDs, false);
  take(full.hostOptionIDs, false);
  take(full.bannedRoleIDs, true);
  ++deckEditsTaken_;
  logger_.Log("ScriptedGame: the host sent a whole deck; the rules dropped " + std::to_string(dropped) + " entries");
  SendFullDeck();
}

void ScriptedGame::SendFullDeck() {
  SendFullRoleDeckMessage fullDeck(deck_.roles, deck_.bannedRoles, deck_.modifierCards);
  Send(fullDeck);
}

void ScriptedGame::HandleRepick() {
  if (!IsCustomLobby() || gamePhase_ != GamePhase::LOBBY || IsStarting()) {
    ++repicksRefused_;
    logger_.LogWarning("ScriptedGame: refused a repick vote: no lobby that repicks is open");
    return;
  }
  if (humanVotedRepick_) {
    logger_.Log("ScriptedGame: the player already voted to repick");
    return;
  }
  humanVotedRepick_ = true;
  ++repickVotes_;
  logger_.Log("ScriptedGame: repick votes " + std::to_string(repickVotes_) + " of " +
              std::to_string(options_.customLobby.repicksRequired));
  if (repickVotes_ >= options_.customLobby.repicksRequired) {
    ++repicks_;
    repickVotes_ = 0;
    humanVotedRepick_ = false;
    logger_.Log("ScriptedGame: the lobby repicks");
  }
  SendRepickState();
}

void ScriptedGame::SendRepickState() {
  RepickMessage counts(repickVotes_, options_.customLobby.repicksRequired);
  Send(counts);
  RepickAllowedMessage allowed(humanVotedRepick_ ? RepickAllowedMessage::RepickState::DISALLOWED
                                                 : RepickAllowedMessage::RepickState::ALLOWED);
  Send(allowed);
}

void ScriptedGame::SendSnapshot() {
  CapabilitiesMessage capabilities(static_cast<Capability>(static_cast<int32_t>(Capability::START) | static_cast<int32_t>(Capability::MOVE)));
  Send(capabilities);
  OwnInfo own;
  own.myPosition = humanSeat_;
  SendObservation<OwnInfoObservation>(ObservationStatus::STARTED, own);
  for (const ScriptedSeat& seat : seats_)
    if (seat.joined) SendDiscussionPlayer(seat, ObservationStatus::STARTED);
  SendObservation<GameModeObservation>(ObservationStatus::STARTED, CurrentGameMode());
  SendObservation<LobbyObservation>(ObservationStatus::STARTED, CurrentLobby());
  if (IsCustomLobby()) {
    SendFullDeck();
    SendRepickState();
  } else {
    std::vector<Role> deck;
    for (const ScriptedSeat& seat : seats_)
      if (seat.role != Role::NONE) deck.push_back(seat.role);
    SendFullRoleDeckMessage fullDeck(deck, {}, {});
    Send(fullDeck);
  }
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (me != nullptr && me->role != Role::NONE) SendIdentity(*me);
  if (options_.chatByPhase) SendObservation<ChatAvailableStagesObservation>(ObservationStatus::STARTED, *humanChatStages_.Data);
  SendGameInfo(ObservationStatus::STARTED);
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

bool ScriptedGame::ChatAllowedNow(MessageType type, int32_t target) const {
  auto find = [this](int32_t position) -> const ScriptedSeat* {
    for (const ScriptedSeat& seat : seats_)
      if (seat.position == position) return &seat;
    return nullptr;
  };
  const ScriptedSeat* me = find(humanSeat_);
  const ScriptedSeat* to = find(target);
  if (type != MessageType::CHAT) {
    // Private messages belong to the play phase and go to another seat of the game.
    if (gamePhase_ != GamePhase::PLAY || to == nullptr || target == humanSeat_) return false;
    if (type == MessageType::ELDER_TELL || !options_.chatByPhase) return true;
  }
  if (!options_.chatByPhase) return true;
  const ActiveChatStagesInfo& stages = *humanChatStages_.Data;
  switch (gamePhase_) {
    case GamePhase::LOBBY:
    case GamePhase::RESULTS:
      return true;
    case GamePhase::PICK_NAMES:
      return me != nullptr && !me->gameName.empty();
    case GamePhase::PLAY:
      if (type == MessageType::WHISPER) {
        if (me == nullptr || !me->alive || !to->alive || playPhase_ == PlayPhase::NIGHT) return false;
        if (playPhase_ == PlayPhase::WHO_DIED_AND_HOW || playPhase_ == PlayPhase::TRIAL) return true;
      }
      if (playPhase_ == PlayPhase::TRIAL) return stages.usableTrialStages.Contains(trialPhase_);
      return stages.usablePlayStages.Contains(playPhase_);
    default:
      return false;
  }
}

void ScriptedGame::HandleClientChat(MessageType type, int32_t target, const std::string& text) {
  const std::string kind(MessageTypeName(type));
  if (!ChatAllowedNow(type, target)) {
    ++chatsRefused_;
    logger_.LogWarning("ScriptedGame: refused " + kind + " from the player: its chat is closed now");
    return;
  }
  takenChats_.push_back({type, type == MessageType::CHAT ? -1 : target, text});
  const ScriptedSeat* seat = SeatAt(humanSeat_);
  std::shared_ptr<ChatLogEntryBase> entry;
  if (type == MessageType::CHAT)
    entry = std::make_shared<ChatLogChatMessageEntry>(humanSeat_, seat && seat->alive, text);
  else if (type == MessageType::WHISPER)
    entry = std::make_shared<ChatLogWhisperMessageEntry>(humanSeat_, target, text);
  else
    entry = std::make_shared<ChatLogElderTellFeedbackEntry>(humanSeat_, target, text);
  logger_.Log("ScriptedGame: took " + kind + " from the player");
  ChatLogMessage line(std::move(entry));
  Send(line);
}

void ScriptedGame::SendChatLine(int32_t speaker, const std::string& text) {
  const ScriptedSeat* seat = SeatAt(speaker);
  ChatLogMessage line(std::make_shared<ChatLogChatMessageEntry>(speaker, seat != nullptr && seat->alive, text));
  Send(line);
}

void ScriptedGame::EnterStep(size_t index) {
  const Step step = schedule_[index];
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
  stepEndsAt_ = Now() + step.seconds;
  const double now = Now();
  if (voteListOpen_ && step.playPhase != PlayPhase::VOTING) SendChoiceList(MenuChoiceType::Vote, false);
  if (nightListOpen_ && step.playPhase != PlayPhase::NIGHT) SendChoiceList(MenuChoiceType::NightAbility, false);

  if (step.gamePhase == GamePhase::PICK_NAMES) {
    startingAt_ = -1;
    SendGameInfo(ObservationStatus::UPDATED);
  } else if (step.gamePhase == GamePhase::ROLE_REVEAL) {
    DealRoles();
  } else if (step.gamePhase == GamePhase::RESULTS) {
    GameResults results;
    results.winningFaction = FactionType::ZERA;
    for (const ScriptedSeat& seat : seats_)
      results.entries.push_back({seat.position, seat.role, seat.faction, seat.faction == FactionType::ZERA,
                                 GameResults::PlayerType::NONE, seat.alive});
    GameResultsMessage resultsMessage(results);
    Send(resultsMessage);
    SendGameInfo(ObservationStatus::UPDATED);
  } else if (step.playPhase == PlayPhase::TRIAL) {
    if (trialPart == 0) {
      CountVotes();
      SendGameInfo(ObservationStatus::UPDATED);
      TrialStateMessage trial(TrialData(defendant_, -1, TrialPhase::DEFENSE, static_cast<float>(step.seconds), TrialVerdict::NONE, false));
      Send(trial);
      if (options_.targetLists && defendant_ >= 0) {
        ChatStatusMessage typing(static_cast<uint8_t>(defendant_), ChatStatus::TYPING);
        Send(typing);
      }
    } else if (trialPart == 1) {
      StartJudgment();
    } else {
      AnnounceVerdict();
    }
  } else {
    // The vote's choices are open by the time the phase is announced.
    if (step.playPhase == PlayPhase::VOTING && options_.targetLists) SendChoiceList(MenuChoiceType::Vote, true);
    SendGameInfo(ObservationStatus::UPDATED);
    switch (step.playPhase) {
      case PlayPhase::FIRST_DAY: {
        DaytimeState daytime{DaytimeType::DAY, 1};
        SendObservation<DaytimeObservation>(ObservationStatus::UPDATED, daytime);
        ChatLogMessage line(std::make_shared<ChatLogDayNightEntry>(true, 1));
        Send(line);
        break;
      }
      case PlayPhase::NIGHT:
        NightFalls();
        if (options_.teamAndBetLines) SendTeamTargets();
        if (options_.targetLists) {
          nightPicks_.clear();
          SendChoiceList(MenuChoiceType::NightAbility, true);
          for (int32_t victim : nightVictims_) {
            PlayerEffects effects;
            effects.playerPosition = victim;
            effects.effects = {EffectType::HEXED};
            SendObservation<PlayerEffectsObservation>(ObservationStatus::UPDATED, effects);
          }
        }
        break;
      case PlayPhase::WHO_DIED_AND_HOW:
        ReportDeaths();
        break;
      case PlayPhase::FIRST_DISCUSSION:
      case PlayPhase::DISCUSSION: {
        std::vector<int32_t> speakers;
        for (const ScriptedSeat& seat : seats_)
          if (seat.isBot && seat.alive) speakers.push_back(seat.position);
        if (speakers.empty()) break;
        const int lines = std::max(options_.chatLinesPerDiscussion, 0);
        for (int i = 0; i < lines; ++i) {
          const int32_t speaker = speakers[random_() % speakers.size()];
          const std::string& text = kBotLines[random_() % kBotLines.size()];
          pendingChat_.push_back({now + step.seconds * (i + 0.5) / lines, speaker, text});
        }
        break;
      }
      case PlayPhase::VOTING: {
        votes_.clear();
        std::vector<int32_t> candidates;
        for (const ScriptedSeat& seat : seats_)
          if (seat.alive && seat.position != humanSeat_) candidates.push_back(seat.position);
        if (candidates.empty()) break;
        // The bots gang up on one or two suspects.
        const int32_t suspectA = candidates[random_() % candidates.size()];
        const int32_t suspectB = candidates[random_() % candidates.size()];
        for (const ScriptedSeat& seat : seats_) {
          if (!seat.isBot || !seat.alive || random_() % 3 == 0) continue;
          int32_t target = random_() % 2 == 0 ? suspectA : suspectB;
          if (target == seat.position) target = target == suspectA ? suspectB : suspectA;
          if (target == seat.position) continue;
          votes_[seat.position] = target;
          PlayerVotingState vote{seat.position, target, 1};
          SendObservation<PlayerVotingObservation>(ObservationStatus::UPDATED, vote);
        }
        break;
      }
      default:
        break;
    }
  }
  logger_.Log("ScriptedGame: " + ToString(gamePhase_) + (gamePhase_ == GamePhase::PLAY ? " " + ToString(playPhase_) : "") +
              (day_ > 0 ? " (day " + std::to_string(day_) + ")" : ""));
  if (step.gamePhase == GamePhase::PLAY && trialPart == 0) RunTestEvents(step.playPhase);
  if (step.gamePhase == GamePhase::PLAY && trialPart == 0 && options_.special.role != Role::NONE) SendSpecialState();
  if (step.gamePhase == GamePhase::PLAY && trialPart == 0 && options_.special.duel != ScriptedGameOptions::Duel::None)
    SendDuelEffects(step.playPhase);
  OnPhaseChanged.Raise(gamePhase_, playPhase_);
}

void ScriptedGame::RunTestEvents(PlayPhase phase) {
  if (options_.chatLogVariety) SendChatLogVariety(phase);
  if (options_.doomNotices && phase == PlayPhase::NIGHT && SeatAt(humanSeat_) != nullptr) {
    DoomMessage doom(PlayerDoom{humanSeat_, DoomStage::NEW, DoomType::VIGILANTE_GUILT});
    Send(doom);
  }
  if (options_.doomNotices && phase == PlayPhase::WHO_DIED_AND_HOW) {
    for (const ScriptedSeat& seat : seats_) {
      if (!seat.isBot || !seat.alive || seat.faction != FactionType::ZERA) continue;
      DoomMessage doom(PlayerDoom{seat.position, DoomStage::FINAL, DoomType::VIGILANTE_GUILT});
      Send(doom);
      break;
    }
  }
  if (options_.dropPeerAt == phase && !droppedThisGame_) {
    droppedThisGame_ = true;
    logger_.Log("ScriptedGame: the human's connection drops");
    server_.Drop();
  }
  if (options_.removeAt == phase && !removedThisGame_) {
    removedThisGame_ = true;
    logger_.Log("ScriptedGame: the human is removed (reason " + std::to_string(static_cast<uint32_t>(options_.removalReason)) + ")");
    RemovePlayerFromCellMessage removal(options_.removalCanReconnect, options_.removalReason);
    server_.DisconnectWith(removal);
  }
}

void ScriptedGame::SendChatLogVariety(PlayPhase phase) {
  std::vector<int32_t> bots;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && seat.alive) bots.push_back(seat.position);
  if (bots.size() < 2 || day_ != 1) return;
  auto send = [this](std::shared_ptr<ChatLogEntryBase> entry) {
    entry->showInChat = true;
    entry->showInChatLog = true;
    ChatLogMessage line(std::move(entry));
    Send(line);
  };
  if (phase == PlayPhase::NIGHT) {
    ClearChatMessage clear;
    Send(clear);
    return;
  }
  if (phase != PlayPhase::FIRST_DISCUSSION) return;
  send(std::make_shared<ChatLogCustomTextEntry>("The town gathers.", "system"));
  send(std::make_shared<ChatLogCustomLookupEntry>("GUI_CUSTOM_LOOKUP_TOWN"));
  auto game = std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(5));
  game->gameMessageType = ChatLogGameMessageType::STANDARD;
  game->playerNumber1 = bots[0];
  send(game);
  auto vote = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  vote->menuChoiceType = MenuChoiceType::Vote;
  vote->playerNumber1 = bots[0];
  vote->playerNumber2 = bots[1];
  send(vote);
  send(std::make_shared<ChatLogWhisperMessageEntry>(bots[0], bots[1], ""));
  if (humanSeat_ >= 0) send(std::make_shared<ChatLogWhisperMessageEntry>(bots[1], humanSeat_, "a word with you"));
  send(std::make_shared<ChatLogTrialsRemainingEntry>(2));
  PlayerMuteState mutes;
  mutes.chatMutedPlayers.Add(bots[0]);
  SendObservation<PlayerMuteObservation>(ObservationStatus::UPDATED, mutes);
  SendChatLine(bots[0], "a muted line");
}

void ScriptedGame::DealRoles() {
  std::vector<Role> town = kTownRoles;
  std::shuffle(town.begin(), town.end(), random_);
  std::vector<int32_t> bots;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot) bots.push_back(seat.position);
  std::shuffle(bots.begin(), bots.end(), random_);
  const size_t coven = std::min<size_t>(bots.size() / 4, kCovenRoles.size());
  size_t nextTown = 0;
  for (ScriptedSeat& seat : seats_) {
    const auto botIndex = std::find(bots.begin(), bots.end(), seat.position) - bots.begin();
    if (seat.isBot && static_cast<size_t>(botIndex) < coven) {
      seat.role = kCovenRoles[static_cast<size_t>(botIndex)];
      seat.faction = FactionType::COVEN;
    } else {
      seat.role = town[nextTown++ % town.size()];
      seat.faction = FactionType::ZERA;
    }
    seat.alive = true;
  }
  if (ScriptedSeat* human = SeatAt(humanSeat_); human && options_.special.role != Role::NONE) {
    human->role = options_.special.role;
    human->faction = std::find(kCovenRoles.begin(), kCovenRoles.end(), human->role) != kCovenRoles.end()
                         ? FactionType::COVEN
                         : FactionType::ZERA;
    specialRemaining_ = options_.special.uses;
    specialChoices_.clear();
  }
  for (const ScriptedSeat& seat : seats_) SendDiscussionPlayer(seat, ObservationStatus::UPDATED);
  ScrollsConsumedMessage scrolls(std::vector<int32_t>{});
  Send(scrolls);
  SendGameInfo(ObservationStatus::UPDATED);
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (me == nullptr) return;
  SendIdentity(*me);
  if (options_.special.role != Role::NONE) {
    SendSpecialCard(ObservationStatus::STARTED);
    return;
  }
  RoleCardData card;
  card.roleId = static_cast<int32_t>(me->role);
  SendObservation<RoleCardObservation>(ObservationStatus::STARTED, card);
}

void ScriptedGame::SendSpecialCard(ObservationStatus status) {
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (me == nullptr) return;
  RoleCardData card;
  card.roleId = static_cast<int32_t>(me->role);
  card.specialAbilityAvailable = true;
  card.specialAbilityTotal = options_.special.uses;
  card.specialAbilityRemaining = specialRemaining_;
  SendObservation<RoleCardObservation>(status, card);
}

void ScriptedGame::SendSpecialState() {
  ActiveGameStagesInfo stages;
  stages.usableStages = options_.special.usableStages;
  SendObservation<SpecialAbilityObservation>(ObservationStatus::UPDATED, stages);
  MenuChoiceState targets;
  targets.choiceType = MenuChoiceType::SpecialAbility;
  const bool usable = std::find(stages.usableStages.begin(), stages.usableStages.end(), playPhase_) != stages.usableStages.end();
  if (usable && specialRemaining_ != 0)
    for (const ScriptedSeat& seat : seats_)
      if (seat.alive && seat.position != humanSeat_) targets.choices.push_back(seat.position);
  SendObservation<MenuChoiceObservation>(ObservationStatus::UPDATED, targets);
}

void ScriptedGame::TakeSpecialChoice(const MenuChoiceMessage& choice) {
  if (options_.special.role == Role::NONE) return;
  specialChoices_.push_back(std::make_shared<MenuChoiceMessage>(choice));
  logger_.Log("ScriptedGame: special ability " + ToString(choice.choiceMode) + " at " + std::to_string(choice.targetIndex) +
              (choice.extraData ? " with " + ToString(choice.extraData->type()) : std::string()));
  if (choice.choiceMode == MenuChoiceMode::TargetPosition && specialRemaining_ > 0) {
    --specialRemaining_;
    SendSpecialCard(ObservationStatus::UPDATED);
  } else if (choice.choiceMode == MenuChoiceMode::Cancel && specialRemaining_ >= 0 &&
             specialRemaining_ < options_.special.uses) {
    ++specialRemaining_;
    SendSpecialCard(ObservationStatus::UPDATED);
  }
}

void ScriptedGame::SendDuelEffects(PlayPhase phase) {
  RoleAlteringEffectsState effects;
  if (phase == PlayPhase::NIGHT) {
    effects.bIsDueling = options_.special.duel == ScriptedGameOptions::Duel::Attacker;
    effects.bIsDueled = options_.special.duel == ScriptedGameOptions::Duel::Defender;
  }
  SendObservation<RoleAlteringEffectsObservation>(ObservationStatus::UPDATED, effects);
}

void ScriptedGame::NightFalls() {
  DaytimeState daytime{DaytimeType::NIGHT, static_cast<uint16_t>(day_)};
  SendObservation<DaytimeObservation>(ObservationStatus::UPDATED, daytime);
  ChatLogMessage line(std::make_shared<ChatLogDayNightEntry>(false, day_));
  Send(line);
  // The coven takes one bot of the town each night; the human survives the script.
  std::vector<int32_t> victims;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && seat.alive && seat.faction == FactionType::ZERA) victims.push_back(seat.position);
  nightVictims_.clear();
  if (const ScriptedSeat* me = SeatAt(humanSeat_); options_.killHumanAtFirstNight && me && me->alive && !humanKilled_) {
    humanKilled_ = true;
    nightVictims_.push_back(humanSeat_);
    return;
  }
  if (!victims.empty()) nightVictims_.push_back(victims[random_() % victims.size()]);
}

KillRecord ScriptedGame::Kill(ScriptedSeat& seat, KilledByReason reason, int day, bool isDay) {
  seat.alive = false;
  if (bets_) bets_->OnDeath(seat.position, Now());
  if (seat.position == humanSeat_ && options_.chatByPhase) {
    humanChatStages_.HandleDeath();
    SendObservation<ChatAvailableStagesObservation>(ObservationStatus::UPDATED, *humanChatStages_.Data);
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

void ScriptedGame::ReportDeaths() {
  DaytimeState daytime{DaytimeType::DAY, static_cast<uint16_t>(day_)};
  SendObservation<DaytimeObservation>(ObservationStatus::UPDATED, daytime);
  ChatLogMessage dayLine(std::make_shared<ChatLogDayNightEntry>(true, day_));
  Send(dayLine);
  for (int32_t victim : nightVictims_) {
    ScriptedSeat* seat = SeatAt(victim);
    if (seat == nullptr) continue;
    const KillRecord record = Kill(*seat, KilledByReason::COVEN_ATTACKED, day_ - 1, false);
    KillRecordMessage kill(record);
    Send(kill);
    WhoDiedAndHowPhaseMessage step(WhoDiedAndHowSubphase::WhoDied, static_cast<uint8_t>(victim), static_cast<float>(options_.whoDiedSeconds),
                                   0, "");
    Send(step);
    ChatLogMessage line(std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied));
    Send(line);
    SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
    if (victim == humanSeat_) {
      RoleCardData card;
      card.roleId = static_cast<int32_t>(seat->role);
      card.deadStatus = DEAD_STATUS::DEAD;
      SendObservation<RoleCardObservation>(ObservationStatus::UPDATED, card);
    }
  }
  nightVictims_.clear();
  if (options_.teamAndBetLines) SendGhostBets();
}

void ScriptedGame::SendTeamTargets() {
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (me == nullptr || !me->alive || me->faction != FactionType::COVEN) return;
  int32_t target = -1;
  for (int32_t victim : nightVictims_)
    if (victim != humanSeat_) target = victim;
  for (const ScriptedSeat& seat : seats_)
    if (target < 0 && seat.isBot && seat.alive && seat.faction == FactionType::ZERA) target = seat.position;
  if (target < 0) return;
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.isBot || !seat.alive || seat.faction != FactionType::COVEN) continue;
    auto pick = std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>();
    pick->teammatePosition = seat.position;
    pick->teammateRole = seat.role;
    pick->menuChoiceType = MenuChoiceType::NightAbility;
    pick->teammateTargetingPosition1 = target;
    ChatLogMessage line(std::move(pick));
    Send(line);
  }
}

void ScriptedGame::SendGhostBets() {
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (ghostBetsSent_ || me == nullptr || me->alive) return;
  const ScriptedSeat* ghost = nullptr;
  for (const ScriptedSeat& seat : seats_)
    if (ghost == nullptr && seat.isBot && !seat.alive) ghost = &seat;
  if (ghost == nullptr) return;
  ghostBetsSent_ = true;
  constexpr int32_t kHouse = 30;
  for (BetFeedbackMessage notice : {BetFeedbackMessage::DEATH_BET_CHALLENGE_MADE, BetFeedbackMessage::DEATH_BET_OPPONENT_WON}) {
    auto bet = std::make_shared<ChatLogBetFeedbackEntry>();
    bet->ownerPosition = ghost->position;
    bet->opponentPosition = kHouse;
    bet->wager = 10;
    bet->feedbackMessage = notice;
    ChatLogMessage line(std::move(bet));
    Send(line);
  }
}

void ScriptedGame::CountVotes() {
  std::map<int32_t, int> tally;
  for (const auto& [voter, target] : votes_)
    if (const ScriptedSeat* seat = SeatAt(target); seat != nullptr && seat->alive) ++tally[target];
  defendant_ = -1;
  int most = 0;
  for (const auto& [target, count] : tally)
    if (count > most) {
      most = count;
      defendant_ = target;
    }
  if (defendant_ < 0) {
    // Nobody voted: the first living bot stands trial, so every game shows a trial.
    for (const ScriptedSeat& seat : seats_)
      if (seat.isBot && seat.alive) {
        defendant_ = seat.position;
        break;
      }
  }
  logger_.Log("ScriptedGame: seat " + std::to_string(defendant_) + " is put on trial with " + std::to_string(most) + " votes");
}

void ScriptedGame::StartJudgment() {
  judgments_.clear();
  if (options_.targetLists && defendant_ >= 0) {
    // The defence's line goes out before the judgment begins.
    ChatStatusMessage submitted(static_cast<uint8_t>(defendant_), ChatStatus::SUBMITTED);
    Send(submitted);
    SendChatLine(defendant_, "I am innocent, I swear.");
  }
  TrialStateMessage trial(TrialData(defendant_, -1, TrialPhase::VOTING, static_cast<float>(options_.judgmentSeconds), TrialVerdict::NONE, false));
  Send(trial);
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.isBot || !seat.alive || seat.position == defendant_) continue;
    const uint32_t pick = options_.botsJudgeGuilty ? 0 : random_() % 4;
    const auto vote = pick < 2 ? JudgmentVote::JudgmentVoteEnum::GUILTY
                      : pick == 2 ? JudgmentVote::JudgmentVoteEnum::INNOCENT
                                  : JudgmentVote::JudgmentVoteEnum::ABSTAIN;
    judgments_[seat.position] = vote;
    JudgmentVoteMessage message(seat.position, false, vote, false, 1);
    Send(message);
  }
}

void ScriptedGame::AnnounceVerdict() {
  int guilty = 0;
  int innocent = 0;
  for (const auto& [voter, vote] : judgments_) {
    guilty += vote == JudgmentVote::JudgmentVoteEnum::GUILTY;
    innocent += vote == JudgmentVote::JudgmentVoteEnum::INNOCENT;
    ChatLogMessage line(std::make_shared<ChatLogJudgmentVoteEntry>(voter, defendant_, false, vote, false, 1));
    Send(line);
  }
  verdict_ = guilty > innocent ? TrialVerdict::GUILTY : TrialVerdict::INNOCENT;
  TrialStateMessage trial(TrialData(defendant_, -1, TrialPhase::RESULTS, static_cast<float>(options_.verdictSeconds), verdict_, false));
  Send(trial);
  ChatLogMessage verdictLine(std::make_shared<ChatLogTrialVerdictEntry>(defendant_, verdict_));
  Send(verdictLine);
  logger_.Log(std::string("ScriptedGame: the verdict is ") + (verdict_ == TrialVerdict::GUILTY ? "guilty" : "innocent") + " (" +
              std::to_string(guilty) + " to " + std::to_string(innocent) + ")");
  ScriptedSeat* seat = SeatAt(defendant_);
  if (verdict_ != TrialVerdict::GUILTY || seat == nullptr) return;
  KillRecordMessage kill(Kill(*seat, KilledByReason::EXECUTED, day_, true));
  Send(kill);
  SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
  if (options_.teamAndBetLines) SendGhostBets();
  if (options_.targetLists && !options_.executedWill.empty()) {
    LastWillMessage will(static_cast<uint8_t>(defendant_), options_.executedWill);
    Send(will);
  }
}

void ScriptedGame::SendChoiceList(MenuChoiceType type, bool open) {
  MenuChoiceState state;
  state.choiceType = type;
  if (open)
    for (const ScriptedSeat& seat : seats_)
      if (seat.alive && seat.position != humanSeat_) state.choices.push_back(seat.position);
  (type == MenuChoiceType::Vote ? voteListOpen_ : nightListOpen_) = open;
  SendObservation<MenuChoiceObservation>(open ? ObservationStatus::STARTED : ObservationStatus::STOPPED, state);
}

void ScriptedGame::HandleNightPick(const MenuChoiceMessage& choice) {
  const bool cancel = choice.choiceMode != MenuChoiceMode::TargetPosition;
  const ScriptedSeat* target = SeatAt(choice.targetIndex);
  if (!cancel && (target == nullptr || !target->alive || target->position == humanSeat_)) {
    logger_.LogWarning("ScriptedGame: refused a night pick of seat " + std::to_string(choice.targetIndex));
    return;
  }
  const bool changing = !nightPicks_.empty() && nightPicks_.back() >= 0;
  nightPicks_.push_back(cancel ? -1 : choice.targetIndex);
  const ScriptedSeat* me = SeatAt(humanSeat_);
  auto line = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  line->currentRole = me ? me->role : Role::NONE;
  line->playerNumber1 = choice.targetIndex;
  line->menuChoiceType = MenuChoiceType::NightAbility;
  line->bIsCancel = cancel;
  line->bIsChangingTarget = changing && !cancel;
  ChatLogMessage message(line);
  Send(message);
}

void ScriptedGame::FinishGame() {
  ++gamesFinished_;
  droppedThisGame_ = removedThisGame_ = humanKilled_ = ghostBetsSent_ = false;
  logger_.Log("ScriptedGame: game " + std::to_string(gamesFinished_) + " is over; back to the lobby");
  pendingChat_.clear();
  votes_.clear();
  judgments_.clear();
  nightPicks_.clear();
  if (voteListOpen_) SendChoiceList(MenuChoiceType::Vote, false);
  if (nightListOpen_) SendChoiceList(MenuChoiceType::NightAbility, false);
  for (ScriptedSeat& seat : seats_) {
    seat.alive = true;
    seat.role = Role::NONE;
    seat.faction = FactionType::NONE;
  }
  stepIndex_ = 0;
  gamePhase_ = GamePhase::LOBBY;
  playPhase_ = PlayPhase::NONE;
  trialPhase_ = TrialPhase::NONE;
  day_ = 0;
  startingAt_ = -1;
  stepEndsAt_ = LobbyEndsAt(Now());
  SendGameInfo(ObservationStatus::STARTED);
  for (const ScriptedSeat& seat : seats_) SendDiscussionPlayer(seat, ObservationStatus::UPDATED);
  OnPhaseChanged.Raise(gamePhase_, playPhase_);
}

}  // namespace testserver
