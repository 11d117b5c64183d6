#pragma once
// The town's one installation: its templates (the placeholder townsfolk and pet), the cast's
// scene side over the game's cast service, the physics world the queries and the pointer
// events go to, and the town's part of every map scene (the ground, the main camera that
// follows the local player).

namespace platform {
class Engine;
}

// Registers the templates and the map scenes' content, and puts the cast's scene side over the
// game's cast service (once; it stays for the run).
void InstallWorld();
// The town's templates alone (tests that bring their own cast).
void RegisterWorldTemplates();
// The physics world the queries and the map scenes' pointer raycaster use, stepped after each
// fixed step of the engine.
void InstallPhysics(platform::Engine& engine);
