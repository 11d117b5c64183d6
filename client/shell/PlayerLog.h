#pragma once
// The player log's folder on this device and what lives beside "Player.log": the previous
// run's log, kept as "Player-prev.log" when a new run starts (so the log of a run that crashed
// survives the restart), and the automatic bug reports. There is no bug-report service on
// this platform; a report is a text file in that folder that a player can attach by hand.
//
// A report holds the summary, the reason, the description and the trace. The texts come from
// our own error lines, which never carry a credential; the application controller still cuts
// the known secrets of the session out of a report before it is submitted (Redact), in case a
// server error quoted one back to us.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "client/shell/HomeLogging.h"

namespace PlayerLog {

inline constexpr const char* FileName = "Player.log";
inline constexpr const char* PreviousFileName = "Player-prev.log";

// Moves `folder`/Player.log to `folder`/Player-prev.log, replacing an older one. Without a
// Player.log nothing changes. False with `error` when the move failed.
bool KeepPreviousLog(const std::filesystem::path& folder, std::string& error);

// The folder of the open player log; empty while none is open.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

// Replaces every occurrence of a non-empty secret in `text` with "[hidden]".
std::string Redact(std::string text, const std::vector<std::string>& secrets);

}  // namespace PlayerLog

// The bug-report submission facility of the application controller.
class IBugReportSubmission {
 public:
  virtual ~IBugReportSubmission() = default;
  // Sends the report; false (after a log line) when it could not be sent.
  virtual bool Submit(const Bug& bug) = 0;
};

// Writes each report to "BugReport-<UTC date and time>-<n>.txt" in one folder.
class BugReportFiles final : public IBugReportSubmission {
 public:
  explicit BugReportFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool Submit(const Bug& bug) override;
  const std::filesystem::path& folder() const { return folder_; }
  // The last report written; empty before the first.
  const std::filesystem::path& lastReport() const { return lastReport_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path lastReport_;
  uint32_t written_ = 0;
};
