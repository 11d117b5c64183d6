// The placeholder pet, the one template every pet of the catalog shares for now.

#include "client/world/art/PlainArt.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/pets/Pet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"

namespace {

// A pet at its owner's heel, a quarter of the figure's height.
void BuildPet(platform::GameObject& root) {
  auto& sprite = platform::GameObject::Create("Sprite", *root.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  const float side = FigureSize::kHeight * 100 / 4;
  renderer->SetSprite(PlainSprite("Pet", {side, side}));
  renderer->SetPivot({0.5f, 0});
  renderer->SetColor({0.55f, 0.4f, 0.25f, 1});
}

}  // namespace

void RegisterPetTemplates() { platform::Templates::Register("Pets/PetPlaceholder", BuildPet); }
