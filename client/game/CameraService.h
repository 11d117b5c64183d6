#pragma once
// The game scene's cameras as the game sees them: the main camera every screen-space label
// projects through and every billboard faces, the character the follow camera tracks, the
// cinematic camera and a stack of the town's game cameras. The town fills it: its main-camera
// registration sets the camera, the cast sets the target. Lives for the whole run; each game
// scene sets its main camera again.

#include <vector>

#include "client/game/ServiceCallTrace.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"

class GameCamera;

class CameraService {
 public:
  std::vector<platform::Ref<GameCamera>> cameraStack;
  // The character the follow camera tracks (the town's HxmCharacter); none between games.
  platform::Ref<platform::Component> currentTarget;
  platform::Ref<GameCamera> cinematicCamera;
  // The game's main camera; none until the scene gives one.
  platform::Ref<platform::Camera> mainCamera;

  void Init(ILogger& logger) {
    ServiceCallTrace::Note("CameraService", "Init");
    logger.Log("Initializing CameraService...");
  }
  void Start() { ServiceCallTrace::Note("CameraService", "Start"); }
  // Empties the camera stack and forgets the current target.
  void Shutdown() {
    ServiceCallTrace::Note("CameraService", "Shutdown");
    cameraStack.clear();
    currentTarget = nullptr;
  }

  void SetMainCamera(platform::Camera* camera) { mainCamera = camera; }
  void SetTarget(platform::Component* character) { currentTarget = character; }

  // The main camera's pose and lens; the origin, no turn and 60 degrees without one.
  platform::Vector3 dynamicPosition() const {
    const platform::Camera* c = mainCamera.Get();
    return c ? c->transform()->position() : platform::Vector3{};
  }
  platform::Quaternion dynamicRotation() const {
    const platform::Camera* c = mainCamera.Get();
    return c ? c->transform()->rotation() : platform::Quaternion{};
  }
  platform::Vector3 dynamicLookAt() const {
    const platform::Camera* c = mainCamera.Get();
    return c ? c->transform()->forward() : platform::Vector3::Forward();
  }
  float dynamicFov() const {
    const platform::Camera* c = mainCamera.Get();
    return c ? c->fieldOfView() : 60.0f;
  }
};
