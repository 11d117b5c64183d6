#pragma once
// The parts the home screens' builders share (and the shop's builders of home-side screens):
// the dialog source on a controller's object, a list column and an overlay canvas of the home
// scene's reference size.

#include "platform/core/Math.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

// The dialog template on a controller's object, so its dialogs have somewhere to come from.
void AddDialogProvider(platform::GameObject& object);

// A child list area whose rows stack from the top with `spacing` between them, each at its own
// height.
platform::RectTransform* HomeListColumn(platform::GameObject& parent, const char* name, platform::Vector2 position,
                                        platform::Vector2 size, float spacing);
// A canvas of the home scene's reference size over its screen, drawn in `sortingOrder`.
platform::GameObject& HomeOverlayCanvas(const char* name, int sortingOrder);
