#include "rules/observations/ObservationFactory.h"

#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

namespace {

template <typename Kind>
void Row(std::map<ObservationType, ObservationFactory::Creator>& table) {
  const ObservationType type = Kind().type();
  table.emplace(type, [] { return std::unique_ptr<IObservation>(std::make_unique<Kind>()); });
}

std::map<ObservationType, ObservationFactory::Creator> BuildTable() {
  std::map<ObservationType, ObservationFactory::Creator> table;
  Row<OwnInfoObservation>(table);
  Row<GameInfoObservation>(table);
  Row<DaytimeObservation>(table);
  Row<MapTriggerObservation>(table);
  Row<PlayerIdentityObservation>(table);
  Row<RoleDeckBuilderObservation>(table);
  Row<LobbyObservation>(table);
  Row<MoveTokenObservation>(table);
  Row<DiscussionPlayerObservation>(table);
  Row<GameModeObservation>(table);
  Row<PlayerMuteObservation>(table);
  Row<LobbyInteractionObservation>(table);
  Row<PlayerCustomizationSelectionsObservation>(table);
  Row<RoleCardObservation>(table);
  Row<LwdnObservation>(table);
  Row<MenuChoiceObservation>(table);
  Row<PlayerVotingObservation>(table);
  Row<VotesNeededObservation>(table);
  Row<RoleAlteringEffectsObservation>(table);
  Row<ExecutionerTargetObservation>(table);
  Row<PlayerEffectsObservation>(table);
  Row<SpecialAbilityObservation>(table);
  Row<ChatAvailableStagesObservation>(table);
  Row<AvatarObservation>(table);
  Row<GhostAvatarObservation>(table);
  Row<DeadBodyObservation>(table);
  Row<PreviousGameDataObservation>(table);
  Row<InteractableObservation>(table);
  Row<SilhouetteAvatarObservation>(table);
  Row<BetInfoObservation>(table);
  Row<BettingEscrowObservation>(table);
  Row<EntertainObservation>(table);
  return table;
}

}  // namespace

const std::map<ObservationType, ObservationFactory::Creator>& ObservationFactory::Factory() {
  static const std::map<ObservationType, Creator> table = BuildTable();
  return table;
}

std::unique_ptr<IObservation> ObservationFactory::Create(ObservationType type) {
  const auto& table = Factory();
  const auto found = table.find(type);
  return found == table.end() ? nullptr : found->second();
}

std::unique_ptr<IObservation> ObservationFactory::ReadObservation(std::shared_ptr<const ByteArray> bytes,
                                                                  ILogger* logger, bool& success, int32_t offset) {
  success = false;
  static const ByteArray kEmpty;
  const auto type = static_cast<ObservationType>(ObservationBase::PeekHeader(bytes ? *bytes : kEmpty, offset));
  std::unique_ptr<IObservation> observation = Create(type);
  if (!observation) {
    if (logger) logger->LogError("ObservationFactory::ReadObservation received an unhandled message type");
    return nullptr;
  }
  success = observation->ReadFrom(std::move(bytes), offset);
  if (!success && logger) logger->LogWarning("Failed to read observation!");
  return observation;
}
