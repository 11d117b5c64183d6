#include "client/ui/seams/CinematicSeam.h"

#include "foundation/extensions/SeamSlots.h"

namespace {
ICinematicUiSeam* installed = nullptr;
const SeamSlots::Slot slot{"ICinematicUiSeam", "StandInCinematicUi", [] { return !installed; }};
}

// OnCinematic is a member of each seam object, so subscriptions made before an Install stay with
// the previous seam.
ICinematicUiSeam& ICinematicUiSeam::Current() {
  static StandInCinematicUi standIn;
  return installed ? *installed : standIn;
}

void ICinematicUiSeam::Install(ICinematicUiSeam* seam) { installed = seam; }
