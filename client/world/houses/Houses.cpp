/*
 * Keeps a house on each occupied slot and runs the doors. Store and shuffle events reach
 * TownHouseSpots, which checks the position and hands it to ApplySlot; the slot then spawns, swaps
 * or removes its House and sets the decorations. The door triggers act on whatever house the slot
 * holds at that moment, and walking through a door changes the zone, with the slot's spotId as the
 * zone inside. A house that is replaced or removed stays for a short countdown of its own.
 */
#include "client/world/houses/Houses.h"

#include <algorithm>
#include <optional>
#include <string>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/ICharacterMovement.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Customization.h"

namespace {

void Log(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }
void Warn(const std::string& text) { Log(platform::LogLevel::Warning, text); }

// The local player's own map choice (2 is the snow map).
int32_t MyMapId() {
  // Map 0 stands in until the customizations exist, so no snow shows before then.
  if (!Service::Home().HasCustomizations()) return 0;
  return Service::Home().Customizations().myCustomizationSelections.Get().mapId;
}

// The template of a house decoration, when the catalog has one of that id and its exterior is
// built here; empty otherwise.
std::string BuiltHouseTemplate(DecorationService& decorations, int32_t id) {
  // A house missing from the catalog or without an exterior gives an empty key silently; only a
  // named but unregistered exterior is logged.
  const std::optional<PropDecoration> house = decorations.GetPropDecorationByType(DecorationType::House, id);
  if (!house || house->prop.empty()) return {};
  if (!platform::Templates::IsRegistered(house->prop)) {
    Warn("House " + std::to_string(id) + " names the exterior \"" + house->prop + "\", which is not built.");
    return {};
  }
  return house->prop;
}

// The character a collider belongs to, alive, with an avatar and zoning; none otherwise.
HxmCharacter* DoorUser(platform::Collider& other) {
  auto* character = other.GetComponent<HxmCharacter>();
  if (!character || !character->IsAlive() || !character->avatar() || !character->zoning) return nullptr;
  return character;
}

// Into a zone or out of one: the local view, the avatar's zone, the character at its new place
// and the server told where it stands.
void MoveThroughDoor(HxmCharacter& character, GameSimulation& sim, int32_t zone, platform::Vector3 at) {
  sim.zoning.WarpToZone(zone);
  sim.PlaceAvatarLocally(character.guid, character.isGhost, std::nullopt, zone);
  // A character without movement still changes zone and still has its new place sent.
  if (character.movement) character.movement->Teleport(at);
  sim.SendMove(at.x, at.y, at.z, false);
}

}  // namespace

// ---- House

void House::Spawn() {
  if (platform::Animator* a = animator.Get()) a->SetBool("HasPlayer", true);
  // Snow follows the local player's map choice, not that of the house's owner.
  if (platform::GameObject* snow = map3Snow.Get()) snow->SetActive(MyMapId() == 2);
}

// Only starts the removal: the object stays for kDespawnSeconds and Update destroys it. Calling it
// again restarts the countdown.
void House::Despawn() {
  if (platform::Animator* a = animator.Get()) {
    a->SetBool("HasPlayer", false);
    a->SetBool("DoorOpen", false);
  }
  shouldDelete = true;
  deleteAfterDespawnTime = kDespawnSeconds;
}

void House::SetDoorOpen(bool isOpen) {
  platform::Animator* a = animator.Get();
  if (!a) {
    Log(platform::LogLevel::Error, "SetDoorOpen animator is null for " + std::to_string(houseId));
    return;
  }
  // A house on its way out keeps its door shut, even when a character steps into the trigger.
  a->SetBool("DoorOpen", isOpen && !shouldDelete);
}

void House::Update() {
  if (!shouldDelete) return;
  deleteAfterDespawnTime -= static_cast<float>(platform::Time::deltaTime());
  // With 0.01 seconds left and a frame of 0.016 the rest is -0.006 and the house goes. A rest of
  // exactly 0 waits one more frame.
  if (deleteAfterDespawnTime >= 0) return;
  shouldDelete = false;
  platform::Object::Destroy(gameObject());
}

// ---- HouseSpotSlot

std::function<std::string(int32_t)>& HouseSpotSlot::HouseTemplate() {
  // One lookup shared by all slots, made on the first call. It is returned by reference, so
  // assigning to it replaces the lookup everywhere.
  static std::function<std::string(int32_t)> lookup = [](int32_t houseId) -> std::string {
    if (!Service::Home().HasDecorations()) return {};
    DecorationService& decorations = Service::Home().Decorations();
    // A house the catalog does not have, or whose exterior is not built here, is none (the slot
    // says so and stays as it is); a player who has chosen none (0) has the catalog's first.
    if (houseId != 0) return BuiltHouseTemplate(decorations, houseId);
    // Entries whose exterior is not registered are passed over, so the choice is the first house
    // that can really be made.
    if (const DecorationService::SortedAssets* houses = decorations.GetAllDecorationAssetsByType(DecorationType::House))
      for (const auto& [id, asset] : *houses)
        if (std::string key = BuiltHouseTemplate(decorations, id); !key.empty()) return key;
    return {};
  };
  return lookup;
}

// The same id again only refreshes the standing house. On a change from 3 to 5, house 3 begins its
// countdown while house 5 is made beside it.
void HouseSpotSlot::SetHouseIsSpawned(int32_t houseId) {
  if (House* standing = house.Get()) {
    if (standing->houseId == houseId) {
      standing->Spawn();
      return;
    }
    standing->Despawn();
  }
  SpawnHouse(houseId);
}

void HouseSpotSlot::SpawnHouse(int32_t houseId) {
  // The lookup can be replaced by an empty function, and calling an empty std::function throws, so
  // it is tested first.
  const std::string key = HouseTemplate() ? HouseTemplate()(houseId) : std::string();
  const std::string missing = "Failed to find house with id " + std::to_string(houseId) + ".";
  platform::GameObject* made = key.empty() ? nullptr : platform::Templates::Instantiate(key, transform());
  if (!made) {
    Warn(missing);
    // Leaving here keeps the plot's collision and base as they were.
    return;
  }
  if (auto* built = made->GetComponent<House>()) {
    // SetHouseIsSpawned compares this id to tell a repeated update from a change of house.
    built->houseId = houseId;
    house = built;
    SetLayerRecursively(*made, Layers::OutsideLayer);
    built->Spawn();
  } else {
    Warn(missing);
    platform::Object::Destroy(made);
  }
  if (platform::GameObject* collision = emptySlotCollision.Get()) collision->SetActive(false);
  SetHouseBaseState(kHidden);
}

void HouseSpotSlot::SetDecorations(const PlayerCustomizationSelections& s) {
  const auto lawn = [](DecorationType type, int32_t id) -> std::optional<PropDecoration> {
    // Id 0 means nothing chosen. The spot still gets the call, with no decoration, so it can react
    // to the choice being cleared.
    if (id == 0 || !Service::Home().HasDecorations()) return std::nullopt;
    return Service::Home().Decorations().GetPropDecorationByType(type, id);
  };
  if (DecorationLawnSpot* a = lawnA.Get()) a->SetIsSpawned(s.lawnDecorationA, lawn(DecorationType::Lawn_DecorationA, s.lawnDecorationA));
  if (DecorationLawnSpot* b = lawnB.Get()) b->SetIsSpawned(s.lawnDecorationB, lawn(DecorationType::Lawn_DecorationB, s.lawnDecorationB));
  if (DecorationGroundSpot* ground = groundSpot.Get()) ground->SetIsSpawned(s.pathwaySelection, s);
}

// Also runs for slots that are already empty; the house step is then skipped and the rest is set
// again.
void HouseSpotSlot::RemoveHouse() {
  if (House* standing = house.Get()) standing->Despawn();
  // The reference is dropped at once although the old house still counts down, so the door
  // triggers no longer reach it.
  house = nullptr;
  if (platform::GameObject* collision = emptySlotCollision.Get()) collision->SetActive(true);
  if (DecorationLawnSpot* a = lawnA.Get()) a->Remove();
  if (DecorationLawnSpot* b = lawnB.Get()) b->Remove();
  if (DecorationGroundSpot* ground = groundSpot.Get()) ground->ResetToDefault();
  SetHouseBaseState(kShown);
}

void HouseSpotSlot::SetHouseBaseState(int state) {
  if (platform::Animator* a = houseBaseAnimator.Get()) a->SetInteger("State", state);
}

// ---- TownHouseSpots

void TownHouseSpots::Start() {
  HouseSpots::Start();
  if (GameSimulation* sim = Town().Simulation()) {
    subs_ += sim->OnPlayersShuffled.Subscribe([this] { ValidateAll(); });
    if (GameObservations* store = sim->observations.get()) {
      subs_ += store->OnDiscussionPlayerUpdated.Subscribe([this](int32_t position, const DiscussionPlayerState&) { ValidateSingle(position); });
      // Game info changes matter only in the lobby; in other phases they leave the houses alone.
      subs_ += store->gameInfo.OnDataChanged.Subscribe([this](const auto&) {
        if (town::GetGamePhase() == GamePhase::LOBBY) ValidateAll();
      });
      for (PlayerCustomizationSelectionsObservation& o : store->playerCustomizationSelectionsObservations)
        subs_ += o.OnDataChanged.Subscribe([this](const std::shared_ptr<PlayerCustomizationSelections>& s) {
          const GamePhase phase = town::GetGamePhase();
          // The position comes from the selections themselves, not from the place of the
          // observation in the list.
          if (s && (phase == GamePhase::LOBBY || phase == GamePhase::ROLE_REVEAL)) ManageHouseVisibility(s->playerPosition);
        });
    }
  }
  // Brings the slots in line with the present state even if no event follows.
  ValidateAll();
}

void TownHouseSpots::OnDestroy() {
  // The callbacks hold this object's pointer, so they have to be gone before it is.
  subs_.Clear();
  HouseSpots::OnDestroy();
}

// The index is the order in Houses, not a slot's spotId. Out of range gives null, as does a slot
// that no longer exists.
HouseSpotSlot* TownHouseSpots::GetHouseSpot(int index) const {
  if (index < 0 || index >= static_cast<int>(Houses.size())) return nullptr;
  return Houses[static_cast<size_t>(index)].Get();
}

void TownHouseSpots::ValidateAll() {
  for (int32_t position = 0; position < kSlotCount; ++position) ValidateSingle(position);
}

void TownHouseSpots::ValidateSingle(int32_t position) {
  const GamePhase phase = town::GetGamePhase();
  // Outside these two phases the slots are left as they are, so a player who disconnects later
  // does not lose the house through this path.
  if (phase != GamePhase::LOBBY && phase != GamePhase::PICK_NAMES) return;
  const DiscussionPlayerState* player = town::GetDiscussionPlayer(position);
  const GameSimulation* sim = Town().Simulation();
  const bool ranked = sim && sim->observations && sim->observations->gameMode.Data->gameType == GameType::Ranked;
  // In a ranked game a valid player who has disconnected keeps the house; in other game types the
  // same player's slot is emptied.
  const bool occupied = player && (player->connected || (ranked && player->valid));
  // ApplySlot uses the slot and the customizations without checking, so both are tested here, even
  // when the slot is about to be emptied.
  if (!player || !town::GetCustomizations(position) || !GetHouseSpot(position)) {
    Warn("Faield to update house spots for position " + std::to_string(position));
    return;
  }
  ApplySlot(position, occupied);
}

// Goes by valid alone, not by connected, and does not look at the phase: the subscription in Start
// has done that.
void TownHouseSpots::ManageHouseVisibility(int32_t position) {
  const DiscussionPlayerState* player = town::GetDiscussionPlayer(position);
  if (!player || !town::GetCustomizations(position) || !GetHouseSpot(position)) {
    Warn("Faield to update house spots for player id " + std::to_string(position));
    return;
  }
  ApplySlot(position, player->valid);
}

// The caller must have made sure that the slot exists and, for an occupied one, the customizations
// too.
void TownHouseSpots::ApplySlot(int32_t position, bool occupied) {
  HouseSpotSlot& slot = *GetHouseSpot(position);
  if (!occupied) {
    slot.RemoveHouse();
    return;
  }
  const PlayerCustomizationSelections& selections = *town::GetCustomizations(position);
  slot.SetHouseIsSpawned(selections.houseId);
  slot.SetDecorations(selections);
}

// ---- Doors

void HouseSpotDoorOpenTrigger::OnCharacterInside(HxmCharacter& character) {
  if (character.gameObject()->layer() != Layers::OutsideLayer || character.isGhost) return;
  // A character is listed once however often it is reported, so the door is set again only for a
  // new one.
  for (const auto& ref : triggerCharacters)
    if (ref.Get() == &character) return;
  Log(platform::LogLevel::Info, "triggerCharacters.Add " + character.gameObject()->name());
  triggerCharacters.emplace_back(&character);
  Validate();
}

void HouseSpotDoorOpenTrigger::Update() {
  if (triggerCharacters.empty()) return;
  const auto* box = GetComponent<platform::BoxCollider>();
  bool dropped = false;
  // Each branch that drops a character sets the flag and returns true in one step. Characters that
  // no longer exist go as well, and without a box collider nobody counts as inside.
  std::erase_if(triggerCharacters, [&](const platform::Ref<HxmCharacter>& ref) {
    HxmCharacter* character = ref.Get();
    if (!character) return dropped = true;
    if (box && ExtensionMethods::IsPointInsideMe(*box, character->collisionCenter(), HxmCharacter::collisionRadius)) return false;
    Log(platform::LogLevel::Info, "triggerCharacters.Remove " + character->gameObject()->name());
    return dropped = true;
  });
  // Only a change reaches the door, which spares the log and the animator a call each frame.
  if (dropped) Validate();
}

void HouseSpotDoorOpenTrigger::Validate() {
  HouseSpotSlot* slot = houseSpot.Get();
  House* standing = slot ? slot->house.Get() : nullptr;
  if (!standing) return;
  Log(platform::LogLevel::Info, "Validate State triggerCharacters.Count " + std::to_string(triggerCharacters.size()));
  // The door stays open while anyone is listed: when one of two leaves, the count is 1 and it
  // stays open, and the last one out closes it.
  standing->SetDoorOpen(!triggerCharacters.empty());
}

void HouseSpotDoorEnterTrigger::OnTriggerEnter(platform::Collider& other) {
  HxmCharacter* character = DoorUser(other);
  HouseSpotSlot* slot = houseSpot.Get();
  // Other players' characters are ignored, because going through a door changes the local view.
  if (!character || !slot || !slot->HasHouse() || !character->isMainCharacter) return;
  // In the lobby any character that passed the checks above may enter. During play only a ghost
  // may, and only at NIGHT_START or NIGHT.
  const bool mayEnter = town::IsLobbyPhase() || (character->isGhost && town::GetGamePhase() == GamePhase::PLAY &&
                                                 (town::GetPlayPhase() == PlayPhase::NIGHT_START || town::GetPlayPhase() == PlayPhase::NIGHT));
  // The layer test keeps a character who is already indoors from being sent in again.
  if (!mayEnter || character->gameObject()->layer() != Layers::OutsideLayer) return;
  GameSimulation* sim = Town().Simulation();
  if (!sim) return;
  // Interiors are laid out with a free spot at their origin.
  MoveThroughDoor(*character, *sim, slot->spotId, {});
}

void HouseInteriorDoorExitTrigger::OnTriggerEnter(platform::Collider& other) {
  HxmCharacter* character = DoorUser(other);
  if (!character || !character->isMainCharacter) return;
  const int layer = character->gameObject()->layer();
  if (layer != Layers::MyHouseLayer && layer != Layers::YourHouseLayer) return;
  // The way out is open to all in the lobby and only to ghosts after it, without the night
  // condition that entering has.
  if (!town::IsLobbyPhase() && !character->isGhost) return;
  GameSimulation* sim = Town().Simulation();
  if (!sim) return;
  // Has to be read before MoveThroughDoor, which changes the zone this lookup depends on.
  const platform::Vector3 exit = GameServices::Instance().Map().GetHouseExitLocation(sim->zoning.zoneId);
  MoveThroughDoor(*character, *sim, SimulationZoning::OutsideZone, exit);
}

void GameHouseCollision::Start() {
  if (GameSimulation* sim = Town().Simulation(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto&) { Apply(); });
  // Sets the blocker for the current phase without waiting for the first change.
  Apply();
}

void GameHouseCollision::Apply() {
  // The blocker is off only in the lobby.
  if (platform::GameObject* blocker = exitCollision.Get()) blocker->SetActive(town::GetGamePhase() != GamePhase::LOBBY);
}
