#pragma once
// The client's scenes as builders, and the application object that the first scene holds.

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Registers a builder for every scene of the scene table on the current engine and puts the
// scenes in its build list in the table's order (once per engine; a second call adds nothing).
void RegisterShellScenes();

// The application object: scene navigation, the transition overlay beside it and the
// application controller, whose creation starts the client (a second copy removes itself).
platform::GameObject& BuildApplicationObject(platform::Transform* parent = nullptr);
