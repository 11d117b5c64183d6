#include "rules/observations/ObservationFactory.h"

#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

namespace {

using Table = ObservationFactory::Table;

// A kind answers its type only as an object, so the row asks a default one.
template <typename Kind>
void Row(std::vector<Table::Row>& rows) {
  rows.push_back({Kind().type(), &platform::MakeUnique<IObservation, Kind>});
}

std::vector<Table::Row> BuildRows() {
  std::vector<Table::Row> table;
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

const ObservationFactory::Table& ObservationFactory::Factory() {
  static const Table table(BuildRows());
  return table;
}

std::unique_ptr<IObservation> ObservationFactory::Create(ObservationType type) {
  return Factory().Invoke(type, platform::IgnoreUnknown{});
}

std::unique_ptr<IObservation> ObservationFactory::ReadObservation(std::shared_ptr<const ByteArray> bytes,
                                                                  ILogger* logger, bool& success, int32_t offset) {
  success = false;
  static const ByteArray kEmpty;
  const auto type = static_cast<ObservationType>(ObservationBase::PeekHeader(bytes ? *bytes : kEmpty, offset));
  std::unique_ptr<IObservation> observation = Factory().Invoke(type, [logger](ObservationType) {
    if (logger) logger->LogError("ObservationFactory::ReadObservation received an unhandled message type");
  });
  if (!observation) return nullptr;
  success = observation->ReadFrom(std::move(bytes), offset);
  if (!success && logger) logger->LogWarning("Failed to read observation!");
  return observation;
}
