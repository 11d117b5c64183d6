// Kept apart from the registry so that only code which installs the registry needs the
// locator's definitions.

#include "client/game/GameServices.h"
#include "client/shell/Service.h"

namespace {

// The locator owns what its factory returns; the registry itself lives for the run, so the
// locator gets a handle that forwards to it.
class GameServicesHandle final : public IGameServicesSeam {
 public:
  std::vector<ServiceBase*> PreloadServices() override { return GameServices::Instance().PreloadServices(); }
  void Init() override { GameServices::Instance().Init(); }
  void Shutdown() override { GameServices::Instance().Shutdown(); }
};

}  // namespace

void InstallGameServices() {
  Service::InstallGameServices([] { return std::make_unique<GameServicesHandle>(); });
}
