#pragma once
// The town's shared props in the scripted game: a bed, a totem and two teleporters on every map,
// whose state the server owns, the lobby's tappable props, and the drawbridge the night lowers.
//
// Each READY gets, after its GAME_INFO STARTED (which makes a client drop the props it held),
// every prop's INTERACTABLE observation (STARTED), the LOBBY_INTERACTIONS table and the map
// triggers on at the moment. A PLAYER_INTERACTION of a seated client in the
// lobby or at night changes the prop it names and every seated client hears the prop's new
// INTERACTABLE (UPDATED); a LOBBY_INTERACTION in the lobby sets that lobby prop's state and
// every client hears the whole table. Requests for a prop the town does not have, a state the
// prop does not take, or outside those phases are logged and dropped.
//
// The bed holds one sleeper: state 1 lies the sender down when nobody lies there, 0 gets the
// sleeper up. The totem takes 0..kTotemMaxState, a teleporter 1 (left) and 2 (arrived at).

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "foundation/logging/Logging.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/GameMessage.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/ZireObservations.h"

namespace testserver {

class ScriptedProps {
 public:
  // The props as the map content binds them: the house owner's position and the place.
  static constexpr int32_t kBedGuid = 901, kTotemGuid = 902, kTeleporterAGuid = 903, kTeleporterBGuid = 904;
  static constexpr int32_t kTotemMaxState = 1;
  // The lobby's tappable props by id, each taking the states 0..kLobbyMaxState.
  static constexpr int32_t kLobbyLampId = 1, kLobbySignId = 2, kLobbyMaxState = 1;

  // `send` reaches every seated client (or the one a snapshot is for).
  ScriptedProps(ILogger& logger, std::function<bool(GameMessage&)> send);

  // Every prop back to its first state, nobody in bed, no trigger on.
  void Reset();
  // What a READY hears.
  void SendAll();
  void HandlePlayerInteraction(int32_t seat, const PlayerInteractionMessage& request, const GameInfo& now);
  void HandleLobbyInteraction(int32_t seat, const LobbyInteractionMessage& request, const GameInfo& now);
  void SetMapTrigger(MapTriggerType trigger, bool on);

  const std::vector<InteractableState>& Props() const { return props_; }
  const InteractableState* Find(int32_t guid) const;
  const LobbyIneractions& LobbyStates() const { return lobby_; }
  const std::set<MapTriggerType>& Triggers() const { return triggers_; }
  int Refused() const { return refused_; }

 private:
  void SendProp(const InteractableState& prop, ObservationStatus status);
  void SendLobby(ObservationStatus status);
  void SendTrigger(MapTriggerType trigger, ObservationStatus status);
  void Refuse(const std::string& why);

  ILogger& logger_;
  std::function<bool(GameMessage&)> send_;
  std::vector<InteractableState> props_;
  LobbyIneractions lobby_;
  std::set<MapTriggerType> triggers_;
  int refused_ = 0;
};

}  // namespace testserver
