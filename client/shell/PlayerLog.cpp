#include "client/shell/PlayerLog.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "foundation/text/Replace.h"
#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"

namespace PlayerLog {

namespace {
std::filesystem::path& FolderStore() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

bool KeepPreviousLog(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  const std::filesystem::path current = folder / FileName;
  if (!std::filesystem::exists(current, ec)) return true;
  std::filesystem::rename(current, folder / PreviousFileName, ec);
  if (ec) {
    error = "cannot keep " + current.string() + " as " + PreviousFileName + ": " + ec.message();
    return false;
  }
  return true;
}

const std::filesystem::path& Folder() { return FolderStore(); }
void SetFolder(std::filesystem::path folder) { FolderStore() = std::move(folder); }

std::string Redact(std::string text, const std::vector<std::string>& secrets) {
  static const std::string hidden = "[hidden]";
  for (const std::string& secret : secrets) text = ReplaceAll(text, secret, hidden);
  return text;
}

}  // namespace PlayerLog

bool BugReportFiles::Submit(const Bug& bug) {
  const platform::DateTime now = platform::CurrentClock().UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                now.Second());
  // Reports of one second stay apart by their number within the run.
  const std::filesystem::path path = folder_ / ("BugReport-" + std::string(stamp) + "-" + std::to_string(++written_) + ".txt");
  std::ofstream file(path, std::ios::out | std::ios::trunc);
  if (file) {
    file << "Summary: " << bug.Summary << '\n'
         << "Reason: " << ToString(bug.Reason) << '\n'
         << "Description:\n" << bug.Description << '\n'
         << "Trace:\n" << bug.StackTrace << '\n';
    file.flush();
  }
  if (!file) {
    platform::PlatformLog(platform::LogLevel::Warning, "Unable to write the bug report " + path.string() + ".");
    return false;
  }
  lastReport_ = path;
  platform::PlatformLog(platform::LogLevel::Info, "Bug report written to " + path.string() + ".");
  return true;
}
