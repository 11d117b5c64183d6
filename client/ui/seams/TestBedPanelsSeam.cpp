#include "client/ui/seams/TestBedPanelsSeam.h"

#include "foundation/extensions/SeamSlots.h"

namespace {
IRoleCardTestBedSeam* installedRoleCard = nullptr;
IWhoDiedTypewriterTestBedSeam* installedTypewriter = nullptr;
// The lambda reads the pointer when it is called, so its answer follows later Install calls,
// including one with null.
const SeamSlots::Slot roleCardSlot{"IRoleCardTestBedSeam", "StandInRoleCardTestBed", [] { return !installedRoleCard; }};
const SeamSlots::Slot typewriterSlot{"IWhoDiedTypewriterTestBedSeam", "StandInWhoDiedTypewriterTestBed",
                                     [] { return !installedTypewriter; }};
}  // namespace

IRoleCardTestBedSeam& IRoleCardTestBedSeam::Current() {
  static StandInRoleCardTestBed standIn;
  return installedRoleCard ? *installedRoleCard : standIn;
}

void IRoleCardTestBedSeam::Install(IRoleCardTestBedSeam* seam) { installedRoleCard = seam; }

IWhoDiedTypewriterTestBedSeam& IWhoDiedTypewriterTestBedSeam::Current() {
  static StandInWhoDiedTypewriterTestBed standIn;
  return installedTypewriter ? *installedTypewriter : standIn;
}

void IWhoDiedTypewriterTestBedSeam::Install(IWhoDiedTypewriterTestBedSeam* seam) { installedTypewriter = seam; }
