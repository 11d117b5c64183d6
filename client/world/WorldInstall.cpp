#include "client/world/WorldInstall.h"

#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Graphic.h"

namespace {

// A standing figure: a quad as wide as the body's capsule and as tall as the capsule, its
// feet at the object's origin, facing the camera from the ground. Its colour comes with the
// skin it is made for.
void BuildTownsfolk(platform::GameObject& root) {
  root.AddComponent<CharacterModel>();
  auto& sprite = platform::GameObject::Create("Sprite", *root.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::Create("Townsfolk", {1000, 1300}));
  renderer->SetPivot({0.5f, 0});
  root.GetComponent<CharacterModel>()->Character = renderer;
}

void BuildPet(platform::GameObject& root) {
  auto& sprite = platform::GameObject::Create("Sprite", *root.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::Create("Pet", {400, 400}));
  renderer->SetPivot({0.5f, 0});
  renderer->SetColor({0.55f, 0.4f, 0.25f, 1});
}

}  // namespace

void InstallWorld() {
  platform::Templates::Register("Characters/TownsfolkPlaceholder", BuildTownsfolk);
  platform::Templates::Register("Pets/PetPlaceholder", BuildPet);
}
