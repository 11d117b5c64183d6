/*
 * Maps the wall and corner decoration types one to one to interactable locations and answers None
 * for the rest.
 */
#include "client/world/decorations/DecorationTypes.h"

#include <string>

#include "platform/core/PlatformLog.h"

using Game::Decorations::DecorationType;
using Game::Decorations::DecorationTypeToString;

InteractableLocation DecorationTypeExtensions::ToInteractableLocation(DecorationType type) {
  switch (type) {
    case DecorationType::Wall_DecorationA: return InteractableLocation::WallA;
    case DecorationType::Wall_DecorationB: return InteractableLocation::WallB;
    case DecorationType::Wall_DecorationC: return InteractableLocation::WallC;
    case DecorationType::CornerA: return InteractableLocation::CornerA;
    case DecorationType::CornerB: return InteractableLocation::CornerB;
    case DecorationType::CornerC: return InteractableLocation::CornerC;
    case DecorationType::CornerD: return InteractableLocation::CornerD;
    // Reached by each type without a case above, so a new type with a slot needs its own case. The
    // warning carries the type's name, and the caller still gets a usable value, None, which it
    // has to tell apart from a real slot.
    default:
      platform::PlatformLog(platform::LogLevel::Warning,
                            "Failed to find InteractableLocation from Decoration Type " + std::string(DecorationTypeToString(type)));
      return InteractableLocation::None;
  }
}
