#pragma once
// What the wait conditions read from the layers above this one: the application shell's
// start-up state and the game simulation's local player. Those layers install their objects;
// until then the stand-ins answer "not yet", so a routine keeps waiting. Main thread only.

#include <cstdint>

namespace WaitConditionSeams {

// The application shell's start-up state.
class IServiceStartupSeam {
 public:
  virtual ~IServiceStartupSeam() = default;
  // The home service registry exists.
  virtual bool HomeServicesExist() const = 0;
  // The registry's application service exists and reports the start-up sequence of services
  // finished without error.
  virtual bool IsServiceInitializationComplete() const = 0;
  // The localisation service has loaded a string table.
  virtual bool IsLocalizationReady() const = 0;
};

// The game simulation's local player.
class ILocalPlayerSeam {
 public:
  virtual ~ILocalPlayerSeam() = default;
  // The local player's position; below 0 while there is none.
  virtual int32_t MyPosition() const = 0;
};

// The installed object or the stand-in ("not started", position -1). The installed object
// must outlive its use; nullptr puts the stand-in back.
IServiceStartupSeam& ServiceStartup();
void SetServiceStartup(IServiceStartupSeam* startup);
ILocalPlayerSeam& LocalPlayer();
void SetLocalPlayer(ILocalPlayerSeam* player);

}  // namespace WaitConditionSeams
