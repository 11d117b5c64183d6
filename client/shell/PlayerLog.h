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

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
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

// How many automatic reports a run files: one per kind of fault a minute and a few a minute in
// all, so a peer that sends garbage fills neither the folder nor the screen with reports and
// their notices. A kind is the report's reason and the start of its description (which names
// the fault before quoting anything).
class BugReportLimiter {
 public:
  static constexpr double kWindowSeconds = 60;
  static constexpr size_t kPerWindow = 5;
  static constexpr size_t kKindBytes = 32;

  // True when a report may be filed at `now` (monotonic seconds); counts it when so.
  bool Allow(int reason, std::string_view description, double now);
  // Reports held back since the last one allowed.
  size_t HeldBack() const { return heldBack_; }

 private:
  std::unordered_map<std::string, double> lastByKind_;
  std::deque<double> recent_;
  size_t heldBack_ = 0;
};

// Writes each report to "BugReport-<UTC date and time>-<n>.txt" in one folder. A report's texts
// are cut to kMaxTextBytes each, and no report is written once the folder's reports take
// kMaxFolderBytes.
class BugReportFiles final : public IBugReportSubmission {
 public:
  static constexpr size_t kMaxTextBytes = 16 * 1024;
  static constexpr uintmax_t kMaxFolderBytes = 2 * 1024 * 1024;

  explicit BugReportFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool Submit(const Bug& bug) override;
  const std::filesystem::path& folder() const { return folder_; }
  // The last report written; empty before the first.
  const std::filesystem::path& lastReport() const { return lastReport_; }

 private:
  // The bytes the folder's reports take.
  uintmax_t ReportBytes() const;

  std::filesystem::path folder_;
  std::filesystem::path lastReport_;
  uint32_t written_ = 0;
};
