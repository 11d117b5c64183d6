#pragma once
// What both end-to-end tests share: a client configuration pointing at local servers, and the
// texts the headless client prints.

#include <filesystem>
#include <fstream>
#include <string>

namespace e2e {

// The sign-in stand-in's code: a credential, which must never show in a log.
inline constexpr const char* kAuthCode = "e2e-sign-in-code-5f2c";

struct ClientConfig {
  int homePort = 0;
  std::string playerId = "e2e-player";
  std::string newAccountName;
  int proxyGamePort = 0;  // written with ProxyGameServer when set
  std::string proxyAccountName;
  std::string contentFolder;  // the repository's content when empty

  static ClientConfig ForPort(int port, std::string playerId = "e2e-player", std::string newAccountName = {}) {
    ClientConfig c;
    c.homePort = port;
    c.playerId = std::move(playerId);
    c.newAccountName = std::move(newAccountName);
    return c;
  }
};

// Writes client.cfg into `folder` (data and logs beside it) and answers its path.
inline std::filesystem::path WriteClientConfig(const std::filesystem::path& folder, const ClientConfig& c) {
  const auto path = folder / "client.cfg";
  std::ofstream out(path);
  out << "# written by the end-to-end test\n"
      << "HomeServerLive=127.0.0.1\n"
      << "HomeServerTest=127.0.0.1\n"
      << "HomeServerPort=" << c.homePort << "\n"
      << "PlatformAuthCode=" << kAuthCode << "\n"
      << "PlatformPlayerId=" << c.playerId << "\n"
      << "ContentFolder=" << (c.contentFolder.empty() ? std::string(ZIRE_CONTENT_ROOT) : c.contentFolder) << "\n"
      << "DataFolder=" << (folder / "data").string() << "\n"
      << "LogFolder=" << (folder / "logs").string() << "\n";
  if (!c.newAccountName.empty()) out << "NewAccountName=" << c.newAccountName << "\n";
  if (c.proxyGamePort > 0) out << "ProxyGameServer=127.0.0.1\nProxyGamePort=" << c.proxyGamePort << "\n";
  if (!c.proxyAccountName.empty()) out << "ProxyAccountName=" << c.proxyAccountName << "\n";
  return path;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace e2e
