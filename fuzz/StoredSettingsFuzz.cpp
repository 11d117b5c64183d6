// Fills the store with values read from outside bytes and loads the settings from it, as a
// start-up after another version, a hand edit or a damaged disk would. The input is a list of
// records: a key byte (a setting, or one of the store's shared keys), a kind byte (integer,
// float, text or true/false), a length byte and that many value bytes. Every value of the
// wrong type, range or form must read as the default, never crash; the installation key and
// IV made from whatever is stored must have their lengths.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "fuzz/FuzzQuietLog.h"

namespace {

using Utils::Storage;

std::vector<std::string> StoreKeys() {
  std::vector<std::string> keys;
#define ZIRE_FUZZ_SETTING_KEY(name, value) keys.push_back(UserSettings::StorageKey(UserSettings::Type::name));
  ZIRE_USER_SETTING_TYPES(ZIRE_FUZZ_SETTING_KEY)
#undef ZIRE_FUZZ_SETTING_KEY
  for (std::string_view key : {Storage::Key::SelectedLanguageID, Storage::Key::CrypKey, Storage::Key::IvKey,
                               Storage::Key::Autologin, Storage::Key::GameName, Storage::Key::Username})
    keys.emplace_back(key);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> keys = [] {
    fuzzlog::Quiet();
    // A store of its own in memory-backed space when there is one: the settings save as they load.
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path dir = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    static const std::filesystem::path file = dir / ("zire_fuzz_settings_" + std::to_string(getpid()) + ".sqlite3");
    Storage::OpenAt(file);
    std::atexit([] {
      Storage::Close();
      std::error_code ignored;
      for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix, ignored);
    });
    return StoreKeys();
  }();

  Storage::DeleteAll();
  size_t at = 0;
  while (at + 3 <= size) {
    const std::string& key = keys[data[at] % keys.size()];
    const uint8_t kind = data[at + 1] % 4;
    const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
    const uint8_t* value = data + at + 3;
    at += 3 + length;
    if (kind == 0 || kind == 1) {
      uint32_t bits = 0;
      std::memcpy(&bits, value, std::min<size_t>(length, sizeof bits));
      if (kind == 0) {
        Storage::SetInt(key, static_cast<int32_t>(bits));
      } else {
        float number = 0;
        std::memcpy(&number, &bits, sizeof number);
        Storage::SetFloat(key, number);
      }
    } else if (kind == 2) {
      Storage::SetString(key, std::string_view(reinterpret_cast<const char*>(value), length));
    } else {
      Storage::SetBool(key, length % 2 != 0);
    }
  }

  UserSettings settings;
  settings.Initialize();
  if (Storage::GetKeyGUID().size() != 32 || Storage::GetIvGUID().size() != 16) std::abort();
  Storage::ImportPrefs(std::span<const uint8_t>(data, size));
  return 0;
}
