/*
 * Exercises the process-wide key-value store: typed reads with defaults, the text mirror behind
 * the exports, and the scrambled key and IV made for each installation. Each test that touches the
 * store opens it in a temporary file through TempStore, and Reopen separates what reached the file
 * from what was only in memory. The mirror spans the whole run, so tests that compare its full
 * content clear it first. Damaged stored values are planted through the same scrambler the store
 * uses, so that they reach the checks made after unscrambling.
 */
#include "foundation/settings/Storage.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/codec/Crypto.h"
#include "foundation/text/StringUtils.h"
#include "platform/text/Utf.h"
#include "tests/foundation/StoreTestSupport.h"

using Home::Utils::StringUtils;
using Utils::Storage;

namespace {

// An empty text passes, so callers check the length separately.
bool IsLowerHex(const std::string& text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

TEST(Storage, ReadsGiveDefaultsForAbsentKeysAndValuesOfAnotherType) {
  storetest::TempStore store;
  EXPECT_EQ(Storage::GetString("absent"), "");
  EXPECT_EQ(Storage::GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(Storage::GetInt("absent"), 0);
  EXPECT_EQ(Storage::GetFloat("absent", 2.5f), 2.5f);
  EXPECT_TRUE(Storage::GetBool("absent", true));
  EXPECT_FALSE(Storage::GetBool("absent"));

  Storage::SetInt("five", 5);
  EXPECT_TRUE(Storage::GetBool("five"));  // any non-zero integer is true
  Storage::SetString("text", "7");
  // Values are not converted between types: the text "7" gives the caller's default, and so does a
  // float read as an integer.
  EXPECT_EQ(Storage::GetInt("text", -1), -1);
  EXPECT_FALSE(Storage::GetBool("text", false));
  Storage::SetFloat("float", 1.0f);
  EXPECT_EQ(Storage::GetInt("float", 9), 9);
  EXPECT_EQ(Storage::GetString("five", "d"), "d");
  EXPECT_TRUE(Storage::HasKey("text"));

  Storage::SetBool("flag", false);
  ASSERT_TRUE(Storage::Save());
  store.Reopen();
  // The default of 7 would show if the key were absent, so 0 proves that false was written as an
  // integer.
  EXPECT_EQ(Storage::GetInt("flag", 7), 0);  // booleans are integers 1 and 0
  EXPECT_EQ(Storage::GetInt("five"), 5);
}

TEST(Storage, MirrorKeepsTheLastTextFormOfEveryWriteOfTheRun) {
  storetest::TempStore store;
  // ExportData hands out the live mirror, so clearing it here removes what earlier tests wrote.
  Storage::ExportData().clear();
  Storage::SetBool("b", true);
  Storage::SetInt("i", -3);
  Storage::SetFloat("f", 0.5f);
  Storage::SetFloat("g", 0.1f);
  Storage::SetString("s", "text");
  Storage::SetString("s", "newer");
  // Deleting affects the store but not the mirror, which is why "b" is still expected below while
  // HasKey denies it.
  Storage::DeleteKey("b");
  Storage::DeleteAll();
  (void)Storage::GetInt("unread");

  // Floats appear in short form, so 0.1f is "0.1" and not the longer digits of its exact value.
  const std::map<std::string, std::string> expected = {{"b", "True"}, {"f", "0.5"}, {"g", "0.1"}, {"i", "-3"}, {"s", "newer"}};
  EXPECT_EQ(Storage::ExportData(), expected);
  EXPECT_FALSE(Storage::HasKey("b"));

  const ByteArray exported = Storage::ExportPrefs();
  EXPECT_EQ(std::string(exported.begin(), exported.end()), R"({"b":"True","f":"0.5","g":"0.1","i":"-3","s":"newer"})");
}

TEST(Storage, ScramblerIsItsOwnInverse) {
  EXPECT_EQ(StringUtils::SimpleEncryptDecrypt(std::string_view(), 1234), "");
  const std::u16string units = {u'a', 0xD83D, 0xDE00, 0xDC00, 0x0000, 0xFFFF, u'Z'};  // lone halves too
  // The keys include 0, negative values and 0x7FFF0000, whose low 16 bits are all zero.
  for (int32_t key : {0, 1, 0x5A3C, -1, 0x7FFF0000, static_cast<int32_t>(0x80001234)}) {
    const std::u16string scrambled = StringUtils::SimpleEncryptDecrypt(units, key);
    EXPECT_EQ(scrambled.size(), units.size());
    EXPECT_EQ(StringUtils::SimpleEncryptDecrypt(scrambled, key), units) << key;
  }
  // Only the low 16 bits take effect.
  EXPECT_EQ(StringUtils::SimpleEncryptDecrypt(units, 0x00015A3C), StringUtils::SimpleEncryptDecrypt(units, 0x5A3C));
  // The UTF-8 form is exact for the key texts under the store's scrambler key.
  const std::string hex = "0123456789abcdef0123456789abcdef";
  const std::string scrambled = StringUtils::SimpleEncryptDecrypt(hex, Storage::Key::SimpleCrypKey);
  // UTF-8 cannot carry lone surrogate halves, so the text form can be undone only if scrambling
  // yields none. Valid output shows that for these hex digits.
  EXPECT_TRUE(platform::text::IsValidUtf8(scrambled));
  EXPECT_EQ(StringUtils::SimpleEncryptDecrypt(scrambled, Storage::Key::SimpleCrypKey), hex);
}

TEST(Storage, InstallationKeyAndIvAreMadeOnceAndKeptScrambled) {
  storetest::TempStore store;
  // The first call makes and stores the text, and later calls must return the same one, also after
  // the file is reopened.
  const std::string key = Storage::GetKeyGUID();
  const std::string iv = Storage::GetIvGUID();
  ASSERT_EQ(key.size(), 32u);
  ASSERT_EQ(iv.size(), 16u);
  EXPECT_TRUE(IsLowerHex(key)) << key;
  EXPECT_TRUE(IsLowerHex(iv)) << iv;
  EXPECT_EQ(Storage::GetKeyGUID(), key);
  EXPECT_EQ(Storage::GetIvGUID(), iv);
  EXPECT_NE(Storage::GetString(Storage::Key::CrypKey), key);  // not kept in the clear
  EXPECT_EQ(StringUtils::SimpleEncryptDecrypt(Storage::GetString(Storage::Key::CrypKey), Storage::Key::SimpleCrypKey), key);

  ASSERT_TRUE(Storage::Save());
  store.Reopen();
  EXPECT_EQ(Storage::GetKeyGUID(), key);
  EXPECT_EQ(Storage::GetIvGUID(), iv);

  // The texts open what they closed.
  const ByteArray keyBytes = Storage::GetKeyGUIDBytes(key);
  const ByteArray ivBytes = Storage::GetIvGUIDBytes(iv);
  // Each hex character becomes one byte, not half of one, so 32 characters give an AES-256 key and
  // 16 give an IV of one AES block.
  ASSERT_EQ(keyBytes.size(), 32u);
  ASSERT_EQ(ivBytes.size(), 16u);
  const std::string name = "staff.ann";
  const auto cipher = Home::Utils::Crypto::AESEncrypt(ByteArray(name.begin(), name.end()), keyBytes, ivBytes);
  EXPECT_EQ(Home::Utils::Crypto::AESDecrypt(cipher, keyBytes, ivBytes), name);

  // Exports leave out what opens the developer-login values.
  const ByteArray exported = Storage::ExportPrefs();
  const std::string json(exported.begin(), exported.end());
  // Both entries are in the store by now, so their absence means that the export leaves them out.
  EXPECT_EQ(json.find("DevLogin.C"), std::string::npos);
  EXPECT_EQ(json.find("DevLogin.I"), std::string::npos);
}

TEST(Storage, KeyOrIvOfTheWrongLengthIsReplaced) {
  storetest::TempStore store;
  // The lengths 15, 17 and 0 surround the required 16. The texts are scrambled first, so that they
  // come back with exactly these lengths.
  for (const char* stored : {"0123456789abcde", "0123456789abcdef0", ""}) {
    Storage::SetString(Storage::Key::IvKey, StringUtils::SimpleEncryptDecrypt(stored, Storage::Key::SimpleCrypKey));
    const std::string iv = Storage::GetIvGUID();
    EXPECT_EQ(iv.size(), 16u) << stored;
    EXPECT_TRUE(IsLowerHex(iv)) << iv;
    EXPECT_EQ(Storage::GetIvGUID(), iv);
  }
  // Scrambling keeps the number of UTF-16 units, so this text of 26 characters fails the length
  // check whatever it unscrambles to.
  Storage::SetString(Storage::Key::CrypKey, "not scrambled, not 32 long");
  EXPECT_EQ(Storage::GetKeyGUID().size(), 32u);
  // A non-text value under the key counts as damaged as well.
  Storage::SetInt(Storage::Key::CrypKey, 12);
  // An integer read as text gives the default, so it cannot pass as a key and a new one is made.
  EXPECT_EQ(Storage::GetKeyGUID().size(), 32u);
  EXPECT_GE(Storage::GetKeyGUIDBytes("k\xC3\xA9y").size(), 3u);
  // The accented letter takes two bytes in UTF-8 but gives a single '?', so the result has one
  // byte per character.
  EXPECT_EQ(Storage::GetKeyGUIDBytes("k\xC3\xA9y"), (ByteArray{'k', '?', 'y'}));
}

// A stored text of the right length that is not what the store makes (lower-case hex) is
// replaced too, with a warning naming the key and not the text: kept, it would give a key of
// '?' bytes, or one longer than 32 bytes.
TEST(Storage, KeyOrIvOfTheRightLengthButNotHexIsReplaced) {
  storetest::TempStore store;
  const std::u16string nonAscii(32, u'\u00e9');
  // Each case has 32 UTF-16 units and so passes a length check. They fail on a letter outside hex,
  // upper case, non-ASCII letters and a trailing line break.
  const std::string cases[] = {
      std::string(32, 'z'),
      "0123456789ABCDEF0123456789ABCDEF",
      platform::text::Utf16ToUtf8(nonAscii),
      std::string(31, 'a') + "\n",
  };
  for (const std::string& stored : cases) {
    SCOPED_TRACE(stored);
    // A new capture for each case keeps the line count separate. One warning is expected for two
    // GetKeyGUID calls, since the second finds the replacement already stored.
    testsupport::PlatformLogCapture log;
    Storage::SetString(Storage::Key::CrypKey, StringUtils::SimpleEncryptDecrypt(stored, Storage::Key::SimpleCrypKey));
    const std::string key = Storage::GetKeyGUID();
    EXPECT_EQ(key.size(), 32u);
    EXPECT_TRUE(IsLowerHex(key)) << key;
    EXPECT_EQ(Storage::GetKeyGUIDBytes(key).size(), 32u);
    EXPECT_EQ(Storage::GetKeyGUID(), key);  // the new one is kept
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Stored installation text DevLogin.C is damaged; making a new one.");
  }
}

TEST(Storage, DeveloperPasswordIsNeverStored) {
  storetest::TempStore store;
  testsupport::PlatformLogCapture log;
  // Starting from an empty mirror shows that the refused password is kept out of the exports as
  // well as the store.
  Storage::ExportData().clear();
  Storage::SetString(Storage::Key::DevLoginPassword, "hunter2");
  EXPECT_FALSE(Storage::HasKey(Storage::Key::DevLoginPassword));
  EXPECT_TRUE(Storage::ExportData().empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Warning);
  // The warning itself must not carry the password into the log.
  EXPECT_EQ(log.lines[0].text.find("hunter2"), std::string::npos);
  // The user name and account id are kept, encrypted, as before.
  Storage::SetString(Storage::Key::DevLoginUsername, "c2NyYW1ibGVk");
  EXPECT_TRUE(Storage::HasKey(Storage::Key::DevLoginUsername));
}

TEST(Storage, InvalidStoredTextReadsAsReplacementCharacters) {
  storetest::TempStore store;
  // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
  // The lone byte FF is not valid UTF-8 and reads back as U+FFFD, in bytes EF BF BD.
  Storage::SetString("bad", std::string("a\xFF" "b"));
  EXPECT_EQ(Storage::GetString("bad"), "a\xEF\xBF\xBD" "b");
}
