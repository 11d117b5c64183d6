#pragma once
// The home registry's application service: it turns the home connection's disconnection and
// connection-lost notices, and the server's own disconnect message, into application-wide
// events; keeps the message the login scene shows after a forced return, the flag that start-up
// has finished and the client's version record; and carries navigation's scene events.
//
// Every event may be raised with no subscriber. Main thread only: the handlers run inside the
// home connection's poll.

#include <cstdint>
#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/VersionInfo.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "protocol/home/HomeEnums.h"

namespace Home::Services {
class IHomeNetworkService;
}
namespace Home::Messages::Incoming {
class ServerDisconnectMessage;
}

// The build profile that start-up hands to the application, user and shop services.
struct SharedInfoProfile {
  // The home connection's log level; start-up replaces it from the player-log setting.
  int32_t NetworkLogLevel = 4;
  bool AutoBugReportingEnabled = true;
};

class HomeApplicationService {
 public:
  using DisconnectErrorReason = Home::Shared::Enums::DisconnectErrorReason;

  HomeApplicationService() = default;
  virtual ~HomeApplicationService() = default;
  HomeApplicationService(const HomeApplicationService&) = delete;
  HomeApplicationService& operator=(const HomeApplicationService&) = delete;

  // Keeps the three, handles the server's disconnect message and follows the connection's
  // disconnection and connection-lost notices. Call once.
  virtual HomeApplicationService& Init(SharedInfoProfile& profile, Home::Services::IHomeNetworkService& network, ILogger* logger);
  // Sets the flag, whatever the argument, and raises OnServicesInitialized.
  void SetServiceInitializationComplete(bool isInitialized);
  bool IsServiceInitializationComplete() const { return isServiceInitializationComplete_; }
  void SetIsServiceInitializationComplete(bool value) { isServiceInitializationComplete_ = value; }
  // This build runs on phones only.
  virtual bool IsMobilePlatform() const { return true; }

  // ServerDisconnect: the login scene's message from the payload's Status, then a disconnect
  // that is announced once, as OnDisconnected.
  void HandleDisconnectMessage(const Home::Messages::Incoming::ServerDisconnectMessage& message);
  void HandleServerOnDisconnected(DisconnectErrorReason reason, const std::string& description, const std::string& trace);
  void HandleOnClientConnectionLost();

  void RaiseOnPreloadStarted(int count) { OnPreloadStarted.Raise(count); }
  void RaiseOnPreloadProgress(const std::string& file, float progress) { OnPreloadProgress.Raise(file, progress); }
  void RaiseOnPreloadCompleted() { OnPreloadCompleted.Raise(); }
  void RaiseOnServicesInitialized() { OnServicesInitialized.Raise(); }
  void RaiseOnDisconnected() { OnDisconnected.Raise(); }
  void RaiseOnClientConnectionLost() { OnClientConnectionLost.Raise(); }
  void RaiseOnReturnToHome() { OnReturnToHome.Raise(); }
  void RaiseOnSceneLoaded(SceneType type, platform::LoadSceneMode mode) { OnSceneLoaded.Raise(type, mode); }
  void RaiseOnSceneUnloaded(SceneType type, platform::LoadSceneMode mode) { OnSceneUnloaded.Raise(type, mode); }

  platform::Event<int> OnPreloadStarted;
  platform::Event<const std::string&, float> OnPreloadProgress;
  platform::Event<> OnPreloadCompleted;
  platform::Event<> OnServicesInitialized;
  platform::Event<> OnDisconnected;
  platform::Event<> OnClientConnectionLost;
  platform::Event<> OnReturnToHome;
  platform::Event<SceneType, platform::LoadSceneMode> OnSceneLoaded;
  platform::Event<SceneType, platform::LoadSceneMode> OnSceneUnloaded;

  ::VersionInfo VersionInfo;
  // The string-table key of the message the login scene shows when it next opens; empty for none.
  std::string LoginMessagel10nKey;
  std::string LoginMessageDescription;
  bool AutoBugReportEnabled = false;

  Home::Services::IHomeNetworkService* network() const { return network_; }
  SharedInfoProfile* profile() const { return profile_; }

 protected:
  bool isServiceInitializationComplete_ = false;
  Home::Services::IHomeNetworkService* network_ = nullptr;
  SharedInfoProfile* profile_ = nullptr;
  ILogger* logger_ = nullptr;
  platform::SubscriptionSet subscriptions_;
};

// The login message key of a server disconnect status: "GUI_DISCONNECTED_" + the status from 1
// up, "GUI_DISCONNECTED" otherwise.
std::string DisconnectMessageKey(int32_t status);
