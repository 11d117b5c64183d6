/*
 * Dresses house interiors in a player's selections and keeps them in step with the running game.
 * The scene components each watch the current simulation, subscribe again when a new one appears,
 * and on a zone change hand the right player's selections to their HouseInteriorModel. The model
 * compares them with its cached copy, repaints or rebuilds the slots that differ, and binds usable
 * props to the owner's position. GameInteractable then passes on the observations that match that
 * position and location. Rooms are told apart by layer, which the lights and the room camera rely
 * on as well.
 */
#include "client/world/houses/Interiors.h"

#include <array>
#include <string>
#include <utility>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/Service.h"
#include "client/world/TownServices.h"
#include "client/world/cameras/CameraSettings.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/decorations/DecorationTypes.h"
#include "client/world/houses/Houses.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/TownLighting.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

namespace {

using platform::render::Material;
using platform::render::MaterialKind;

void Log(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }
void Warn(const std::string& text) { Log(platform::LogLevel::Warning, text); }

// Null when the home services have no decorations. The Apply methods then take the same path as
// for an id that is not found, so they need no separate check.
DecorationService* Decorations() {
  return Service::Home().HasDecorations() ? &Service::Home().Decorations() : nullptr;
}

// The first lobby of a ranked game: the players wait in their own houses.
bool IsFirstRankedLobby() {
  // A missing simulation or observation store gives false, so callers may ask before a game
  // exists.
  const GameSimulation* sim = Town().Simulation();
  const GameObservations* store = sim ? sim->observations.get() : nullptr;
  return store && store->gameMode.Data->gameType == GameType::Ranked && town::IsLobbyPhase() &&
         !store->lobby.Data->isShuttingDown;
}

// The owner's figures stand in previews only: in a game the players themselves walk in.
bool HiddenInGame(platform::Component& spot) {
  // More than a question: while a simulation exists this also switches the spot off, so callers
  // just return on true.
  if (!Town().Simulation()) return false;
  spot.gameObject()->SetActive(false);
  return true;
}

constexpr const char* kNoSelections = "SetCustomizations got null selections... skipping!";

}  // namespace

// ---- Materials

namespace interiormaterials {

// Materials are made on first use and kept under the full key, so every room using a key shares
// one object and a change to it shows in them all. An unknown key gives null and is not
// remembered.
std::shared_ptr<Material> Find(const std::string& key) {
  // Each repaint has a plain and a lit form ("...Lit"), the same colour. Both are lit: the
  // room's own lamp and the sun through its windows light what the owner chose. The frame and
  // the jail's stone keep their flat colour.
  struct Paint {
    const char* name;
    platform::Color colour;
    bool repaint;
  };
  static const Paint kPaints[] = {
      {"Materials/Wallpaper1", {0.78f, 0.66f, 0.5f, 1}, true},       {"Materials/Trim1", {0.42f, 0.27f, 0.16f, 1}, true},
      {"Materials/Floor1", {0.6f, 0.45f, 0.3f, 1}, true},            {"Materials/InteriorFrame", {0.35f, 0.3f, 0.27f, 1}, false},
      {"Materials/JailStone", {0.45f, 0.45f, 0.48f, 1}, false},
  };
  static std::map<std::string, std::shared_ptr<Material>> made;
  if (auto it = made.find(key); it != made.end()) return it->second;
  // "Materials/Floor1Lit" loses its last three letters and matches the "Materials/Floor1" row, yet
  // is stored under its own key. The size check keeps a key that is just "Lit" from becoming
  // empty.
  const bool lit = key.size() > 3 && key.ends_with("Lit");
  const std::string base = lit ? key.substr(0, key.size() - 3) : key;
  for (const Paint& paint : kPaints) {
    if (base != paint.name) continue;
    // The suffix makes any row lit; without it only the repaint rows are. "Materials/JailStone" is
    // therefore Unlit and "Materials/Wallpaper1" is Lit.
    auto material = std::make_shared<Material>(key, lit || paint.repaint ? MaterialKind::Lit : MaterialKind::Unlit);
    material->SetColor(paint.colour);
    return made[key] = material;
  }
  return nullptr;
}

}  // namespace interiormaterials

// ---- RoomLight

void RoomLight::Update() {
  // The room's layer is given after it is built, and again by the interior that holds it.
  const uint32_t mask = platform::render::LayerMask::Bit(gameObject()->layer());
  const float glow = TownLighting::Glow();
  // Straight blend from day at glow 0 to night at glow 1. At 0.5 the lamp's green is 0.93 + (0.74
  // - 0.93) * 0.5 = 0.835. Alpha stays 1.
  const auto mix = [glow](platform::Color day, platform::Color night) {
    return platform::Color{day.r + (night.r - day.r) * glow, day.g + (night.g - day.g) * glow, day.b + (night.b - day.b) * glow, 1};
  };
  if (platform::render::Light* l = lamp.Get()) {
    l->SetCullingMask(mask);
    l->SetColor(mix(kLampByDay, kLampByNight));
    // At glow 0.5 this gives 0.7 + 0.3 * 0.5 = 0.85, while the window below gives 0.4 * 0.5 = 0.2.
    l->SetIntensity(kLampDayIntensity + (kLampNightIntensity - kLampDayIntensity) * glow);
  }
  if (platform::render::Light* l = window.Get()) {
    // The sun as the town shows it now, fading out as the lamps come on.
    const DaylightLook& sky = TownLighting::ShownLook();
    l->SetCullingMask(mask);
    l->SetColor(sky.sun);
    l->SetIntensity(kWindowShare * (1 - glow));
    l->transform()->SetRotation(ShiningAlong(sky.sunDirection));
  }
}

// ---- InteractableLayeredLight and GameInteractable

void InteractableLayeredLight::SetCullingMask(int32_t mask) {
  if (platform::render::Light* light = _light.Get()) light->SetCullingMask(static_cast<uint32_t>(mask));
}

// Can be called again to hand the prop to another owner. The handler compares with the fields as
// they are when an observation arrives, so one subscription serves successive owners.
void GameInteractable::BindToPlayer(int32_t position, InteractableLocation location) {
  playerPosition = position;
  playerPosition_debug = position;
  interactableLocation = location;
  // Raised at once when the new owner already has an observation, so listeners do not go on
  // showing the former owner's state until the next one arrives. The fields above must be set
  // first, because the lookup uses them.
  if (const InteractableObservation* mine = TryGetMyInteractableObservation()) changed_.Raise(*mine);
  GameSimulation* sim = Town().Simulation();
  if (!subscription_.Active() && sim && sim->observations)
    subscription_ = sim->observations->OnInteractableObservation.Subscribe(
        [this](const InteractableObservation& o) { HandleInteraction(o); });
}

const InteractableObservation* GameInteractable::TryGetMyInteractableObservation() const {
  // A negative position means no owner, so nothing is looked up.
  return playerPosition < 0 ? nullptr : FindOwnInteractableObservation(*this);
}

// Both parts must match: one player has several usable props, told apart by location, and the same
// location exists in other players' houses.
bool GameInteractable::IsOurOwnState(const InteractableState& state) const {
  return state.playerPosition == playerPosition && state.location == interactableLocation;
}

void GameInteractable::HandleInteraction(const InteractableObservation& observation) {
  // Cleared for each observation, including those of other props, so it holds a guid only while
  // the latest observation was this prop's own.
  guid_debug = kInvalid;
  if (!observation.Data || !IsOurOwnState(*observation.Data)) return;
  guid_debug = observation.Data->guid;
  changed_.Raise(observation);
}

void GameInteractable::SetLightCullingMask(int32_t mask) {
  for (const auto& ref : _layeredLights)
    if (InteractableLayeredLight* light = ref.Get()) light->SetCullingMask(mask);
}

// ---- HouseInteriorModel

bool& HouseInteriorModel::RendererLightsPerObject() {
  // One flag shared by all models, returned by reference so that it can be set through the call.
  // ApplyFloor reads it when a floor is applied, so a later change does not repaint floors already
  // laid.
  static bool lightsPerObject = false;
  return lightsPerObject;
}

void HouseInteriorModel::DestroyChildren(platform::Transform& parent) { decorationspots::DestroyChildren(parent); }

void HouseInteriorModel::ShowCorner(bool show) {
  if (platform::GameObject* corner = cornerDdecoration.Get()) corner->SetActive(show);
}

// Trim and walls are slots of the same renderer, so the present list is copied and one entry
// replaced, which keeps the other. The facade receives the whole list and thus matches the room.
void HouseInteriorModel::SetWallSlot(size_t slot, const std::shared_ptr<Material>& material) {
  platform::render::MeshRenderer* walls = wallsAndTrimRenderer.Get();
  if (!walls) return;
  std::vector<std::shared_ptr<Material>> list = walls->sharedMaterials();
  // Setting slot 2 on a list of one grows it to three and leaves slot 1 null until the trim is
  // applied.
  if (list.size() <= slot) list.resize(slot + 1);
  list[slot] = material;
  walls->SetSharedMaterials(list);
  if (platform::render::MeshRenderer* facade = facadeRenderer.Get()) facade->SetSharedMaterials(list);
}

// A selection that does not resolve leaves the present walls as they are and only logs a warning.
// Trim and floor behave the same way.
void HouseInteriorModel::ApplyWalls(int32_t id) {
  std::optional<RepaintDecoration> wall;
  if (DecorationService* d = Decorations()) wall = d->GetRepaintDecorationByDecorationType(DecorationType::Wallpaper, id);
  if (!wall) return Warn("Failed to find wall selection " + std::to_string(id));
  std::shared_ptr<Material> material = interiormaterials::Find(wall->material);
  if (!material) return Warn("Failed to find material for wall selection " + std::to_string(id));
  SetWallSlot(kWallSlot, material);
}

void HouseInteriorModel::ApplyTrim(int32_t id) {
  std::optional<RepaintDecoration> trim;
  if (DecorationService* d = Decorations()) trim = d->GetRepaintDecorationByDecorationType(DecorationType::Trim, id);
  std::shared_ptr<Material> material = trim ? interiormaterials::Find(trim->material) : nullptr;
  if (!material) return Warn("Failed to find texture for trim selection " + std::to_string(id));
  SetWallSlot(kTrimSlot, material);
}

void HouseInteriorModel::ApplyFloor(int32_t id) {
  std::optional<RepaintDecoration> floor;
  if (DecorationService* d = Decorations()) floor = d->GetRepaintDecorationByDecorationType(DecorationType::Floor, id);
  if (!floor) return Warn("Failed to find floor selection " + std::to_string(id));
  // The launch flag wins over the renderer's answer. The choice picks which of the decoration's
  // two keys is looked up.
  const bool lit = !LaunchFlags::Unlit() && RendererLightsPerObject();
  std::shared_ptr<Material> material = interiormaterials::Find(lit ? floor->LitMaterial : floor->material);
  if (!material) return Warn("Failed to find material for floor selection " + std::to_string(id));
  platform::render::MeshRenderer* floors = floorsRenderer.Get();
  if (!floors) return;
  std::vector<std::shared_ptr<Material>> list = floors->sharedMaterials();
  if (list.empty()) list.resize(1);
  list[kFloorSlot] = material;
  floors->SetSharedMaterials(list);
}

void HouseInteriorModel::ApplyFloorDecoration(int32_t id) {
  platform::Transform* anchor = floorDecoration.Get();
  if (!anchor) return;
  // Cleared before the lookup, so id 0 (nothing chosen) and an id that cannot be found both leave
  // the anchor empty. Only the second is worth a warning.
  DestroyChildren(*anchor);
  std::optional<PropDecoration> prop;
  if (DecorationService* d = Decorations(); d && id != 0) prop = d->GetPropDecorationByType(DecorationType::Floor_Decoration, id);
  const platform::GameObject* made =
      prop ? decorationspots::InstantiateOnLayer(prop->prop, *anchor, anchor->gameObject()->layer()) : nullptr;
  if (!made && id != 0) Warn("Failed to find texture for slot1 selection " + std::to_string(id));
}

// Handles one wall or corner slot. The field pointer picks the same member in the cache and in the
// new selections, so seven slots share this code.
void HouseInteriorModel::ApplyWallOrCorner(DecorationType type, int32_t PlayerCustomizationSelections::*field,
                                           platform::Transform* anchor, const PlayerCustomizationSelections& s) {
  const int32_t id = s.*field;
  const InteractableLocation location = DecorationTypeExtensions::ToInteractableLocation(type);
  // The same item can belong to a new owner. If players 3 and 5 both chose item 12, going from one
  // house to the other keeps the prop standing but must bind it to position 5, or it would still
  // follow player 3.
  if (cachedSelections.*field == id) {
    if (auto it = decorationInteractables.find(type); it != decorationInteractables.end())
      if (GameInteractable* bound = it->second.Get()) bound->BindToPlayer(playerPosition, location);
    return;
  }
  // Stored before anything can fail, so a missing anchor or prop is not tried again on each
  // refresh.
  cachedSelections.*field = id;
  if (!anchor) return;
  DestroyChildren(*anchor);
  // These entries refer to the prop just destroyed, so they go with it. If the new item is not
  // usable, no interactable entry takes their place.
  gameDecorations.erase(type);
  decorationInteractables.erase(type);
  std::optional<PropDecoration> prop;
  if (DecorationService* d = Decorations(); d && id != 0) prop = d->GetPropDecorationByType(type, id);
  // Every wall and corner prop takes the layer of wall anchor A; its own anchor is used only when
  // A is not set.
  platform::Transform* layerAnchor = wallDecorationA.Get() ? wallDecorationA.Get() : anchor;
  const int layer = layerAnchor->gameObject()->layer();
  platform::GameObject* made = prop ? decorationspots::InstantiateOnLayer(prop->prop, *anchor, layer) : nullptr;
  if (!made) {
    if (id != 0) Warn("Failed to find texture for slot1 selection " + std::to_string(id));
    return;
  }
  auto* marker = made->GetOrAddComponent<GameDecoration>();
  marker->itemId = id;
  marker->decorationType = type;
  gameDecorations[type] = marker;
  // Only usable props are bound, and only when the room has an owner. playerPosition was set at
  // the start of SetInteriorCustomizations.
  if (GameInteractable* usable = made->GetComponent<GameInteractable>(); usable && playerPosition >= 0) {
    decorationInteractables[type] = usable;
    usable->BindToPlayer(playerPosition, location);
    // The mask has a single bit, for example 1 << 8 = 256 for layer 8, so the prop's lights reach
    // this room's layer and not the other interiors.
    usable->SetLightCullingMask(1 << layer);
  }
}

// Not cached, so it runs on every call. An unknown skin id leaves the figure as it was.
void HouseInteriorModel::ApplyCharacter(const PlayerCustomizationSelections& s) {
  DecorationCharacterSpot* spot = characterSpot.Get();
  if (!spot || HiddenInGame(*spot)) return;
  if (!Town().Cast().GetCharacterWithSkinId(s.skinId)) return Warn("Failed to find texture for character selection " + std::to_string(s.skinId));
  spot->gameObject()->SetActive(true);
  spot->SetIsSpawned(s.skinId);
}

void HouseInteriorModel::ApplyPet(const PlayerCustomizationSelections& s) {
  DecorationPetSpot* spot = petSpot.Get();
  if (!spot || HiddenInGame(*spot)) return;
  // The former pet is cleared before the new id is examined, so both pet 0 and an unknown pet
  // leave the spot without one. This too is rebuilt on each call.
  spot->Remove();
  DestroyChildren(*spot->transform());
  if (s.petId == 0) return Log(platform::LogLevel::Info, "player has no pet selected, early out");
  const PetAsset* asset = Town().Cast().GetPetAt(s.petId);
  platform::GameObject* made =
      asset ? decorationspots::InstantiateOnLayer(asset->templateKey, *spot->transform(), spot->gameObject()->layer()) : nullptr;
  if (!made) return Warn("Failed to find texture for pet selection " + std::to_string(s.petId));
  made->AddComponent<CameraFacingBillboard>();
  spot->gameObject()->SetActive(true);
}

// Each piece keeps its own location; only the owner changes. Pieces already bound to this position
// are left alone, so repeated refreshes do not raise their change event again.
void HouseInteriorModel::BindFurniture(int32_t position) {
  for (const platform::Ref<GameInteractable>& piece : furniture) {
    GameInteractable* usable = piece.Get();
    if (!usable) continue;
    usable->gameObject()->SetActive(position >= 0);
    if (position >= 0 && usable->playerPosition != position) usable->BindToPlayer(position, usable->interactableLocation);
  }
}

void HouseInteriorModel::SetInteriorCustomizations(const PlayerCustomizationSelections& s) {
  // Must come before the slots are applied: ApplyWallOrCorner binds usable props to this position.
  playerPosition = s.playerPosition;
  BindFurniture(s.playerPosition);
  // Each slot is rebuilt only when its selection changed; the cache takes the new value first,
  // so a selection that does not resolve is not looked up again until it changes.
  const auto changed = [&](int32_t PlayerCustomizationSelections::*field) {
    if (cachedSelections.*field == s.*field) return false;
    cachedSelections.*field = s.*field;
    return true;
  };
  if (changed(&PlayerCustomizationSelections::wallSelection)) ApplyWalls(s.wallSelection);
  if (changed(&PlayerCustomizationSelections::trimSelection)) ApplyTrim(s.trimSelection);
  if (changed(&PlayerCustomizationSelections::floorSelection)) ApplyFloor(s.floorSelection);
  if (changed(&PlayerCustomizationSelections::floorDecoration)) ApplyFloorDecoration(s.floorDecoration);
  using S = PlayerCustomizationSelections;
  // These go through without the check above, since an unchanged item may still need binding to a
  // new owner. The method does its own caching.
  ApplyWallOrCorner(DecorationType::Wall_DecorationA, &S::wallDecorationA, wallDecorationA.Get(), s);
  ApplyWallOrCorner(DecorationType::Wall_DecorationB, &S::wallDecorationB, wallDecorationB.Get(), s);
  ApplyWallOrCorner(DecorationType::Wall_DecorationC, &S::wallDecorationC, wallDecorationC.Get(), s);
  ApplyWallOrCorner(DecorationType::CornerA, &S::cornerA, cornerA.Get(), s);
  ApplyWallOrCorner(DecorationType::CornerB, &S::cornerB, cornerB.Get(), s);
  ApplyWallOrCorner(DecorationType::CornerC, &S::cornerC, cornerC.Get(), s);
  ApplyWallOrCorner(DecorationType::CornerD, &S::cornerD, cornerD.Get(), s);
  ApplyCharacter(s);
  ApplyPet(s);
}

void HouseInterior::SetInteriorCustomizations(const PlayerCustomizationSelections& selections) {
  // The model is looked for on this same game object; without one the call does nothing.
  if (HouseInteriorModel* model = GetComponent<HouseInteriorModel>()) model->SetInteriorCustomizations(selections);
}

// ---- MyHouseInterior

void MyHouseInterior::Start() {
  // Covers what the model holds now. Props added later take their layer from an anchor, so the
  // anchors must already be on the house's layer.
  if (HouseInteriorModel* model = houseInteriorModel.Get()) SetLayerRecursively(*model->gameObject(), Layers::MyHouseLayer);
  StartRoutine(WaitForPlayer());
}

platform::Routine MyHouseInterior::WaitForPlayer() {
  // The position is negative until the local player is known. Following a game earlier would bind
  // the furniture to no one and put it away.
  co_await platform::WaitUntil{[] { return town::GetMyPosition() >= 0; }};
  playerReady_ = true;
  // Called directly so that the room is set up in the same step, without waiting for the next
  // Update.
  Update();
}

void MyHouseInterior::Update() {
  GameSimulation* sim = Town().Simulation();
  // Comparing the pointer makes this cheap per frame and true once for each new simulation.
  if (playerReady_ && sim && sim->observations && sim != followed_) Follow(*sim);
}

void MyHouseInterior::Follow(GameSimulation& sim) {
  // Drops the handlers of the former game first, so that they cannot act alongside the new ones.
  subs_.Clear();
  followed_ = &sim;
  // Dressed for the zone entered, even when another listener of the same change has moved the
  // view on already.
  subs_ += sim.zoning.OnZoneChanged.Subscribe([this](int32_t zone) { RefreshFor(zone); });
  subs_ += sim.observations->gameInfo.OnDataChanged.Subscribe([this](const auto& info) {
    if (info) OnGameInfoChanged(*info);
  });
  if (Service::Home().HasDecorations()) Service::Home().Decorations().MyHouseInteriorModel = houseInteriorModel.Get();
  // The own room's furniture is the local player's from the start, so the bed can be used (and
  // seen used) before the player first walks in.
  if (HouseInteriorModel* model = houseInteriorModel.Get()) model->BindFurniture(town::GetMyPosition());
  // In this lobby the room is dressed whatever zone the player is in. Otherwise Refresh dresses it
  // only if the player is at home.
  if (IsFirstRankedLobby()) {
    OnGameInfoChanged(*sim.observations->gameInfo.Data);
    ApplyOwnSelections();
  } else {
    Refresh();
  }
}

void MyHouseInterior::ApplyOwnSelections() {
  HouseInteriorModel* model = houseInteriorModel.Get();
  const PlayerCustomizationSelections* mine = town::GetCustomizations(town::GetMyPosition());
  // Without selections the room keeps its present look.
  if (!mine) return Log(platform::LogLevel::Info, kNoSelections);
  if (model) model->SetInteriorCustomizations(*mine);
}

void MyHouseInterior::Refresh() { RefreshFor(town::GetZone()); }

void MyHouseInterior::RefreshFor(int32_t zone) {
  const int32_t me = town::GetMyPosition();
  // A house's zone number equals its owner's position: the player at position 4 is at home in zone
  // 4. The check for a negative position stops "no player" from matching "no zone".
  if (me >= 0 && zone == me) ApplyOwnSelections();
}

// Sends the player home for the first ranked lobby and for name picking, and shows the corner
// decoration except in those two and during the role reveal.
void MyHouseInterior::OnGameInfoChanged(const GameInfo& info) {
  GameSimulation* sim = Town().Simulation();
  const bool firstRanked = IsFirstRankedLobby();
  if (sim && firstRanked) {
    sim->zoning.WarpToZone(town::GetMyPosition());
    Refresh();
  }
  if (sim && info.gamePhase == GamePhase::PICK_NAMES) sim->zoning.WarpToZone(town::GetMyPosition());
  const bool shown = info.gamePhase != GamePhase::ROLE_REVEAL && info.gamePhase != GamePhase::PICK_NAMES && !firstRanked;
  if (HouseInteriorModel* model = houseInteriorModel.Get()) model->ShowCorner(shown);
}

// ---- YourHouseInterior

void YourHouseInterior::Start() {
  if (HouseInteriorModel* model = houseInteriorModel.Get()) SetLayerRecursively(*model->gameObject(), Layers::YourHouseLayer);
  // Subscribes first, then Refresh below dresses the room for the zone the player is already in.
  Update();
  Refresh();
}

void YourHouseInterior::Update() {
  GameSimulation* sim = Town().Simulation();
  if (!sim || sim == followed_) return;
  subs_.Clear();
  followed_ = sim;
  subs_ += sim->zoning.OnZoneChanged.Subscribe([this](int32_t) { Refresh(); });
}

void YourHouseInterior::Refresh() {
  const int32_t zone = town::GetZone();
  // What remains is read as another player's position. The own house has its own interior, and
  // jail zone 101 and negative zones belong to no player.
  if (zone < 0 || zone == town::GetMyPosition() || zone == JailInterior::kJailZone) return;
  const PlayerCustomizationSelections* theirs = town::GetCustomizations(zone);
  HouseInteriorModel* model = houseInteriorModel.Get();
  if (!theirs || !model) return Warn("Failed to Refresh Decorations for zone " + std::to_string(zone));
  model->SetInteriorCustomizations(*theirs);
}

// ---- JailInterior and CinematicInterior

void JailInterior::Update() {
  GameSimulation* sim = Town().Simulation();
  if (!sim || sim == followed_) return;
  subs_.Clear();
  followed_ = sim;
  subs_ += sim->zoning.OnZoneChanged.Subscribe([this](int32_t zone) { OnZoneChanged(zone); });
  // Applies the zone as it stands, so a player already in jail gets one, and a jail left from the
  // former game goes if the player is elsewhere.
  OnZoneChanged(sim->zoning.zoneId);
}

void JailInterior::OnZoneChanged(int32_t zone) {
  if (zone != kJailZone) {
    if (platform::GameObject* jail = currentJail.Get()) platform::Object::Destroy(jail);
    // Clearing the reference lets the next entry build a new jail, and makes further changes
    // between other zones harmless.
    currentJail = nullptr;
    return;
  }
  // A repeated change to the jail zone keeps the jail already standing, and an unregistered
  // template builds nothing.
  if (currentJail || !platform::Templates::IsRegistered(jailTemplate)) return;
  if (platform::GameObject* made = platform::Templates::Instantiate(jailTemplate, transform())) {
    SetLayerRecursively(*made, Layers::JailLayer);
    currentJail = made;
  }
}

void CinematicInterior::Start() {
  const PlayerCustomizationSelections* mine = town::GetCustomizations(town::GetMyPosition());
  if (!mine) return Log(platform::LogLevel::Info, kNoSelections);
  if (HouseInteriorModel* model = houseInteriorModel.Get()) model->SetInteriorCustomizations(*mine);
}

// ---- InteriorCamera

void InteriorCamera::Start() {
  // Starts off to agree with didAddBlendCamera being false; Follow acts only when the wanted state
  // differs from that flag.
  if (GameCamera* camera = interiorGameCamera.Get()) camera->gameObject()->SetActive(false);
}

void InteriorCamera::OnTriggerEnter(platform::Collider& other) { Follow(other, true); }

void InteriorCamera::OnTriggerStay(platform::Collider& other) { Follow(other, true); }

void InteriorCamera::OnTriggerExit(platform::Collider& other) { Follow(other, false); }

void InteriorCamera::Follow(platform::Collider& other, bool inside) {
  // Every interior stands at the town's origin: only the local character on this interior's
  // layer is inside it.
  auto* character = other.GetComponent<HxmCharacter>();
  GameCamera* camera = interiorGameCamera.Get();
  if (!character || !character->isMainCharacter || !camera) return;
  const bool on = inside && character->gameObject()->layer() == gameObject()->layer() && ZoneViewChosen();
  // The stay handler comes here again and again while the character is in the box, so the camera
  // is touched only on a real change. Leaving the layer or losing the zone's view turns it off
  // without any exit.
  if (on == didAddBlendCamera) return;
  camera->gameObject()->SetActive(on);
  didAddBlendCamera = on;
}

bool InteriorCamera::ZoneViewChosen() {
  if (zoneView < 0) return true;
  // Found on first need and kept; while the scene has none, each call searches again and the
  // camera is allowed.
  if (!cameraList_) cameraList_ = platform::Object::FindObjectOfType<CinecamCameraList>();
  const CinecamCameraList* list = cameraList_.Get();
  if (!list) return true;
  const size_t index = static_cast<size_t>(zoneView);
  // An index past the end gives null and so false: with three views, zoneView 3 keeps the camera
  // off. A view counts as chosen when its priority is above 0.
  const platform::VirtualCamera* view = index < list->CameraList.size() ? list->CameraList[index].Get() : nullptr;
  return view && view->priority() > 0;
}
