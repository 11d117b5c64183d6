#pragma once
// The home services as far as the registry and start-up need them today: each can be built
// without arguments and offers the Init (and, for catalog-backed ones, the Preload) that start-up
// calls. Their full behaviour grows in their own files; start-up relies only on what is here.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/ServiceBase.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/PlatformConfig.h"
#include "foundation/settings/VersionInfo.h"
#include "platform/core/Event.h"

namespace Home::Services {
class HomeNetworkService;
}

class FriendsService {
 public:
  virtual ~FriendsService() = default;
  virtual void Init(Home::Services::HomeNetworkService&, ILogger*) {}
};



class HomeCustomizationService {};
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
class HomeScrollService : public ImmediateCatalogService {};
class HomeCauldronService : public ImmediateCatalogService {};
class HomeRankedService : public ImmediateCatalogService {};
class GameModeService : public ImmediateCatalogService {};
class HomeFetchablesService : public ImmediateCatalogService {};
class DecorationService : public ImmediateCatalogService {};
class HomeTrinketService : public ImmediateCatalogService {};
class AnalyticsService : public ImmediateCatalogService {};
class HomeShopService : public ImmediateCatalogService {
 public:
  virtual void InjectDependencies(SharedInfoProfile&, Home::Services::HomeNetworkService&, PlatformConfig&) {}
};
