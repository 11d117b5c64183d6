// The placeholder townsfolk: one figure template that every skin of the catalog shares, tinted
// by the skin it is dressed as (DressCharacterModel).

#include "client/world/art/PlainArt.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/FigureSize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"

namespace {

// A standing figure: an upright quad of a person's size beside the houses (FigureSize), its
// feet at the object's origin, facing the camera from the ground. It is drawn smaller than the
// body's capsule, which only keeps the walking player off walls and doors. Its colour comes
// with the skin it is made for.
void BuildTownsfolk(platform::GameObject& root) {
  root.AddComponent<CharacterModel>();
  auto& sprite = platform::GameObject::Create("Sprite", *root.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(PlainSprite("Townsfolk", {FigureSize::kWidth * 100, FigureSize::kHeight * 100}));
  renderer->SetPivot({0.5f, 0});
  root.GetComponent<CharacterModel>()->Character = renderer;
}

}  // namespace

void RegisterCastTemplates() { platform::Templates::Register("Characters/TownsfolkPlaceholder", BuildTownsfolk); }
