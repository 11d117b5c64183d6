#pragma once
// What the shell needs of the in-game registry, which lives in the layer above: its
// catalog-backed services for the preload list, and its whole-registry Init and Shutdown.
// The game layer installs the real registry with Service::InstallGameServices; until then
// (and in shell-only tests) a stand-in with no services stands in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ServiceBase;
namespace platform {
class GameObject;
}

class IGameServicesSeam {
 public:
  virtual ~IGameServicesSeam() = default;

  // The registry's catalog-backed services in preload order: Achievement, Cinematic, Keyword,
  // Roles, PlayerEffects, ProfanityFilter, Cast. Reading them creates them.
  virtual std::vector<ServiceBase*> PreloadServices() = 0;
  virtual void Init() = 0;
  virtual void Shutdown() = 0;
  // Puts the per-frame pump of the game-server connection on the persistent host object, so the
  // connection is served in every scene. The application service calls it once at start-up.
  virtual void AddCellServerConnection(platform::GameObject& /*host*/) {}
  // Puts the game layer's run-long watchers on the persistent host: the home connection watch,
  // which tells the player of a lost home connection, reconnects and, failing that, goes back to
  // the login scene. The application service calls it once at start-up.
  virtual void AddConnectionWatch(platform::GameObject& /*host*/) {}
  // The HUD message service's message types the shell shows (its Critical).
  static constexpr int32_t CriticalHudMessage = 1;
  // A message in the game's HUD, for the shell's notices; nothing without a game layer.
  virtual void ShowHudMessage(const std::string& /*text*/, float /*seconds*/, bool /*interrupt*/, bool /*retainUntilNextMessage*/,
                              int32_t /*messageType*/) {}
};

class StandInGameServices final : public IGameServicesSeam {
 public:
  std::vector<ServiceBase*> PreloadServices() override { return {}; }
  void Init() override {}
  void Shutdown() override {}
};
