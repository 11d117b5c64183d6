#pragma once
// Which interior slot a wall or corner decoration stands in: the house interior binds a
// decoration's usable prop to its owner through it.

#include "foundation/json/DecorationType.h"
#include "rules/observations/ObservationEnums.h"

namespace DecorationTypeExtensions {
// None, with a warning, for a type that has no slot.
InteractableLocation ToInteractableLocation(Game::Decorations::DecorationType type);
}  // namespace DecorationTypeExtensions
