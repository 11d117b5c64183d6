#pragma once
// The developer login's remembered credentials. The user name and the platform id are kept in
// the preferences store as Base64 of their AES-256-CBC cipher text; the password's cipher text
// and the per-installation key and IV texts live in the device's secret store, so the
// preferences store (and any export of it) holds cipher text only and never what opens it.
//
// The secret store sits beside the preferences file that is open (a test's own store gets a
// secret file of its own). Deleting the keys keeps the remember-me flag, and the next save
// makes a fresh key and IV.

#include <string>
#include <string_view>

namespace platform::device {
class ISecretStore;
}

class DevLoginEncryptedStorage {
 public:
  DevLoginEncryptedStorage() = delete;

  static void SaveDevUsernameToStorage(std::string_view username);
  static void SaveDevPasswordToStorage(std::string_view password);
  static void SaveDevSteamIdToStorage(std::string_view steamId);
  // The remembered text, or the empty text when nothing (readable) is stored; a value that
  // does not open logs why and reads as empty.
  static std::string GetDevUsernameFromStorage();
  static std::string GetDevPasswordFromStorage();
  // With nothing stored, the platform's current user id in decimal ("0" without a platform).
  static std::string GetDevSteamIdFromStorage();
  static bool GetDevRememberMeFromStorage();
  static void SaveDevRememberMeToStorage(bool rememberMe);
  static void DeleteAllDevLoginKeysFromStorage();

  // The store in use: the stand-in file beside the open preferences store.
  static platform::device::ISecretStore& Secrets();
  // Names inside the secret store.
  static constexpr std::string_view kSecretKeyName = "DevLogin.C";
  static constexpr std::string_view kSecretIvName = "DevLogin.I";
  static constexpr std::string_view kSecretPasswordName = "DevLogin.Password";
  static constexpr std::string_view kSecretFileName = "DevLogin.secret";
};
