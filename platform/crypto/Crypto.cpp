/*
 * Base64 is worked out by hand here, while random bytes, AES, SHA-1 and RSA go through OpenSSL.
 * Both AES directions share one helper. The RSA classes hold a shared key object, made by a static
 * function, and each encryption, decryption, signature or check runs in a fresh context over it.
 * Contexts and other temporary OpenSSL objects sit in owning pointers, so a throw midway still
 * frees them. Failed OpenSSL calls end in Fail, which throws CryptoError; malformed Base64 and a
 * signature that does not match are reported through the return value instead.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

namespace platform::crypto {

// Takes over the caller's reference to the key and frees it once, when the last RsaPublicKey or
// RsaPrivateKey sharing this object is gone. Copying is deleted because two copies would free the
// same key.
struct RsaPublicKey::Impl {
  EVP_PKEY* key = nullptr;
  explicit Impl(EVP_PKEY* k) : key(k) {}
  ~Impl() { EVP_PKEY_free(key); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

namespace {

// The error text names the operation only; OpenSSL's own queue is cleared so that a later
// failure does not report a stale cause.
[[noreturn]] void Fail(const char* what) {
  // ERR_get_error takes the oldest queued entry, so it must run before the queue is cleared. It
  // gives 0 on an empty queue, and the text is then the operation name alone.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  std::string text = what;
  if (code != 0) {
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    text += " (";
    text += buf;
    text += ")";
  }
  throw CryptoError(text);
}

// The free function is a template argument, so the deleter carries no state. unique_ptr does not
// call it for a null pointer, so a failed allocation can be wrapped first and tested afterwards.
template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using Bignum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using ParamBld = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;

// BIO_free returns an int and so does not fit Deleter's void function parameter; this wrapper
// drops the result.
void BioFree(BIO* b) { BIO_free(b); }
using Bio = std::unique_ptr<BIO, Deleter<BIO, BioFree>>;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives 0 to 63, or -1 for a character outside the alphabet. '=' also gives -1, so Base64Decode
// has to deal with padding before it calls this.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

const EVP_CIPHER* AesCbcFor(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

// The OpenSSL calls fed from here take an int length; a larger size would change value in the
// conversion, so it is refused.
int ToInt(size_t n) {
  if (n > static_cast<size_t>(INT_MAX)) throw CryptoError("input too large");
  return static_cast<int>(n);
}

Bytes AesCbc(bool encrypt, std::span<const uint8_t> in, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  const EVP_CIPHER* cipher = AesCbcFor(key.size());
  if (!cipher) throw CryptoError("AES key must be 16, 24 or 32 bytes");
  // EVP_CipherInit_ex gets bare pointers without lengths, so both sizes must be settled before it
  // runs or it could read past a short key or IV.
  if (iv.size() != 16) throw CryptoError("AES IV must be 16 bytes");
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) Fail("EVP_CIPHER_CTX_new");
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) Fail("AES init");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text become 32,
  // and 16 bytes also become 32.
  Bytes out(in.size() + 16);
  int n1 = 0;
  int n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in.data(), ToInt(in.size())) != 1) Fail("AES update");
  // The final block goes right behind the n1 bytes already written. For 20 bytes of plain text the
  // update writes 16 and this call the other 16. When decrypting, this is where the padding is
  // checked and removed, so n2 may be 0.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) Fail(encrypt ? "AES final" : "AES cipher text is not correctly padded");
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

// Padding is set on the context, not on the key, so operations sharing one key do not see each
// other's settings.
PkeyCtx ContextFor(EVP_PKEY* key) {
  PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  if (!ctx) Fail("EVP_PKEY_CTX_new");
  return ctx;
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 3 <= size because size - 3 would wrap around for inputs shorter than three
  // bytes. As an example, "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest == 1) {
    // Eight bits fill two characters with four zero bits at the end: "M" gives "TQ==".
    const uint32_t v = uint32_t{bytes[i]} << 16;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out += "==";
  } else if (rest == 2) {
    // Sixteen bits fill three characters with two zero bits at the end: "Ma" gives "TWE=".
    const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back('=');
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // Empty text passes this test, skips the loop and decodes to an empty array, which is distinct
  // from nullopt.
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<size_t>(k)];
      // Padding counts only in the last two places of the last group. A '=' elsewhere falls
      // through to Base64Value and is refused there.
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;  // a data character after padding
      v[k] = Base64Value(c);
      if (v[k] < 0) return std::nullopt;
    }
    // "TQ==" gives 19, 16, 0, 0, so n is 0x4D0000 and only 0x4D is output. "TR==" gives 0x4D1000,
    // whose hidden bits are not zero, and is refused below.
    const uint32_t n = (static_cast<uint32_t>(v[0]) << 18) | (static_cast<uint32_t>(v[1]) << 12) |
                       (static_cast<uint32_t>(v[2]) << 6) | static_cast<uint32_t>(v[3]);
    // Bits hidden under the padding must be zero, so every text has exactly one decoding.
    if ((pad == 1 && (n & 0xFF) != 0) || (pad == 2 && (n & 0xFFFF) != 0)) return std::nullopt;
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

Bytes RandomBytes(size_t count) {
  Bytes out(count);
  // A count of zero returns an empty array without asking the generator.
  if (count > 0 && RAND_bytes(out.data(), ToInt(count)) != 1) Fail("RAND_bytes");
  return out;
}

Bytes AesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  return AesCbc(true, plain, key, iv);
}

Bytes AesCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  return AesCbc(false, cipher, key, iv);
}

Bytes Sha1(std::span<const uint8_t> data) {
  // EVP_Digest is not told the buffer's size, so the buffer must already hold the 20 bytes of a
  // SHA-1 digest.
  Bytes out(20);
  unsigned int n = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_sha1(), nullptr) != 1) Fail("SHA-1");
  out.resize(n);
  return out;
}

void SecureWipe(std::span<uint8_t> bytes) {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

RsaPublicKey RsaPublicKey::FromModulusExponent(std::span<const uint8_t> modulus, std::span<const uint8_t> exponent) {
  if (modulus.empty() || exponent.empty()) throw CryptoError("RSA modulus and exponent must not be empty");
  Bignum n(BN_bin2bn(modulus.data(), ToInt(modulus.size()), nullptr));
  Bignum e(BN_bin2bn(exponent.data(), ToInt(exponent.size()), nullptr));
  if (!n || !e) Fail("BN_bin2bn");
  ParamBld bld(OSSL_PARAM_BLD_new());
  if (!bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
      OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
    Fail("RSA parameters");
  // The builder refers to n and e until this call copies them into the parameter array, so both
  // numbers must live at least this long.
  Params params(OSSL_PARAM_BLD_to_param(bld.get()));
  if (!params) Fail("RSA parameters");
  PkeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  if (!ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) Fail("RSA key context");
  EVP_PKEY* key = nullptr;
  // Only the public parts are imported, so the resulting key can encrypt and verify but not
  // decrypt or sign.
  if (EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1 || !key) Fail("RSA public key");
  return RsaPublicKey(std::make_shared<Impl>(key));
}

RsaPublicKey RsaPublicKey::FromSubjectPublicKeyInfo(std::span<const uint8_t> der) {
  // d2i_PUBKEY moves the pointer it is given past the bytes it parsed, hence a local one.
  const unsigned char* p = der.data();
  EVP_PKEY* key = d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size()));
  if (!key) Fail("not a DER SubjectPublicKeyInfo");
  // Impl owns the key before its type is checked, so the throw below frees it. The check is needed
  // because the parser also accepts other kinds of key, such as elliptic curve ones.
  auto impl = std::make_shared<Impl>(key);
  if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw CryptoError("not an RSA key");
  return RsaPublicKey(std::move(impl));
}

Bytes RsaPublicKey::ToSubjectPublicKeyInfo() const {
  // With no output buffer the call only returns the length. The second call writes and advances p,
  // which is why p is separate from the array.
  const int n = i2d_PUBKEY(impl_->key, nullptr);
  if (n <= 0) Fail("i2d_PUBKEY");
  Bytes out(static_cast<size_t>(n));
  unsigned char* p = out.data();
  if (i2d_PUBKEY(impl_->key, &p) != n) Fail("i2d_PUBKEY");
  return out;
}

int RsaPublicKey::Bits() const { return EVP_PKEY_get_bits(impl_->key); }

Bytes RsaPublicKey::EncryptPkcs1(std::span<const uint8_t> data) const {
  PkeyCtx ctx = ContextFor(impl_->key);
  if (EVP_PKEY_encrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    Fail("RSA encrypt init");
  size_t n = 0;
  // The first call only asks for the output size. In the second, n goes in as the buffer's
  // capacity and comes back as the length written. A 2048-bit key gives 256 bytes and accepts at
  // most 245 bytes of data.
  if (EVP_PKEY_encrypt(ctx.get(), nullptr, &n, data.data(), data.size()) != 1) Fail("RSA encrypt");
  Bytes out(n);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &n, data.data(), data.size()) != 1) Fail("RSA encrypt");
  out.resize(n);
  return out;
}

bool RsaPublicKey::VerifyPkcs1Sha1(std::span<const uint8_t> data, std::span<const uint8_t> signature) const {
  MdCtx md(EVP_MD_CTX_new());
  EVP_PKEY_CTX* pctx = nullptr;  // owned by md
  if (!md || EVP_DigestVerifyInit(md.get(), &pctx, EVP_sha1(), nullptr, impl_->key) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1)
    Fail("RSA verify init");
  // Only 1 means a match; 0 and negative results both become false. A failed check can leave
  // entries in the error queue, so it is cleared to keep a later Fail from naming them as its
  // cause.
  const int ok = EVP_DigestVerify(md.get(), signature.data(), signature.size(), data.data(), data.size());
  ERR_clear_error();
  return ok == 1;
}

RsaPrivateKey RsaPrivateKey::Generate(int bits) {
  // The bit count is a variadic argument that OpenSSL reads as size_t, so the cast is required; a
  // plain int would be read with the wrong type.
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits));
  if (!key) Fail("RSA key generation");
  return RsaPrivateKey(std::make_shared<RsaPublicKey::Impl>(key));
}

RsaPrivateKey RsaPrivateKey::FromPem(std::string_view pem) {
  // The BIO reads straight from pem's memory without copying, and the explicit length means the
  // view need not end in a null character.
  Bio bio(BIO_new_mem_buf(pem.data(), ToInt(pem.size())));
  if (!bio) Fail("BIO_new_mem_buf");
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
  if (!key) Fail("not a PEM private key");
  auto impl = std::make_shared<RsaPublicKey::Impl>(key);
  if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw CryptoError("not an RSA key");
  return RsaPrivateKey(std::move(impl));
}

std::string RsaPrivateKey::ToPem() const {
  Bio bio(BIO_new(BIO_s_mem()));
  // With a null cipher the PEM is written without passphrase encryption, so the returned text is
  // itself key material.
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), impl_->key, nullptr, nullptr, 0, nullptr, nullptr) != 1) Fail("PEM write");
  char* data = nullptr;
  // data points into the BIO's own buffer, so the string must be copied out before bio is
  // destroyed.
  const long n = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(n));
}

RsaPublicKey RsaPrivateKey::PublicKey() const {
  // The pair's key object also serves public operations.
  return RsaPublicKey(impl_);
}

Bytes RsaPrivateKey::DecryptPkcs1(std::span<const uint8_t> cipher) const {
  PkeyCtx ctx = ContextFor(impl_->key);
  if (EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    Fail("RSA decrypt init");
  size_t n = 0;
  // The size reported here is an upper bound, the key's length. The real message is shorter
  // because the padding is stripped, so the second call lowers n and the resize trims the array.
  if (EVP_PKEY_decrypt(ctx.get(), nullptr, &n, cipher.data(), cipher.size()) != 1) Fail("RSA decrypt");
  Bytes out(n);
  if (EVP_PKEY_decrypt(ctx.get(), out.data(), &n, cipher.data(), cipher.size()) != 1) Fail("RSA decrypt");
  out.resize(n);
  return out;
}

Bytes RsaPrivateKey::SignPkcs1Sha1(std::span<const uint8_t> data) const {
  MdCtx md(EVP_MD_CTX_new());
  EVP_PKEY_CTX* pctx = nullptr;
  if (!md || EVP_DigestSignInit(md.get(), &pctx, EVP_sha1(), nullptr, impl_->key) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1)
    Fail("RSA sign init");
  size_t n = 0;
  // Without an output buffer this only reports the largest signature size; the second call hashes
  // and signs the data in one step.
  if (EVP_DigestSign(md.get(), nullptr, &n, data.data(), data.size()) != 1) Fail("RSA sign");
  Bytes out(n);
  if (EVP_DigestSign(md.get(), out.data(), &n, data.data(), data.size()) != 1) Fail("RSA sign");
  out.resize(n);
  return out;
}

}  // namespace platform::crypto
