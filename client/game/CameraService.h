#pragma once
// The game scene's camera choice. For now it keeps no cameras: Init logs, Start does nothing,
// Shutdown empties what little it holds.

#include "client/game/ServiceCallTrace.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"

class CameraService {
 public:
  // The game's main camera, which the screen-space HUD labels project through; none until the
  // scene gives one.
  platform::Ref<platform::Camera> mainCamera;

  void Init(ILogger& logger) {
    ServiceCallTrace::Note("CameraService", "Init");
    logger.Log("Initializing CameraService...");
  }
  void Start() { ServiceCallTrace::Note("CameraService", "Start"); }
  // Empties the camera stack and clears the current target.
  void Shutdown() { ServiceCallTrace::Note("CameraService", "Shutdown"); }
};
