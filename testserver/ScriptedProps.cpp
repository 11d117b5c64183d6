/*
 * Keeps the server's copy of the props and checks requests against it. A request passes the phase,
 * prop and state checks in turn; the first failure goes to Refuse, which counts and logs it, and
 * nothing is sent. An accepted request changes the stored state before that state goes out through
 * send_, so a later SendAll gives a newcomer the same picture.
 */
#include "testserver/ScriptedProps.h"

#include <algorithm>
#include <memory>
#include <string>

#include "protocol/game/EventMessages.h"

namespace testserver {

namespace {

InteractableState Prop(int32_t guid, InteractableType type, int32_t owner, InteractableLocation location) {
  InteractableState state;
  state.guid = guid;
  state.interactableType = type;
  state.playerPosition = owner;
  state.location = location;
  return state;
}

// The data is taken by value and moved into a new shared object, so an observation already built
// does not follow later changes to the stored props.
template <class TObservation>
std::shared_ptr<TObservation> Observed(ObservationStatus status, typename TObservation::DataType data) {
  auto observation = std::make_shared<TObservation>();
  observation->Data = std::make_shared<typename TObservation::DataType>(std::move(data));
  observation->observationStatus = status;
  return observation;
}

}  // namespace

ScriptedProps::ScriptedProps(ILogger& logger, std::function<bool(GameMessage&)> send)
    : logger_(logger), send_(std::move(send)) {
  // Without this the prop list would be empty and every request refused.
  Reset();
}

// Rebuilds the tables without sending anything. refused_ is left alone, so it counts across
// resets.
void ScriptedProps::Reset() {
  props_ = {Prop(kBedGuid, InteractableType::Bed, 0, InteractableLocation::WallA),
            Prop(kTotemGuid, InteractableType::Totem, 0, InteractableLocation::CornerA),
            Prop(kTeleporterAGuid, InteractableType::Teleporter, 0, InteractableLocation::WallB),
            Prop(kTeleporterBGuid, InteractableType::Teleporter, 1, InteractableLocation::WallB)};
  lobby_ = {};
  // Setting an id here is what makes it exist: HandleLobbyInteraction refuses ids the table does
  // not hold.
  lobby_.states.Set(kLobbyLampId, 0);
  lobby_.states.Set(kLobbySignId, 0);
  triggers_.clear();
}

// The pointer leads into props_, so it must not be kept across a Reset, which replaces the
// contents. An unknown guid gives null.
const InteractableState* ScriptedProps::Find(int32_t guid) const {
  for (const InteractableState& prop : props_)
    if (prop.guid == guid) return &prop;
  return nullptr;
}

void ScriptedProps::SendProp(const InteractableState& prop, ObservationStatus status) {
  ObservationMessage message(status, Observed<InteractableObservation>(status, prop));
  send_(message);
}

void ScriptedProps::SendLobby(ObservationStatus status) {
  ObservationMessage message(status, Observed<LobbyInteractionObservation>(status, lobby_));
  send_(message);
}

void ScriptedProps::SendTrigger(MapTriggerType trigger, ObservationStatus status) {
  MapTriggerData data;
  data.triggerType = trigger;
  ObservationMessage message(status, Observed<MapTriggerObservation>(status, data));
  send_(message);
}

void ScriptedProps::SendAll() {
  for (const InteractableState& prop : props_) SendProp(prop, ObservationStatus::STARTED);
  SendLobby(ObservationStatus::STARTED);
  // Only triggers that are on are held in the set; one that is off is not mentioned.
  for (MapTriggerType trigger : triggers_) SendTrigger(trigger, ObservationStatus::STARTED);
}

void ScriptedProps::Refuse(const std::string& why) {
  ++refused_;
  logger_.LogWarning("ScriptedProps: dropped " + why);
}

void ScriptedProps::HandlePlayerInteraction(int32_t seat, const PlayerInteractionMessage& request, const GameInfo& now) {
  const std::string what = "PLAYER_INTERACTION(" + std::to_string(request.interactableGuid) + ", " +
                           std::to_string(request.extraData) + ") from seat " + std::to_string(seat);
  if (!SharedUtils::IsInteractionAllowed(now)) return Refuse(what + ": not in the lobby or at night");
  const auto found = std::find_if(props_.begin(), props_.end(),
                                  [&](const InteractableState& p) { return p.guid == request.interactableGuid; });
  if (found == props_.end()) return Refuse(what + ": no such prop");
  InteractableState* prop = &*found;
  const int32_t wanted = request.extraData;
  switch (prop->interactableType) {
    case InteractableType::Bed: {
      // The range keeps the shift below valid and gives each seat a bit of its own.
      if (seat < 0 || seat >= 15) return Refuse(what + ": no seat");
      const int32_t mine = 1 << seat;
      // The state names the sleeper by bit. Seat 3 lies down and the state becomes 8; seat 5 can
      // then neither lie down, as the state is not 0, nor empty the bed, as its own bit is 32.
      // Seat 3 asking to lie down twice is refused as well.
      if (wanted == 1 && prop->state == 0) {
        prop->state = mine;
      } else if (wanted == 0 && prop->state == mine) {
        prop->state = 0;
      } else {
        return Refuse(what + ": the bed is taken or the sender is not in it");
      }
      break;
    }
    case InteractableType::Totem:
      if (wanted < 0 || wanted > kTotemMaxState) return Refuse(what + ": the totem has no such state");
      // Asking for the state the totem already has is accepted and sent out again.
      prop->state = wanted;
      break;
    case InteractableType::Teleporter:
      if (wanted != 1 && wanted != 2) return Refuse(what + ": a teleporter takes 1 or 2");
      prop->state = wanted;
      break;
    default:
      return Refuse(what + ": the prop takes no requests");
  }
  logger_.Log("ScriptedProps: " + what + " took; the prop's state is " + std::to_string(prop->state));
  // Every refusal has returned by now, so only accepted requests are sent.
  SendProp(*prop, ObservationStatus::UPDATED);
}

void ScriptedProps::HandleLobbyInteraction(int32_t seat, const LobbyInteractionMessage& request, const GameInfo& now) {
  const std::string what = "LOBBY_INTERACTION(" + std::to_string(request.id) + ", " + std::to_string(request.state) +
                           ") from seat " + std::to_string(seat);
  if (now.gamePhase != GamePhase::LOBBY) return Refuse(what + ": not in the lobby");
  // The pointer leads into lobby_, so the write through it changes the table that SendLobby sends.
  int32_t* held = lobby_.states.Find(request.id);
  if (!held) return Refuse(what + ": no such lobby prop");
  if (request.state > kLobbyMaxState) return Refuse(what + ": the prop has no such state");
  *held = request.state;
  logger_.Log("ScriptedProps: " + what + " took");
  SendLobby(ObservationStatus::UPDATED);
}

void ScriptedProps::SetMapTrigger(MapTriggerType trigger, bool on) {
  // A trigger already in the wanted state ends here: insert reports nothing added, or erase
  // removes 0. Turning the drawbridge on twice therefore sends one STARTED.
  if (on ? !triggers_.insert(trigger).second : triggers_.erase(trigger) == 0) return;
  SendTrigger(trigger, on ? ObservationStatus::STARTED : ObservationStatus::STOPPED);
}

}  // namespace testserver
