#pragma once
// Start-up finished, for screen tests: routines that wait for the services go on at their next
// frame. Install it with WaitConditionSeams::SetServiceStartup and take it out again after.

#include "foundation/extensions/WaitConditionSeams.h"

namespace testsupport {

class FinishedStartup final : public WaitConditionSeams::IServiceStartupSeam {
 public:
  bool HomeServicesExist() const override { return true; }
  bool IsServiceInitializationComplete() const override { return true; }
  bool IsLocalizationReady() const override { return true; }
};

}  // namespace testsupport
