#pragma once
// The home registry: one instance of each home service, created on its first request and kept
// until the process ends (or, in tests, until Service::ResetForTests).
//
// Tests (and the layers that own a service's real implementation) may put a service in place
// before its first request with Install(...); asking for an installed service returns it.

#include <memory>

#include "client/shell/HomeLogging.h"
#include "client/shell/ShellServices.h"

namespace Home::Services {
class HomeNetworkService;
}
class InputService;
class HomeInterfaceService;
class HomeAudioService;
class HomeUserService;
class HomeLocalizationService;
class PlatformServiceBase;
class FTUEService;

// Each home service: property name, type, whether the property runs Init on creation.
#define ZIRE_HOME_SERVICES(X)                                              \
  X(NetworkService, Home::Services::HomeNetworkService, _networkService, false) \
  X(LoggingService, HomeLoggingService, _loggingService, false)            \
  X(ApplicationService, HomeApplicationService, _applicationService, false) \
  X(UserService, HomeUserService, _userService, false)                     \
  X(PlatformService, PlatformServiceBase, _platformService, false)         \
  X(LocalizationService, HomeLocalizationService, _localizationService, false) \
  X(AudioService, HomeAudioService, _audioService, false)                  \
  X(InputService, ::InputService, _inputService, false)                    \
  X(ChatService, HomeChatService, _chatService, false)                     \
  X(Shop, HomeShopService, _shopService, false)                            \
  X(Scenes, SceneService, _sceneService, false)                            \
  X(Customizations, HomeCustomizationService, _customizationService, false) \
  X(Interface, HomeInterfaceService, _homeInterfaceService, false)         \
  X(Friends, FriendsService, _friendsService, false)                       \
  X(Notifications, NotificationsService, _notificationsService, false)     \
  X(Scrolls, HomeScrollService, _scrollService, false)                     \
  X(Scheduler, SchedulerService, _schedulerService, true)                  \
  X(Twitch, TwitchService, _twitchService, true)                           \
  X(Cauldron, HomeCauldronService, _cauldronService, false)                \
  X(FTUE, FTUEService, _ftueService, false)                                \
  X(RankedService, HomeRankedService, _rankedService, false)               \
  X(GameMode, GameModeService, _gameModeService, false)                    \
  X(ClientMetricsService, ::ClientMetricsService, _clientMetricsService, true) \
  X(HomeFetchablesService, ::HomeFetchablesService, _homeFetchablesService, true) \
  X(Decorations, DecorationService, _decorationService, false)             \
  X(TrinketService, HomeTrinketService, _trinketService, false)            \
  X(AnalyticsService, ::AnalyticsService, _analyticsService, false)

class HomeServices {
 public:
  HomeServices();
  ~HomeServices();
  HomeServices(const HomeServices&) = delete;
  HomeServices& operator=(const HomeServices&) = delete;

#define ZIRE_HOME_PROPERTY(name, type, field, init) \
  type& name();                                     \
  void Install(std::unique_ptr<type> service);      \
  bool Has##name() const { return field != nullptr; }
  ZIRE_HOME_SERVICES(ZIRE_HOME_PROPERTY)
#undef ZIRE_HOME_PROPERTY

  // Init of the twelve catalog-backed home services, in their fixed order. Nothing is caught.
  void Init();

 private:
#define ZIRE_HOME_FIELD(name, type, field, init) std::unique_ptr<type> field;
  ZIRE_HOME_SERVICES(ZIRE_HOME_FIELD)
#undef ZIRE_HOME_FIELD
};
