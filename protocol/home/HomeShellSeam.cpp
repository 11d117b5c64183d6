/*
 * Builds the summary line of automatic bug reports and supplies the fallback shell, which logs a
 * warning in place of filing one.
 */
#include "protocol/home/HomeShellSeam.h"

#include "platform/core/PlatformLog.h"

namespace Home::Services {

std::string AutoBugReportSummary(std::string_view userName) {
  // Without a name the second bracket pair is dropped; "Ann" gives "[Auto][Ann] Continuing
  // execution".
  if (userName.empty()) return "[Auto] Continuing execution";
  return "[Auto][" + std::string(userName) + "] Continuing execution";
}

void StandInHomeShell::FileAutoBugReport(Shared::Enums::DisconnectErrorReason /*reason*/, std::string_view /*userName*/,
                                         std::string_view /*description*/, std::string_view /*stackTrace*/) {
  platform::PlatformLog(platform::LogLevel::Warning,
                        "ApplicationContext or ApplicationContext.BugReportingScript was null. Unable to file AutoBugReport.");
}

StandInHomeShell& StandInHomeShell::Instance() {
  static StandInHomeShell shell;
  return shell;
}

}  // namespace Home::Services
