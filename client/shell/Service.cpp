/*
 * Builds, on first use, the single locator that owns the home registry, the in-game registry and
 * the ordered preload list. Home, GameSeam and All go through Instance and so may trigger that
 * build, while Exists and ReplacePreloaded never do. The game layer's factory is read once per
 * build, so it has to be installed before anything asks for a service. The static seam objects let
 * the foundation query the shell, and they test Exists first so that a question alone builds
 * nothing.
 */
#include "client/shell/Service.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/GraphicsQuality.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/extensions/SeamSlots.h"
#include "foundation/extensions/ServiceRunner.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/Engine.h"

namespace {

std::unique_ptr<Service>& TheInstance() {
  static std::unique_ptr<Service> instance;
  return instance;
}

Service::GameServicesFactory& Factory() {
  static Service::GameServicesFactory factory;
  return factory;
}

std::function<void()>& GameReset() {
  static std::function<void()> reset;
  return reset;
}

// Start-up's state for the foundation's wait conditions.
class ShellServiceStartup final : public WaitConditionSeams::IServiceStartupSeam {
 public:
  bool HomeServicesExist() const override { return Service::Exists(); }
  bool IsServiceInitializationComplete() const override {
    // Exists must come first: Home() would otherwise build the whole locator just to answer a wait
    // condition.
    return Service::Exists() && Service::Home().HasApplicationService() &&
           Service::Home().ApplicationService().IsServiceInitializationComplete();
  }
  bool IsLocalizationReady() const override {
    return Service::Exists() && Service::Home().HasLocalizationService() && Service::Home().LocalizationService().IsReady();
  }
};
ShellServiceStartup shellStartup;

// The platform flag for the foundation (the settings' default text size, the role screens' phone
// layout): the device this build runs on. The desktop build lays its screens out for its
// landscape window, so it answers no even though the shell's own services treat the client as
// the phone client it is.
class ShellApplication final : public HomeServicesSeams::IApplicationSeam {
 public:
  bool IsMobilePlatform() const override {
#if defined(__ANDROID__)
    return Service::Exists() && Service::Home().HasApplicationService() && Service::Home().ApplicationService().IsMobilePlatform();
#else
    return false;
#endif
  }
};
ShellApplication shellApplication;

const SeamSlots::Slot gameServicesSlot{"IGameServicesSeam", "StandInGameServices",
                                       [] { return Service::Exists() && dynamic_cast<StandInGameServices*>(&Service::GameSeam()); }};

}  // namespace

Service& Service::Instance() {
  auto& instance = TheInstance();
  if (!instance) {
    // Stored before anything is built: code reached while building finds this same locator,
    // with the registries as far as they are built and an empty preload list.
    instance.reset(new Service());
    instance->Build();
  }
  return *instance;
}

// The order matters. The seams are set first, so code run by the constructors below already finds
// them, and the logger is in place before the metrics service copies its pointer.
void Service::Build() {
  WaitConditionSeams::SetServiceStartup(&shellStartup);
  HomeServicesSeams::SetApplication(&shellApplication);
  HomeServicesSeams::SetGraphicsQuality(&ShellGraphicsQuality());
  if (platform::Engine::TryCurrent()) ServiceRunner::Instance().Init();
  _homeServices = std::make_unique<HomeServices>();
  homeLogger_ = std::make_unique<HomeLogger>();
  _homeServices->LoggingService().logger = &homeLogger_->Init("[HOME] ");
  _homeServices->ClientMetricsService().logger = _homeServices->LoggingService().logger;
  auto& factory = Factory();
  _gameServices = factory ? factory() : nullptr;
  // Covers both a missing factory and one that returns null, so GameSeam can dereference the
  // pointer once the build is done.
  if (!_gameServices) _gameServices = std::make_unique<StandInGameServices>();

  HomeServices& home = *_homeServices;
  // The order of the list is eight home services, then the game's, then decorations, shop and
  // scenes. With two game services it has 13 entries, the game's at indexes 8 and 9. The pointers
  // are plain ones and the list owns nothing.
  std::vector<ServiceBase*> list{&home.HomeFetchablesService(), &home.AudioService(), &home.GameMode(),
                                 &home.RankedService(),         &home.TrinketService(), &home.Cauldron(),
                                 &home.Scrolls(),               &home.Interface()};
  for (ServiceBase* game : _gameServices->PreloadServices()) list.push_back(game);
  list.push_back(&home.Decorations());
  list.push_back(&home.Shop());
  list.push_back(&home.Scenes());
  services_ = std::move(list);
}

// Must not be called from inside the HomeServices constructor: _homeServices is assigned only when
// that constructor returns, and is null until then. The same holds for GameSeam while the factory
// runs.
HomeServices& Service::Home() { return *Instance()._homeServices; }

IGameServicesSeam& Service::GameSeam() { return *Instance()._gameServices; }

const std::vector<ServiceBase*>& Service::All() { return Instance().services_; }

// Reads TheInstance directly so that a replacement made early does not start a build. The entry is
// overwritten in place, which keeps the preload order.
void Service::ReplacePreloaded(ServiceBase* previous, ServiceBase* replacement) {
  if (!previous || !TheInstance()) return;
  for (ServiceBase*& entry : TheInstance()->services_)
    if (entry == previous) entry = replacement;
}

bool Service::Exists() { return TheInstance() != nullptr; }

// Listeners hear of the return before the home scene is asked for. Without an application
// controller only the event is raised.
void Service::LeaveGame() {
  Home().ApplicationService().RaiseOnReturnToHome();
  if (ApplicationController* context = ApplicationController::ApplicationContext.Get()) context->ShowHomeScene();
}

// Affects the next build only; a locator that already exists keeps the registry it has.
void Service::InstallGameServices(GameServicesFactory factory, std::function<void()> resetForTests) {
  Factory() = std::move(factory);
  GameReset() = std::move(resetForTests);
}

void Service::ResetForTests() {
  // The locator goes first, then the game layer drops its own registry, so the locator's handle is
  // gone before the registry behind it. Build sets the start-up seam again.
  TheInstance().reset();
  if (GameReset()) GameReset()();
  WaitConditionSeams::SetServiceStartup(nullptr);
}
