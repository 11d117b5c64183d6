#include "client/ui/seams/CauldronDebugSeam.h"

#include "foundation/extensions/SeamSlots.h"

namespace {
ICauldronDebugSeam* installed = nullptr;
const SeamSlots::Slot slot{"ICauldronDebugSeam", "StandInCauldronDebug", [] { return !installed; }};
}  // namespace

ICauldronDebugSeam& ICauldronDebugSeam::Current() {
  static StandInCauldronDebug standIn;
  return installed ? *installed : standIn;
}

void ICauldronDebugSeam::Install(ICauldronDebugSeam* seam) { installed = seam; }
