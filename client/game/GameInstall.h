#pragma once
// What the game layer installs: the registry of the run as the locator's in-game registry, the
// current game's local player for the wait conditions, and the game scene's controllers for the
// scene builder. Call once, before the locator is first built (apps at start, tests in their
// set-up).

namespace platform {
class Scene;
}

void InstallGame();

// The scene-wide controllers of the game scene, on one object of the scene being built.
void BuildGameSceneControllers(platform::Scene& scene);
