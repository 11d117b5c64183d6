#pragma once
// ServiceRunner: the persistent host object of the services. Services that are not scene
// components (input, application and layering services, some panels' helpers) start their
// routines on it, so the routines survive scene loads. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ServiceRunner final : public platform::Component {
 public:
  // The live runner; when there is none (first use, or the engine that held it is gone),
  // creates an object "ServiceRunner" with the component, marks it initialised and keeps it
  // across scene loads.
  static ServiceRunner& Instance();

  // Marks the runner initialised (the game services do so when they initialise).
  void Init() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }

 private:
  static platform::Ref<ServiceRunner> _instance;
  bool _initialized = false;
};
