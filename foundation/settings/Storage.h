#pragma once
// The client's one door to the persistent key-value preferences store: typed reads with a
// default for absent keys, a mirror of every value written in this run (for export), and the
// per-installation key and IV texts of the remembered developer login, kept scrambled in the
// store itself.
//
// Set operations do not flush: a caller whose writes must survive a crash calls Save, which
// writes every change since the last Save in one durable transaction. Reads never fail: an
// absent key, or one holding a value of another type, gives the default.
//
// The store lives in the per-user data folder (platform::storage::DefaultDataDirectory) and is
// opened on first use; OpenAt points it at another file (tests use a temporary folder).
//
// Main thread only; no locks.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/codec/ByteCodec.h"

namespace platform::storage {
class KeyValueStore;
}

namespace Utils {

class Storage {
 public:
  Storage() = delete;

  // Names of the keys that several parts of the client share.
  struct Key {
    static constexpr std::string_view GameName = "GameName";
    static constexpr std::string_view Username = "Username";
    static constexpr std::string_view DevLoginUsername = "DevLogin.Username";
    // Kept only so the developer login can be deleted whole: the password is never stored
    // (SetString refuses this key) and the staff user types it each time.
    static constexpr std::string_view DevLoginPassword = "DevLogin.Password";
    static constexpr std::string_view DevLoginSteamId = "DevLogin.SteamID";
    static constexpr std::string_view DevLoginRememberMe = "DevLogin.RememberMe";
    static constexpr std::string_view LastPatchNotesVersionSeen = "AppSetting.LastPatchNotesVersionSeen";
    static constexpr std::string_view LastAdminTabViewed = "LastAdminTabViewed";
    static constexpr std::string_view Autologin = "Login.Autologin";
    static constexpr std::string_view CrypKey = "DevLogin.C";
    static constexpr std::string_view IvKey = "DevLogin.I";
    // The scrambler's fixed integer; only its low 16 bits take effect. Never change it: stored
    // key texts scrambled with it must stay readable. Chosen so that the scrambled form of the
    // hexadecimal key texts stays well away from the surrogate range.
    static constexpr int32_t SimpleCrypKey = 0x5A3C;
    static constexpr std::string_view UserSettingKeyPrefix = "UserSettingV2.";
    static constexpr std::string_view ShowDebugHud = "DebugHudShow";
    static constexpr std::string_view AttributedCreator = "AttributedCreator";
    static constexpr std::string_view AttributedCreatorTime = "AttributedCreatorTime";
    static constexpr std::string_view SelectedLanguageID = "SelectedLanguageID";
  };

  // The export mirror: for each key set in this run, the text form of the last value set
  // (numbers in invariant decimal, booleans "True"/"False"). Never cleared; reads and deletes
  // do not change it.
  static std::map<std::string, std::string>& ExportData();

  // Where the store lives: the file it uses from now on (the current one is saved and closed).
  static void OpenAt(const std::filesystem::path& file);
  // Saves and closes the store; the next use opens the default file again.
  static void Close();
  // The store file in use (opening the default one if none is open yet).
  static std::filesystem::path File();

  // Writes every change since the last Save in one durable transaction; false when it failed
  // (the changes are kept for the next Save).
  static bool Save();
  static void DeleteAll();
  static void DeleteKey(std::string_view key);
  static bool HasKey(std::string_view key);

  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  // True when the key holds a non-zero integer.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  // Invalid UTF-8 in a stored text reads as U+FFFD.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetFloat(std::string_view key, float value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetBool(std::string_view key, bool value);
  static void SetString(std::string_view key, std::string_view value);

  // The per-installation key text (32 hexadecimal digits) and IV text (16), made on first use
  // and kept scrambled under Key::CrypKey and Key::IvKey. A stored value that unscrambles to
  // another length is replaced by a new one.
  static std::string GetKeyGUID();
  static std::string GetIvGUID();
  // The ASCII bytes of a key or IV text (a character outside ASCII becomes '?').
  static ByteArray GetKeyGUIDBytes(std::string_view key);
  static ByteArray GetIvGUIDBytes(std::string_view iv);

  // The mirror as one compact JSON object of texts, as bytes.
  static ByteArray ExportPrefs();
  // Reads the bytes as text and applies nothing.
  static void ImportPrefs(std::span<const uint8_t> bytes);

 private:
  static platform::storage::KeyValueStore& Store();
  static std::string GetOrMakeInstallationText(std::string_view key, size_t length);
};

}  // namespace Utils
