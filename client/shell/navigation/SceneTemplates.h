#pragma once
// The client's scenes as builders, and the application object that the first scene holds.

#include <string>
#include <string_view>
#include <vector>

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

// What a scene holds beyond its root object, as a list of contributors: each folder that owns
// a layer of a scene adds its own (the game layer the game scene's controllers, the HUD its
// canvas manager above them) without replacing what a lower folder put there. Every time the
// scene is built, after its root object exists, its contributors run by rising order, those of
// one order in the order they were added. A scene holds a contributor once: adding it again
// (with any order) changes nothing, so a folder's Install may run once per engine. Each is added
// under a name, so the whole list can be printed.
using SceneContributor = void (*)(platform::Scene& scene);
void AddSceneContent(std::string_view sceneName, int order, std::string_view name, SceneContributor contributor);
// The orders the client's layers add to a scene with, lowest built first.
namespace SceneContentOrder {
inline constexpr int Controllers = 100;  // a scene's own controllers (the game layer's)
inline constexpr int Screens = 200;      // the screens over them (the HUD's canvas manager)
inline constexpr int Connection = 300;   // the program's end of a connection, once all is in place
}  // namespace SceneContentOrder
// A map scene loaded beside the home scene holds the home's own set instead of the town: the
// contributors added under this name, not the map's own.
inline constexpr const char* kHomeMapSceneContent = "HomeScene.Map";
// Every scene's contributors, scene by scene (by name), each scene's in build order.
struct SceneContentEntry {
  std::string scene;
  int order;
  std::string name;
};
std::vector<SceneContentEntry> ListSceneContent();
// Forgets every contributor of every scene, for tests that install their own.
void ClearSceneContentForTests();

// The application object: scene navigation, the transition overlay beside it and the
// application controller, whose creation starts the client (a second copy removes itself).
platform::GameObject& BuildApplicationObject(platform::Transform* parent = nullptr);

// Raised with each new application controller before it wakes, so the program that hosts the
// client can follow start-up from its first step.
platform::Event<ApplicationController&>& OnApplicationObjectBuilt();
