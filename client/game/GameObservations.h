#pragma once
// The store of the latest observations of the current game. Every observation the server
// sends is merged into one long-lived stored observation of its kind (screens subscribe to
// those once), or kept by guid or seat for the world objects; the values derived from them
// that live on the simulation (own seat, own identity, known roles, map triggers, valid
// player count) are written here too.
//
// One store per simulation, made by it. Seats run 0 to 14; a seat the server sends outside
// that range (255 and -1 both mean "nobody") never indexes a list: it is logged and dropped.
// Main thread only; handlers raise events synchronously, so a subscriber runs inside
// HandleObservation and must not rely on the later steps of the same handler.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/net/RudpTypes.h"
#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

class CastService;
class GameSimulation;
class InteractablesService;
class ObservationMessage;

class GameObservations {
 public:
  static constexpr int32_t kMaxPositions = 15;

  GameObservations(ILogger& logger, CastService* cast, InteractablesService* interactables);
  GameObservations(const GameObservations&) = delete;
  GameObservations& operator=(const GameObservations&) = delete;

  platform::Event<int32_t, const DiscussionPlayerState&> OnDiscussionPlayerUpdated;
  platform::Event<const AvatarState&> OnUiAvatarChangedZone;
  platform::Event<const InteractableObservation&> OnInteractableObservation;
  platform::Event<const BetInfoObservation&> OnBetInfoObservation;
  // The latest bet in which the local player is owner or opponent.
  StateProperty<std::shared_ptr<BetInfo>> splattableBet;
  std::array<int32_t, kMaxPositions> uiAvatarZoneIds;
  GameSimulation* simulation = nullptr;

  GameInfoObservation gameInfo;
  DaytimeObservation daytime;
  RoleDeckBuilderObservation roleDeckBuilder;
  LobbyObservation lobby;
  GameModeObservation gameMode;
  DiscussionPlayerObservation myDiscussionPlayer;
  BettingEscrowObservation bettingEscrowObservation;
  std::array<DiscussionPlayerObservation, kMaxPositions> discussionPlayers;
  MoveTokenObservation moveToken;
  PlayerMuteObservation muteObservation;
  LobbyInteractionObservation lobbyInteractionObservation;
  RoleCardObservation roleCardObservation;
  LwdnObservation lwdnObservation;
  std::array<PlayerCustomizationSelectionsObservation, kMaxPositions> playerCustomizationSelectionsObservations;
  std::array<PlayerVotingObservation, kMaxPositions> playerVotingObservations;
  // One per kind of choice: Vote, NightAbility, NightAbility2, SpecialAbility.
  std::map<MenuChoiceType, std::unique_ptr<MenuChoiceObservation>> menuChoiceObservations;
  VotesNeededObservation votesNeededObservation;
  RoleAlteringEffectsObservation roleAlteringEffectsObservation;
  ExecutionerTargetObservation executionerTargetObservation;
  std::array<PlayerEffectsObservation, kMaxPositions> playerEffects;
  SpecialAbilityObservation specialAbilityObservation;
  ChatAvailableStagesObservation chatAvailableStagesObservation;
  OwnInfoObservation ownInfoObservation;
  PreviousGameDataObservation previousGameInfo;
  std::map<int32_t, std::shared_ptr<InteractableObservation>> interactableObservations;
  std::map<int32_t, std::shared_ptr<BetInfoObservation>> betObservationsByGuid;
  EntertainObservation entertainObservation;
  std::map<int32_t, std::shared_ptr<AvatarState>> avatarByGuid;
  std::map<int32_t, std::shared_ptr<AvatarState>> ghostAvatarByGuid;
  std::map<int32_t, std::shared_ptr<SilhouetteAvatarState>> silhouettesByGuid;
  std::map<int32_t, std::shared_ptr<AvatarState>> avatarByPosition;
  std::map<int32_t, std::shared_ptr<AvatarState>> ghostAvatarPosition;
  std::map<int32_t, std::shared_ptr<AvatarObservation>> stopOnResetAvatarObservations;
  std::map<int32_t, std::shared_ptr<AvatarObservation>> stopOnResetGhostAvatarObservations;
  std::map<int32_t, std::shared_ptr<DeadBodyObservation>> deadBodyObservations;
  // A change of player positions is in progress.
  bool doingShuffle = false;

  // The routing's entry point for an OBSERVATION message: status and time stamp from the
  // message, reliable exactly when it came reliable-ordered. A message without an
  // observation is logged and dropped.
  void HandleObservation(const ObservationMessage& message, platform::net::DeliveryMethod delivery);
  // Routes by observation type. The store may keep the observation itself (world objects,
  // bets, interactables), so it is handed over shared.
  void HandleObservation(const std::shared_ptr<IObservation>& observation);
  void Initialize(GameSimulation& owner) { simulation = &owner; }
  // STOPPED now, reliable, handled as if the server had sent it.
  void HardStop(const std::shared_ptr<IObservation>& observation);
  // Stops every stored dead body, ghost avatar, avatar, bet and interactable.
  void ResetResyncObservations();

  bool IsChangingPosition() const { return ownInfoObservation.Data->isChangingPosition; }
  // Null for a seat outside the lists or without a record.
  const DiscussionPlayerState* GetDiscussionPlayer(int32_t position) const;
  const AvatarState* GetAvatarByPosition(int32_t position) const;
  const AvatarState* GetGhostAvatarByPosition(int32_t position) const;
  const AvatarState* GetAvatarByGuid(int32_t guid, bool isGhost) const;
  const AvatarState* GetAvatarByGuid(int32_t guid) const;
  const AvatarState* GetGhostAvatarByGuid(int32_t guid) const;
  const SilhouetteAvatarState* GetSilhouetteAvatarByGuid(int32_t guid) const;
  const PlayerCustomizationSelections* GetCustomizations(int32_t position) const;

  static bool IsValidPosition(int32_t position) { return position >= 0 && position < kMaxPositions; }

 private:
  template <typename T>
  void Merge(T& stored, const IObservation& observation);

  void HandleOwnInfo(const std::shared_ptr<IObservation>& observation);
  void HandleGameInfo(const std::shared_ptr<IObservation>& observation);
  void HandleMapTrigger(const std::shared_ptr<IObservation>& observation);
  void HandlePlayerIdentity(const std::shared_ptr<IObservation>& observation);
  void HandleRoleDeckBuilder(const std::shared_ptr<IObservation>& observation);
  void HandleDiscussionPlayer(const std::shared_ptr<IObservation>& observation);
  void HandleCustomizations(const std::shared_ptr<IObservation>& observation);
  void HandleMenuChoice(const std::shared_ptr<IObservation>& observation);
  void HandlePlayerVoting(const std::shared_ptr<IObservation>& observation);
  void HandlePlayerEffects(const std::shared_ptr<IObservation>& observation);
  void HandleAvatar(const std::shared_ptr<IObservation>& observation);
  void HandleDeadBody(const std::shared_ptr<IObservation>& observation);
  void HandleInteractable(const std::shared_ptr<IObservation>& observation);
  void HandleSilhouette(const std::shared_ptr<IObservation>& observation);
  void HandleBetInfo(const std::shared_ptr<IObservation>& observation);

  void HandleAvatarUnreliably(const AvatarObservation& observation, bool isGhost);
  void RaiseZoneEvent(const AvatarObservation& observation);
  int32_t MaxPlayers() const;
  int32_t LocalPosition() const { return ownInfoObservation.Data->myPosition; }

  friend struct GameObservationsTable;

  ILogger& logger_;
  CastService* cast_;
  InteractablesService* interactables_;
};
