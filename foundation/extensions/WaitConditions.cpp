#include "foundation/extensions/WaitConditions.h"

namespace WaitConditionSeams {
namespace {

class NotStarted final : public IServiceStartup {
 public:
  bool HomeServicesExist() const override { return false; }
  bool IsServiceInitializationComplete() const override { return false; }
  bool IsLocalizationReady() const override { return false; }
};

class NoPlayer final : public ILocalPlayer {
 public:
  int32_t MyPosition() const override { return -1; }
};

IServiceStartup* g_startup = nullptr;
ILocalPlayer* g_player = nullptr;

}  // namespace

IServiceStartup& ServiceStartup() {
  static NotStarted standIn;
  return g_startup ? *g_startup : standIn;
}
void SetServiceStartup(IServiceStartup* startup) { g_startup = startup; }

ILocalPlayer& LocalPlayer() {
  static NoPlayer standIn;
  return g_player ? *g_player : standIn;
}
void SetLocalPlayer(ILocalPlayer* player) { g_player = player; }

}  // namespace WaitConditionSeams

bool WaitForServiceInitialization::keepWaiting() {
  const WaitConditionSeams::IServiceStartup& s = WaitConditionSeams::ServiceStartup();
  return !(s.HomeServicesExist() && s.IsServiceInitializationComplete() && s.IsLocalizationReady());
}

bool WaitUntilPlayerReady::keepWaiting() { return WaitConditionSeams::LocalPlayer().MyPosition() < 0; }
