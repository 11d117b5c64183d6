/*
 * Checks Base64, random bytes, AES in CBC mode and RSA through known answers, round trips and
 * refused input. Decoding bad Base64 gives an empty result, while the AES and RSA calls throw
 * CryptoError for input they cannot use.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Bytes.h"

using namespace platform::crypto;
using testsupport::Hex;
using testsupport::ToHex;

namespace {

Bytes Ascii(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(Ascii(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), Ascii(plain)) << encoded;
  }
  // The 24 bits split into 62, 63, 63, 62, which covers both symbols of the standard alphabet.
  EXPECT_EQ(Base64Encode(Hex("FB FF FE")), "+//+");
}

TEST(Base64, RefusesEverythingButCanonicalPaddedText) {
  // "Zh==" and "Zm9=" have good lengths and symbols, but nonzero bits in the part the padding
  // discards. Taking them would let several texts decode to the same bytes. "Zm-v" uses the URL
  // alphabet.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", "Zm 9", "Zh==", "Zm9=", "=Zm9", "Zm-v"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(RandomBytes, GivesTheAskedLengthAndDiffersBetweenCalls) {
  EXPECT_TRUE(RandomBytes(0).empty());
  const Bytes a = RandomBytes(32);
  const Bytes b = RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), first two blocks; then the padding block.
TEST(AesCbc, MatchesTheKnownAnswerAndAddsAFullPaddingBlock) {
  const Bytes key = Hex("60 3d eb 10 15 ca 71 be 2b 73 ae f0 85 7d 77 81 1f 35 2c 07 3b 61 08 d7 2d 98 10 a3 09 14 df f4");
  const Bytes iv = Hex("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
  const Bytes plain = Hex("6b c1 be e2 2e 40 9f 96 e9 3d 7e 11 73 93 17 2a ae 2d 8a 57 1e 03 ac 9c 9e b7 6f ac 45 af 8e 51");
  // The 32 bytes already fill two blocks, and padding is still added, so a third block brings the
  // size to 48.
  const Bytes cipher = AesCbcEncrypt(plain, key, iv);
  ASSERT_EQ(cipher.size(), 48u);
  EXPECT_EQ(ToHex(std::span(cipher).first(32)),
            "F5 8C 4C 04 D6 E5 F1 BA 77 9E AB FB 5F 7B FB D6 9C FC 4E 96 7E DB 80 8D 67 9F 77 7B C6 70 2C 7D");
  EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), plain);
}

TEST(AesCbc, RefusesBadSizesAndBadPadding) {
  // Fixed keys and IV keep the wrong-key case repeatable: a random wrong key would now and then
  // decrypt to valid-looking padding.
  const Bytes key(32, 7);
  const Bytes iv(16, 1);
  EXPECT_THROW(AesCbcEncrypt(Ascii("x"), Bytes(20, 0), iv), CryptoError);
  EXPECT_THROW(AesCbcEncrypt(Ascii("x"), key, Bytes(8, 0)), CryptoError);
  Bytes cipher = AesCbcEncrypt(Ascii("hello"), key, iv);
  EXPECT_THROW(AesCbcDecrypt(cipher, Bytes(32, 8), iv), CryptoError);
  // Leaves 15 bytes, which is not a whole number of blocks.
  cipher.pop_back();
  EXPECT_THROW(AesCbcDecrypt(cipher, key, iv), CryptoError);
}

TEST(Rsa, EncryptsForThePrivateKeyAndVerifiesItsSignatures) {
  const RsaPrivateKey pair = RsaPrivateKey::Generate(2048);
  // Goes through the encoded form and back, so every later use of the public key also tests that
  // encoding.
  const RsaPublicKey pub = RsaPublicKey::FromSubjectPublicKeyInfo(pair.PublicKey().ToSubjectPublicKeyInfo());
  EXPECT_EQ(pub.Bits(), 2048);
  const Bytes secret = RandomBytes(32);
  const Bytes c1 = pub.EncryptPkcs1(secret);
  const Bytes c2 = pub.EncryptPkcs1(secret);
  EXPECT_EQ(c1.size(), 256u);
  EXPECT_NE(c1, c2);  // PKCS#1 v1.5 padding is random
  EXPECT_EQ(pair.DecryptPkcs1(c1), secret);
  // The limit is 245 bytes, so 246 is the smallest size that must be refused.
  EXPECT_THROW(pub.EncryptPkcs1(Bytes(246, 1)), CryptoError);  // more than 256 - 11 bytes

  const Bytes signature = pair.SignPkcs1Sha1(Ascii("signed text"));
  EXPECT_TRUE(pub.VerifyPkcs1Sha1(Ascii("signed text"), signature));
  EXPECT_FALSE(pub.VerifyPkcs1Sha1(Ascii("other text"), signature));

  const RsaPrivateKey again = RsaPrivateKey::FromPem(pair.ToPem());
  // This text was encrypted for the original pair, so reading it shows that the PEM form kept the
  // same private key.
  EXPECT_EQ(again.DecryptPkcs1(c2), secret);
  EXPECT_THROW(RsaPrivateKey::FromPem("not a key"), CryptoError);
  EXPECT_THROW(RsaPublicKey::FromSubjectPublicKeyInfo(Hex("30 03 02 01 00")), CryptoError);
}

}  // namespace
