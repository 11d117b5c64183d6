// The townsfolk: one figure template that every skin of the catalog shares, dressed in the
// look of the skin it is made for (DressCharacterModel).

#include "client/world/art/FigureArt.h"
#include "client/world/cast/CastSilhouettes.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace {

// A standing person of a person's size beside the houses (FigureSize), its feet at the
// object's origin, facing the camera until it walks. It is drawn smaller than the body's
// capsule, which only keeps the walking player off walls and doors.
void BuildTownsfolk(platform::GameObject& root) {
  auto* model = root.AddComponent<CharacterModel>();
  // Its tint carrier stands where a flat figure's sprite would: tinting it tints the figure.
  model->Character = BuildPersonFigure(root).tintCarrier;
}

}  // namespace

void RegisterCastTemplates() {
  platform::Templates::Register("Characters/TownsfolkPlaceholder", BuildTownsfolk);
  RegisterSilhouetteTemplates();
}
