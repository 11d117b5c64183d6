#include "client/ui/CinematicSeam.h"

namespace {
ICinematicUiSeam* installed = nullptr;
}

ICinematicUiSeam& ICinematicUiSeam::Current() {
  static StandInCinematicUi standIn;
  return installed ? *installed : standIn;
}

void ICinematicUiSeam::Install(ICinematicUiSeam* seam) { installed = seam; }
