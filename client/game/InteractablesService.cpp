/*
 * Keeps characters in step with the server's view of beds and lists the teleporters in the game. A
 * bed observation is decoded to one occupant, and other spawned characters using that bed are made
 * to leave it. Teleporter queries collect pointers from the observation store, then filter them
 * into copied states. The decoding and filtering are static and work only on what they are given.
 */
#include "client/game/InteractablesService.h"

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/SimulationService.h"
#include "client/game/ServiceCallTrace.h"
#include "platform/core/PlatformLog.h"

InteractablesService& InteractablesService::Init() {
  ServiceCallTrace::Note("InteractablesService", "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing InteractablesService...");
  return *this;
}

void InteractablesService::HandleInteractableObservation(const InteractableObservation& observation) {
  // Other types need no reaction here. A cast given through SetCast wins over the game's own.
  if (observation.Data->interactableType == InteractableType::Bed)
    HandleBedObservation(observation, cast_ ? *cast_ : GameServices::Instance().Cast());
}

int32_t InteractablesService::BedOccupant(const InteractableObservation& observation) {
  if (!observation.IsActive()) return -1;
  const int32_t state = observation.Data->state;
  // Bit n stands for position n, 0 to 14. A state of 40 has bits 3 and 5 set, so the answer is 3.
  for (int32_t position = 0; position < 15; ++position)
    if ((state & (1 << position)) != 0) return position;
  return -1;
}

void InteractablesService::HandleBedObservation(const InteractableObservation& observation, CastService& cast) {
  const int32_t occupant = BedOccupant(observation);
  const int32_t guid = observation.Data->guid;
  for (IHxmCharacterSeam* character : cast.GetSpawnedCharacters()) {
    if (character == nullptr) continue;
    // The guid check leaves characters at other objects alone. An empty or inactive bed gives
    // occupant -1, which matches no seat, so whoever is in it leaves.
    if (character->position() != occupant && character->IsInteractingWith(guid)) character->StopInteractingWith(guid);
  }
}

std::vector<InteractableState> InteractablesService::GetTeleporterInteractables(bool filterByGUID,
                                                                                int32_t guidToFilter) const {
  const GameSimulation* sim = GameServices::Instance().Sim().simulation();
  // Between games there is no store, and the answer is an empty list.
  if (!sim || !sim->observations) return {};
  return GetTeleporterInteractables(Stored(*sim->observations), filterByGUID, guidToFilter);
}

std::vector<InteractableState> InteractablesService::GetTeleporterInteractables(
    const std::vector<const InteractableObservation*>& stored, bool filterByGUID, int32_t guidToFilter) {
  std::vector<InteractableState> result;
  for (const InteractableObservation* observation : stored) {
    if (observation == nullptr || !observation->Data) continue;
    const InteractableState& state = *observation->Data;
    if (state.interactableType != InteractableType::Teleporter) continue;
    // Lets a teleporter leave itself out of its list of destinations.
    if (filterByGUID && state.guid == guidToFilter) continue;
    // Copied, so the result stays valid when the store changes.
    result.push_back(state);
  }
  return result;
}

std::vector<const InteractableObservation*> InteractablesService::Stored(const GameObservations& store) {
  std::vector<const InteractableObservation*> stored;
  // These pointers are borrowed from the store: use them at once and don't keep them past a change
  // to it.
  for (const auto& [guid, observation] : store.interactableObservations) stored.push_back(observation.get());
  return stored;
}
