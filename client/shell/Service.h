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
  static void InstallGameServices(GameServicesFactory factory);

  // Tests only: forgets the locator and every service, so the next request builds anew.
  static void ResetForTests();
};
