#pragma once
// The one service locator: the home registry, the in-game registry and the preload list.
//
// The in-game registry belongs to the layer above. The shell reaches it only through
// IGameServicesSeam (Service::GameSeam); code above the shell asks Service::Game for the
// full GameServices, which the game layer defines. The game layer registers a factory for
// its registry with InstallGameServices before the locator is first built.

#include <functional>
#include <memory>
#include <vector>

#include "client/shell/GameServicesSeam.h"

class HomeServices;
namespace Fwk::Logging {
class StandardLogger;
}
class GameServices;
class ServiceBase;

class Service {
 public:
  static HomeServices& Home();
  // Defined by the game layer (client/game); never called from the shell itself.
  static GameServices& Game();
  static IGameServicesSeam& GameSeam();
  static const std::vector<ServiceBase*>& All();
  static void LeaveGame();

  using GameServicesFactory = std::function<std::unique_ptr<IGameServicesSeam>()>;
  // `resetForTests` drops the game layer's own registry, which outlives the locator's handle.
  static void InstallGameServices(GameServicesFactory factory, std::function<void()> resetForTests = nullptr);

  // Tests only: forgets the locator and every service of both registries, home and game, so
  // the next request builds anew and no catalog loaded by one test is still loaded in the
  // next. The installed game-services factory stays (InstallGameServices(nullptr) removes it).
  static void ResetForTests();
  // A service put in place of another (HomeServices::Install) takes the other's place in the
  // preload list too, so the list never holds a replaced service.
  static void ReplacePreloaded(ServiceBase* previous, ServiceBase* replacement);
  // Whether the locator has been built (nothing is built by asking).
  static bool Exists();

 private:
  Service() = default;
  static Service& Instance();
  void Build();

  // Declared first so it outlives every service that holds it.
  std::unique_ptr<Fwk::Logging::StandardLogger> homeLogger_;
  std::vector<ServiceBase*> services_;
  std::unique_ptr<HomeServices> _homeServices;
  std::unique_ptr<IGameServicesSeam> _gameServices;
};
