// The remembered developer login: a round trip through the stores, what the preferences store
// (and its export) may hold, a deletion that keeps remember-me and starts a fresh key, and
// values that no longer open.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/tools/admin/DevLoginEncryptedStorage.h"
#include "foundation/settings/Storage.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/SecretStore.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

namespace {

using Utils::Storage;

// Gives each test its own store in a temporary directory, where the secret file lies as well. The
// destructor closes the store before the member dir is destroyed.
struct DevLoginStorage : ::testing::Test {
  DevLoginStorage() { Storage::OpenAt(dir.Path() / "store.db"); }
  ~DevLoginStorage() override { Storage::Close(); }

  // Reads the key straight from the secret store, past the login functions. A missing key comes
  // back as an empty string, so a test that must tell the two apart asks the store itself.
  static std::string SecretKey() { return DevLoginEncryptedStorage::Secrets().Get(DevLoginEncryptedStorage::kSecretKeyName).value_or(""); }
  std::filesystem::path SecretFile() const { return dir.Path() / DevLoginEncryptedStorage::kSecretFileName; }
  // Turns the exported bytes into a string, so that tests can search the export for plain text.
  static std::string Export() {
    const ByteArray bytes = Storage::ExportPrefs();
    return std::string(bytes.begin(), bytes.end());
  }
  // Saves all four values. The username has blanks around it, which the round trip expects to be
  // trimmed.
  static void SaveAll() {
    DevLoginEncryptedStorage::SaveDevUsernameToStorage("  staff.mara ");
    DevLoginEncryptedStorage::SaveDevPasswordToStorage("hunter2-long");
    DevLoginEncryptedStorage::SaveDevSteamIdToStorage("76561198000000001");
    DevLoginEncryptedStorage::SaveDevRememberMeToStorage(true);
  }

  testsupport::PlatformLogCapture log;
  testsupport::TempDir dir;
};

TEST_F(DevLoginStorage, ARoundTripReadsBackTrimmedTextsAndLeavesOnlyCipherTextInThePreferences) {
  SaveAll();
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevUsernameFromStorage(), "staff.mara");
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevPasswordFromStorage(), "hunter2-long");
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevSteamIdFromStorage(), "76561198000000001");
  EXPECT_TRUE(DevLoginEncryptedStorage::GetDevRememberMeFromStorage());

  const std::string key = SecretKey();
  // AES-256 takes a key of 32 bytes. The check also makes sure that the search for the key below
  // does not look for an empty string.
  ASSERT_EQ(key.size(), 32u);
  const std::string stored = Storage::GetString(Storage::Key::DevLoginUsername);
  // Shows that the username did reach the preferences. Otherwise its absence from the export would
  // prove nothing about encryption.
  EXPECT_FALSE(stored.empty());
  const std::string exported = Export();
  for (const std::string& secret : {std::string("staff.mara"), std::string("hunter2-long"), std::string("76561198000000001"), key})
    EXPECT_EQ(exported.find(secret), std::string::npos) << secret;
  // The key and the initialization vector must not lie in the preferences beside the values they
  // open.
  EXPECT_FALSE(Storage::HasKey(Storage::Key::CrypKey));
  EXPECT_FALSE(Storage::HasKey(Storage::Key::IvKey));

  // The secret store is its owner's alone.
  struct stat info {};
  ASSERT_EQ(::stat(SecretFile().c_str(), &info), 0);
  // The mask leaves just the permission bits, without the file type: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DevLoginStorage, DeletingForgetsTheCredentialsAndKeyButKeepsRememberMe) {
  SaveAll();
  // The key has to be read before the deletion, as it is gone from the secret store afterwards.
  const std::string oldKey = SecretKey();
  DevLoginEncryptedStorage::DeleteAllDevLoginKeysFromStorage();
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevUsernameFromStorage(), "");
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevPasswordFromStorage(), "");
  EXPECT_FALSE(Storage::HasKey(Storage::Key::DevLoginUsername));
  EXPECT_FALSE(Storage::HasKey(Storage::Key::DevLoginSteamId));
  EXPECT_FALSE(DevLoginEncryptedStorage::Secrets().Get(DevLoginEncryptedStorage::kSecretKeyName).has_value());
  EXPECT_TRUE(DevLoginEncryptedStorage::GetDevRememberMeFromStorage());
  // Without a stored id the platform's own stands in: none here.
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevSteamIdFromStorage(), "0");

  DevLoginEncryptedStorage::SaveDevUsernameToStorage("staff.mara");
  // The first save after a deletion makes a new key, and the value saved with it can be read back.
  EXPECT_NE(SecretKey(), oldKey);
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevUsernameFromStorage(), "staff.mara");
}

TEST_F(DevLoginStorage, ValuesThatNoLongerOpenReadAsEmptyWithALogLine) {
  struct Case {
    const char* what;
    // A plain function pointer is enough since the lambdas capture nothing. The fixture is passed
    // in for the cases that change the secret file on disk.
    void (*spoil)(DevLoginStorage&);
  };
  const Case cases[] = {
      {"not Base64", [](DevLoginStorage&) { Storage::SetString(Storage::Key::DevLoginUsername, "%%%not base64%%%"); }},
      {"a new key", [](DevLoginStorage&) {
         // The key has the right length but is not the one the username was saved with, so the
         // failure comes from opening the value and not from a length check.
         DevLoginEncryptedStorage::Secrets().Set(DevLoginEncryptedStorage::kSecretKeyName, std::string(32, 'a'));
       }},
      {"a damaged key", [](DevLoginStorage&) {
         DevLoginEncryptedStorage::Secrets().Set(DevLoginEncryptedStorage::kSecretKeyName, "short");
       }},
      {"a secret file others may read", [](DevLoginStorage& t) { ::chmod(t.SecretFile().c_str(), 0644); }},
      {"a secret file that is not JSON", [](DevLoginStorage& t) {
         // Truncating an existing file keeps its permission bits, so it is the content that makes
         // this case fail. The temporary stream closes at the end of the statement, before the
         // value is read.
         std::ofstream(t.SecretFile(), std::ios::trunc) << "{not json";
       }},
      // What a value kept under another key gives about once in 256 reads: its padding checks
      // out and its bytes are nobody's text.
      {"a value that opens as no text", [](DevLoginStorage&) {
         // Uses the real key and vector, so that decryption and the padding check succeed and only
         // the check of the resulting text is left to refuse the value.
         const std::string key = SecretKey();
         const std::string iv = DevLoginEncryptedStorage::Secrets().Get(DevLoginEncryptedStorage::kSecretIvName).value_or("");
         // The byte 0xfe cannot occur in UTF-8, so these bytes are not valid text.
         const platform::crypto::Bytes noText{0x01, 0xfe, 0x00, 'x', 0x7f};
         const platform::crypto::Bytes cipher = platform::crypto::AesCbcEncrypt(
             noText, platform::crypto::Bytes(key.begin(), key.end()), platform::crypto::Bytes(iv.begin(), iv.end()));
         Storage::SetString(Storage::Key::DevLoginUsername, platform::crypto::Base64Encode(cipher));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a complete, readable login. The log is cleared after saving and
    // before the damage is done, so lines from the save do not count.
    SaveAll();
    log.lines.clear();
    c.spoil(*this);
    EXPECT_EQ(DevLoginEncryptedStorage::GetDevUsernameFromStorage(), "");
    EXPECT_FALSE(log.lines.empty());
    // Removes the spoiled key and values, so that the next round saves under a fresh key.
    DevLoginEncryptedStorage::DeleteAllDevLoginKeysFromStorage();
  }
  // A file that others could read is replaced by an owner-only one on the next write.
  SaveAll();
  struct stat info {};
  ASSERT_EQ(::stat(SecretFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
