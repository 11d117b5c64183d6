// Feeds outside bytes to the developer login's secret store as its file: an owner-only JSON
// file that anything running as the user can rewrite. The store must read the names the login
// keeps there, or read as empty, and write a good file over a bad one, never crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "fuzz/FuzzQuietLog.h"
#include "platform/device/SecretStore.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zire-fuzz-secrets-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  const std::filesystem::path file = Folder() / "DevLogin.secret";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
  platform::device::OwnerOnlyFileSecretStore store(file);
  for (const char* name : {"DevLogin.C", "DevLogin.I", "DevLogin.Password", ""}) (void)store.Get(name);
  // A write replaces whatever was there; the value reads back.
  if (!store.Set("DevLogin.I", "00112233445566778899aabbccddeeff")) std::abort();
  if (store.Get("DevLogin.I") != std::optional<std::string>("00112233445566778899aabbccddeeff")) std::abort();
  store.Erase("DevLogin.Password");
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return 0;
}
