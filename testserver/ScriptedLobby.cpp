// The scripted game's lobby and names: the seats of a new lobby, the host's start (the bots
// that join, the countdown), the custom lobby's deck edits and repick votes, the host options,
// the player's name, and the role reveal that ends the lobby's part.

#include "testserver/ScriptedGame.h"

#include <algorithm>
#include <limits>

#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/roles/RoleExtensions.h"

namespace testserver {

namespace {

// Our own placeholder names.
const std::vector<std::string> kBotNames = {"Ada",  "Bram",  "Cleo",  "Dov",   "Edda", "Finn",  "Greta",
                                            "Hugo", "Ines",  "Jory",  "Kaia",  "Lev",  "Mira",  "Nils"};
// Fifteen different roles, one per seat of a full table. DealRoles shuffles a copy and hands it
// out in turn, so no town role repeats until more than fifteen seats need one.
const std::vector<Role> kTownRoles = {Role::INVESTIGATOR, Role::LOOKOUT, Role::BODYGUARD, Role::CLERIC,  Role::CORONER,
                                      Role::CRUSADER,     Role::DEPUTY,  Role::JAILOR,    Role::MAYOR,   Role::SHERIFF,
                                      Role::SPY,          Role::TRACKER, Role::TRAPPER,   Role::VETERAN, Role::SEER};
// DealRoles uses this list twice: its length caps the number of coven bots, and a special role
// counts as coven only if it is listed here.
const std::vector<Role> kCovenRoles = {Role::COVENLEADER, Role::HEXMASTER, Role::POISONER};

}  // namespace

// Rebuilds the seats and resets the per-game lobby state. The order matters at the end:
// LobbyEndsAt may read the first schedule entry, so BuildSchedule has to run before it.
void ScriptedGame::StartLobby() {
  seats_.clear();
  std::vector<std::string> names = kBotNames;
  std::shuffle(names.begin(), names.end(), random_);
  int placed = 0;
  // Runs until the bots are placed and the human's seat exists, so seat numbers can have gaps.
  // With 2 bots and the human at seat 5, positions 0 and 1 become bots, 2 to 4 are skipped and 5
  // is the human.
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
    // The first `botsAtStart` bots in seat order count as joined. The others already have a seat
    // here but stay out of SeatedPlayers until JoinNextBot marks them.
    for (ScriptedSeat& seat : seats_)
      if (seat.isBot) seat.joined = seated++ < options_.hostStart.botsAtStart;
    nextJoinAt_ = Now() + std::max(options_.hostStart.botJoinSeconds, 0.01);
  }
  PlaceAvatars();
  BuildSchedule();
  stepIndex_ = 0;
  gamePhase_ = GamePhase::LOBBY;
  playPhase_ = PlayPhase::NONE;
  day_ = 0;
  // The bots' votes stop one short of the goal, so a repick still needs the human's vote: with 3
  // required, 5 bot votes become 2. The inner max keeps the upper bound from falling below 0,
  // which std::clamp requires.
  repickVotes_ = std::clamp(options_.customLobby.botRepickVotes, 0, std::max(options_.customLobby.repicksRequired - 1, 0));
  humanVotedRepick_ = false;
  stepEndsAt_ = LobbyEndsAt(Now());
}

// A lobby that waits for its host has no deadline of its own. Infinity keeps it open until a start
// request puts a real time in stepEndsAt_.
double ScriptedGame::LobbyEndsAt(double from) const {
  return options_.hostStart.enabled || IsCustomLobby() ? std::numeric_limits<double>::infinity()
                                                       : from + schedule_[0].seconds;
}

int ScriptedGame::SeatedPlayers() const {
  return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const ScriptedSeat& s) { return s.joined; }));
}

// Built afresh from the current seats at each call, so it has to be sent again whenever a join may
// lift the block on starting. The host-start settings are applied last and decide `minPlayers`
// even when the custom lobby is on too.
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
  // The timer is worked out only during a countdown. Before that, stepEndsAt_ can be infinite in a
  // lobby that waits for its host, which is no value for a client's timer.
  if (IsStarting() && gamePhase_ == GamePhase::LOBBY) {
    lobby.isStarting = true;
    lobby.startTimer.SetSeconds(static_cast<float>(std::max(stepEndsAt_ - Now(), 0.0)));
  }
  return lobby;
}

// Names are taken in the lobby as well as in the naming phase. After that, or when the name is
// empty, the seat keeps the name it has.
void ScriptedGame::HandlePlayerName(int32_t position, const PlayerNameMessage& name) {
  if (gamePhase_ != GamePhase::PICK_NAMES && gamePhase_ != GamePhase::LOBBY) return;
  ScriptedSeat* seat = SeatAt(position);
  if (seat == nullptr || name.nameString.Get().empty()) return;
  seat->gameName = std::string(name.nameString.Get());
  logger_.Log("ScriptedGame: " + std::string(position == humanSeat_ ? "the player" : "seat " + std::to_string(position)) +
              " picked the name " + seat->gameName);
  SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
}

void ScriptedGame::HandleHostOptions(const HostOptionsMessage& options) {
  hostOptions_ = options.hostOptions;
  ++hostOptionMessages_;
  logger_.Log("ScriptedGame: the host set the host options");
  if (options_.hostStart.enabled || IsCustomLobby()) {
    HostOptionsMessage echo(hostOptions_);
    Send(echo);
  }
}

// ---- the host's start ---------------------------------------------------------------------------

void ScriptedGame::HandleStartRequest(const GamePhaseMessage& request) {
  if (gamePhase_ != GamePhase::LOBBY || request.gamePhase != GamePhase::PLAY) return;
  // The host starts the game at once, or in the host-start lobby after its countdown.
  if (options_.hostStart.enabled)
    HandleHostStart();
  else
    stepEndsAt_ = Now();
}

// Catches up when called late, because the next join is counted from the last due time and not
// from now. With joins every 0.5 s, the next due at 10.0 and now 11.2, three bots join (10.0,
// 10.5, 11.0) and the next is due at 11.5.
void ScriptedGame::JoinBotsDue(double now) {
  if (!options_.hostStart.enabled || gamePhase_ != GamePhase::LOBBY || IsStarting()) return;
  while (now >= nextJoinAt_ && SeatedPlayers() < static_cast<int>(seats_.size())) {
    JoinNextBot();
    nextJoinAt_ += std::max(options_.hostStart.botJoinSeconds, 0.01);
  }
}

void ScriptedGame::JoinNextBot() {
  for (ScriptedSeat& seat : seats_)
    if (!seat.joined) {
      seat.joined = true;
      logger_.Log("ScriptedGame: " + seat.accountName + " joins the lobby");
      SendDiscussionPlayer(seat, ObservationStatus::STARTED);
      // Sent after the seat is marked as joined, so that the game mode is worked out with the new
      // bot counted.
      SendObservation<GameModeObservation>(ObservationStatus::UPDATED, CurrentGameMode());
      return;
    }
}

void ScriptedGame::HandleHostStart() {
  // A second request during the countdown is ignored; otherwise each one would push the deadline
  // back.
  if (IsStarting()) return;
  if (HostStartBlocked()) {
    ++startsRefused_;
    logger_.Log("ScriptedGame: start refused, " + std::to_string(SeatedPlayers()) + " of " +
                std::to_string(options_.hostStart.minPlayers) + " players");
    return;
  }
  // The bots still to come stay away; the game is played by those seated.
  std::erase_if(seats_, [](const ScriptedSeat& s) { return !s.joined; });
  // From here the lobby counts as starting, which stops further joins, deck edits and repick
  // votes. EnterPickNames sets the mark back to -1.
  startingAt_ = Now();
  stepEndsAt_ = Now() + std::max(options_.hostStart.countdownSeconds, 0.01);
  logger_.Log("ScriptedGame: the host starts the game");
  SendObservation<LobbyObservation>(ObservationStatus::UPDATED, CurrentLobby());
}

// ---- the custom lobby's deck and repick votes ---------------------------------------------------

RoleDeckCheck ScriptedGame::CheckDeckAdd(Role role, bool isBan) {
  // The ban is tested before the card kind, so a banned modifier card goes by the ban rule. The
  // list choices in HandleDeckEdit and HandleFullDeck follow the same order and must keep matching
  // it, or an entry would be checked for one list and stored in another.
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
    // Removes one copy, the last one. A reverse iterator's base lies one past its element, hence
    // the std::next: in a deck A, B, A, removing A erases index 2 and leaves A, B.
    const auto last = std::find(list.rbegin(), list.rend(), edit.roleID);
    taken = last != list.rend();
    if (taken) list.erase(std::next(last).base());
  } else if (edit.updateType == Type::CLEAR) {
    // Empties the bans and modifier cards along with the roles, whatever role or ban flag the edit
    // carries.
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
  // Each entry is checked against those already taken, so this order can decide what is dropped.
  // Cards are sorted by kind and not by the list they came in: a modifier card among the role ids
  // still lands with the modifiers.
  take(full.roleIDs, false);
  take(full.hostOptionIDs, false);
  take(full.bannedRoleIDs, true);
  ++deckEditsTaken_;
  logger_.Log("ScriptedGame: the host sent a whole deck; the rules dropped " + std::to_string(dropped) + " entries");
  SendFullDeck();
}

void ScriptedGame::SendFullDeck() {
  if (IsCustomLobby()) {
    SendFullRoleDeckMessage fullDeck(deck_.roles, deck_.bannedRoles, deck_.modifierCards);
    Send(fullDeck);
    return;
  }
  // A game mode's deck is the roles it deals: none before the deal, the dealt ones after it,
  // in role order so that the list says nothing of who holds which.
  std::vector<Role> deck;
  for (const ScriptedSeat& seat : seats_)
    if (seat.role != Role::NONE) deck.push_back(seat.role);
  std::sort(deck.begin(), deck.end());
  SendFullRoleDeckMessage fullDeck(deck, {}, {});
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
  // The state is sent after the reset. With 3 required and 2 bot votes, the human's vote makes 3,
  // and the client is told 0 of 3 and ALLOWED. The bots' opening votes are not added again.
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

// ---- the names and the role reveal --------------------------------------------------------------

void ScriptedGame::EnterPickNames() {
  startingAt_ = -1;
  SendGameInfo(ObservationStatus::UPDATED);
}

void ScriptedGame::DealRoles() {
  std::vector<Role> town = kTownRoles;
  std::shuffle(town.begin(), town.end(), random_);
  std::vector<int32_t> bots;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot) bots.push_back(seat.position);
  std::shuffle(bots.begin(), bots.end(), random_);
  // One coven bot for every four bots, rounded down and capped by the role list: 3 bots give 0, 7
  // give 1, 14 give 3.
  const size_t coven = std::min<size_t>(bots.size() / 4, kCovenRoles.size());
  size_t nextTown = 0;
  for (ScriptedSeat& seat : seats_) {
    // A bot's place in the shuffled list decides its side, so the coven seats are random. The
    // human is not in that list and always gets a town role here.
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
  // Replaces the human's dealt role after the deal, so the bots' roles stay as dealt and a bot may
  // hold the same role.
  if (ScriptedSeat* human = SeatAt(humanSeat_); human && options_.special.role != Role::NONE) {
    human->role = options_.special.role;
    human->faction = std::find(kCovenRoles.begin(), kCovenRoles.end(), human->role) != kCovenRoles.end()
                         ? FactionType::COVEN
                         : FactionType::ZERA;
    specialRemaining_ = options_.special.uses;
    specialChoices_.clear();
  }
  for (const ScriptedSeat& seat : seats_) SendDiscussionPlayer(seat, ObservationStatus::UPDATED);
  // Has to follow the deal, since outside a custom lobby the deck is read from the seats' roles.
  if (!IsCustomLobby()) SendFullDeck();
  ScrollsConsumedMessage scrolls(std::vector<int32_t>{});
  Send(scrolls);
  SendGameInfo(ObservationStatus::UPDATED);
  // Each client learns its own role, and no other.
  ToEachHuman([this](const ScriptedSeat& me) {
    SendIdentity(me);
    // The special's card takes the place of the plain role card. The return leaves only this
    // viewer's turn; the other humans still get theirs.
    if (me.position == humanSeat_ && options_.special.role != Role::NONE) {
      SendSpecialCard(ObservationStatus::STARTED);
      return;
    }
    RoleCardData card;
    card.roleId = static_cast<int32_t>(me.role);
    SendObservation<RoleCardObservation>(ObservationStatus::STARTED, card);
  });
}

}  // namespace testserver
