/*
 * Looks after the files beside the player log: sets the previous run's log aside, hides secrets in
 * text, and limits and writes bug reports. The limiter judges by time and kind, the writer by
 * folder size, and neither calls the other, so a caller has to apply the limiter and Redact before
 * Submit.
 */
#include "client/shell/PlayerLog.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/text/Replace.h"
#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"

namespace PlayerLog {

namespace {
// A local static is built on first use, so the folder can be set or read while other static
// objects are still being constructed.
std::filesystem::path& FolderStore() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

// Must run before this run's log is opened, or the new file would be the one moved.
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

bool BugReportLimiter::Allow(int reason, std::string_view description, double now) {
  while (!recent_.empty() && now - recent_.front() >= kWindowSeconds) recent_.pop_front();
  std::string kind = std::to_string(reason) + ":";
  kind.append(description.substr(0, kKindBytes));
  const auto last = lastByKind_.find(kind);
  // Five reports at 0 to 4 seconds hold back a sixth at 10, even of a new kind. At 60 the first
  // has left the window and a new kind passes.
  if (recent_.size() >= kPerWindow || (last != lastByKind_.end() && now - last->second < kWindowSeconds)) {
    ++heldBack_;
    return false;
  }
  // Kinds whose minute is over are forgotten, so a flood of kinds cannot grow the table.
  for (auto it = lastByKind_.begin(); it != lastByKind_.end();)
    it = now - it->second >= kWindowSeconds ? lastByKind_.erase(it) : std::next(it);
  // Only an allowed report records its time, so a fault repeating every second is still filed at 0
  // and again at 60. The count is cleared here, so read HeldBack() before calling Allow.
  lastByKind_[std::move(kind)] = now;
  recent_.push_back(now);
  heldBack_ = 0;
  return true;
}

uintmax_t BugReportFiles::ReportBytes() const {
  uintmax_t total = 0;
  std::error_code ec;
  // The error-code overloads keep this from throwing: a missing folder counts as zero bytes, and a
  // file whose size cannot be read is skipped.
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("BugReport-", 0) != 0) continue;
    std::error_code sizeError;
    const uintmax_t size = it->file_size(sizeError);
    if (!sizeError) total += size;
  }
  return total;
}

namespace {
std::string Cut(const std::string& text) {
  if (text.size() <= BugReportFiles::kMaxTextBytes) return text;
  // A text of 20000 bytes becomes its first 16384 and "... (20000 bytes)", slightly more than the
  // limit.
  return text.substr(0, BugReportFiles::kMaxTextBytes) + "... (" + std::to_string(text.size()) + " bytes)";
}
}  // namespace

bool BugReportFiles::Submit(const Bug& bug) {
  // Checked before writing, so the last report let through can carry the total past the limit.
  if (ReportBytes() >= kMaxFolderBytes) {
    platform::PlatformLog(platform::LogLevel::Warning, "The bug reports in " + folder_.string() + " take " +
                                                           std::to_string(kMaxFolderBytes / 1024) +
                                                           " KB or more; this report is not written.");
    return false;
  }
  const platform::DateTime now = platform::CurrentClock().UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                now.Second());
  // Reports of one second stay apart by their number within the run.
  const std::filesystem::path path = folder_ / ("BugReport-" + std::string(stamp) + "-" + std::to_string(++written_) + ".txt");
  std::ofstream file(path, std::ios::out | std::ios::trunc);
  if (file) {
    file << "Summary: " << Cut(bug.Summary) << '\n'
         << "Reason: " << ToString(bug.Reason) << '\n'
         << "Description:\n" << Cut(bug.Description) << '\n'
         << "Trace:\n" << Cut(bug.StackTrace) << '\n';
    // Pushes buffered text out so a full disk shows in the check below, not after success was
    // reported.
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
