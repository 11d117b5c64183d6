#pragma once
// The weekly reward's stage: one granted item at a time (a character, a pet, a house, a
// pathway, a miniature room with the new wallpaper, floor or trim, a decoration fitted into a
// box, a scroll or the Zire Points object) with a caption naming it, and the queue of items
// still to show. The daily Zire Points pop-up with the account's multiplier is separate.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/catalogs/DecorationService.h"
#include "client/shop/cauldron/CauldronSceneRules.h"
#include "client/ui/UIController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

// Where a character (by skin) or a pet is put on the stage: the spot stands the cast's figure
// of it on a stand (its picture while no figure can be made).
class CauldronRewardSpot final : public platform::Component {
 public:
  void SpawnCharacter(int32_t skinId);
  void SpawnPet(int32_t petId);
  void DestroySpawned();
  void Clear() { spawnedId_ = -1; }
  platform::GameObject* spawned() const { return spawned_.Get(); }
  int32_t spawnedId() const { return spawnedId_; }

 private:
  // The town's figures stand a little over five units tall; the stage is about two high.
  static constexpr float kCharacterScale = 0.25f, kPetScale = 0.4f;
  void Spawn(const std::string& name, int32_t id, bool character);
  platform::Ref<platform::GameObject> spawned_;
  int32_t spawnedId_ = -1;
};

class CauldronRewardFitVolume final : public platform::Component {
 public:
  platform::Ref<platform::BoxCollider> fitVolumeBox;

  // Scales the object (uniformly, by its tightest axis) and moves it so it sits centred in
  // the box; an object with nothing to measure stays as it is.
  void PutObjectInBox(platform::GameObject& object);
  platform::Bounds GetTargetBounds() const;
  // Every mesh renderer under the object, inactive ones too.
  static platform::Bounds GetObjectBounds(const platform::GameObject& object);
};

class CauldronRewardTinyInterior final : public platform::Component {
 public:
  platform::Ref<platform::render::MeshRenderer> wallsAndTrimRenderer, frontWallsAndTrimRenderer, floorsRenderer;
  std::shared_ptr<platform::render::Material> wallMaterial, floorsMaterial, trimMaterial;
  platform::Color dimColor{0.55f, 0.55f, 0.55f, 1.0f};
  std::string kEnivironmentShadergraphTextureKey = "Texture2D_2E491891";

  CauldronRewardTinyInterior& Init();
  void ActivateWall(int32_t id);
  void ActivateFloor(int32_t id);
  void ActivateTrim(int32_t id);

 private:
  void Texture(platform::render::Material& material, DecorationType kind, int32_t id);
  void Activate(const std::shared_ptr<platform::render::Material>& material, DecorationType kind, int32_t id);
};

class Cauldron3dScroll final : public platform::Component {
 public:
  platform::Ref<platform::render::SpriteRenderer> icon;
};

class CauldronRewardController final : public UIController {
 public:
  platform::Ref<CauldronRewardTinyInterior> tinyRewardInteriorTemplate;
  platform::Ref<CauldronRewardFitVolume> fitVolume;
  platform::Ref<CauldronRewardSpot> decorationCharacterSpot, decorationPetSpot;
  platform::Ref<platform::Transform> houseSpotTransform, pathwayTransform, tinyHouseTransform, wallDecorationTransform,
      cornerDecorationTransform, floorDecorationTransform, lawnDecorationTransform;
  platform::Ref<Cauldron3dScroll> scrollReward, decreaseScrollReward;
  platform::Ref<platform::GameObject> _zeraPointReward;
  platform::Ref<platform::TextLabel> _itemName, _itemNameMobile;

  void SetMultipleReward(const std::vector<CauldronSceneRules::Item>& items) { _currentPackageItems = items; }
  CauldronSceneRules::Item PopNextMultipleReward();
  bool HasRemainingRewardsToShow() const { return _currentPackageItems && !_currentPackageItems->empty(); }
  void GetReward(ItemTypeCategory category, int32_t itemId, int32_t quantity);
  void Reset();
  void ForceRefit();

  // The object the shown item was built as (none: nothing shown).
  platform::GameObject* shownObject() const { return shown_.Get(); }

 private:
  // Each builder answers the object it shows (none when it showed nothing).
  platform::GameObject* ShowZeraPoints();
  // A character's skin (character) or a pet at its spot.
  platform::GameObject* ShowAtSpot(const platform::Ref<CauldronRewardSpot>& spot, bool character, int32_t id);
  platform::GameObject* ShowHouse(int32_t id);
  platform::GameObject* ShowPathway(int32_t id);
  platform::GameObject* ShowDecoration(ItemTypeCategory category, int32_t id);
  platform::GameObject* ShowTinyInterior(ItemTypeCategory category, int32_t id);
  platform::GameObject* ShowScroll(ItemTypeCategory category, int32_t id);
  void DespawnDecorations();
  void GiveLayer(platform::GameObject& object) const;

  std::optional<std::vector<CauldronSceneRules::Item>> _currentPackageItems;
  std::function<void()> DespawnCurrent;
  platform::Ref<platform::GameObject> refitObject;
  platform::Ref<platform::GameObject> shown_;
};

class CauldronCurrencyRewardController final : public UIController {
 public:
  platform::Ref<platform::Animator> _animator;
  std::vector<std::shared_ptr<platform::Sprite>> _multiplierSprites;
  std::vector<platform::Ref<platform::Image>> _rewardSpriteList;
  platform::Ref<platform::TextLabel> _rewardText;

  // Shows the pop-up saying how many Zire Points the brew gave; without an amount (none, or one
  // the server sent below one) the pop-up keeps the text it has.
  void PlayReward(int32_t amount = 0);
};

// A developer's handle on the reward stage: raising a flag runs the stage's operation of that
// name once on the next frame (show the item the fields name, fit the decoration again, or take
// the shown item away), and the flag drops again.
class CauldronRewardTester final : public platform::Component {
 public:
  ItemTypeCategory testItemType = ItemTypeCategory::Undefined;
  int32_t testItemId = 0;
  bool testReward = false, forceRefit = false, reset = false;
  platform::Ref<CauldronRewardController> cauldronRewardController;

  void Update() override;
};

// The developer menu's way to the open cauldron's reward tester.
void InstallCauldronDebugSeam();
