#include "foundation/extensions/WaitConditions.h"

#include "foundation/extensions/SeamSlots.h"

namespace WaitConditionSeams {
namespace {

class StandInServiceStartup final : public IServiceStartupSeam {
 public:
  bool HomeServicesExist() const override { return false; }
  bool IsServiceInitializationComplete() const override { return false; }
  bool IsLocalizationReady() const override { return false; }
};

class StandInLocalPlayer final : public ILocalPlayerSeam {
 public:
  int32_t MyPosition() const override { return -1; }
};

IServiceStartupSeam* g_startup = nullptr;
ILocalPlayerSeam* g_player = nullptr;

const SeamSlots::Slot startupSlot{"IServiceStartupSeam", "StandInServiceStartup", [] { return !g_startup; }};
const SeamSlots::Slot playerSlot{"ILocalPlayerSeam", "StandInLocalPlayer", [] { return !g_player; }};

}  // namespace

IServiceStartupSeam& ServiceStartup() {
  static StandInServiceStartup standIn;
  return g_startup ? *g_startup : standIn;
}
void SetServiceStartup(IServiceStartupSeam* startup) { g_startup = startup; }

ILocalPlayerSeam& LocalPlayer() {
  static StandInLocalPlayer standIn;
  return g_player ? *g_player : standIn;
}
void SetLocalPlayer(ILocalPlayerSeam* player) { g_player = player; }

}  // namespace WaitConditionSeams

bool WaitForServiceInitialization::keepWaiting() {
  const WaitConditionSeams::IServiceStartupSeam& s = WaitConditionSeams::ServiceStartup();
  // The order matters: the later questions are asked only once the registry is known to exist.
  return !(s.HomeServicesExist() && s.IsServiceInitializationComplete() && s.IsLocalizationReady());
}

bool WaitUntilPlayerReady::keepWaiting() { return WaitConditionSeams::LocalPlayer().MyPosition() < 0; }
