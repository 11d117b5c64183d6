/*
 * Wraps the log, the localization service, the game connection and one random generator for the
 * props; a text or a send whose service is absent falls back to the key or to false.
 */
#include "client/world/props/PropSupport.h"

#include <random>

#include "client/game/GameSimulation.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/world/TownServices.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/INetworkService.h"

namespace props {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void Error(const std::string& text) { platform::PlatformLog(platform::LogLevel::Error, text); }

std::string Localized(std::string_view key) {
  if (Service::Exists() && Service::Home().HasLocalizationService())
    return Service::Home().LocalizationService().GetLocalizedString(key);
  return std::string(key);
}

bool SendReliable(GameMessage& message) {
  GameSimulation* sim = Town().Simulation();
  INetworkService* network = sim ? sim->context().network : nullptr;
  return network && network->Send(message);
}

size_t PickIndex(size_t count) {
  static std::mt19937 generator{std::random_device{}()};
  // Returning early keeps count - 1 from wrapping round at 0. The distribution includes both ends,
  // so a count of 4 gives 0 to 3.
  if (count <= 1) return 0;
  return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}

}  // namespace props
