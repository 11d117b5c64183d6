/*
 * Encrypts the remembered login values when they are saved and decrypts them when they are read.
 * Encrypt and Decrypt both obtain the key and IV through InstallationText, which creates whichever
 * is absent or malformed, so the first save needs no setup step. Exceptions raised while
 * encrypting or decrypting are logged as warnings: a failed save is dropped and a failed read
 * gives the empty text.
 */
#include "client/tools/admin/DevLoginEncryptedStorage.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/tools/admin/AdminCsrRules.h"
#include "foundation/settings/Storage.h"
#include "platform/core/PlatformLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/SecretStore.h"
#include "platform/text/Utf.h"

namespace {

using Utils::Storage;
namespace crypto = platform::crypto;

// Accepts just the form NewHexText produces: the exact length and lower-case digits. An upper-case
// "A" counts as damage.
bool IsLowerHex(std::string_view text, size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Each random byte gives two digits, so the byte count is rounded up and the surplus digit cut
// off. A length of 32 takes 16 bytes; a length of 5 takes 3 bytes, makes 6 digits and drops the
// last.
std::string NewHexText(size_t length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const crypto::Bytes random = crypto::RandomBytes((length + 1) / 2);
  std::string text;
  for (uint8_t b : random) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  text.resize(length);
  return text;
}

// The key or IV text, made when missing or damaged (which leaves what it opened unreadable);
// `made` says which.
std::string InstallationText(std::string_view name, size_t length, bool* made = nullptr) {
  platform::device::ISecretStore& secrets = DevLoginEncryptedStorage::Secrets();
  // Cleared before the lookup so that the early return for an existing text leaves it false.
  if (made) *made = false;
  if (std::optional<std::string> text = secrets.Get(name)) {
    if (IsLowerHex(*text, length)) return *text;
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Developer login: the stored " + std::string(name) + " is damaged; making a new one.");
  }
  std::string text = NewHexText(length);
  // Stored before it is returned, so that the next call finds the same text and can open what is
  // encrypted with it.
  secrets.Set(name, text);
  if (made) *made = true;
  return text;
}

// Whether a decrypted value is one a person typed: UTF-8 without control characters. CBC
// carries no check of its own, and a value read under another key passes the padding check
// about once in 256 tries, as bytes of nothing.
bool IsTypedText(std::string_view text) {
  if (!platform::text::IsValidUtf8(text)) return false;
  return std::none_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would count as
    // below 0x20; the cast prevents accented names from being rejected.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

// The hex characters themselves serve as the key and IV bytes: 32 characters make the 32-byte
// AES-256 key and 16 make the IV. Decoding the hex instead would halve both sizes and leave stored
// values unreadable.
crypto::Bytes Ascii(std::string_view text) { return crypto::Bytes(text.begin(), text.end()); }

std::string Encrypt(std::string_view text) {
  const std::string key = InstallationText(DevLoginEncryptedStorage::kSecretKeyName, 32);
  const std::string iv = InstallationText(DevLoginEncryptedStorage::kSecretIvName, 16);
  const std::string trimmed = AdminCsrRules::Trimmed(text);
  crypto::Bytes keyBytes = Ascii(key);
  const crypto::Bytes cipher = crypto::AesCbcEncrypt(Ascii(trimmed), keyBytes, Ascii(iv));
  crypto::SecureWipe(keyBytes);
  return crypto::Base64Encode(cipher);
}

// What stands in `stored`, or the empty text with the log line `what`.
std::string Decrypt(const std::optional<std::string>& stored, std::string_view what) {
  // Having nothing stored is an ordinary case, so it returns before the key lookup: no key is
  // created and no warning is logged.
  if (!stored || stored->empty()) return {};
  try {
    const std::optional<crypto::Bytes> cipher = crypto::Base64Decode(*stored);
    if (!cipher) throw crypto::CryptoError("the stored value is not Base64");
    bool newKey = false, newIv = false;
    // This lookup may itself create and store a new text. The flags catch that during this call;
    // on a later read the key already exists, and an old value has to be caught by the padding or
    // the IsTypedText check.
    const std::string key = InstallationText(DevLoginEncryptedStorage::kSecretKeyName, 32, &newKey);
    const std::string iv = InstallationText(DevLoginEncryptedStorage::kSecretIvName, 16, &newIv);
    // Nothing stored was written under a key made just now.
    if (newKey || newIv) throw crypto::CryptoError("the key it was kept under is gone");
    const crypto::Bytes plain = crypto::AesCbcDecrypt(*cipher, Ascii(key), Ascii(iv));
    std::string text(plain.begin(), plain.end());
    if (!IsTypedText(text)) throw crypto::CryptoError("it does not open under the stored key");
    return text;
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Warning, "Error retrieving " + std::string(what) + ": " + e.what());
    return {};
  }
}

std::optional<std::string> Preference(std::string_view key) {
  if (!Storage::HasKey(key)) return std::nullopt;
  return Storage::GetString(key);
}

void Save(std::string_view key, std::string_view text) {
  // Encrypt runs before SetString, so if it throws, the value saved earlier stays in place.
  try {
    Storage::SetString(key, Encrypt(text));
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Warning, "Developer login: could not keep " + std::string(key) + ": " + e.what());
  }
}

}  // namespace

// The path is worked out again on each call, and the store is replaced when the preferences file
// has moved to another folder. A reference from an earlier call dangles after such a replacement,
// so use it at once and don't keep it.
platform::device::ISecretStore& DevLoginEncryptedStorage::Secrets() {
  static std::unique_ptr<platform::device::OwnerOnlyFileSecretStore> store;
  const std::filesystem::path file = Storage::File().parent_path() / kSecretFileName;
  if (!store || store->file() != file) store = std::make_unique<platform::device::OwnerOnlyFileSecretStore>(file);
  return *store;
}

void DevLoginEncryptedStorage::SaveDevUsernameToStorage(std::string_view username) {
  Save(Storage::Key::DevLoginUsername, username);
}

void DevLoginEncryptedStorage::SaveDevSteamIdToStorage(std::string_view steamId) {
  Save(Storage::Key::DevLoginSteamId, steamId);
}

void DevLoginEncryptedStorage::SaveDevPasswordToStorage(std::string_view password) {
  // The preferences store refuses the password key outright; its cipher text stays with the key.
  try {
    Secrets().Set(kSecretPasswordName, Encrypt(password));
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Warning, std::string("Developer login: could not keep the password: ") + e.what());
  }
}

std::string DevLoginEncryptedStorage::GetDevUsernameFromStorage() {
  return Decrypt(Preference(Storage::Key::DevLoginUsername), "username");
}

std::string DevLoginEncryptedStorage::GetDevPasswordFromStorage() {
  return Decrypt(Secrets().Get(kSecretPasswordName), "password");
}

std::string DevLoginEncryptedStorage::GetDevSteamIdFromStorage() {
  const std::optional<std::string> stored = Preference(Storage::Key::DevLoginSteamId);
  // The platform id is used just when nothing is stored. A stored value that fails to open gives
  // the empty text, not the platform id.
  if (stored && !stored->empty()) return Decrypt(stored, "SteamID");
  const uint64_t id = Service::Exists() ? Service::Home().PlatformService().GetUserID() : 0;
  return std::to_string(id);
}

bool DevLoginEncryptedStorage::GetDevRememberMeFromStorage() {
  return Storage::GetBool(Storage::Key::DevLoginRememberMe, false);
}

void DevLoginEncryptedStorage::SaveDevRememberMeToStorage(bool rememberMe) {
  Storage::SetBool(Storage::Key::DevLoginRememberMe, rememberMe);
}

// Also removes the password, key and IV entries from the preferences, where the save methods above
// don't write them. The remember-me key is left out of the list on purpose of keeping that choice
// across a deletion.
void DevLoginEncryptedStorage::DeleteAllDevLoginKeysFromStorage() {
  for (std::string_view key : {Storage::Key::DevLoginUsername, Storage::Key::DevLoginPassword, Storage::Key::DevLoginSteamId,
                               Storage::Key::CrypKey, Storage::Key::IvKey})
    Storage::DeleteKey(key);
  platform::device::ISecretStore& secrets = Secrets();
  for (std::string_view name : {kSecretKeyName, kSecretIvName, kSecretPasswordName}) secrets.Erase(name);
}
