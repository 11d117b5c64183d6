/*
 * Builds the home services on request and lets a ready-made one take a service's place. A request
 * finds the field filled or calls Make for its type, stores the result and, where the service
 * table says so, runs its Init. HomeServices::Init then initialises the catalog-backed services
 * one after another.
 */
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"

#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "platform/audio/Audio.h"
#include "platform/input/InputSource.h"
#include "client/shell/Service.h"
#include "protocol/home/HomeNetworkService.h"

namespace {

template <typename T>
std::unique_ptr<T> Make() {
  // Serves the types that need no constructor arguments. The specialisations below must stand
  // before the macro expansion that uses them.
  return std::make_unique<T>();
}
// The platform service is always the phone platform's in this build.
template <>
std::unique_ptr<PlatformServiceBase> Make<PlatformServiceBase>() {
  return std::make_unique<AndroidPlatformService>();
}

// The input, interface and audio services read the platform's current input source and audio
// back end, and log through the home logger.
ILogger& HomeLoggerForServices() {
  static NullLogger none;
  ILogger* logger = Service::Home().LoggingService().logger;
  return logger ? *logger : none;
}
template <>
std::unique_ptr<InputService> Make<InputService>() {
  // The input source is looked up when the service is made, so the platform's source has to be in
  // place before the first request.
  return std::make_unique<InputService>(HomeLoggerForServices(), platform::input::CurrentInput());
}
template <>
std::unique_ptr<HomeInterfaceService> Make<HomeInterfaceService>() {
  return std::make_unique<HomeInterfaceService>(HomeLoggerForServices(), platform::input::CurrentInput());
}
template <>
std::unique_ptr<HomeAudioService> Make<HomeAudioService>() {
  return std::make_unique<HomeAudioService>(HomeLoggerForServices(), platform::audio::CurrentAudio());
}

template <bool init, typename T>
void InitOnCreation(T& service) {
  // The branch is discarded at compile time when init is false, so a type without an argument-free
  // Init still compiles.
  if constexpr (init) service.Init();
}

template <typename T>
void ReplaceInPreloadList(T* previous, T* replacement) {
  // Types not derived from ServiceBase are skipped at compile time. Install calls this before it
  // assigns the field, while the previous service still exists.
  if constexpr (std::is_base_of_v<ServiceBase, T>) Service::ReplacePreloaded(previous, replacement);
}

}  // namespace

HomeServices::HomeServices() = default;
// Defined here because destroying the unique_ptr fields needs the complete service types, and the
// header only forward-declares several of them.
HomeServices::~HomeServices() = default;

// A property with Init stores the new service first, so that code its Init reaches finds it.
#define ZIRE_HOME_DEFINE(name, type, field, init)                      \
  type& HomeServices::name() {                                         \
    if (!field) {                                                      \
      field = Make<type>();                                            \
      InitOnCreation<init>(*field);                                    \
    }                                                                  \
    return *field;                                                     \
  }                                                                    \
  void HomeServices::Install(std::unique_ptr<type> service) {           \
    ReplaceInPreloadList<type>(field.get(), service.get());            \
    field = std::move(service);                                        \
  }
// Install does not run Init on the service it is given, whatever the table's init flag says; the
// caller prepares it. The Install overloads differ only by type, so a type can have just one row.
ZIRE_HOME_SERVICES(ZIRE_HOME_DEFINE)
#undef ZIRE_HOME_DEFINE

void HomeServices::Init() {
  // An exception from one Init leaves the services after it uninitialised.
  HomeFetchablesService().Init();
  Scenes().Init();
  AudioService().Init();
  Cauldron().Init();
  Decorations().Init();
  GameMode().Init();
  Shop().Init();
  Scrolls().Init();
  Interface().Init();
  RankedService().Init();
  TrinketService().Init();
  AnalyticsService().Init();
}
