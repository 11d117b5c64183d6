/*
 * Connects props in the scene to their records in the game's store. An observation reaches a prop
 * through its IGameInteractable, and the prop's handler caches the guid and updates its animation,
 * occupant or busy flag. Phase changes, trigger contacts and bed updates all end in
 * ValidateIsInteractable, which gathers the conditions and lets SetIsInteractable switch outline
 * and prompt. A key press in Update leads to RequestInteraction, which sends the wanted state
 * under the cached guid's current record. Animations wait for the observation that comes back,
 * while a teleporter moves the local character at once.
 */
#include "client/world/props/InteractableDecoration.h"

#include <algorithm>
#include <random>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/InteractablesService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/input/InputService.h"
#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/pets/Pet.h"
#include "client/world/pets/PetMovement.h"
#include "client/world/props/PropSupport.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/ActionMessages.h"

using props::Info;
using props::Warn;

// ---- PropInteractable --------------------------------------------------------------------

void PropInteractable::BindToPlayer(int32_t position, InteractableLocation location) {
  // Seat and location are stored first because IsOurOwnState compares against them, both in the
  // lookup below and in the subscribed handler.
  playerPosition = position;
  interactableLocation = location;
  // Listeners get the current observation at once; otherwise a prop bound late would show nothing
  // until the next change.
  if (const InteractableObservation* mine = TryGetMyInteractableObservation()) changed_.Raise(*mine);
  // Binding again keeps the one subscription. Its handler reads the fields when it runs, so it
  // follows the new seat and location by itself.
  if (subscription_.Active()) return;
  GameSimulation* sim = Town().Simulation();
  // With no store yet the binding is kept but nothing is subscribed, and Start makes a second
  // attempt.
  if (!sim || !sim->observations) return;
  subscription_ = sim->observations->OnInteractableObservation.Subscribe([this](const InteractableObservation& o) {
    if (IsOurOwnState(*o.Data)) changed_.Raise(o);
  });
}

const InteractableObservation* PropInteractable::TryGetMyInteractableObservation() const {
  return playerPosition < 0 ? nullptr : FindOwnInteractableObservation(*this);
}

const InteractableObservation* FindOwnInteractableObservation(const IGameInteractable& owner) {
  const GameSimulation* sim = Town().Simulation();
  if (!sim || !sim->observations) return nullptr;
  // A linear search that skips empty entries and returns the first match. The pointer belongs to
  // the store, so callers use it straight away and do not keep it.
  for (const auto& [guid, observation] : sim->observations->interactableObservations)
    if (observation && observation->Data && owner.IsOurOwnState(*observation->Data)) return observation.get();
  return nullptr;
}

// ---- rules ---------------------------------------------------------------------------------

bool ShouldBeInteractable(const InteractableUsability& u) {
  // These three outrank everything below, so even a character already using the prop is refused
  // when the phase forbids it.
  if (u.isDevInteractable || !u.canInteractThisPhase || u.isInteractableBusy) return false;
  if (!u.hasMainCharacter || u.mainCharacterIsGhost) return false;
  // Someone lying in a bed can always get out, wherever they walked meanwhile.
  return u.mainCharacterIsInTrigger || u.mainCharacterIsUsingIt;
}

bool CanInteractThisGamePhase(GamePhase gamePhase, PlayPhase playPhase) {
  // Only the two phases are filled in; the decision itself is left to the shared rule, the same
  // one the member function applies to the store's game info.
  GameInfo info;
  info.gamePhase = gamePhase;
  info.playPhase = playPhase;
  return SharedUtils::IsInteractionAllowed(info);
}

// With a maxState of 2 the states run 0, 1, 2, 0; with 1 they simply toggle. A state already
// beyond the maximum also goes back to 0.
int32_t NextCycledState(int32_t state, int32_t maxState) { return state + 1 > maxState ? 0 : state + 1; }

// ---- InteractablePopupController ---------------------------------------------------------

void InteractablePopupController::SetAnchor(platform::Transform* worldAnchor) {
  // Camera, own rectangle and parent canvas are looked up once here, so the prompt must already
  // hang under its canvas. A later change of parent or main camera needs another call.
  _worldAnchor = worldAnchor;
  _mainCam = Town().Camera().mainCamera;
  _rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  platform::Transform* parent = transform()->parent();
  _mainCanvasTransform = parent ? dynamic_cast<platform::RectTransform*>(parent) : nullptr;
}

void InteractablePopupController::SetText(const std::string& locKey, const std::string& keybind) {
  // The text is localized first, because the placeholder stands in the translated string and not
  // in the key.
  const std::string text = ReplaceAll(props::Localized(locKey), "%hotkey%", keybind);
  if (platform::TextLabel* label = _text.Get()) label->SetText(text);
}

void InteractablePopupController::LateUpdate() {
  platform::Transform* anchor = _worldAnchor.Get();
  platform::RectTransform* rect = _rectTransform.Get();
  platform::Camera* camera = _mainCam.Get();
  // Anchor or camera may be gone while the prompt still exists; it then keeps its last place.
  if (!anchor || !rect || !camera) return;
  const platform::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
  const float screenW = static_cast<float>(platform::input::CurrentInput().ScreenWidth());
  const float screenH = static_cast<float>(platform::input::CurrentInput().ScreenHeight());
  platform::RectTransform* canvas = _mainCanvasTransform.Get();
  // A zero screen size would divide by zero below.
  if (!canvas || screenW <= 0 || screenH <= 0) return;
  const platform::UiRect size = canvas->rect();
  // Converts screen pixels to canvas units. On a screen 1920 wide with a canvas 960 wide, pixel
  // 480 becomes 480 * 960 / 1920 = 240.
  rect->SetAnchoredPosition({screen.x * size.width / screenW, screen.y * size.height / screenH});
}

// ---- InteractableDecoration --------------------------------------------------------------

void InteractableDecoration::Start() {
  if (Service::Exists() && Service::Home().HasCustomizations()) {
    Listen(Service::Home().Customizations().toggleInteractables.OnChanged, [this](bool value) {
      // The customization toggle drives previews only; in the game scene the server's state
      // decides the animation.
      if (!Town().IsGameScene()) PreviewToggleInteraction(value);
    });
  }
  if (GameSimulation* sim = Town().Simulation(); sim && sim->observations) {
    Listen(sim->observations->gameInfo.OnDataChanged, [this](const auto&) { HandleOnGameInfoChanged(); });
    for (auto& selections : sim->observations->playerCustomizationSelectionsObservations)
      Listen(selections.OnDataChanged, [this](const auto&) { HandleOnPlayerChangedCustomizations(); });
    // Called once by hand because the subscription reports later changes only, and
    // canInteractThisPhase would stay false until one came.
    HandleOnGameInfoChanged();
  }
  // The binding may sit on this object or on a parent, so the prop itself need not know its seat.
  gameInteractable = GetComponentInParent<IGameInteractable>(true);
  if (gameInteractable) {
    hasStateChangeHandler = true;
    Listen(gameInteractable->OnMyInteractableObservationChanged(),
           [this](const InteractableObservation& o) { HandleInteractableObservation(o); });
    // An observation that arrived before this prop subscribed is applied now, through the same
    // handler as later ones.
    if (const InteractableObservation* mine = gameInteractable->TryGetMyInteractableObservation())
      HandleInteractableObservation(*mine);
  }
  if (!Town().IsGameScene()) {
    // Without a customization service the preview counts as switched on.
    const bool toggle = !Service::Exists() || !Service::Home().HasCustomizations() ||
                        Service::Home().Customizations().toggleInteractables.Get();
    PreviewToggleInteraction(toggle);
  }
}

void InteractableDecoration::OnDestroy() {
  // Callbacks that capture this are dropped first. The prompt was made by the HUD for this prop,
  // so it is destroyed explicitly.
  subs_.Clear();
  StopAllRoutines();
  DestroyPopup();
}

std::string InteractableDecoration::Path() const {
  std::string path = gameObject()->name();
  // Climbs to the root and puts each parent in front, giving for example "House/Room/Bed".
  for (platform::Transform* t = transform()->parent(); t; t = t->parent()) path = t->name() + "/" + path;
  return path;
}

void InteractableDecoration::HandleInteractableObservation(const InteractableObservation& observation) {
  // The overrides call this base handler first and then repeat the ownership test, since it
  // returns nothing to tell them the result.
  const bool own = gameInteractable && gameInteractable->IsOurOwnState(*observation.Data);
  int32_t guid = -1;
  if (own) {
    // Called for its side effect as well: it refreshes lastValidGuid, on which the test for the
    // main character using this prop relies.
    guid = GetGuid();
    isDevInteractable = observation.Data->editorOnly;
  }
  Info("Decoration: Got Interactable Observation hasInteractable: " + std::string(gameInteractable ? "True" : "False") +
       ", isOurOwnState: " + (own ? "True" : "False") + ", guid: " + std::to_string(guid));
}

// Returns the guid of the current observation, or -1 when there is none. lastValidGuid is left
// alone in that case, so the prop can still recognise an interaction that began earlier.
int32_t InteractableDecoration::GetGuid() {
  const InteractableObservation* mine = MyObservation();
  if (!mine) return -1;
  lastValidGuid = mine->Data->guid;
  return lastValidGuid;
}

bool InteractableDecoration::CanInteractThisGamePhase() const {
  const GameSimulation* sim = Town().Simulation();
  // Without a store the prop counts as unusable.
  if (!sim || !sim->observations) return false;
  return SharedUtils::IsInteractionAllowed(*sim->observations->gameInfo.Data);
}

void InteractableDecoration::HandleOnGameInfoChanged() {
  // The phase flag must be stored before validating, because ShouldBeInteractable reads the field
  // and does not ask the store.
  canInteractThisPhase = CanInteractThisGamePhase();
  ValidateIsInteractable();
}

bool InteractableDecoration::IsTheMainCharacterInteractingWithMe() const {
  const CastWorld* world = CastWorld::Current();
  const HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  // Compares with the remembered guid, so the answer holds even if the observation has since
  // vanished. The check against -1 keeps a prop that never had a guid from matching.
  return lastValidGuid >= 0 && main && main->IsInteractingWith(lastValidGuid);
}

bool InteractableDecoration::ShouldBeInteractable() const {
  const CastWorld* world = CastWorld::Current();
  const HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  InteractableUsability u;
  u.isDevInteractable = isDevInteractable;
  u.canInteractThisPhase = canInteractThisPhase;
  u.isInteractableBusy = isInteractableBusy;
  u.hasMainCharacter = main != nullptr;
  u.mainCharacterIsGhost = main && main->isGhost;
  u.mainCharacterIsInTrigger = mainCharacterIsInTrigger;
  u.mainCharacterIsUsingIt = IsTheMainCharacterInteractingWithMe();
  // The leading :: picks the free function; without it the name would resolve to this member,
  // which takes no argument.
  return ::ShouldBeInteractable(u);
}

void InteractableDecoration::ValidateIsInteractable() { SetIsInteractable(ShouldBeInteractable()); }

void InteractableDecoration::SetIsInteractable(bool value) {
  // Validation runs often, and this return limits the outline swap and the prompt's creation or
  // removal to real changes.
  if (value == isInteractable) return;
  isInteractable = value;
  if (value) {
    SetOutlineTo(interactableOutline);
    CreatePopup();
  } else {
    SetOutlineTo(defaultOutline);
    DestroyPopup();
  }
}

namespace {
bool IsMainCharacterCollider(platform::Collider& other) {
  const CastWorld* world = CastWorld::Current();
  const HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  // The collider may sit on a child of the figure, so the character is searched for upwards. Other
  // players' figures fail the comparison and never change the flag.
  return main && other.GetComponentInParent<HxmCharacter>(true) == main;
}
}  // namespace

void InteractableDecoration::OnTriggerEnter(platform::Collider& other) {
  if (!IsMainCharacterCollider(other)) return;
  mainCharacterIsInTrigger = true;
  ValidateIsInteractable();
}

void InteractableDecoration::OnTriggerExit(platform::Collider& other) {
  if (!IsMainCharacterCollider(other)) return;
  // Leaving the trigger does not by itself make the prop unusable: a character still using it
  // passes validation.
  mainCharacterIsInTrigger = false;
  ValidateIsInteractable();
}

void InteractableDecoration::Update() {
  if (!Service::Exists() || !Service::Home().HasInputService()) return;
  // The prop hands itself over as the input mask, so the input service can weigh its layers before
  // reporting the key.
  if (Service::Home().InputService().GetKeyDown(InputService::HotKeyType::INTERACT, this) && CanInteract())
    RequestInteraction();
}

void InteractableDecoration::DisallowInteraction() {
  // Sets the fields directly instead of calling SetIsInteractable, so outline and prompt are reset
  // even if the prop was already unusable. The ban lasts until the next game info change works out
  // the phase flag again.
  canInteractThisPhase = false;
  isInteractable = false;
  SetOutlineTo(defaultOutline);
  DestroyPopup();
}

void SwapOutlineMaterial(platform::GameObject* parent, const std::shared_ptr<platform::render::Material>& material,
                         const std::shared_ptr<platform::render::Material>& defaultOutline,
                         const std::shared_ptr<platform::render::Material>& interactableOutline) {
  // A null material changes nothing, so a prop without an outline material keeps its present look.
  if (!parent || !material) return;
  std::vector<platform::render::MeshRenderer*> renderers;
  parent->GetComponentsInChildren(renderers, true);
  auto names = [](const std::shared_ptr<platform::render::Material>& m, const std::string& slot) {
    // Matches by containment, so a slot named "Outline (Instance)" is found for a material
    // "Outline". An empty name is ruled out because it would be contained in every slot name.
    return m && !m->name().empty() && slot.find(m->name()) != std::string::npos;
  };
  for (platform::render::MeshRenderer* renderer : renderers) {
    std::vector<std::shared_ptr<platform::render::Material>> slots = renderer->sharedMaterials();
    for (auto& slot : slots) {
      if (!slot) continue;
      if (names(interactableOutline, slot->name()) || names(defaultOutline, slot->name())) {
        slot = material;
        // The list is a local copy and has to be written back to take effect. The slot now bears
        // the new outline's name, which is how the next swap finds it again.
        renderer->SetSharedMaterials(slots);
        break;
      }
    }
  }
}

void InteractableDecoration::SetOutlineTo(const std::shared_ptr<platform::render::Material>& material) {
  SwapOutlineMaterial(parentOfOutlinableObjects.Get(), material, defaultOutline, interactableOutline);
}

void InteractableDecoration::CreatePopup() {
  // Keeps an existing prompt, so repeated calls never stack two of them.
  if (interactPopup) return;
  GameSimulation* sim = Town().Simulation();
  GameInterfaceService* hub = sim ? sim->context().interface : nullptr;
  platform::Component* made = hub ? hub->CreateInteractablePopup() : nullptr;
  // Without a HUD there is no prompt, yet isInteractable stays true and the key still works.
  if (!made) return;
  interactPopup = made->gameObject();
  // The HUD's prompt template is plain art: the controller that places it comes with the prop.
  if (auto* popup = made->gameObject()->GetOrAddComponent<InteractablePopupController>()) {
    // A label already assigned wins over the one found among the children.
    if (!popup->_text) popup->_text = made->GetComponentInChildren<platform::TextLabel>(true);
    platform::GameObject* anchor = interactPopupAnchor.Get();
    // Falls back to the prop's own position when no anchor is set.
    popup->SetAnchor(anchor ? anchor->transform() : transform());
    std::string key;
    if (Service::Exists() && Service::Home().HasInputService())
      key = Service::Home().InputService().GetKeyLabel(InputService::HotKeyType::INTERACT, false);
    popup->SetText("GUI_INTERACT_POPUP", key);
  }
}

void InteractableDecoration::DestroyPopup() {
  if (platform::GameObject* popup = interactPopup.Get()) platform::Object::Destroy(popup);
  // Cleared at once, so a CreatePopup right after this makes a new prompt no matter when the old
  // object really goes.
  interactPopup = nullptr;
}

bool InteractableDecoration::SendInteractionRequest(int32_t state) {
  // Asks for the current guid instead of lastValidGuid, so nothing is sent for a prop whose
  // observation is gone.
  const int32_t guid = GetGuid();
  Info("SendInteractionRequest - guid: " + std::to_string(guid) + ", state: " + std::to_string(state) + " - " + Path());
  // Guid 0 is what an unfilled observation reads as: no prop of the server has it.
  if (guid <= 0) {
    Warn("SendInteractionRequest had no valid guid");
    Info(Path());
    return false;
  }
  PlayerInteractionMessage message(guid, state);
  return props::SendReliable(message);
}

// ---- bed -------------------------------------------------------------------------------------

void InteractableDecorationBed::HandleInteractableObservation(const InteractableObservation& observation) {
  // The base handler runs first because it refreshes the guid and the dev flag used below.
  InteractableDecoration::HandleInteractableObservation(observation);
  if (!gameInteractable || !gameInteractable->IsOurOwnState(*observation.Data)) return;
  int32_t guid = GetGuid();
  occupant = InteractablesService::BedOccupant(observation);
  if (guid < 0) {
    // No current record: the bed falls back to its last guid and is treated as empty, so the
    // animation and busy flag are reset.
    guid = lastValidGuid;
    occupant = -1;
  }
  if (animator) animator->SetInteger("State", occupant >= 0 ? 1 : 0);
  CastWorld* world = CastWorld::Current();
  if (world && occupant >= 0) {
    for (HxmCharacter* character : world->GetSpawnedCharacters()) {
      // A character already in this bed is skipped; otherwise each repeated observation would
      // teleport it and register the interaction again.
      if (character->position() != occupant || character->IsInteractingWith(guid)) continue;
      platform::Transform* spot = characterTeleportLocation.Get();
      platform::Transform* back = characterTeleportReturnLocation.Get();
      // Missing markers fall back to the bed's own position, for lying down and for getting up.
      const platform::Vector3 inBed = spot ? spot->position() : transform()->position();
      const platform::Vector3 returnPoint = back ? back->position() : transform()->position();
      // The callback below may run after the bed is gone. It therefore holds a reference it can
      // test, and the return point by value.
      platform::Ref<InteractableDecorationBed> self(this);
      // The stored avatar lies in the bed too, so a later look at the store (a relayed move, a
      // new figure) puts the character there and not where it stood.
      const auto storeAt = [](const HxmCharacter& c, platform::Vector3 at) {
        if (GameSimulation* sim = Town().Simulation()) sim->PlaceAvatarLocally(c.guid, c.isGhost, town::ToLocation(at), std::nullopt);
      };
      storeAt(*character, inBed);
      character->InteractWith(guid, [self, returnPoint, storeAt](HxmCharacter& c) {
        storeAt(c, returnPoint);
        if (c.movement) c.movement->Teleport(returnPoint);
        // Once the character is out, the using condition no longer holds, so outline and prompt
        // must be decided again.
        if (InteractableDecorationBed* bed = self.Get()) bed->ValidateIsInteractable();
      });
      if (character->movement) character->movement->Teleport(inBed);
      Pet* pet = world->GetPetAtPosition(occupant);
      // The occupant's pet comes along, but only if the bed has a spot for it.
      if (pet && pet->petMovement && petTeleportLocation) pet->petMovement->WarpToPoint(petTeleportLocation->position());
    }
  }
  // Only another player's occupancy blocks the bed. If the local seat is 3, an occupant of 5 makes
  // it busy, while 3 or -1 does not, so the local player can still get up.
  isInteractableBusy = occupant >= 0 && occupant != town::GetMyPosition();
  ValidateIsInteractable();
}

void InteractableDecorationBed::RequestInteraction() {
  Info("InteractableDecorationBed::RequestInteraction - isInteractable: " + props::Bool(isInteractable) +
       ", canInteractThisPhase " + props::Bool(canInteractThisPhase) + ", " + Path());
  if (!gameInteractable) return;
  if (!MyObservation()) {
    Warn("InteractableDecorationBed::RequestInteraction - failed to find inteactable state.");
    return;
  }
  // State 1 asks to lie down, 0 to get up. The figure moves only when the resulting observation
  // comes back.
  SendInteractionRequest(IsTheMainCharacterInteractingWithMe() ? 0 : 1);
}

// ---- teleporter ------------------------------------------------------------------------------

void InteractableDecorationTeleport::HandleInteractableObservation(const InteractableObservation& observation) {
  InteractableDecoration::HandleInteractableObservation(observation);
  if (!animator || !gameInteractable || !gameInteractable->IsOurOwnState(*observation.Data)) return;
  // States 1 and 2 match what RequestInteraction sends: 1 for the teleporter being left, 2 for the
  // one arrived at. Other states trigger nothing.
  if (observation.Data->state == 1) animator->SetTrigger("Enter");
  if (observation.Data->state == 2) animator->SetTrigger("Exit");
}

void InteractableDecorationTeleport::RequestInteraction() {
  Info("InteractableDecorationTeleport::RequestInteraction - isInteractable: " + props::Bool(isInteractable) +
       ", canInteractThisPhase " + props::Bool(canInteractThisPhase) + ", " + Path());
  // Update has already checked isInteractable through CanInteract; testing here too covers direct
  // calls.
  if (!isInteractable || !canInteractThisPhase) return;
  if (!gameInteractable) {
    Warn("InteractableDecorationTeleport::RequestInteraction - failed to find interactable state.");
    return;
  }
  if (!MyObservation()) return;
  // The result is ignored on purpose: the call refreshes lastValidGuid, which the candidate search
  // takes next.
  GetGuid();
  const GameSimulation* sim = Town().Simulation();
  if (!sim || !sim->observations) return;
  const std::vector<InteractableState> candidates = InteractablesService::GetTeleporterInteractables(
      InteractablesService::Stored(*sim->observations), true, lastValidGuid);
  if (candidates.empty()) return;
  // The remainder keeps a supplied pick in range: 7 with three candidates gives index 1. The empty
  // list was ruled out above, so there is no division by zero.
  const size_t index = pick ? pick(candidates.size()) % candidates.size() : props::PickIndex(candidates.size());
  const int32_t target = candidates[index].guid;
  // The candidates are records, not scene objects, so the chosen guid has to be matched to a
  // teleporter in the scene to learn its position.
  std::vector<InteractableDecorationTeleport*> teleporters = platform::Object::FindObjectsOfType<InteractableDecorationTeleport>();
  InteractableDecorationTeleport* found = nullptr;
  for (InteractableDecorationTeleport* other : teleporters) {
    const int32_t guid = other->GetGuid();
    Info("checking GUID: " + std::to_string(guid));
    if (guid == target) {
      found = other;
      break;
    }
  }
  // With no matching object nothing moves and nothing is sent.
  if (!found) return;
  // The local character jumps before either request goes out. Both ends are then reported, each
  // under its own guid, so that both can animate.
  TeleportToSpot(found->transform()->position());
  SendInteractionRequest(1);
  found->SendInteractionRequest(2);
}

void InteractableDecorationTeleport::TeleportToSpot(platform::Vector3 position) {
  CastWorld* world = CastWorld::Current();
  HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  if (!main) return;
  if (main->movement) main->movement->Teleport(position);
  // main->position() is the character's seat, used to find its pet; the parameter of the same name
  // is the world point to jump to.
  Pet* pet = world->GetPetAtPosition(main->position());
  if (pet && pet->petMovement && petTeleportLocation) pet->petMovement->WarpToPoint(position);
}

// ---- totem and animation-state props --------------------------------------------------------

void InteractableDecorationTotem::HandleInteractableObservation(const InteractableObservation& observation) {
  InteractableDecoration::HandleInteractableObservation(observation);
  if (!animator || !gameInteractable || !gameInteractable->IsOurOwnState(*observation.Data)) return;
  // The animator copies the observed state as it is, so a prop seen late shows the right state
  // straight away.
  animator->SetInteger("State", observation.Data->state);
}

void InteractableDecorationTotem::RequestInteraction() {
  Info(std::string(LogName()) + "::RequestInteraction - isInteractable: " + props::Bool(isInteractable) +
       ", canInteractThisPhase " + props::Bool(canInteractThisPhase) + ", " + Path());
  if (!isInteractable || !canInteractThisPhase) return;
  if (!gameInteractable) {
    Warn(std::string(LogName()) + "::RequestInteraction - failed to find interactable state.");
    return;
  }
  // The next state is counted from the observed one, not from the animator. The animation is left
  // alone here and changes when the observation returns.
  if (const InteractableObservation* mine = MyObservation())
    SendInteractionRequest(NextCycledState(mine->Data->state, MaxState));
}

void InteractableDecorationTotem::PreviewToggleInteraction(bool toggle) {
  // A preview knows only states 0 and 1, even where MaxState is higher.
  if (animator) animator->SetInteger("State", toggle ? 1 : 0);
}

// ---- AnimationStateProp ---------------------------------------------------------------------

void AnimationStateProp::HandleInteract() {
  if (animator) animator->SetInteger("State", 1);
}
void AnimationStateProp::HandleInteractTrigger() {
  if (animator) animator->SetTrigger("Active");
}
void AnimationStateProp::OnPointerEnter(platform::PointerEventData&) {
  // The last two arguments only name the materials that mark the outline slot; the second is the
  // one put in.
  SwapOutlineMaterial(parentOfOutlinableObjects.Get(), interactableOutline, defaultOutline, interactableOutline);
}
void AnimationStateProp::OnPointerExit(platform::PointerEventData&) {
  SwapOutlineMaterial(parentOfOutlinableObjects.Get(), defaultOutline, defaultOutline, interactableOutline);
}
void AnimationStateProp::OnPointerDown(platform::PointerEventData&) { HandleInteractTrigger(); }
