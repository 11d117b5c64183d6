#pragma once
// The town's part of every map scene: the ground, the walls and the house slots of the map's
// features, the trial stage and the interiors, the virtual cameras under an anchor that follows
// the local player, and the main camera the camera rig drives.

namespace platform {
class PhysicsWorld;
class Scene;
}  // namespace platform

// The map scenes' contributor: builds the town of `scene` from the layout of its name.
void BuildTown(platform::Scene& scene);

// The one physics world of the town, for the run: the queries, the main camera's pointer
// raycaster and the bodies of the map scenes go to it.
platform::PhysicsWorld& TownPhysics();
