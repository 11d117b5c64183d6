#pragma once
// The fixture of the catalog services' tests: a manual engine, a fake content system holding
// the test's catalogs, the platform log captured, and no service locator (so the services log
// to the platform log). Plus a home connection that records what is sent, and seams that own
// what a test says they own.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/Service.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "platform/content/FakeContentSystem.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/HomeShellSeam.h"
#include "tests/support/EngineScope.h"

namespace catalogtest {

using Level = platform::LogLevel;

class CatalogTest : public ::testing::Test {
 protected:
  CatalogTest() { Service::ResetForTests(); }
  ~CatalogTest() override {
    CatalogSeams::SetAccount(nullptr);
    CatalogSeams::SetCastSkins(nullptr);
    Service::ResetForTests();
  }

  // Preload, let the content system deliver, then Init (and deliver again for downloads).
  template <typename S>
  void Load(S& service) {
    service.Preload();
    env.engine.StepFrames(6);
    service.Init();
    env.engine.StepFrames(4);
  }

  int Count(Level level, const std::string& text) const {
    return static_cast<int>(std::count_if(logs.lines.begin(), logs.lines.end(), [&](const testsupport::PlatformLogLine& l) {
      return l.level == level && l.text.find(text) != std::string::npos;
    }));
  }
  bool Has(Level level, const std::string& text) const { return Count(level, text) > 0; }
  int CountLevel(Level level) const {
    return static_cast<int>(std::count_if(logs.lines.begin(), logs.lines.end(), [&](const auto& l) { return l.level == level; }));
  }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::content::FakeContentSystem content;
  platform::content::CurrentContentScope useContent{content};
};

// Records every outgoing message (type and JSON body) and delivers incoming frames to the
// registered handlers, in registration order.
class RecordingNetwork final : public Home::Services::IHomeNetworkService {
 public:
  using Incoming = Home::Messages::Incoming::IncomingHomeMessage;
  using Outgoing = Home::Messages::Outgoing::OutgoingHomeMessage;

  [[nodiscard]] platform::Subscription RegisterCallback(Home::IncomingMessageType type, Home::Services::IncomingHandler handler) override {
    return OnIncomingMessage[type].Subscribe(std::move(handler));
  }
  [[nodiscard]] platform::Subscription RegisterCallback(Home::OutgoingMessageType type, Home::Services::OutgoingHandler handler) override {
    return OnOutgoingMessage[type].Subscribe(std::move(handler));
  }
  using IHomeNetworkService::RegisterCallback;
  void UnregisterCallback(Home::IncomingMessageType, platform::Subscription& handler) override { handler.Reset(); }
  void UnregisterCallback(Home::OutgoingMessageType, platform::Subscription& handler) override { handler.Reset(); }
  bool SendMessage(Outgoing& message) override {
    const ByteArray& frame = message.Serialize();
    sent.emplace_back(message.MessageId, std::string(frame.begin() + 1, frame.end() - 1));
    if (onSend) onSend();
    return true;
  }
  void Reconnect() override {}
  void Connect(const std::string&, int32_t, int32_t) override {}
  void Disconnect(bool) override {}
  void Poll() override {}
  void Ping() override {}
  bool VerifySocketConnection() override { return true; }
  bool TestSocketConnectionSilently(std::optional<std::string>&) override { return true; }

  // Builds the message of the type from its JSON body and runs the type's handlers.
  template <class TMessage>
  void Deliver(const std::string& json) {
    ByteArray frame;
    frame.push_back(static_cast<uint8_t>(TMessage::Type));
    frame.insert(frame.end(), json.begin(), json.end());
    TMessage message(std::make_shared<const ByteArray>(std::move(frame)));
    OnIncomingMessage[TMessage::Type].Raise(message);
  }

  std::vector<std::pair<Home::OutgoingMessageType, std::string>> sent;
  std::function<void()> onSend;
};

class CountingShell final : public Home::Services::IHomeShellSeam {
 public:
  using IHomeShellSeam::FileAutoBugReport;
  void FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason, std::string_view userName, std::string_view description,
                         std::string_view) override {
    reports.emplace_back(std::string(userName), std::string(description));
  }
  bool IsInternetReachable() const override { return true; }
  const Home::Data::UserInformation* GetMyUserInfo() const override { return nullptr; }
  bool AsyncLogin() const override { return false; }
  std::vector<std::pair<std::string, std::string>> reports;
};

class TestAccount final : public IHomeAccountSeam {
 public:
  bool OwnsItem(Home::Shared::Enums::ItemTypeCategory category, int32_t id) const override {
    return owned.count({category, id}) > 0;
  }
  const Trinket* GetMyTrinket() const override { return hasTrinket ? &trinket : nullptr; }
  std::string GetAccountName() const override { return name; }

  std::set<std::pair<Home::Shared::Enums::ItemTypeCategory, int32_t>> owned;
  Trinket trinket;
  bool hasTrinket = true;
  std::string name = "Tester";
};

class TestCast final : public ICastSkinsSeam {
 public:
  int32_t GetCharacterIdBySkinId(int32_t skinId) const override {
    auto it = characterOfSkin.find(skinId);
    return it == characterOfSkin.end() ? 0 : it->second;
  }
  std::map<int32_t, int32_t> characterOfSkin;
};

}  // namespace catalogtest
