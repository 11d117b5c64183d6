#pragma once
// The shared side of the game scene's full-screen overlays: each stages a short moment with the
// players' own character models in front of an overlay camera of its own. This base builds those
// models (no physics, on the layer of the spot they stand in), puts the overlay camera on the
// main camera's stack and takes it off, and registers the overlay with the game interface's
// list of full-screen overlays, so that the others can step back while one shows.

#include <cstdint>
#include <string>

#include "client/ui/UIController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CharacterModel;
namespace platform {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace platform

class BaseCinematicOverlayController : public UIController {
 public:
  // The model of the skin the player at that seat chose.
  CharacterModel* CreateModelOfPlayer(int32_t playerId, platform::Transform* parent, const std::string& inspectorName);
  // A character of the skin made under `parent`, active, named, dressed in the skin's look as
  // the town dresses it, without physics and on the parent's render layer; none (with a log
  // line) when the skin has no character.
  CharacterModel* CreateModel(int32_t skinId, platform::Transform* parent, const std::string& inspectorName);
  static void FixPhysics(CharacterModel& model);
  // A model on a stage's spot (a rect of the canvas) stands as tall as most of the spot.
  static constexpr float kSpotFill = 0.9f;
  static void FitToSpot(platform::GameObject& model, platform::Transform& parent);
  static void SetLayerRecursively(platform::GameObject& object, int layer);
  // Every child goes at once from the screen (inactive) and is destroyed at the frame's end.
  static void RemoveAllChildren(platform::GameObject* object);

  void AddFullscreenUI();
  void RemoveFullscreenUI();
  // On the main camera's overlay stack; nothing without a main camera.
  static void AddOverlayCamera(platform::Camera* camera);
  static void RemoveOverlayCamera(platform::Camera* camera);
};

// The models of an overlay stand in its stage on the screen canvas, where the interface drawn
// over the world would hide them from a camera drawing onto the screen. So the overlay's camera
// draws them into a picture of its own, framed on the stage's rect each frame, and the stage
// shows that picture above its background and below its texts. The camera draws only while the
// stage is on screen.
class OverlayStageCamera final : public platform::Component {
 public:
  platform::Ref<platform::Camera> camera;
  platform::Ref<platform::RectTransform> stage;

  void LateUpdate() override;
};
