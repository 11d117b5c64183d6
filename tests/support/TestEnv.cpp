/*
 * The fixtures here pair a constructor that sets something up with a destructor that undoes it, so
 * their effect lasts exactly as long as the object.
 */
#include "tests/support/TestEnv.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

PlatformLogCapture::PlatformLogCapture() {
  platform::SetPlatformLogSink([this](platform::LogLevel level, std::string_view text) {
    lines.push_back({level, std::string(text)});
  });
}

PlatformLogCapture::~PlatformLogCapture() { platform::SetPlatformLogSink({}); }

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zire-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TempWorkingDir::TempWorkingDir() : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir_.Path());
}

// This body runs before the members are destroyed, so the process leaves the temporary folder
// before dir_ deletes it.
TempWorkingDir::~TempWorkingDir() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace testsupport
