/*
 * Supplies the nodes' debug texts and logs set-up warnings, once per node for a faulty node and on
 * every call for an empty child.
 */
#include "client/tools/vexel/VexelBase.h"

#include "platform/core/PlatformLog.h"

namespace Vexel::Core {

std::string VexelBase::DebugName() const { return "Basic Vexel"; }

std::string VexelBase::DebugDescription() const { return ToString(_status); }

void VexelBase::ReportSetUpFault(std::string_view what) {
  // One flag serves all faults of the node, so a second, different fault is not logged.
  if (setUpFaultReported_) return;
  setUpFaultReported_ = true;
  platform::PlatformLog(platform::LogLevel::Warning, std::string("Vexel: ") + std::string(what));
}

namespace detail {

void ReportEmptyChild(std::string_view owner) {
  platform::PlatformLog(platform::LogLevel::Warning,
                        "Vexel: " + std::string(owner) + " was given an empty child; it is left out.");
}

}  // namespace detail

}  // namespace Vexel::Core
