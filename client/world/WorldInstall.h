#pragma once
// The town's one installation: its templates (the placeholder townsfolk and pet), the cast's
// scene side over the game's cast service, the physics world the queries and the pointer
// events go to, and the town's part of every map scene (the ground, the walls and the house
// slots of the map's features, the virtual cameras over the local player and the main camera
// the camera rig drives).

namespace platform {
class Engine;
}  // namespace platform

// Registers the templates and the map scenes' content, and puts the cast's scene side over the
// game's cast service (once; it stays for the run).
void InstallWorld();
// The town's templates alone (tests that bring their own cast).
void RegisterWorldTemplates();
// The physics world the queries and the map scenes' pointer raycaster use, stepped after each
// fixed step of the engine.
void InstallPhysics(platform::Engine& engine);
