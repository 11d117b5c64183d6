#pragma once
// A self-signed certificate made at test time, for local TLS servers. Its names are
// 127.0.0.1 and localhost; a client trusts it only by being handed its file.

#include <filesystem>
#include <optional>

namespace testsupport {

struct TestCertificate {
  std::filesystem::path certificateFile;  // PEM; also the file a client trusts
  std::filesystem::path keyFile;          // PEM, unencrypted
};

// Writes a fresh key and certificate into `folder`; nothing when OpenSSL refused a step.
std::optional<TestCertificate> MakeSelfSignedCertificate(const std::filesystem::path& folder);

}  // namespace testsupport
