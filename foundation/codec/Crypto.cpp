/*
 * Wraps the platform's RSA, AES-CBC and Base64 functions for text and byte input, and keeps one
 * process-wide public key. Each RSA call starts from Base64 key text: KeyFromText decodes it,
 * DecodeX509PublicKey picks modulus and exponent out of the DER, and the platform key is built
 * from those two, afresh on each call. Encryption and AES report platform errors as
 * CryptographicException, while verification and SetPublicKey answer false.
 */
#include "foundation/codec/Crypto.h"

#include <algorithm>
#include <cstring>

#include "platform/crypto/Crypto.h"
#include "platform/text/Utf.h"

namespace Home::Utils {
namespace {

// The key starts as a copy of the default on first use. Setting and resetting assign to this same
// string, so a reference obtained from publicKey() shows later changes.
std::string& ConfiguredKey() {
  static std::string key(Crypto::DefaultPublicKey);
  return key;
}

// A bounds-checked cursor over DER bytes; every read past the end reports failure.
class DerCursor {
 public:
  // The cursor only views the bytes, so they must outlive it.
  explicit DerCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Byte(uint8_t& out) {
    if (pos_ >= bytes_.size()) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Skip(size_t n) {
    // Comparing with the bytes left, rather than adding n to pos_, cannot overflow; pos_ never
    // exceeds the size, so the subtraction cannot wrap either.
    if (bytes_.size() - pos_ < n) return false;
    pos_ += n;
    return true;
  }
  bool Take(size_t n, CryptoBytes& out) {
    if (bytes_.size() - pos_ < n) return false;
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return true;
  }
  // The position moves only on a full match.
  bool Expect(std::span<const uint8_t> expected) {
    if (bytes_.size() - pos_ < expected.size()) return false;
    if (!std::equal(expected.begin(), expected.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_))) return false;
    pos_ += expected.size();
    return true;
  }
  // A tag followed by 81 (one length byte) or 82 (two length bytes); the length is skipped.
  bool HeaderSkippingLength(uint8_t tag) {
    // Both bytes are consumed even when the tag or form is then refused, so the cursor cannot be
    // used to retry; the decoder gives up at the first failure. The short form, a single length
    // byte below 0x80, is refused too.
    uint8_t t = 0;
    uint8_t form = 0;
    if (!Byte(t) || !Byte(form) || t != tag) return false;
    if (form == 0x81) return Skip(1);
    if (form == 0x82) return Skip(2);
    return false;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// Bad Base64, an unexpected key structure and a platform refusal all surface as
// CryptographicException, so callers need to catch just one type for a bad key.
platform::crypto::RsaPublicKey KeyFromText(std::string_view key) {
  const auto der = platform::crypto::Base64Decode(key);
  if (!der) throw CryptographicException("The public key is not Base64 text.");
  const auto parameters = Crypto::DecodeX509PublicKey(*der);
  if (!parameters) throw CryptographicException("The public key is not an RSA SubjectPublicKeyInfo.");
  try {
    return platform::crypto::RsaPublicKey::FromModulusExponent(parameters->Modulus, parameters->Exponent);
  } catch (const platform::crypto::CryptoError& e) {
    throw CryptographicException(e.what());
  }
}

std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

const std::string& Crypto::publicKey() { return ConfiguredKey(); }

bool Crypto::SetPublicKey(std::string_view base64SubjectPublicKeyInfo) {
  // The key is fully parsed before it is stored, so a refused one leaves the current key in place.
  try {
    (void)KeyFromText(base64SubjectPublicKeyInfo);
  } catch (const CryptographicException&) {
    return false;
  }
  ConfiguredKey().assign(base64SubjectPublicKeyInfo);
  return true;
}

void Crypto::ResetPublicKey() { ConfiguredKey().assign(DefaultPublicKey); }

std::string Crypto::PublicKeyEncrypt(std::string_view data) { return PublicKeyEncrypt(publicKey(), AsBytes(data)); }

std::string Crypto::PublicKeyEncrypt(std::span<const uint8_t> data) { return PublicKeyEncrypt(publicKey(), data); }

std::string Crypto::PublicKeyEncrypt(std::string_view key, std::string_view data) { return PublicKeyEncrypt(key, AsBytes(data)); }

// The other overloads all end here. The result is Base64 text of the ciphertext, not raw bytes.
std::string Crypto::PublicKeyEncrypt(std::string_view key, std::span<const uint8_t> data) {
  const platform::crypto::RsaPublicKey rsa = KeyFromText(key);
  try {
    return platform::crypto::Base64Encode(rsa.EncryptPkcs1(data));
  } catch (const platform::crypto::CryptoError& e) {
    throw CryptographicException(e.what());
  }
}

// Reads the fields strictly in their DER order, each step starting where the last one stopped, so
// no step can be moved or dropped. Any mismatch gives nullopt.
std::optional<RSAParameters> Crypto::DecodeX509PublicKey(std::span<const uint8_t> x509key) {
  DerCursor r(x509key);
  if (!r.HeaderSkippingLength(0x30)) return std::nullopt;  // SubjectPublicKeyInfo
  if (!r.Expect(RsaAlgorithmIdentifier)) return std::nullopt;
  if (!r.HeaderSkippingLength(0x03)) return std::nullopt;  // BIT STRING
  uint8_t unusedBits = 0;
  if (!r.Byte(unusedBits) || unusedBits != 0x00) return std::nullopt;
  if (!r.HeaderSkippingLength(0x30)) return std::nullopt;  // RSAPublicKey

  uint8_t tag = 0;
  uint8_t form = 0;
  if (!r.Byte(tag) || !r.Byte(form) || tag != 0x02) return std::nullopt;
  size_t modulusLength = 0;
  if (form == 0x81) {
    uint8_t n = 0;
    if (!r.Byte(n)) return std::nullopt;
    modulusLength = n;
  } else if (form == 0x82) {
    uint8_t hi = 0;
    uint8_t lo = 0;
    if (!r.Byte(hi) || !r.Byte(lo)) return std::nullopt;
    // The length is big-endian: bytes 01 and 01 give 257, which is a 2048-bit modulus of 256 bytes
    // plus its sign byte.
    modulusLength = (size_t{hi} << 8) | lo;
  } else {
    return std::nullopt;
  }
  RSAParameters key;
  if (!r.Take(modulusLength, key.Modulus) || key.Modulus.empty()) return std::nullopt;
  // DER integers are signed, so a modulus with its top bit set carries a leading zero byte. It is
  // not part of the number's magnitude and is removed.
  if (key.Modulus.front() == 0x00) key.Modulus.erase(key.Modulus.begin());  // the sign byte
  // A modulus made of a single zero byte is empty by now and is refused.
  if (key.Modulus.empty()) return std::nullopt;

  // Unlike the modulus, the exponent has its length in one plain byte: 65537 is stored as length
  // 3, then 01 00 01.
  uint8_t exponentLength = 0;
  if (!r.Byte(tag) || tag != 0x02 || !r.Byte(exponentLength)) return std::nullopt;
  if (!r.Take(exponentLength, key.Exponent) || key.Exponent.empty()) return std::nullopt;
  return key;
}

// A malformed signature, an unusable key and a signature that does not match all give the same
// false, so the caller cannot tell them apart.
bool Crypto::PublicKeyVerify(std::string_view publicKey, std::span<const uint8_t> data, std::string_view signature) {
  const auto sig = platform::crypto::Base64Decode(signature);
  if (!sig) return false;
  try {
    return KeyFromText(publicKey).VerifyPkcs1Sha1(data, *sig);
  } catch (const std::exception&) {
    return false;
  }
}

bool Crypto::PublicKeyVerify(std::string_view publicKey, std::string_view data, std::string_view signature) {
  return PublicKeyVerify(publicKey, AsBytes(data), signature);
}

bool Crypto::CompareBytearrays(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  // Sizes are compared first, as std::equal would otherwise read past the end of a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

CryptoBytes Crypto::AESEncrypt(std::span<const uint8_t> plainText, std::span<const uint8_t> Key, std::span<const uint8_t> IV) {
  // Empty arguments raise ArgumentError naming the parameter, outside the try, so they stay
  // distinct from cipher failures.
  if (plainText.empty()) throw ArgumentError("plainText");
  if (Key.empty()) throw ArgumentError("Key");
  if (IV.empty()) throw ArgumentError("IV");
  try {
    return platform::crypto::AesCbcEncrypt(plainText, Key, IV);
  } catch (const platform::crypto::CryptoError& e) {
    throw CryptographicException(e.what());
  }
}

std::string Crypto::AESDecrypt(std::span<const uint8_t> cipherText, std::span<const uint8_t> Key, std::span<const uint8_t> IV) {
  if (cipherText.empty()) throw ArgumentError("cipherText");
  if (Key.empty()) throw ArgumentError("Key");
  if (IV.empty()) throw ArgumentError("IV");
  try {
    const CryptoBytes plain = platform::crypto::AesCbcDecrypt(cipherText, Key, IV);
    // The plaintext is returned as UTF-8 text: invalid sequences are replaced, so arbitrary binary
    // data does not survive a round trip through AESEncrypt and this method.
    return platform::text::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
  } catch (const platform::crypto::CryptoError& e) {
    throw CryptographicException(e.what());
  }
}

}  // namespace Home::Utils
