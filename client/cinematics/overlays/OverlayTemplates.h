#pragma once
// The placeholder look of the game scene's full-screen overlays, and their place in the scene.

// Registers every overlay template.
void RegisterOverlayTemplates();
// Puts the overlays into the game scene's interface (a scene contributor).
void AddOverlaysToGameScene();
