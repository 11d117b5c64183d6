#pragma once
// Keeps a flood of alike lines out of a log. A peer that sends garbage makes the same warning
// again and again (a bad frame, a duplicate id), and each line is small, so without a limit a
// hostile peer fills the disk through the log. The guard writes the first line of each kind and
// counts the repeats; once a second it writes one line per kind that repeated, with the count.
// A kind is the line's level and text with every run of digits taken as one: "frame 12 cut
// short" and "frame 907 cut short" are one kind. At most kMaxKinds kinds are told apart in a
// second; lines of further kinds are counted together. A line longer than kMaxLineBytes is cut.
// Not thread-safe by itself: its owner calls it under the log's lock.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/PlatformLog.h"

namespace platform {

class LogFloodGuard {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr size_t kMaxKinds = 64;
  static constexpr size_t kMaxLineBytes = 2000;

  explicit LogFloodGuard(LogSink out, Clock clock = &std::chrono::steady_clock::now);
  ~LogFloodGuard();
  LogFloodGuard(const LogFloodGuard&) = delete;
  LogFloodGuard& operator=(const LogFloodGuard&) = delete;

  void Write(LogLevel level, std::string_view text);
  // Writes the counts held so far (at the end of a run, so the last second's count is not lost).
  void Flush();

 private:
  struct Kind {
    LogLevel level = LogLevel::Info;
    std::string sample;  // the first line of the kind, as written
    size_t repeats = 0;  // since the last count line
  };
  static std::string KindKey(LogLevel level, std::string_view text);
  void EndSecondIfDue(std::chrono::steady_clock::time_point now);
  void WriteCounts(bool secondEnded);

  LogSink out_;
  Clock clock_;
  std::chrono::steady_clock::time_point secondStart_{};
  bool started_ = false;
  std::unordered_map<std::string, Kind> kinds_;
  size_t otherRepeats_ = 0;
};

}  // namespace platform
