#pragma once
// The client's scenes as builders, and the application object that the first scene holds.

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform
class ApplicationController;

// Registers a builder for every scene of the scene table on the current engine and puts the
// scenes in its build list in the table's order (once per engine; a second call adds nothing).
void RegisterShellScenes();

// What a scene holds beyond its root object, put in by the layer that owns it (the game layer
// fills the game scene); it runs each time that scene is built, after the root object exists.
// A second call for the same scene replaces the first.
void SetSceneContent(const std::string& sceneName, std::function<void(platform::Scene&)> content);

// The application object: scene navigation, the transition overlay beside it and the
// application controller, whose creation starts the client (a second copy removes itself).
platform::GameObject& BuildApplicationObject(platform::Transform* parent = nullptr);

// Raised with each new application controller before it wakes, so the program that hosts the
// client can follow start-up from its first step.
platform::Event<ApplicationController&>& OnApplicationObjectBuilt();
