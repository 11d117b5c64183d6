#pragma once
// Fixtures of the input, interface and audio service suites: a manual engine whose frames
// sample a scripted input source, the process-wide store in a temporary file, and a logger
// that keeps every line.

#include <gtest/gtest.h>

#include "foundation/settings/Storage.h"
#include "platform/input/InputSource.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace shellinput {

class TempStore {
 public:
  TempStore() { Utils::Storage::OpenAt(dir_.Path() / "prefs.sqlite3"); }
  ~TempStore() { Utils::Storage::Close(); }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

 private:
  testsupport::TempDir dir_;
};

struct EngineFixture : ::testing::Test {
  EngineFixture() { input.AttachTo(env.engine); }

  testsupport::PlatformLogCapture platformLogs;
  testsupport::EngineScope env;
  TempStore store;
  testsupport::CapturingLogger log;
  platform::input::ScriptedInputSource input;
};

}  // namespace shellinput
