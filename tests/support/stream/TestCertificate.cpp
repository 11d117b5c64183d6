/*
 * Builds a P-256 key and an X.509 certificate in memory, then writes both as PEM files into the
 * given folder. Public key, names, validity and extensions are all set before signing, because the
 * signature covers them. Owning pointers free the OpenSSL objects and close the files on each
 * early return.
 */
#include "tests/support/stream/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace testsupport {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

bool AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate stands as both issuer and subject, as a self-signed one does. The "hash" value
  // of the subject key identifier is computed from the subject's public key, so that key must be
  // set before this is called.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) return false;
  // The certificate takes its own copy of the extension, so this one is freed whether or not
  // adding worked; -1 appends it.
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

}  // namespace

std::optional<TestCertificate> MakeSelfSignedCertificate(const std::filesystem::path& folder) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  if (!key || !certificate) return std::nullopt;
  X509* cert = certificate.get();
  // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key.get());
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  if (!AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") ||
      !AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") ||
      !AddExtension(cert, NID_subject_key_identifier, "hash"))
    return std::nullopt;
  if (X509_sign(cert, key.get(), EVP_sha256()) == 0) return std::nullopt;

  TestCertificate out{folder / "chat-cert.pem", folder / "chat-key.pem"};
  std::unique_ptr<FILE, FileCloser> certOut(std::fopen(out.certificateFile.c_str(), "wb"));
  std::unique_ptr<FILE, FileCloser> keyOut(std::fopen(out.keyFile.c_str(), "wb"));
  if (!certOut || !keyOut) return std::nullopt;
  if (PEM_write_X509(certOut.get(), cert) != 1) return std::nullopt;
  if (PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) return std::nullopt;
  return out;
}

}  // namespace testsupport
