/*
 * Carries the lobby's taps to the game server and the server's answers back to the props'
 * animators. A touch or click becomes a ray, the ray finds a prop, and the prop's id and target
 * state go out as a reliable message; nothing on the prop changes at that point. The new state
 * arrives through the lobby interaction observation, whose listener calls SetState on the listed
 * props. The tavern props and the teleport trigger skip this round trip and act at once.
 */
#include "client/world/props/LobbyProps.h"

#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/props/PropSupport.h"
#include "foundation/extensions/PhysicsQueries.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "protocol/game/LobbyMessages.h"

// A negative state leaves the animator as it is. Start and OnEnable come through here as well as
// SetState, so a state named before the animator was there is applied again later.
void LobbyInteractable::ValidateAnimation() {
  if (targetState_ >= 0 && animator) animator->SetInteger("State", targetState_);
}

namespace {
const LobbyIneractions* CurrentInteractions() {
  const GameSimulation* sim = Town().Simulation();
  return sim && sim->observations ? sim->observations->lobbyInteractionObservation.Data.get() : nullptr;
}
}  // namespace

void LobbyInteractionClicker::Start() {
  GameSimulation* sim = Town().Simulation();
  if (!sim || !sim->observations) return;
  Listen(sim->observations->lobbyInteractionObservation.OnDataChanged,
         [this](const std::shared_ptr<LobbyIneractions>& data) {
           if (data) HandleLobbyInteractionsChanged(*data);
         });
  HandleLobbyInteractionsChanged(*sim->observations->lobbyInteractionObservation.Data);
}

void LobbyInteractionClicker::HandleLobbyInteractionsChanged(const LobbyIneractions& lobbyInteractions) {
  for (const platform::Ref<LobbyInteractable>& ref : primaryInteractables) {
    LobbyInteractable* prop = ref.Get();
    if (!prop) continue;
    const int32_t* held = lobbyInteractions.states.Find(prop->lobbyInteractionId);
    // An id the server's map lacks counts as state 0: if the map holds only state 1 for id 3, prop
    // 3 gets 1 and prop 5 gets 0.
    const int32_t state = held ? *held : 0;
    props::Info("HandleLobbyInteractionsChanged setting clickable to state " + prop->gameObject()->name() + " - " +
                std::to_string(state));
    prop->SetState(state);
  }
}

void LobbyInteractionClicker::Update() {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  // Only the first touch counts, and only in the frame it begins; the else keeps one frame from
  // giving both a touch tap and a mouse tap.
  if (input.TouchCount() > 0 && input.GetTouch(0).phase == platform::input::TouchPhase::Began) {
    Tap(input.GetTouch(0).position);
  } else if (input.GetMouseButtonDown(0)) {
    if (platform::EventSystem* events = platform::EventSystem::current()) Tap(events->GetPointerData(-1).position);
  }
}

bool LobbyInteractionClicker::Tap(platform::Vector2 screenPoint) {
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  if (!camera) return false;
  const int layer = platform::render::LayerMask::NameToLayer("LobbyGame");
  // A negative layer cannot be shifted into a mask. Layer 9, say, gives 1 << 9 = 512, so the ray
  // meets that layer alone.
  if (layer < 0) return false;
  const platform::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (!PhysicsUtils::Raycast(ray.origin, ray.direction, kRayLength, 1 << layer, raycastHit)) return false;
  platform::Component* hit = raycastHit.collider;
  LobbyInteractable* prop = hit ? hit->GetComponent<LobbyInteractable>() : nullptr;
  if (!prop) return false;
  const LobbyIneractions* states = CurrentInteractions();
  const int32_t* held = states ? states->states.Find(prop->lobbyInteractionId) : nullptr;
  // No request goes out for a state the server already holds. An id without an entry still sends,
  // even when its target is 0.
  if (held && *held == prop->animatorTargetState) return false;
  // The wire carries a byte each; a prop set up outside that range has nothing to ask for.
  if (prop->lobbyInteractionId < 0 || prop->lobbyInteractionId > 255 || prop->animatorTargetState < 0 ||
      prop->animatorTargetState > 255) {
    props::Warn("LobbyInteractable " + prop->gameObject()->name() + " has an id or state outside 0..255");
    return false;
  }
  LobbyInteractionMessage message(static_cast<uint8_t>(prop->lobbyInteractionId),
                                  static_cast<uint8_t>(prop->animatorTargetState));
  return props::SendReliable(message);
}

void TavernClickProp::OnPointerDown(platform::PointerEventData&) {
  props::Info(gameObject()->name());
  if (anim) anim->SetInteger("State", ClickedState());
}

void Teleport::OnTriggerEnter(platform::Collider& other) {
  // Other characters and objects that enter the trigger are ignored.
  if (!other.gameObject()->CompareTag(CastWorld::kLocalPlayerTag)) return;
  props::Info("Teleporting player");
  CastWorld* world = CastWorld::Current();
  HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  myCharacter = main;
  if (main && main->movement && teleportPosition) main->movement->Teleport(teleportPosition->position());
}
