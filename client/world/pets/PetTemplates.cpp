// The pet every pet of the catalog shares for now: a small brown four-legged animal.

#include "client/world/art/FigureArt.h"
#include "client/world/pets/Pet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace {

// A pet at its owner's heel, a quarter of the figure's height.
void BuildPet(platform::GameObject& root) { BuildAnimalFigure(root); }

}  // namespace

void RegisterPetTemplates() { platform::Templates::Register("Pets/PetPlaceholder", BuildPet); }
