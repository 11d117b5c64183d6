#include "client/ui/seams/CastFigureSeam.h"

#include "foundation/extensions/SeamSlots.h"

namespace {
ICastFigureSeam* installed = nullptr;
const SeamSlots::Slot slot{"ICastFigureSeam", "StandInCastFigures", [] { return !installed; }};
}  // namespace

ICastFigureSeam& ICastFigureSeam::Current() {
  static StandInCastFigures standIn;
  return installed ? *installed : standIn;
}

void ICastFigureSeam::Install(ICastFigureSeam* seam) { installed = seam; }
