#pragma once
// A home connection whose socket is a recorder, so tests feed server frames straight into the
// dispatcher and read what the account service sent; a process store in a temporary file for
// the settings the service loads; and helpers to read sent frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "protocol/home/HomeNetworkService.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

namespace accounttest {

using Home::Shared::Enums::DisconnectErrorReason;

inline SharedBytes Frame(uint8_t type, std::string_view body) {
  auto bytes = std::make_shared<ByteArray>();
  bytes->push_back(type);
  bytes->insert(bytes->end(), body.begin(), body.end());
  return bytes;
}

struct BugReport {
  std::string description;
};

class RecordingShell : public Home::Services::IHomeShellSeam {
 public:
  using IHomeShellSeam::FileAutoBugReport;
  void FileAutoBugReport(DisconnectErrorReason, std::string_view, std::string_view description, std::string_view) override {
    reports.push_back({std::string(description)});
  }
  bool IsInternetReachable() const override { return true; }
  const Home::Data::UserInformation* GetMyUserInfo() const override { return nullptr; }
  bool AsyncLogin() const override { return false; }

  std::vector<BugReport> reports;
};

// Records connects and sent frames; the test raises the socket's events itself.
class FakeSocket : public Home::Services::ISocketService {
 public:
  void ConnectAsync(const std::string& host, int32_t port, bool, bool) override { connects.push_back(host + ":" + std::to_string(port)); }
  void Connect(const std::string& host, int32_t port, bool, bool) override { connects.push_back(host + ":" + std::to_string(port)); }
  void Disconnect() override { ++disconnects; }
  void Send(std::span<const uint8_t> frame) override { sent.emplace_back(frame.begin(), frame.end()); }
  bool Ping(std::span<const uint8_t>) override { return true; }
  void Poll() override {}
  Status GetStatus() const override { return Status::DISCONNECTED; }

  std::vector<std::string> connects;
  int disconnects = 0;
  std::vector<ByteArray> sent;
};

// The type byte of a sent frame and its body parsed as JSON (null for no body).
struct SentFrame {
  int type = 0;
  nlohmann::ordered_json body;
};

inline SentFrame Parse(const ByteArray& frame) {
  SentFrame out;
  out.type = frame.empty() ? -1 : frame[0];
  if (frame.size() > 2) out.body = nlohmann::ordered_json::parse(frame.begin() + 1, frame.end() - 1);
  return out;
}

// The process-wide store in a fresh temporary file for the scope.
class TempStore {
 public:
  TempStore() { Utils::Storage::OpenAt(dir_.Path() / "prefs.sqlite3"); }
  ~TempStore() { Utils::Storage::Close(); }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

 private:
  testsupport::TempDir dir_;
};

// The account service on a real home connection to a listener on the loopback `port`, with its
// sign-in, game-request and reconnect events written down as lines.
struct AccountOverSocket {
  explicit AccountOverSocket(uint16_t port) {
    network.Init(&log, &shell);
    platformSeam.port = port;
    service.Init(0, network, &log, Home::Shared::Enums::Platform::ANDROID, AccountCollaborators{&platformSeam});
    subs += service.OnUserInformationChanged.Subscribe([this](const auto& u) { events.push_back("user " + u.AccountName); });
    subs += service.OnLoginCompleted.Subscribe([this] { events.push_back("completed"); });
    subs += service.OnConnectToCell.Subscribe([this](const auto& p) { events.push_back("cell " + p.Status); });
    subs += service.OnReconnectStatusReceived.Subscribe(
        [this](Home::Shared::Enums::ReconnectStatus s) { events.push_back("reconnect " + Home::Shared::Enums::ToString(s)); });
  }

  testsupport::CapturingLogger log;
  RecordingShell shell;
  Home::Services::HomeNetworkService network;
  StandInAccountPlatform platformSeam;
  HomeUserService service;
  std::vector<std::string> events;
  platform::SubscriptionSet subs;
};

// The account service on a home connection with a recording socket.
class AccountFixture : public ::testing::Test {
 protected:
  AccountFixture() {
    auto s = std::make_unique<FakeSocket>();
    socket = s.get();
    network.Init(&networkLog, &shell, std::move(s));
    platformSeam.playerId = "g-player";
    InitService(0);
  }

  void InitService(std::optional<int32_t> logLevel) {
    service.Init(logLevel, network, &log, Home::Shared::Enums::Platform::ANDROID,
                 AccountCollaborators{&platformSeam, &application, &homeServices, "test-realm"});
  }

  // One server frame through the connection's dispatcher.
  void Feed(uint8_t type, std::string_view body) { network.ProcessMessages(Frame(type, body)); }
  void Connected(bool isReconnect = false) { network.HandleOnConnected(isReconnect); }
  void Dropped() { network.HandleOnDisconnected(DisconnectErrorReason::NetworkError, "closed", ""); }

  std::vector<SentFrame> Sent() const {
    std::vector<SentFrame> out;
    for (const ByteArray& f : socket->sent) out.push_back(Parse(f));
    return out;
  }
  std::vector<int> SentTypes() const {
    std::vector<int> out;
    for (const ByteArray& f : socket->sent) out.push_back(f.empty() ? -1 : f[0]);
    return out;
  }

  testsupport::ManualClockScope clock{platform::DateTime::FromDate(2026, 5, 6, 7, 8, 9)};
  testsupport::PlatformLogCapture platformLog;
  TempStore store;
  testsupport::CapturingLogger networkLog;
  testsupport::CapturingLogger log;
  RecordingShell shell;
  FakeSocket* socket = nullptr;
  Home::Services::HomeNetworkService network;
  StandInAccountPlatform platformSeam;
  StandInAccountApplication application;
  StandInAccountHomeServices homeServices;
  HomeUserService service;
};

}  // namespace accounttest
