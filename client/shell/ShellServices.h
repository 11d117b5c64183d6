#pragma once
// The home services as far as the registry and start-up need them today: each can be built
// without arguments and offers the Init (and, for catalog-backed ones, the Preload) that start-up
// calls. Their full behaviour grows in their own files; start-up relies only on what is here.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/ServiceBase.h"
#include "client/shell/TwitchService.h"
#include "client/shell/analytics/AnalyticsService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "client/shell/friends/FriendsService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneService.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/PlatformConfig.h"
#include "foundation/settings/VersionInfo.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace Home::Services {
class HomeNetworkService;
}


class NotificationsService {};

// Catalog-backed services whose catalogs are not read yet: preloaded at once.
class ImmediateCatalogService : public ServiceBase {
 public:
  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
  void Init() override { isReady_ = true; }
};

