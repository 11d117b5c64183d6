#pragma once
// Spots: small components in houses, house slots and preview scenes that each show the
// decoration of one id (a figure, a pet, a house, a lawn decoration, a pathway) and replace it
// when the id changes. The house slots and interiors, the trial stage and the preview scenes
// drive them from the players' customization selections.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/catalogs/DecorationService.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "rules/records/Customization.h"

class CharacterModel;
class House;
class PetModel;

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

// The marker the house interior puts on each decoration it builds.
class GameDecoration final : public platform::Component {
 public:
  static constexpr int32_t kInvalid = -1;
  int32_t ownerId = kInvalid;
  int32_t itemId = kInvalid;
  DecorationType decorationType = DecorationType::None;
};

namespace decorationspots {
// Destroys every child object of a transform (at once, so a rebuilt slot never shows both).
void DestroyChildren(platform::Transform& parent);
// Builds a decoration's template under `parent` on `layer`; none (with nothing logged) when
// the key names no template.
platform::GameObject* InstantiateOnLayer(const std::string& key, platform::Transform& parent, int layer);
}  // namespace decorationspots

struct DecorationCharacter {
  int32_t decorationId = -1;
  platform::Ref<platform::Animator> animator;
  std::string thumbnail;
  platform::Ref<CharacterModel> character;
};

struct DecorationPet {
  int32_t decorationId = -1;
  platform::Ref<platform::Animator> animator;
  std::string thumbnail;
  platform::Ref<PetModel> pet;
};

// The house of a house spot: the one standing and the one it replaced, which goes with the
// next spawn.
struct DecorationHouse {
  int32_t decorationId = -1;
  platform::Ref<House> house;
  platform::Ref<House> prevHouse;

  void Spawn(House& made, int32_t id);
  void Despawn();
  void OpenDoor();
};

struct DecorationLawn {
  int32_t decorationId = -1;
  platform::Ref<platform::Animator> animator;
  std::string thumbnail;
  platform::Ref<platform::GameObject> lawnDecoration;
};

// A standing figure of one skin, for previews.
class DecorationCharacterSpot final : public platform::Component {
 public:
  int32_t spotId = 0;
  std::optional<DecorationCharacter> decoration;
  int32_t decorationID = -1;

  void SetIsSpawned(int32_t id);
  void Remove() { decoration.reset(); }
  bool HasDecoration() const { return decoration.has_value(); }
};

// A pet of one id, for previews; id 0 is no pet.
class DecorationPetSpot final : public platform::Component {
 public:
  int32_t spotId = 0;
  std::optional<DecorationPet> decoration;
  int32_t decorationID = -1;

  void SetIsSpawned(int32_t id);
  void Remove() { decoration.reset(); }
  bool HasDecoration() const { return decoration.has_value(); }
};

class DecorationLawnSpot;

// A house exterior of one id, with its two lawn spots.
class DecorationHouseSpot final : public platform::Component {
 public:
  int32_t spotId = 0;
  std::optional<DecorationHouse> decoration;
  int32_t decorationID = -1;
  platform::Ref<DecorationLawnSpot> lawnA;
  platform::Ref<DecorationLawnSpot> lawnB;

  void SetIsSpawned(int32_t id);
  void Remove();
  bool HasDecoration() const { return decoration.has_value(); }
};

// A lawn decoration: rebuilt on every call, as the slot hands it the looked-up selection.
class DecorationLawnSpot final : public platform::Component {
 public:
  int32_t spotId = 0;
  std::optional<DecorationLawn> decoration;
  int32_t decorationID = -1;
  platform::Ref<platform::Transform> spot;

  void SetIsSpawned(int32_t id, const std::optional<PropDecoration>& selection);
  void Remove();
  bool HasDecoration() const { return decoration.has_value(); }
};

// The pathway in front of a house: the map's default one until a player's choice replaces it.
class DecorationGroundSpot final : public platform::Component {
 public:
  static constexpr int32_t kNeverSet = -2;
  static constexpr int32_t kDefault = -1;

  int32_t spotId = 0;
  platform::Ref<platform::Transform> spot;
  std::string defaultPathway;  // template key
  int32_t decorationID = kNeverSet;

  void Start() override;
  void ResetToDefault();
  void SetIsSpawned(int32_t id, const PlayerCustomizationSelections& selections);
  void Remove() { ResetToDefault(); }
  bool HasDecoration() const { return decorationID != kNeverSet; }
};

// Plays one state on a list of animators when it starts and whenever it is enabled, in the
// home scene only.
class DecorDisplayChanger final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Animator>> decorList;
  std::string animName;

  void Start() override { ChangeDisplay(); }
  void OnEnable() override { ChangeDisplay(); }
  void ChangeDisplay();
};

// Our decorations' display templates (pathways, lawn, floor, wall and corner decorations and
// the execution apparatus), under the keys the decoration catalog's entries name.
void RegisterDecorationTemplates();
inline constexpr const char* kDefaultPathwayTemplate = "Decorations/Objects/DefaultPathway";
