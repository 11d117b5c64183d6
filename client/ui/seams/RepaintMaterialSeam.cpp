#include "client/ui/seams/RepaintMaterialSeam.h"

#include "foundation/extensions/SeamSlots.h"

namespace {
IRepaintMaterialSeam* installed = nullptr;
const SeamSlots::Slot slot{"IRepaintMaterialSeam", "StandInRepaintMaterials", [] { return !installed; }};
}  // namespace

IRepaintMaterialSeam& IRepaintMaterialSeam::Current() {
  static StandInRepaintMaterials standIn;
  return installed ? *installed : standIn;
}

void IRepaintMaterialSeam::Install(IRepaintMaterialSeam* seam) { installed = seam; }
