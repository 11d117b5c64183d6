#include "client/ui/seams/LookStageSeam.h"

#include "foundation/extensions/SeamSlots.h"
#include "platform/core/PlatformLog.h"

namespace {
ILookStageSeam* installed = nullptr;
const SeamSlots::Slot slot{"ILookStageSeam", "StandInLookStage", [] { return !installed; }};
}  // namespace

ILookStageSeam& ILookStageSeam::Current() {
  static StandInLookStage standIn;
  return installed ? *installed : standIn;
}

void ILookStageSeam::Install(ILookStageSeam* seam) { installed = seam; }

LookStage* StandInLookStage::Build(platform::GameObject&, const LookStagePlan&) {
  if (!told_) platform::PlatformLog(platform::LogLevel::Warning, "Look stage: none is installed, so no look is shown");
  told_ = true;
  return nullptr;
}
