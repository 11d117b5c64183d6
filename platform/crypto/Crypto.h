#pragma once
// Thin wrappers over OpenSSL 3 for the home protocol's envelope and the local store: Base64,
// secure random bytes, AES-CBC with PKCS#7 padding, and RSA with PKCS#1 v1.5 padding.
//
// Failures of the primitives (a key of the wrong size, bad padding, a key OpenSSL refuses)
// throw CryptoError; callers at the edges catch it. Nothing here logs: key material and plain
// text must never reach a log line.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<uint8_t>;

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Standard Base64 (RFC 4648, with padding, no line breaks).
std::string Base64Encode(std::span<const uint8_t> bytes);
// Strict decoding: only the standard alphabet, length a multiple of four, '=' only as the
// final padding. Anything else yields nothing.
std::optional<Bytes> Base64Decode(std::string_view text);

// Bytes from the system's cryptographically secure generator. Throws CryptoError when the
// generator cannot deliver.
Bytes RandomBytes(size_t count);

// AES in CBC mode with PKCS#7 padding. The key is 16, 24 or 32 bytes, the IV 16; anything else,
// or cipher text that does not decrypt to correctly padded blocks, throws CryptoError.
Bytes AesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv);
Bytes AesCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv);

Bytes Sha1(std::span<const uint8_t> data);

// Overwrites key material with zeros in a way the compiler cannot drop.
void SecureWipe(std::span<uint8_t> bytes);

// An RSA public key. Copies share the underlying key.
class RsaPublicKey {
 public:
  // From big-endian modulus and exponent bytes. Throws CryptoError when OpenSSL refuses them.
  static RsaPublicKey FromModulusExponent(std::span<const uint8_t> modulus, std::span<const uint8_t> exponent);
  // From DER SubjectPublicKeyInfo. Throws CryptoError when the bytes are not such a key.
  static RsaPublicKey FromSubjectPublicKeyInfo(std::span<const uint8_t> der);

  // DER SubjectPublicKeyInfo.
  Bytes ToSubjectPublicKeyInfo() const;
  int Bits() const;
  // PKCS#1 v1.5 encryption; the data must be at most Bits()/8 - 11 bytes.
  Bytes EncryptPkcs1(std::span<const uint8_t> data) const;
  // True when `signature` is a PKCS#1 v1.5 signature of SHA-1(data) under this key.
  bool VerifyPkcs1Sha1(std::span<const uint8_t> data, std::span<const uint8_t> signature) const;

  struct Impl;

 private:
  explicit RsaPublicKey(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<Impl> impl_;
  friend class RsaPrivateKey;
};

// An RSA key pair: what the home server (and the local test server) holds to open envelopes.
class RsaPrivateKey {
 public:
  // A fresh key pair with public exponent 65537.
  static RsaPrivateKey Generate(int bits);
  // From PEM text (PKCS#8 "PRIVATE KEY" or PKCS#1 "RSA PRIVATE KEY"). Throws CryptoError.
  static RsaPrivateKey FromPem(std::string_view pem);

  std::string ToPem() const;
  RsaPublicKey PublicKey() const;
  // PKCS#1 v1.5 decryption. Throws CryptoError when the cipher text does not open.
  Bytes DecryptPkcs1(std::span<const uint8_t> cipher) const;
  // PKCS#1 v1.5 signature of SHA-1(data).
  Bytes SignPkcs1Sha1(std::span<const uint8_t> data) const;

 private:
  explicit RsaPrivateKey(std::shared_ptr<RsaPublicKey::Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<RsaPublicKey::Impl> impl_;
};

}  // namespace platform::crypto
