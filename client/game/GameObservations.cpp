/*
 * Keeps the client's picture of the game by applying the server's observations one at a time. An
 * observation is first stamped with its status, time and delivery; the table then picks, by its
 * type, either a plain merge into one stored member or a handler for seats, avatars, bodies,
 * interactables or bets. Handlers update their slots and maps and pass the change on to the
 * simulation, the cast, the interactables service or event listeners where these need it. While
 * seats are being changed, seat updates are stored quietly, and the own info that ends the change
 * broadcasts them together.
 */
#include "client/game/GameObservations.h"

#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "client/game/InteractablesService.h"
#include "foundation/containers/RecordProperty.h"
#include "platform/core/Clock.h"
#include "platform/core/TypeTable.h"
#include "protocol/game/EventMessages.h"

namespace {
std::string Str(int32_t v) { return std::to_string(v); }
}  // namespace

// The handler of every observation type; one row per type that has a class. A type without
// a row gets the one warning below.
struct GameObservationsTable {
  using Handler = void (*)(GameObservations&, const std::shared_ptr<IObservation>&);
  // The member to fill is a template argument, so one template serves every plain type: the LOBBY
  // row becomes a function that merges into store.lobby. The class check is left to Merge.
  template <auto Member>
  static void Singleton(GameObservations& store, const std::shared_ptr<IObservation>& observation) {
    store.Merge(store.*Member, *observation);
  }
  // Wraps a member function as the plain function pointer the table stores. The shared pointer is
  // passed on whole because some handlers keep the observation itself.
  template <void (GameObservations::*Method)(const std::shared_ptr<IObservation>&)>
  static void Call(GameObservations& store, const std::shared_ptr<IObservation>& observation) {
    (store.*Method)(observation);
  }
  static const platform::TypeTable<ObservationType, Handler>& Table() {
    using S = GameObservations;
    using T = ObservationType;
    // AVATAR and GHOST_AVATAR share one handler, which tells them apart by the observation's type.
    // A Singleton row suits a type with one stored value; types with a value per seat or guid need
    // a Call row that finds the right slot first.
    static const platform::TypeTable<ObservationType, Handler> table = {
        {T::OWN_INFO, &Call<&S::HandleOwnInfo>},
        {T::GAME_INFO, &Call<&S::HandleGameInfo>},
        {T::DAY_NIGHT, &Singleton<&S::daytime>},
        {T::MAP_TRIGGER, &Call<&S::HandleMapTrigger>},
        {T::PLAYER_IDENTITY, &Call<&S::HandlePlayerIdentity>},
        {T::ROLE_DECK_BUILDER, &Call<&S::HandleRoleDeckBuilder>},
        {T::LOBBY, &Singleton<&S::lobby>},
        {T::MOVE_TOKEN, &Singleton<&S::moveToken>},
        {T::DISCUSSION_PLAYER, &Call<&S::HandleDiscussionPlayer>},
        {T::GAME_MODE, &Singleton<&S::gameMode>},
        {T::MUTES, &Singleton<&S::muteObservation>},
        {T::LOBBY_INTERACTIONS, &Singleton<&S::lobbyInteractionObservation>},
        {T::PLAYER_CUSTOMIZATIONS, &Call<&S::HandleCustomizations>},
        {T::ROLE_CARD, &Singleton<&S::roleCardObservation>},
        {T::LWDN, &Singleton<&S::lwdnObservation>},
        {T::MENU_CHOICE, &Call<&S::HandleMenuChoice>},
        {T::PLAYER_VOTING, &Call<&S::HandlePlayerVoting>},
        {T::VOTES_NEEDED, &Singleton<&S::votesNeededObservation>},
        {T::ROLE_ALERTING_EFFECTS, &Singleton<&S::roleAlteringEffectsObservation>},
        {T::EXE_TARGET, &Singleton<&S::executionerTargetObservation>},
        {T::PLAYER_EFFECTS, &Call<&S::HandlePlayerEffects>},
        {T::SPECIAL_ABILITY_ACTIVE_PHASES, &Singleton<&S::specialAbilityObservation>},
        {T::CHAT_AVAILABLE_STAGES, &Singleton<&S::chatAvailableStagesObservation>},
        {T::AVATAR, &Call<&S::HandleAvatar>},
        {T::GHOST_AVATAR, &Call<&S::HandleAvatar>},
        {T::DEAD_BODY, &Call<&S::HandleDeadBody>},
        {T::PREVIOUS_GAME, &Singleton<&S::previousGameInfo>},
        {T::INTERACTABLE, &Call<&S::HandleInteractable>},
        {T::SILHOUETTE_AVATAR, &Call<&S::HandleSilhouette>},
        {T::BET_INFO, &Call<&S::HandleBetInfo>},
        {T::BET_ESCROW, &Singleton<&S::bettingEscrowObservation>},
        {T::ENTERTAIN, &Singleton<&S::entertainObservation>},
    };
    return table;
  }
};

GameObservations::GameObservations(ILogger& logger, CastService* cast, InteractablesService* interactables)
    : logger_(logger), cast_(cast), interactables_(interactables) {
  // With -1 in each seat, the first active avatar that reports another zone id counts as a change
  // and raises the zone event.
  uiAvatarZoneIds.fill(-1);
  // Each slot knows its seat before the server has sent anything. A vote target of -1 names no
  // seat, since seats count from 0.
  for (int32_t i = 0; i < kMaxPositions; ++i) {
    playerCustomizationSelectionsObservations[i].Data->playerPosition = i;
    playerVotingObservations[i].Data->playerPosition = i;
    playerVotingObservations[i].Data->targetPosition = -1;
    playerVotingObservations[i].Data->voteWeight = 1;
    playerEffects[i].Data->playerPosition = i;
  }
  // HandleMenuChoice only updates entries that exist and adds none, so a choice type missing from
  // this list is refused with a warning.
  for (MenuChoiceType type : {MenuChoiceType::Vote, MenuChoiceType::NightAbility, MenuChoiceType::NightAbility2,
                              MenuChoiceType::SpecialAbility}) {
    auto observation = std::make_unique<MenuChoiceObservation>();
    observation->Data->choiceType = type;
    menuChoiceObservations.emplace(type, std::move(observation));
  }
}

template <typename T>
void GameObservations::Merge(T& stored, const IObservation& observation) {
  // The table chose the handler by the type value; this checks that the object really has the
  // class of the stored member. On a mismatch the stored value stays as it was.
  const auto* incoming = dynamic_cast<const T*>(&observation);
  if (!incoming) {
    logger_.LogWarning("HandleObservation failed to handle " + ToString(observation.type()));
    return;
  }
  // Only the two per-seat kinds take the quiet path. Seats arrive one by one during a change, and
  // announcing each would show listeners a half-moved player list. A lobby observation merged in
  // the same period still goes through the ordinary Synchronize.
  if (IsChangingPosition() && (std::is_same_v<T, DiscussionPlayerObservation> ||
                               std::is_same_v<T, PlayerCustomizationSelectionsObservation>)) {
    stored.SynchronizeQuietly(*incoming);
  } else {
    stored.Synchronize(*incoming);
  }
}

void GameObservations::HandleObservation(const ObservationMessage& message, platform::net::DeliveryMethod delivery) {
  if (!message.observation) {
    logger_.LogWarning("HandleObservation got an observation message without an observation");
    return;
  }
  // Status, time and delivery come with the message, not inside the observation, and must be
  // written before the dispatch: handlers branch on them to add, remove or merely move an object.
  message.observation->observationStatus = message.status;
  message.observation->serverTimestamp = message.Timestamp;
  // Any delivery other than ReliableOrdered counts as unreliable, which limits an avatar
  // observation to updating an avatar already held.
  message.observation->isReliable = delivery == platform::net::DeliveryMethod::ReliableOrdered;
  HandleObservation(message.observation);
}

// The common entry for server observations and for the stops HardStop makes locally. The table
// calls the row's handler with this store and the observation, or the lambda when the type has no
// row.
void GameObservations::HandleObservation(const std::shared_ptr<IObservation>& observation) {
  if (!observation) return;
  GameObservationsTable::Table().Invoke(
      observation->type(),
      [this](ObservationType type) { logger_.LogWarning("HandleObservation failed to handle " + ToString(type)); },
      *this, observation);
}

// Plays the part of a server stop, with the client's own clock as the time. Going through the
// normal dispatch removes the entry and also informs the cast and listeners. The reliable mark
// matters: without it HandleAvatar would take the movement path, which removes nothing.
void GameObservations::HardStop(const std::shared_ptr<IObservation>& observation) {
  if (!observation) return;
  observation->observationStatus = ObservationStatus::STOPPED;
  observation->serverTimestamp = platform::CurrentClock().UtcNow();
  observation->isReliable = true;
  HandleObservation(observation);
}

void GameObservations::ResetResyncObservations() {
  // Each hard stop removes its own entry, so every collection is walked on a copy.
  auto stopAll = [this](const auto& map) {
    // The copy holds shared pointers, so an observation stays alive after its map entry is gone.
    // With bodies at seats 3 and 7, stopping the first erases key 3 while the loop goes on to 7
    // undisturbed.
    std::vector<std::shared_ptr<IObservation>> copy;
    copy.reserve(map.size());
    for (const auto& [key, observation] : map) copy.push_back(observation);
    for (const auto& observation : copy) HardStop(observation);
  };
  stopAll(deadBodyObservations);
  // The avatar maps by guid and seat hold only states. These two hold whole observations, which a
  // hard stop needs for the type and the status.
  stopAll(stopOnResetGhostAvatarObservations);
  stopAll(stopOnResetAvatarObservations);
  stopAll(betObservationsByGuid);
  stopAll(interactableObservations);
}

// Never more than kMaxPositions, so a seat from 0 up to below this value is a valid index into the
// per-seat arrays, whatever limit the simulation holds. Without a simulation the full capacity
// applies.
int32_t GameObservations::MaxPlayers() const {
  const int32_t max = simulation ? simulation->maxPlayers.Data() : kMaxPositions;
  return max < kMaxPositions ? max : kMaxPositions;
}

// ---- Own info and game info ----------------------------------------------------------------

void GameObservations::HandleOwnInfo(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const OwnInfoObservation*>(observation.get());
  if (!incoming) return;
  const int32_t position = incoming->Data->myPosition;
  // Set before the own info is synchronized, so that whatever reacts to the own info already finds
  // the new seat in the simulation.
  if (simulation) simulation->myPosition = position;
  ownInfoObservation.Synchronize(*incoming);

  // A change of seats begins. The avatar maps are emptied because their seat keys are about to
  // lose their meaning; this happens directly, not through hard stops, so the cast gets no removal
  // for each avatar. doingShuffle stays set until an own info arrives with the flag off, and the
  // own slot and the broadcasts wait until then.
  if (incoming->Data->isChangingPosition) {
    doingShuffle = true;
    avatarByGuid.clear();
    avatarByPosition.clear();
    ghostAvatarByGuid.clear();
    ghostAvatarPosition.clear();
    stopOnResetAvatarObservations.clear();
    stopOnResetGhostAvatarObservations.clear();
    return;
  }

  // The check must come before the array access. The own slot is a separate copy of a seat,
  // refreshed here only when the seat number differs: going from seat 4 to 9 copies slot 9, while
  // a repeated 9 copies nothing, as HandleDiscussionPlayer keeps it current.
  if (!IsValidPosition(position)) {
    logger_.LogWarning("Own position " + Str(position) + " is outside the player list; own slot not updated");
  } else if (myDiscussionPlayer.Data->position != position) {
    myDiscussionPlayer.Synchronize(discussionPlayers[position]);
  }

  // The first own info after the change announces what was stored quietly: the seats, then the
  // customizations, then the cast. The simulation's event comes last, when the others have caught
  // up.
  if (doingShuffle) {
    for (int32_t p = 0; p < kMaxPositions; ++p) {
      discussionPlayers[p].Broadcast();
      OnDiscussionPlayerUpdated.Raise(p, *discussionPlayers[p].Data);
    }
    for (auto& customization : playerCustomizationSelectionsObservations) customization.Broadcast();
    if (cast_) cast_->OnPlayersShuffled(position);
    // Cleared before the event, so an own info handled by one of its listeners does not start the
    // broadcasts again.
    doingShuffle = false;
    if (simulation) simulation->OnPlayersShuffled.Raise();
  }
}

void GameObservations::HandleGameInfo(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const GameInfoObservation*>(observation.get());
  if (!incoming) return;
  logger_.Log("GameInfo: gamePhase: " + ToString(incoming->Data->gamePhase) +
              " | playPhase: " + ToString(incoming->Data->playPhase));
  gameInfo.Synchronize(*incoming);
  // A started game info begins afresh, so bodies, avatars, interactables and bets left from before
  // are stopped. The new info is stored first, so the handlers this runs already see the new
  // phase. Other statuses only update the info.
  if (incoming->observationStatus == ObservationStatus::STARTED) ResetResyncObservations();
}

// ---- Derived values on the simulation ------------------------------------------------------

void GameObservations::HandleMapTrigger(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const MapTriggerObservation*>(observation.get());
  if (!incoming || !simulation) return;
  // Works on a copy of the set and writes it back only if membership changed. Activating a trigger
  // already in the set makes insert report false, and stopping one that is absent makes erase
  // return 0; neither touches the property.
  auto triggers = simulation->mapTriggers.Data();
  const bool changed = incoming->IsActive() ? triggers.insert(incoming->Data->triggerType).second
                                            : triggers.erase(incoming->Data->triggerType) > 0;
  if (changed) GameModelWrites::Of(simulation->mapTriggers).ForceSet(triggers);
}

void GameObservations::HandlePlayerIdentity(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const PlayerIdentityObservation*>(observation.get());
  if (!incoming || !simulation) return;
  const PlayerIdentityData& data = *incoming->Data;
  // The server repeats the identity; only a new role, faction or memory replays the role card.
  if (data.position == simulation->myPosition) RecordProperties::SetByValue(GameModelWrites::Of(simulation->myIdentity), incoming->Data);
  if (!IsValidPosition(data.position)) {
    logger_.LogWarning("Player identity for position " + Str(data.position) + " is outside the player list");
    return;
  }
  auto known = simulation->knownRolesAndFactions.Data();
  // A stop means the role is no longer known. The property is written only if the seat had an
  // entry.
  if (incoming->observationStatus == ObservationStatus::STOPPED) {
    if (known.erase(data.position) > 0) GameModelWrites::Of(simulation->knownRolesAndFactions).ForceSet(known);
    return;
  }
  // These two values carry no knowledge, so a role learned earlier for the seat stays in place.
  if (data.role == Role::NONE || data.role == Role::UNKNOWN) return;
  known[data.position] = {data.role, data.faction};
  GameModelWrites::Of(simulation->knownRolesAndFactions).ForceSet(known);
}

void GameObservations::HandleRoleDeckBuilder(const std::shared_ptr<IObservation>& observation) {
  // Merged first, so the counts in the log are those of the stored deck.
  Merge(roleDeckBuilder, *observation);
  logger_.Log("RoleDeckBuilder observation observed " + Str(static_cast<int32_t>(roleDeckBuilder.Data->roles.size())) +
              " roles and " + Str(static_cast<int32_t>(roleDeckBuilder.Data->bannedRoles.size())) + " banned roles.");
}

// ---- Per-seat observations -----------------------------------------------------------------

void GameObservations::HandleDiscussionPlayer(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const DiscussionPlayerObservation*>(observation.get());
  if (!incoming) return;
  const int32_t p = incoming->Data->position;
  const bool changing = IsChangingPosition();
  // Tighter than IsValidPosition: seats beyond the current game's limit are refused even where the
  // array has room. With a limit of 10, seat 9 is merged and seat 10 only gets the warning.
  if (p >= 0 && p < MaxPlayers()) {
    Merge(discussionPlayers[p], *incoming);
  } else {
    logger_.LogWarning("HandleDiscussionPlayerObservation position " + Str(p) + " is outside the player list");
  }
  // The own slot is a copy, not a reference into the list, so it needs its own merge or it would
  // fall behind.
  if (p == LocalPosition()) Merge(myDiscussionPlayer, *incoming);
  if (simulation) {
    // Counted anew over all slots instead of adjusted by one, so repeated observations of a seat
    // cannot make the number drift.
    int32_t valid = 0;
    for (const auto& slot : discussionPlayers) valid += slot.Data->valid ? 1 : 0;
    GameModelWrites::Of(simulation->validPlayerCount).ForceSet(valid);
  }
  // Held back during a change of seats; HandleOwnInfo raises it for each seat afterwards. The
  // position is passed on as received.
  if (!changing) OnDiscussionPlayerUpdated.Raise(p, *incoming->Data);
}

void GameObservations::HandleCustomizations(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const PlayerCustomizationSelectionsObservation*>(observation.get());
  if (!incoming) return;
  const int32_t p = incoming->Data->playerPosition;
  if (!IsValidPosition(p)) {
    logger_.LogWarning("HandlePlayerCustomizationSelectionObservation Failed to find player id " + Str(p) + " ");
    return;
  }
  logger_.Log("HandlePlayerCustomizationSelectionsObservation for " + Str(p) + ", skin = " + Str(incoming->Data->skinId));
  Merge(playerCustomizationSelectionsObservations[p], *incoming);
  // During a change the cast is left alone, because OnPlayersShuffled informs it once at the end.
  if (!IsChangingPosition() && cast_) cast_->UpdatePlayerReliable(p, false);
}

void GameObservations::HandleMenuChoice(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const MenuChoiceObservation*>(observation.get());
  if (!incoming) return;
  const MenuChoiceType type = incoming->Data->choiceType;
  logger_.Log("HandleMenuChoiceObservation type " + ToString(type));
  auto it = menuChoiceObservations.find(type);
  if (it == menuChoiceObservations.end()) {
    logger_.LogWarning("HandleMenuChoicObservation Failed to find observation of type " + ToString(type));
    return;
  }
  it->second->Synchronize(*incoming);
}

void GameObservations::HandlePlayerVoting(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const PlayerVotingObservation*>(observation.get());
  if (!incoming) return;
  const int32_t p = incoming->Data->playerPosition;
  logger_.Log("HandlePlayerVotingObservation playerPosition " + Str(p));
  if (!IsValidPosition(p)) {
    logger_.LogWarning("HandlePlayerVotingObservation Failed to find observation at pos: " + Str(p));
    return;
  }
  playerVotingObservations[p].Synchronize(*incoming);
  // The event names no seat, so the vote is stored first and listeners find it in the slots.
  if (simulation) simulation->onSomeoneVoted.Raise();
}

void GameObservations::HandlePlayerEffects(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const PlayerEffectsObservation*>(observation.get());
  if (!incoming) return;
  const int32_t p = incoming->Data->playerPosition;
  if (!IsValidPosition(p)) {
    logger_.LogWarning("HandlePlayerEffectsObservation Failed to find observation at pos: " + Str(p));
    return;
  }
  // Synchronized directly instead of through Merge: the class is already checked, and effects have
  // no quiet path during a change of seats.
  playerEffects[p].Synchronize(*incoming);
}

// ---- World objects -------------------------------------------------------------------------

void GameObservations::HandleAvatar(const std::shared_ptr<IObservation>& observation) {
  // A shared pointer is needed here because the maps keep both the observation and its state
  // beyond this call.
  auto incoming = std::dynamic_pointer_cast<AvatarObservation>(observation);
  if (!incoming) return;
  const bool isGhost = incoming->type() == ObservationType::GHOST_AVATAR;
  // Unreliable updates can be lost or come out of order, so they may move a known avatar but
  // neither add nor remove one.
  if (!incoming->isReliable) {
    HandleAvatarUnreliably(*incoming, isGhost);
    return;
  }
  auto& byGuid = isGhost ? ghostAvatarByGuid : avatarByGuid;
  auto& byPosition = isGhost ? ghostAvatarPosition : avatarByPosition;
  auto& stopOnReset = isGhost ? stopOnResetGhostAvatarObservations : stopOnResetAvatarObservations;
  const std::shared_ptr<AvatarState>& data = incoming->Data;
  const bool changing = IsChangingPosition();

  if (incoming->IsActive()) {
    // Both maps point to the same state object, so a later move written through the guid is also
    // seen by a look-up by seat.
    byGuid[data->guid] = data;
    stopOnReset[data->guid] = incoming;
    auto held = byPosition.find(data->playerPosition);
    // A seat shows one avatar. If guid 17 holds seat 4 and guid 23 arrives for it, 17 leaves the
    // guid map, its characters are deleted and seat 4 then points to 23. During a change of seats
    // two avatars may briefly claim the same seat, so nothing is deleted then.
    if (!changing && held != byPosition.end() && held->second->guid != data->guid) {
      const int32_t olderGuid = held->second->guid;
      byGuid.erase(olderGuid);
      if (cast_) cast_->DeleteCharactersByGuid(olderGuid);
    }
    byPosition[data->playerPosition] = data;
  } else {
    logger_.Log("GameObservations:: Removing Avatar Observation | pos " + Str(data->playerPosition) + " | guid " +
                Str(data->guid) + " | isGhost " + (isGhost ? "True" : "False"));
    byGuid.erase(data->guid);
    byPosition.erase(data->playerPosition);
    stopOnReset.erase(data->guid);
  }
  // The cast receives only the seat number here, so the maps must be up to date before the call.
  if (!changing && cast_) cast_->UpdatePlayerReliable(data->playerPosition, true);
  RaiseZoneEvent(*incoming);
}

// Writes into the held state in place; a guid not yet announced reliably leaves the maps
// untouched. The held zone follows only in the lobby phase and otherwise waits for a reliable
// update. The zone event is checked in either case, from the incoming data.
void GameObservations::HandleAvatarUnreliably(const AvatarObservation& observation, bool isGhost) {
  auto& byGuid = isGhost ? ghostAvatarByGuid : avatarByGuid;
  auto found = byGuid.find(observation.Data->guid);
  if (found != byGuid.end()) {
    AvatarState& held = *found->second;
    if (simulation && simulation->IsLobbyPhase()) held.zoneId = observation.Data->zoneId;
    held.location = observation.Data->location;
    held.moving = observation.Data->moving;
    if (cast_) cast_->HandleAvatarMovedUnreliably(observation);
  }
  RaiseZoneEvent(observation);
}

void GameObservations::RaiseZoneEvent(const AvatarObservation& observation) {
  if (!observation.IsActive()) return;
  const AvatarState& data = *observation.Data;
  if (!IsValidPosition(data.playerPosition)) {
    logger_.LogWarning("Failed to get avatar position " + Str(data.playerPosition) + " zone");
    return;
  }
  // A reference into the array, so the assignment below records the new zone before listeners run.
  // With seat 2 in zone 5, another report of 5 is silent and a 6 raises the event once. Living and
  // ghost avatars share the seat's entry.
  int32_t& zone = uiAvatarZoneIds[data.playerPosition];
  if (zone == data.zoneId) return;
  zone = data.zoneId;
  OnUiAvatarChangedZone.Raise(data);
}

void GameObservations::HandleSilhouette(const std::shared_ptr<IObservation>& observation) {
  const auto* incoming = dynamic_cast<const SilhouetteAvatarObservation*>(observation.get());
  if (!incoming) return;
  if (incoming->IsActive()) {
    silhouettesByGuid[incoming->Data->guid] = incoming->Data;
  } else {
    silhouettesByGuid.erase(incoming->Data->guid);
  }
  // Called for stops as well; the map has already been updated by then.
  if (cast_) cast_->HandleSilhouetteAvatar(*incoming);
}

void GameObservations::HandleDeadBody(const std::shared_ptr<IObservation>& observation) {
  auto incoming = std::dynamic_pointer_cast<DeadBodyObservation>(observation);
  if (!incoming) return;
  const int32_t key = incoming->Data->playerPosition;
  // Bodies are keyed by seat, so a new body for a seat replaces the old entry. The whole
  // observation is kept so that a resync can stop it later.
  if (incoming->IsActive()) {
    deadBodyObservations[key] = incoming;
  } else {
    deadBodyObservations.erase(key);
  }
  if (cast_) cast_->HandleDeadBody(*incoming);
}

namespace {
// Interactables and bets: the first observation of a guid is kept and later ones merge into it.
template <typename T>
void MergeByGuid(std::map<int32_t, std::shared_ptr<T>>& map, const std::shared_ptr<T>& incoming, int32_t guid) {
  // The object stored first stays in the map and later ones are merged into it. For guid 40, a
  // start adds the entry, an update changes it in place, and a stop is merged and then removes it.
  // A stop for an unknown guid adds nothing.
  auto found = map.find(guid);
  if (found != map.end()) {
    const std::shared_ptr<T> stored = found->second;  // kept alive while its handlers run
    // A hard stop passes in the very object the map holds; its status is already set, so there is
    // nothing to merge.
    if (stored != incoming) stored->Synchronize(*incoming);
    // Erased by key, not by the iterator, because handlers run by Synchronize may have changed the
    // map meanwhile.
    if (!incoming->IsActive()) map.erase(guid);
  } else if (incoming->IsActive()) {
    map.emplace(guid, incoming);
  }
}
}  // namespace

void GameObservations::HandleInteractable(const std::shared_ptr<IObservation>& observation) {
  auto incoming = std::dynamic_pointer_cast<InteractableObservation>(observation);
  if (!incoming) return;
  const int32_t guid = incoming->Data->guid;
  logger_.Log("GameObservations::HandleInteractableObservation " + Str(guid) + " - " +
              ToString(incoming->observationStatus));
  MergeByGuid(interactableObservations, incoming, guid);
  logger_.Log("GameObservations::HandleInteractableObservation, numObservations: " +
              Str(static_cast<int32_t>(interactableObservations.size())));
  // Listeners and the service get the incoming observation, not the merged one. After a stop the
  // entry has already left the map when they run.
  OnInteractableObservation.Raise(*incoming);
  if (interactables_) interactables_->HandleInteractableObservation(*incoming);
}

void GameObservations::HandleBetInfo(const std::shared_ptr<IObservation>& observation) {
  auto incoming = std::dynamic_pointer_cast<BetInfoObservation>(observation);
  if (!incoming) return;
  const int32_t guid = incoming->Data->guid;
  logger_.Log("GameObservations::HandleBetInfoObservation " + Str(guid) + " - " + ToString(incoming->observationStatus));
  MergeByGuid(betObservationsByGuid, incoming, guid);
  logger_.Log("GameObservations::HandleBetInfoObservation, numObservations: " +
              Str(static_cast<int32_t>(betObservationsByGuid.size())));
  const int32_t local = LocalPosition();
  // Only a bet in which the local player is owner or opponent replaces splattableBet, so the
  // latest such bet stands. The event below is raised for other players' bets too.
  if (local == incoming->Data->opponentPosition || local == incoming->Data->ownerPosition) {
    splattableBet.Set(incoming->Data);
  }
  OnBetInfoObservation.Raise(*incoming);
}

// ---- Look-ups ------------------------------------------------------------------------------

const DiscussionPlayerState* GameObservations::GetDiscussionPlayer(int32_t position) const {
  // The pointer belongs to the slot. A non-null result means only that the seat number exists;
  // whether a player sits there is told by the state's valid flag.
  return IsValidPosition(position) ? discussionPlayers[position].Data.get() : nullptr;
}

const PlayerCustomizationSelections* GameObservations::GetCustomizations(int32_t position) const {
  return IsValidPosition(position) ? playerCustomizationSelectionsObservations[position].Data.get() : nullptr;
}

namespace {
// Uses find, so a missing key gives null and no empty entry is created. The result is a borrowed
// pointer whose object may go once a later observation erases the entry, so callers should not
// keep it.
template <typename Map>
auto Lookup(const Map& map, int32_t key) -> decltype(map.begin()->second.get()) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : found->second.get();
}
}  // namespace

const AvatarState* GameObservations::GetAvatarByPosition(int32_t position) const { return Lookup(avatarByPosition, position); }
const AvatarState* GameObservations::GetGhostAvatarByPosition(int32_t position) const {
  return Lookup(ghostAvatarPosition, position);
}
// Living avatars and ghosts are held in separate maps, so the caller must say which kind the guid
// belongs to.
const AvatarState* GameObservations::GetAvatarByGuid(int32_t guid, bool isGhost) const {
  return isGhost ? GetGhostAvatarByGuid(guid) : GetAvatarByGuid(guid);
}
const AvatarState* GameObservations::GetAvatarByGuid(int32_t guid) const { return Lookup(avatarByGuid, guid); }
const AvatarState* GameObservations::GetGhostAvatarByGuid(int32_t guid) const { return Lookup(ghostAvatarByGuid, guid); }
const SilhouetteAvatarState* GameObservations::GetSilhouetteAvatarByGuid(int32_t guid) const {
  return Lookup(silhouettesByGuid, guid);
}
