#pragma once
// The town's one installation: its templates (the placeholder townsfolk, pet, houses, trial
// stage, decorations and interiors), the cast's scene side over the game's cast service, the
// physics world the queries and the pointer events go to, and the town's parts of every map
// scene (the town itself, its props) and of the game scene (the achievement cards).

namespace platform {
class Engine;
}  // namespace platform

// Registers the templates and the scenes' content, and puts the cast's scene side over the
// game's cast service (once; it stays for the run).
void InstallWorld();
// The town's templates alone (tests that bring their own cast).
void RegisterWorldTemplates();
// The materials of the town's repaints (wallpapers, trims, floors) for rooms outside the
// town, the cauldron's miniature room among them.
void InstallRepaintMaterials();
// The physics world the queries and the map scenes' pointer raycaster use, stepped after each
// fixed step of the engine.
void InstallPhysics(platform::Engine& engine);
