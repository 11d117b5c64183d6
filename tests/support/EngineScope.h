#pragma once
// A headless engine in manual mode on a manual process clock, for tests: Step() runs one frame
// of 1/60 s, RunFor(s) runs frames until s seconds have passed.

#include "platform/core/Engine.h"
#include "tests/support/TestEnv.h"

namespace testsupport {

class EngineScope {
 public:
  EngineScope() : engine(platform::Engine::Manual(clockScope.clock)) {}
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;

  platform::ManualClock& clock() { return clockScope.clock; }

  ManualClockScope clockScope;  // first: the engine reads the clock from its construction on
  platform::Engine engine;
};

}  // namespace testsupport
