/*
 * Gives typed access to one lazily opened key-value store and keeps a text mirror of what is
 * written through the setters. Getters and setters reach the store through Store(), which opens
 * the default file when none is open; OpenAt and Close swap or drop that same instance. The
 * installation key and IV texts are ordinary string entries, scrambled before SetString and
 * checked after GetString. ExportPrefs works from the mirror, not from the store, so values
 * written in earlier runs and not set again are absent from it.
 */
#include "foundation/settings/Storage.h"

#include <algorithm>
#include <memory>
#include <random>

#include "foundation/json/JsonSerialization.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtils.h"
#include "platform/core/PlatformLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/Utf.h"

namespace Utils {
namespace {

// The single owner of the open store; null means closed. Store, OpenAt and Close all work on this
// reference.
std::unique_ptr<platform::storage::KeyValueStore>& Instance() {
  static std::unique_ptr<platform::storage::KeyValueStore> store;
  return store;
}

void Mirror(std::string_view key, std::string text) { Storage::ExportData()[std::string(key)] = std::move(text); }

// A new random identifier as 32 lower-case hexadecimal digits (a version-4 UUID without dashes).
std::string NewGuidText() {
  platform::crypto::Bytes bytes;
  try {
    bytes = platform::crypto::RandomBytes(16);
  } catch (const platform::crypto::CryptoError&) {
    // The key texts must still be made; the system's other generator stands in.
    platform::PlatformLog(platform::LogLevel::Error, "Secure random bytes unavailable; using the system random device.");
    std::random_device device;
    bytes.resize(16);
    for (auto& b : bytes) b = static_cast<uint8_t>(device());
  }
  // Sets the version and variant bits of the UUID: a byte 6 of 0xAB becomes 0x4B, and a byte 8 of
  // 0xFF becomes 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // High half first, so 0x4B gives "4b" and 16 bytes give 32 digits.
  for (uint8_t b : bytes) {
    text.push_back(kHex[b >> 4]);
    text.push_back(kHex[b & 0xF]);
  }
  return text;
}

ByteArray AsciiBytes(std::string_view text) {
  ByteArray bytes;
  // The loop has no step of its own: DecodeUtf8 moves pos past each character.
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = platform::text::DecodeUtf8(text, pos);
    const uint8_t b = cp < 0x80 ? static_cast<uint8_t>(cp) : static_cast<uint8_t>('?');
    bytes.push_back(b);
    if (cp > 0xFFFF) bytes.push_back(b);  // two UTF-16 units, two characters
  }
  return bytes;
}

}  // namespace

std::map<std::string, std::string>& Storage::ExportData() {
  static std::map<std::string, std::string> data;
  return data;
}

platform::storage::KeyValueStore& Storage::Store() {
  auto& store = Instance();
  // Also true after Close, so any later access quietly reopens the default file.
  if (!store) {
    store = std::make_unique<platform::storage::KeyValueStore>(platform::storage::DefaultDataDirectory() /
                                                               platform::storage::StoreFileName);
  }
  return *store;
}

void Storage::OpenAt(const std::filesystem::path& file) {
  auto& store = Instance();
  // The old store is let go before the new one opens, so the two never hold the same file at once
  // when OpenAt is given the current path.
  store.reset();
  store = std::make_unique<platform::storage::KeyValueStore>(file);
}

void Storage::Close() { Instance().reset(); }

std::filesystem::path Storage::File() { return Store().File(); }

bool Storage::Save() { return Store().Save(); }
void Storage::DeleteAll() { Store().DeleteAll(); }
void Storage::DeleteKey(std::string_view key) { Store().Delete(key); }
bool Storage::HasKey(std::string_view key) { return Store().Has(key); }

float Storage::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key).value_or(defaultValue); }

int32_t Storage::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key).value_or(defaultValue); }

bool Storage::GetBool(std::string_view key, bool defaultValue) {
  // Booleans are kept as integers, so 2 reads as true, and an entry of another type gives the
  // default.
  const auto value = Store().GetInt(key);
  return value ? *value != 0 : defaultValue;
}

std::string Storage::GetString(std::string_view key, std::string_view defaultValue) {
  auto value = Store().GetString(key);
  if (!value) return std::string(defaultValue);
  if (!platform::text::IsValidUtf8(*value)) return platform::text::SanitizeUtf8(*value);
  return std::move(*value);
}

void Storage::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
  Mirror(key, NumberText::FormatFloat(value));
}

void Storage::SetInt(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
  Mirror(key, std::to_string(value));
}

void Storage::SetBool(std::string_view key, bool value) {
  // The two forms differ: the store gets 1 or 0, the mirror "True" or "False".
  Store().SetInt(key, value ? 1 : 0);
  Mirror(key, value ? "True" : "False");
}

void Storage::SetString(std::string_view key, std::string_view value) {
  // Returning here skips the mirror as well, so the password does not reach an export either.
  if (key == Key::DevLoginPassword) {
    platform::PlatformLog(platform::LogLevel::Warning, "The developer login password is never stored; the write was dropped.");
    return;
  }
  Store().SetString(key, value);
  Mirror(key, std::string(value));
}

// Unscrambles the stored text with the same call and key that scrambled it, and returns it if it
// passes the checks; otherwise makes, stores and returns a new one. length must be at most 32, the
// size of a new identifier: a longer one could never match and would be remade on each call. The
// new text is only set, not flushed, so it outlasts a crash only after Save.
std::string Storage::GetOrMakeInstallationText(std::string_view key, size_t length) {
  if (HasKey(key)) {
    const std::u16string plain =
        Home::Utils::StringUtils::SimpleEncryptDecrypt(platform::text::Utf8ToUtf16(GetString(key)), Key::SimpleCrypKey);
    // Only what NewGuidText makes is kept: any other text of the right length (a damaged store)
    // would open the developer-login values with a key of '?' bytes, or of the wrong size.
    const bool lowerHex = std::all_of(plain.begin(), plain.end(),
                                      [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
    if (plain.size() == length && lowerHex) return platform::text::Utf16ToUtf8(plain);
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Stored installation text " + std::string(key) + " is damaged; making a new one.");
  }
  // A length of 16 keeps the digits of the first eight bytes.
  const std::string text = NewGuidText().substr(0, length);
  SetString(key, Home::Utils::StringUtils::SimpleEncryptDecrypt(text, Key::SimpleCrypKey));
  return text;
}

std::string Storage::GetKeyGUID() { return GetOrMakeInstallationText(Key::CrypKey, 32); }
std::string Storage::GetIvGUID() { return GetOrMakeInstallationText(Key::IvKey, 16); }

// The digits themselves become the bytes and are not decoded as hexadecimal: 32 digits give 32
// bytes, not 16.
ByteArray Storage::GetKeyGUIDBytes(std::string_view key) { return AsciiBytes(key); }
ByteArray Storage::GetIvGUIDBytes(std::string_view iv) { return AsciiBytes(iv); }

ByteArray Storage::ExportPrefs() {
  // The installation key and IV stay out: an export must not carry the developer-login values
  // together with what opens them.
  std::map<std::string, std::string> exported = ExportData();
  // Works on a copy, so the mirror itself keeps both entries. They get there through SetString
  // whenever a new text is made.
  exported.erase(std::string(Key::CrypKey));
  exported.erase(std::string(Key::IvKey));
  const std::string text = JsonSerialization::Serialize(exported);
  return ByteArray(text.begin(), text.end());
}

void Storage::ImportPrefs(std::span<const uint8_t> bytes) {
  // Nothing is applied: an import format has not been settled.
  (void)bytes;
}

}  // namespace Utils
