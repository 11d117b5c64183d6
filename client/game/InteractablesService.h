#pragma once
// Reacts to the server's observations of the town's interactable objects (beds, teleporters
// and the like) and answers the teleporters' question which other teleporters exist.

#include <cstdint>
#include <map>
#include <vector>

#include "rules/observations/ZireObservations.h"

class CastService;
class GameObservations;

class InteractablesService {
 public:
  InteractablesService& Init();
  void Start() {}
  void Shutdown() {}
  // The cast whose characters leave a bed; none: the game's.
  void SetCast(CastService* cast) { cast_ = cast; }

  // Called by the observation store after it stored or merged an interactable observation.
  void HandleInteractableObservation(const InteractableObservation& observation);

  // The interactables of the current game's observation store that are teleporters, in the
  // store's order, leaving out `guidToFilter` when `filterByGUID` is set.
  std::vector<InteractableState> GetTeleporterInteractables(bool filterByGUID, int32_t guidToFilter) const;
  // The same over a given list of stored interactable observations (in the store's order).
  static std::vector<InteractableState> GetTeleporterInteractables(
      const std::vector<const InteractableObservation*>& stored, bool filterByGUID, int32_t guidToFilter);

  // The store's interactable observations in its order.
  static std::vector<const InteractableObservation*> Stored(const GameObservations& store);

  // The bed's occupant: the lowest player position whose bit is set in an active observation's
  // state, else -1.
  static int32_t BedOccupant(const InteractableObservation& observation);
  // Makes every character the cast shows in the bed leave it, but the occupant the server names.
  static void HandleBedObservation(const InteractableObservation& observation, CastService& cast);

 private:
  std::map<int32_t, InteractableState> _guidToInteractableMap;
  CastService* cast_ = nullptr;
};
