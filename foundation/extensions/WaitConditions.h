#pragma once
// Wait conditions for routines that wait across frames:
//
//   co_await WaitForServiceInitialization{};  // until start-up has finished and texts are loaded
//   co_await WaitUntilPlayerReady{};          // until the local player has a position
//
// What they wait for belongs to the application shell and the game simulation, above this
// layer; they read it through the small interfaces below, which those layers install. Until
// then the stand-ins answer "not yet", so a routine keeps waiting. Main thread only.

#include <cstdint>

#include "platform/core/Routine.h"

namespace WaitConditionSeams {

// The application shell's start-up state.
class IServiceStartup {
 public:
  virtual ~IServiceStartup() = default;
  // The home service registry exists.
  virtual bool HomeServicesExist() const = 0;
  // The registry's application service exists and reports the start-up sequence of services
  // finished without error.
  virtual bool IsServiceInitializationComplete() const = 0;
  // The localisation service has loaded a string table.
  virtual bool IsLocalizationReady() const = 0;
};

// The game simulation's local player.
class ILocalPlayer {
 public:
  virtual ~ILocalPlayer() = default;
  // The local player's position; below 0 while there is none.
  virtual int32_t MyPosition() const = 0;
};

// The installed object or the stand-in ("not started", position -1). The installed object
// must outlive its use; nullptr puts the stand-in back.
IServiceStartup& ServiceStartup();
void SetServiceStartup(IServiceStartup* startup);
ILocalPlayer& LocalPlayer();
void SetLocalPlayer(ILocalPlayer* player);

}  // namespace WaitConditionSeams

// Keeps a routine waiting until the home registry exists, its application service reports
// start-up complete and the localisation service is ready.
struct WaitForServiceInitialization : platform::WaitWhile<bool (*)()> {
  WaitForServiceInitialization() : platform::WaitWhile<bool (*)()>{&keepWaiting} {}
  static bool keepWaiting();
};

// Keeps a routine waiting while the local player's position is below 0.
struct WaitUntilPlayerReady : platform::WaitWhile<bool (*)()> {
  WaitUntilPlayerReady() : platform::WaitWhile<bool (*)()>{&keepWaiting} {}
  static bool keepWaiting();
};
