#pragma once
// The home services as far as the registry and start-up need them today: each can be built
// without arguments and offers the Init (and, for catalog-backed ones, the Preload) that start-up
// calls. Their full behaviour grows in their own files; start-up relies only on what is here.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "client/shell/ServiceBase.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/PlatformConfig.h"
#include "foundation/settings/VersionInfo.h"
#include "platform/core/Event.h"

namespace Home::Services {
class HomeNetworkService;
}

// The build profile.
struct SharedInfoProfile {
  int32_t NetworkLogLevel = 0;
  bool AutoBugReportingEnabled = true;
};

class HomeApplicationService {
 public:
  virtual ~HomeApplicationService() = default;
  virtual HomeApplicationService& Init(SharedInfoProfile& profile, Home::Services::HomeNetworkService& network, ILogger* logger);
  // Sets the flag, whatever the argument, and raises OnServicesInitialized.
  void SetServiceInitializationComplete(bool isInitialized);
  bool IsServiceInitializationComplete() const { return isServiceInitializationComplete_; }
  bool IsMobilePlatform() const { return true; }
  void RaiseOnReturnToHome() { OnReturnToHome.Raise(); }

  platform::Event<> OnReturnToHome;
  platform::Event<> OnServicesInitialized;

  ::VersionInfo VersionInfo;
  std::string LoginMessagel10nKey;
  std::string LoginMessageDescription;
  bool AutoBugReportEnabled = false;

 protected:
  bool isServiceInitializationComplete_ = false;
  Home::Services::HomeNetworkService* network_ = nullptr;
  SharedInfoProfile* profile_ = nullptr;
  ILogger* logger_ = nullptr;
};


class HomeChatService {
 public:
  virtual ~HomeChatService() = default;
  virtual void Init(Home::Services::HomeNetworkService&) {}
};

class FriendsService {
 public:
  virtual ~FriendsService() = default;
  virtual void Init(Home::Services::HomeNetworkService&, ILogger*) {}
};



class NotificationsService {};

class TwitchService {
 public:
  virtual ~TwitchService() = default;
  virtual void Init() {}
};

// Catalog-backed services whose catalogs are not read yet: preloaded at once.
class ImmediateCatalogService : public ServiceBase {
 public:
  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
  void Init() override { isReady_ = true; }
};

class SceneService : public ImmediateCatalogService {};
class HomeFetchablesService : public ImmediateCatalogService {};
class AnalyticsService : public ImmediateCatalogService {};
