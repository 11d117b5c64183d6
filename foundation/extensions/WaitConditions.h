#pragma once
// Wait conditions for routines that wait across frames:
//
//   co_await WaitForServiceInitialization{};  // until start-up has finished and texts are loaded
//   co_await WaitUntilPlayerReady{};          // until the local player has a position
//
// What they wait for belongs to the application shell and the game simulation, above this
// layer; they read it through the seams in WaitConditionSeams.h, which those layers install.
// Until then the stand-ins answer "not yet", so a routine keeps waiting. Main thread only.

#include "foundation/extensions/WaitConditionSeams.h"
#include "platform/core/Routine.h"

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
