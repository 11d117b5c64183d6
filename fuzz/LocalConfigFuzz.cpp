// Feeds outside bytes to the local configuration reader as the file's text, then looks up the
// keys the client reads; the same bytes as the configuration file of the platform service,
// which reads the home server's address and port from it. A bad line or port is skipped with
// a warning naming only the line or the key; nothing may crash, and no other text may reach
// the log (values can be secrets).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <string_view>

#include <unistd.h>

#include "client/shell/LocalConfig.h"
#include "client/shell/PlatformService.h"
#include "platform/core/PlatformLog.h"

namespace {

bool IsSkippedLineWarning(std::string_view line) {
  constexpr std::string_view head = "Local configuration: line ";
  constexpr std::string_view tail = " is not key=value; skipped.";
  if (!line.starts_with(head) || !line.ends_with(tail) || line.size() <= head.size() + tail.size()) return false;
  const std::string_view number = line.substr(head.size(), line.size() - head.size() - tail.size());
  return number.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsBadPortWarning(std::string_view line) {
  constexpr std::string_view head = "Local configuration: HomeServerPort is not a port number; using ";
  return line.starts_with(head) && line.find_first_not_of("0123456789.", head.size()) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool sink = [] {
    platform::SetPlatformLogSink([](platform::LogLevel, std::string_view line) {
      if (!IsSkippedLineWarning(line) && !IsBadPortWarning(line)) std::abort();
    });
    return true;
  }();
  (void)sink;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LocalConfig config = LocalConfig::FromText(text);
  for (const char* key : {"DevLoginUsername", "DevLoginPassword", "ProxyAccountName", ""}) {
    (void)config.Get(key, "default");
    (void)config.Has(key);
  }

  static const std::filesystem::path file = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zire_fuzz_local_config_" + std::to_string(getpid()) + ".cfg");
    setenv("ZIRE_CLIENT_CONFIG", path.c_str(), 1);
    return path;
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    });
    return true;
  }();
  (void)removedAtExit;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  const PlatformServiceBase platform;
  (void)platform;
  return 0;
}
