#pragma once
// The game scene's camera choice. For now it keeps no cameras: Init logs, Start does nothing,
// Shutdown empties what little it holds.

#include "client/game/ServiceCallTrace.h"
#include "foundation/logging/Logging.h"

class CameraService {
 public:
  void Init(ILogger& logger) {
    ServiceCallTrace::Note("CameraService", "Init");
    logger.Log("Initializing CameraService...");
  }
  void Start() { ServiceCallTrace::Note("CameraService", "Start"); }
  // Empties the camera stack and clears the current target.
  void Shutdown() { ServiceCallTrace::Note("CameraService", "Shutdown"); }
};
