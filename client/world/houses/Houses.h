#pragma once
// The fifteen house slots of a map scene, one per player position. While the lobby and name
// picking run, the slot of each present player shows that player's chosen house and an empty
// slot its bare base; from the role reveal on the town keeps the houses it has (only an
// owner's new choice in the reveal still changes that owner's house). A house that goes plays
// its despawn for three seconds and then removes itself. Doors open while characters stand in
// front of them; the local player enters a house through the door trigger in front of it and
// leaves through the one inside.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/MapService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

class DecorationGroundSpot;
class DecorationLawnSpot;
class HxmCharacter;

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

// A house exterior standing on a slot.
class House final : public platform::Component {
 public:
  static constexpr float kDespawnSeconds = 3;

  int32_t houseId = 0;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> map3Snow;
  bool shouldDelete = false;
  float deleteAfterDespawnTime = 0;

  void Spawn();
  void Despawn();
  void SetDoorOpen(bool isOpen);
  void Update() override;
};

// One slot: the house standing on it, the base shown while it is empty and the point outside
// its door where a character leaving the house is placed.
class HouseSpotSlot final : public platform::Component {
 public:
  static constexpr int kHidden = 0;
  static constexpr int kShown = 1;
  // How wide a slot's house and lawns may stand, in world units: the smallest map's ring puts
  // neighbouring slots a little more than this apart.
  static constexpr float kPlotWidth = 8;

  int32_t spotId = 0;
  platform::Ref<House> house;
  platform::Ref<platform::Transform> exitSpot;
  platform::Ref<platform::GameObject> emptySlotCollision;
  platform::Ref<platform::Animator> houseBaseAnimator;
  platform::Ref<DecorationLawnSpot> lawnA;
  platform::Ref<DecorationLawnSpot> lawnB;
  platform::Ref<DecorationGroundSpot> groundSpot;

  // The content key of the house exterior with a decoration id. The decoration catalog answers
  // by default: the template its house decoration names; for none (0) the catalog's first house,
  // and for an id it has no built house for the same, with a warning; empty when the catalog
  // has no house at all.
  static std::function<std::string(int32_t houseId)>& HouseTemplate();

  void SetHouseIsSpawned(int32_t houseId);
  // The lawns and the pathway of the owner's selections.
  void SetDecorations(const PlayerCustomizationSelections& selections);
  void SpawnHouse(int32_t houseId);
  void RemoveHouse();
  void SetHouseBaseState(int state);
  bool HasHouse() const { return house.IsAlive(); }
};

// The map scene's slot registry: the slot records the map service answers with, and the slots'
// components by player position, kept up to date with the lobby.
class TownHouseSpots final : public HouseSpots {
 public:
  static constexpr int32_t kSlotCount = 15;

  std::vector<platform::Ref<HouseSpotSlot>> Houses;

  void Start() override;
  void OnDestroy() override;

  // None outside the list.
  HouseSpotSlot* GetHouseSpot(int index) const;
  void ValidateAll();
  void ValidateSingle(int32_t position);
  void ManageHouseVisibility(int32_t position);

 private:
  // Builds or clears a slot for its owner; false (with the warning) when something is missing.
  void ApplySlot(int32_t position, bool occupied);
  platform::SubscriptionSet subs_;
};

// The box in front of a door: the door is open while characters stand in it.
class HouseSpotDoorOpenTrigger final : public platform::Component {
 public:
  platform::Ref<HouseSpotSlot> houseSpot;
  std::vector<platform::Ref<HxmCharacter>> triggerCharacters;

  // From the characters' door check, whenever one overlaps the box.
  void OnCharacterInside(HxmCharacter& character);
  void Update() override;

 private:
  void Validate();
};

// Walking into it from outside takes the local player into the slot's house.
class HouseSpotDoorEnterTrigger final : public platform::Component, public platform::ITriggerHandler {
 public:
  platform::Ref<HouseSpotSlot> houseSpot;
  void OnTriggerEnter(platform::Collider& other) override;
};

// Inside a house at its door: walking into it takes the local player back outside.
class HouseInteriorDoorExitTrigger final : public platform::Component, public platform::ITriggerHandler {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

// The blocker at an interior's door, up while the game runs: only the lobby lets players out.
class GameHouseCollision final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> exitCollision;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  void Apply();
  platform::SubscriptionSet subs_;
};

// The plain cottage, for stands that show a house without asking the catalog which.
inline constexpr const char* kHousePlaceholder = "Houses/HousePlaceholder";
// The house looks the catalog's house decorations name, and the plain cottage.
void RegisterHouseTemplates();
// One house slot of the map's features under `parent`, added to `spots`: the bare base (with
// the collider of an empty slot), the exit point, the two door boxes in front of it towards the
// town's centre, and the spots of its pathway and its two lawns.
void BuildHouseSlot(platform::Transform& parent, TownHouseSpots& spots, const HouseSpot& record);
