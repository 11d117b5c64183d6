#pragma once
// A headless engine in manual mode on a manual process clock, for tests: Step() runs one frame
// of 1/60 s, RunFor(s) runs frames until s seconds have passed.

#include <string_view>

#include "platform/core/Engine.h"
#include "tests/support/TestEnv.h"

namespace testsupport {

// Whether a captured platform log line contains `part`.
inline bool HasLine(const PlatformLogCapture& logs, std::string_view part) {
  for (const auto& l : logs.lines)
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}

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
