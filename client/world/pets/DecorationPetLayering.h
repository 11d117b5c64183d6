#pragma once
// A pet shown inside a house as a decoration: no owner and no walk, but depth-sorted among the
// characters like a walking pet, with one sorting pass as soon as it appears.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CharacterLayering.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform::render {
class Material;
class SpriteRenderer;
}  // namespace platform::render

class DecorationPetLayering final : public platform::Component, public ILayerable {
 public:
  int layerMaskLayer = 0;
  int32_t petSkinId = 0;
  std::shared_ptr<platform::render::Material> spriteMaterial;
  std::string editorStortingLayerName;
  std::vector<platform::Ref<platform::render::SpriteRenderer>> childRenderers;
  platform::Vector3 groundPos{};
  bool inGameModel = true;
  std::string _overrideUiSortingLayerName;
  int32_t sortingLayerID = 0;
  platform::Vector3 cachedSortingPosition{};
  float cachedSortingValue = 0;

  void Start() override;
  void FixedUpdate() override { RecordSortingPosition(); }
  void OnDestroy() override;

  void SetOverrideUiSortingLayer(std::string name) { _overrideUiSortingLayerName = std::move(name); }
  void RecordSortingPosition();

  // ILayerable.
  void CacheSortingValue(float value) override { cachedSortingValue = value; }
  void SetLayer(int32_t id) override;
  platform::Vector3 GetPosition() const override { return cachedSortingPosition; }
  float GetSortingValue() const override { return cachedSortingValue; }
  float GetSortingOffset() const override { return 0; }

 private:
  bool registered_ = false;
};
