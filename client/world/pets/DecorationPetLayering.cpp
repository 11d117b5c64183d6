/*
 * Gives a decoration pet its own sprite material and enters it into the characters' depth sorting.
 * Start shares one material instance among the child sprites and registers the pet. FixedUpdate
 * then keeps refreshing the recorded position that sorting reads through GetPosition, and SetLayer
 * passes a sorting layer on to the sprites.
 */
#include "client/world/pets/DecorationPetLayering.h"

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/game/LayeringService.h"
#include "client/world/TownServices.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

void DecorationPetLayering::Start() {
  std::vector<platform::render::SpriteRenderer*> renderers;
  gameObject()->GetComponentsInChildren(renderers, true);
  // The template is built once, on the first Start, and shared. Instantiate then copies it, so
  // colours set on one pet's material leave other pets alone.
  static const auto templateMaterial = [] {
    auto m = std::make_shared<platform::render::Material>("DecorationPetSprite", platform::render::MaterialKind::Sprite);
    m->SetBlendMode(platform::render::BlendMode::Transparent);
    return m;
  }();
  spriteMaterial = platform::render::Material::Instantiate(*templateMaterial);
  spriteMaterial->SetColor("Color_SpriteWhite", platform::Color::White());
  spriteMaterial->SetColor("Color_SpriteClear", {0, 0, 0, 0});
  // Must precede registration and the sorting pass below: GetPosition returns this record, which
  // is still the origin until now.
  RecordSortingPosition();
  CharacterLayering::AddLayerable(this);
  registered_ = true;
  // Shown at once in its right place among the figures, not only from the next game's pass.
  if (const platform::Camera* camera = Town().Camera().mainCamera.Get())
    GameServices::Instance().Layering().ManualUpdate(camera->transform()->position());
  for (platform::render::SpriteRenderer* renderer : renderers) {
    renderer->SetSharedMaterial(spriteMaterial);
    childRenderers.emplace_back(renderer);
  }
}

void DecorationPetLayering::OnDestroy() {
  // A pet destroyed before Start was never added, so there is nothing to remove.
  if (registered_) CharacterLayering::RemoveLayerable(this);
  registered_ = false;
}

void DecorationPetLayering::RecordSortingPosition() { cachedSortingPosition = transform()->position(); }

void DecorationPetLayering::SetLayer(int32_t id) {
  sortingLayerID = id;
  ApplySortingLayer(childRenderers, id);
}
