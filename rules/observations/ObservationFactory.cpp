#include "rules/observations/ObservationFactory.h"

#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

namespace {

using Table = ObservationFactory::Table;

// Each kind answers its type as an object, so building the table asks a default one of each.
Table BuildTable() {
  return Table::OfClasses<OwnInfoObservation,
                          GameInfoObservation,
                          DaytimeObservation,
                          MapTriggerObservation,
                          PlayerIdentityObservation,
                          RoleDeckBuilderObservation,
                          LobbyObservation,
                          MoveTokenObservation,
                          DiscussionPlayerObservation,
                          GameModeObservation,
                          PlayerMuteObservation,
                          LobbyInteractionObservation,
                          PlayerCustomizationSelectionsObservation,
                          RoleCardObservation,
                          LwdnObservation,
                          MenuChoiceObservation,
                          PlayerVotingObservation,
                          VotesNeededObservation,
                          RoleAlteringEffectsObservation,
                          ExecutionerTargetObservation,
                          PlayerEffectsObservation,
                          SpecialAbilityObservation,
                          ChatAvailableStagesObservation,
                          AvatarObservation,
                          GhostAvatarObservation,
                          DeadBodyObservation,
                          PreviousGameDataObservation,
                          InteractableObservation,
                          SilhouetteAvatarObservation,
                          BetInfoObservation,
                          BettingEscrowObservation,
                          EntertainObservation>();
}

}  // namespace

const ObservationFactory::Table& ObservationFactory::Factory() {
  static const Table table = BuildTable();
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
