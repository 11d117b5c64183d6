#pragma once
// The shared side of the game scene's full-screen overlays: each stages a short moment with the
// players' own character models in front of an overlay camera of its own. This base builds those
// models (no physics, on the layer of the spot they stand in), puts the overlay camera on the
// main camera's stack and takes it off, and registers the overlay with the game interface's
// list of full-screen overlays, so that the others can step back while one shows.

#include <cstdint>
#include <string>

#include "client/ui/UIController.h"

class CharacterModel;
namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

class BaseCinematicOverlayController : public UIController {
 public:
  // The model of the skin the player at that seat chose.
  CharacterModel* CreateModelOfPlayer(int32_t playerId, platform::Transform* parent, const std::string& inspectorName);
  // A character of the skin made under `parent`, active, named, without physics and on the
  // parent's render layer; none (with a log line) when the skin has no character.
  CharacterModel* CreateModel(int32_t skinId, platform::Transform* parent, const std::string& inspectorName);
  static void FixPhysics(CharacterModel& model);
  static void SetLayerRecursively(platform::GameObject& object, int layer);
  // Every child goes at once from the screen (inactive) and is destroyed at the frame's end.
  static void RemoveAllChildren(platform::GameObject* object);

  void AddFullscreenUI();
  void RemoveFullscreenUI();
  // On the main camera's overlay stack; nothing without a main camera.
  static void AddOverlayCamera(platform::Camera* camera);
  static void RemoveOverlayCamera(platform::Camera* camera);
};
