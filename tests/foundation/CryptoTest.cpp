/*
 * Exercises the RSA and AES helpers against the platform crypto layer, which acts as the other
 * side: it generates the key pair, opens what the helpers encrypt and makes the signatures they
 * verify. Keys travel as Base64 text around a DER SubjectPublicKeyInfo, which the helpers decode
 * into modulus and exponent. The configured public key is static state shared by the tests, so the
 * fixture restores the default after each one.
 */
#include "foundation/codec/Crypto.h"

#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

using Home::Utils::ArgumentError;
using Home::Utils::Crypto;
using Home::Utils::CryptoBytes;
using Home::Utils::CryptographicException;
namespace pc = platform::crypto;

namespace {

CryptoBytes Utf8(std::string_view s) { return CryptoBytes(s.begin(), s.end()); }

// One generated key pair for the whole suite: generation is the slow part.
const pc::RsaPrivateKey& TestKey() {
  // A function-local static is built on the first call, so tests that never ask for the key do not
  // pay for it.
  static const pc::RsaPrivateKey key = pc::RsaPrivateKey::Generate(2048);
  return key;
}
std::string TestPublicKeyText() { return pc::Base64Encode(TestKey().PublicKey().ToSubjectPublicKeyInfo()); }

class CryptoTest : public ::testing::Test {
 protected:
  // Runs even when a test stops at a failed ASSERT, so a key set through SetPublicKey cannot reach
  // the next test.
  void TearDown() override { Crypto::ResetPublicKey(); }
};

TEST_F(CryptoTest, DefaultKeyIsAValid2048BitKey) {
  // The DER form of such a key takes 294 bytes, and Base64 turns each 3 bytes into 4 characters:
  // 294 / 3 * 4 = 392.
  EXPECT_EQ(Crypto::DefaultPublicKey.size(), 392u);
  EXPECT_EQ(Crypto::publicKey(), Crypto::DefaultPublicKey);
  const auto der = pc::Base64Decode(Crypto::DefaultPublicKey);
  ASSERT_TRUE(der);
  const auto key = Crypto::DecodeX509PublicKey(*der);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Modulus.size(), 256u);  // the DER sign byte 00 is dropped
  EXPECT_NE(key->Modulus.front(), 0);
  // 65537 as big-endian bytes, with no leading zero.
  EXPECT_EQ(key->Exponent, (CryptoBytes{0x01, 0x00, 0x01}));
}

TEST_F(CryptoTest, DecodeRefusesAnyChangeToTheAlgorithmIdentifierAndShortInput) {
  const CryptoBytes der = TestKey().PublicKey().ToSubjectPublicKeyInfo();
  ASSERT_TRUE(Crypto::DecodeX509PublicKey(der));
  // The identifier follows the outer SEQUENCE header 30 82 xx xx.
  for (size_t i = 0; i < 15; ++i) {
    // Each round starts from a fresh copy, so exactly one bit differs from the valid key and a
    // refusal can be pinned to that byte.
    CryptoBytes changed = der;
    changed[4 + i] ^= 0x01;
    EXPECT_FALSE(Crypto::DecodeX509PublicKey(changed)) << "byte " << i;
  }
  // Steps through prefixes from empty upwards. n stays below the full size, so every input here is
  // cut short and must be refused rather than read past its end.
  for (size_t n = 0; n < der.size(); n += 7) {
    EXPECT_FALSE(Crypto::DecodeX509PublicKey(std::span(der).first(n))) << n;
  }
  CryptoBytes wrongOuter = der;
  // 0x82 announces two length bytes; 0x83 would announce three.
  wrongOuter[1] = 0x83;  // a three-byte length is not supported
  EXPECT_FALSE(Crypto::DecodeX509PublicKey(wrongOuter));
}

TEST_F(CryptoTest, DecodeReadsOneByteLengthsToo) {
  // A 1024-bit key's headers all use the one-byte length forms (30 81, 03 81, 02 81).
  const pc::RsaPrivateKey small = pc::RsaPrivateKey::Generate(1024);
  const auto key = Crypto::DecodeX509PublicKey(small.PublicKey().ToSubjectPublicKeyInfo());
  ASSERT_TRUE(key);
  // 1024 / 8 = 128 bytes, again without the sign byte.
  EXPECT_EQ(key->Modulus.size(), 128u);
}

TEST_F(CryptoTest, PublicKeyEncryptOpensWithThePrivateKey) {
  const std::string keyText = TestPublicKeyText();
  const CryptoBytes aesKey = pc::RandomBytes(32);
  const std::string wrapped = Crypto::PublicKeyEncrypt(keyText, std::span<const uint8_t>(aesKey));
  // RSA output is as long as the modulus, here 256 bytes. Base64 rounds that up to 86 groups of 3,
  // and 86 * 4 = 344.
  EXPECT_EQ(wrapped.size(), 344u);
  EXPECT_EQ(TestKey().DecryptPkcs1(*pc::Base64Decode(wrapped)), aesKey);
  EXPECT_EQ(TestKey().DecryptPkcs1(*pc::Base64Decode(Crypto::PublicKeyEncrypt(keyText, std::string_view("héllo")))),
            Utf8("héllo"));

  // The configured-key forms follow SetPublicKey.
  ASSERT_TRUE(Crypto::SetPublicKey(keyText));
  EXPECT_EQ(TestKey().DecryptPkcs1(*pc::Base64Decode(Crypto::PublicKeyEncrypt(std::span<const uint8_t>(aesKey)))), aesKey);
  EXPECT_EQ(TestKey().DecryptPkcs1(*pc::Base64Decode(Crypto::PublicKeyEncrypt(std::string_view("text")))), Utf8("text"));
}

TEST_F(CryptoTest, BadKeyTextFailsAndIsNotConfigured) {
  EXPECT_THROW(Crypto::PublicKeyEncrypt("not base64!", std::string_view("x")), CryptographicException);
  // This text is valid Base64 but holds no key, so it gets past the first step and fails in the
  // DER decoding.
  EXPECT_THROW(Crypto::PublicKeyEncrypt("AAAA", std::string_view("x")), CryptographicException);
  // PKCS#1 v1.5 padding needs at least 11 bytes, so a 256-byte modulus takes at most 245 bytes of
  // data; 300 cannot fit.
  EXPECT_THROW(Crypto::PublicKeyEncrypt(TestPublicKeyText(), std::span<const uint8_t>(CryptoBytes(300, 1))), CryptographicException);
  EXPECT_FALSE(Crypto::SetPublicKey("AAAA"));
  // The refused key must leave the earlier configuration in place.
  EXPECT_EQ(Crypto::publicKey(), Crypto::DefaultPublicKey);
}

TEST_F(CryptoTest, PublicKeyVerifyChecksSha1Signatures) {
  const std::string signature = pc::Base64Encode(TestKey().SignPkcs1Sha1(Utf8("data")));
  EXPECT_TRUE(Crypto::PublicKeyVerify(TestPublicKeyText(), std::string_view("data"), signature));
  EXPECT_FALSE(Crypto::PublicKeyVerify(TestPublicKeyText(), std::string_view("date"), signature));
  // Unlike encryption, verification answers false for a malformed signature or key instead of
  // throwing.
  EXPECT_FALSE(Crypto::PublicKeyVerify(TestPublicKeyText(), std::string_view("data"), "%%"));
  EXPECT_FALSE(Crypto::PublicKeyVerify("AAAA", std::string_view("data"), signature));
}

TEST_F(CryptoTest, CompareBytearrays) {
  EXPECT_TRUE(Crypto::CompareBytearrays({}, {}));
  EXPECT_TRUE(Crypto::CompareBytearrays(Utf8("ab"), Utf8("ab")));
  EXPECT_FALSE(Crypto::CompareBytearrays(Utf8("ab"), Utf8("abc")));
  EXPECT_FALSE(Crypto::CompareBytearrays(Utf8("ab"), Utf8("ac")));
}

TEST_F(CryptoTest, AesRoundTripsTextAndPadsAWholeBlock) {
  const CryptoBytes key = pc::RandomBytes(32);
  const CryptoBytes iv = pc::RandomBytes(16);
  // Padding is added even when the text fills its block exactly, so that decryption can always
  // tell padding from text: 16 bytes become 32.
  EXPECT_EQ(Crypto::AESEncrypt(CryptoBytes(16, 'a'), key, iv).size(), 32u);
  EXPECT_EQ(Crypto::AESDecrypt(Crypto::AESEncrypt(Utf8("Zoë {\"k\":1}"), key, iv), key, iv), "Zoë {\"k\":1}");
  // 16- and 24-byte keys work as well.
  EXPECT_EQ(Crypto::AESDecrypt(Crypto::AESEncrypt(Utf8("x"), CryptoBytes(16, 1), iv), CryptoBytes(16, 1), iv), "x");
  // Plain bytes that are not UTF-8 come back with replacement characters.
  EXPECT_EQ(Crypto::AESDecrypt(Crypto::AESEncrypt(CryptoBytes{0xFF}, key, iv), key, iv), "\xEF\xBF\xBD");
}

TEST_F(CryptoTest, AesArgumentErrorsNameTheFirstMissingArgument) {
  const CryptoBytes some(16, 1);
  const CryptoBytes none;
  struct Case {
    bool encrypt;
    const CryptoBytes& data;
    const CryptoBytes& key;
    const CryptoBytes& iv;
    const char* name;
  };
  // Where several arguments are empty, the expected name shows the order of the checks: data
  // first, then key, then IV.
  const Case cases[] = {{true, none, none, none, "plainText"}, {true, some, none, none, "Key"}, {true, some, some, none, "IV"},
                        {false, none, none, none, "cipherText"}, {false, some, none, some, "Key"}, {false, some, some, none, "IV"}};
  for (const Case& c : cases) {
    try {
      if (c.encrypt)
        (void)Crypto::AESEncrypt(c.data, c.key, c.iv);
      else
        (void)Crypto::AESDecrypt(c.data, c.key, c.iv);
      // Reached only if the call did not throw; without it a missing check would pass unnoticed.
      ADD_FAILURE() << c.name;
    } catch (const ArgumentError& e) {
      EXPECT_EQ(e.ParamName, c.name);
    }
  }
  // AES keys have 16, 24 or 32 bytes, so 20 is refused. The argument is not empty, hence the
  // different exception type.
  EXPECT_THROW(Crypto::AESEncrypt(some, CryptoBytes(20, 1), some), CryptographicException);
  EXPECT_THROW(Crypto::AESDecrypt(some, some, some), CryptographicException);  // not padded
}

}  // namespace
