#pragma once
// The cryptography of the home protocol's encrypted envelope and of the remembered developer
// credentials: RSA (PKCS#1 v1.5 padding) under the home server's public key, and AES in CBC
// mode with PKCS#7 padding.
//
// The home server's public key is a setting: the client starts with DefaultPublicKey (a
// development key; its private half is only for the local test server) and a deployment that
// talks to another server sets that server's key with SetPublicKey before the first envelope
// is built. Keys travel as the Base64 text of their DER SubjectPublicKeyInfo.
//
// Errors: bad arguments throw ArgumentError (naming the argument), failures of the primitives
// throw CryptographicException. No operation logs; key material never reaches a log.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Home::Utils {

using CryptoBytes = std::vector<uint8_t>;

class CryptographicException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A missing or empty argument; ParamName is the argument's name ("plainText", "Key", ...).
class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(std::string paramName)
      : std::invalid_argument("Value cannot be null or empty. (Parameter '" + paramName + "')"), ParamName(std::move(paramName)) {}
  std::string ParamName;
};

// The two numbers of an RSA public key, big-endian, without sign bytes.
struct RSAParameters {
  CryptoBytes Modulus;
  CryptoBytes Exponent;
};

class Crypto {
 public:
  // The development key the client uses unless configured otherwise (2048 bits, 392 characters).
  static constexpr std::string_view DefaultPublicKey =
      "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAuLwzaAVbvSpJH7J8I4pBfjcbydrsAZ/fnfB9/LrpKxhYrNYuwkAQw1JpdZoG+fxL4pUaAquysMLwiYcKLoB+"
      "mxoHrT4ktGSt5CNig1Eo3sCPvpQMZlfEpz7NzndOAWRqM+paJ233ViI2cXhmTGNyeSAGfUbSehxHFS0gFd3OJ2e8ninrvwGYcA0MWIvwO0UjJXhA00tYui3bO8hShqHH"
      "vydxma4xpFjV8XBVA2lpLj6Lgn4l4s9xzRvIoCF92m7yoRXwA5D5m1t/opySlMGERYd6rGN52Yp3jH/5mt7jUp070YPkUI2QmE0emf87/K3hoOA5v7zt7P6oxPw6xIIb"
      "8QIDAQAB";

  // The fixed AlgorithmIdentifier of rsaEncryption with a NULL parameter.
  static constexpr uint8_t RsaAlgorithmIdentifier[15] = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                                         0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};

  // The configured home-server key (DefaultPublicKey until SetPublicKey succeeds).
  static const std::string& publicKey();
  // Replaces the configured key. A text that does not decode to an RSA public key of the
  // expected shape is refused (false) and the previous key stays.
  static bool SetPublicKey(std::string_view base64SubjectPublicKeyInfo);
  // Back to DefaultPublicKey (for tests).
  static void ResetPublicKey();

  // Base64 of the RSA PKCS#1 v1.5 encryption of the data (text is taken as its UTF-8 bytes),
  // under the configured key or under the given key text. A key text that is not Base64 or not
  // of the expected shape, or data too long for the key, throws CryptographicException.
  static std::string PublicKeyEncrypt(std::string_view data);
  static std::string PublicKeyEncrypt(std::span<const uint8_t> data);
  static std::string PublicKeyEncrypt(std::string_view key, std::string_view data);
  static std::string PublicKeyEncrypt(std::string_view key, std::span<const uint8_t> data);

  // Walks a DER SubjectPublicKeyInfo with fixed expectations (lengths of at most two bytes);
  // nothing when the bytes have any other shape.
  static std::optional<RSAParameters> DecodeX509PublicKey(std::span<const uint8_t> x509key);

  // True when the Base64 signature is a PKCS#1 v1.5 SHA-1 signature of the data under the key.
  // A malformed key or signature gives false.
  static bool PublicKeyVerify(std::string_view publicKey, std::span<const uint8_t> data, std::string_view signature);
  static bool PublicKeyVerify(std::string_view publicKey, std::string_view data, std::string_view signature);

  static bool CompareBytearrays(std::span<const uint8_t> a, std::span<const uint8_t> b);

  // AES-CBC with PKCS#7 padding. Empty arguments throw ArgumentError, checked in argument order;
  // a key or IV of a length AES refuses, or cipher text that is not correctly padded, throws
  // CryptographicException. AESDecrypt reads the plain bytes as UTF-8 (invalid sequences
  // become U+FFFD).
  static CryptoBytes AESEncrypt(std::span<const uint8_t> plainText, std::span<const uint8_t> Key, std::span<const uint8_t> IV);
  static std::string AESDecrypt(std::span<const uint8_t> cipherText, std::span<const uint8_t> Key, std::span<const uint8_t> IV);
};

}  // namespace Home::Utils
