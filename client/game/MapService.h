#pragma once
// Positions on the current map (paths, house spots, exits). For now it holds no map: its
// registry steps write their lines and keep nothing.

#include "client/game/ServiceCallTrace.h"
#include "platform/core/PlatformLog.h"

class MapService {
 public:
  void Init() {
    ServiceCallTrace::Note("MapService", "Init");
    platform::PlatformLog(platform::LogLevel::Info, "Initializing MapService...");
  }
  void Start() {
    ServiceCallTrace::Note("MapService", "Start");
    platform::PlatformLog(platform::LogLevel::Info, "MapService::Start");
  }
  void Shutdown() {
    ServiceCallTrace::Note("MapService", "Shutdown");
    platform::PlatformLog(platform::LogLevel::Info, "MapService::Shutdown");
  }
};
