#pragma once
// The placeholder look of the game scene's full-screen overlays, and their place in the scene.

#include <cstdint>

namespace platform {
class GameObject;
}

// A screen canvas over the whole screen at the reference resolution, meant to cover what it
// covers (the layout audit treats it as an overlay).
void FullScreenCanvas(platform::GameObject& root, int32_t sortingOrder);

// Registers every overlay template.
void RegisterOverlayTemplates();
// Puts the overlays into the game scene's interface (a scene contributor).
void AddOverlaysToGameScene();
