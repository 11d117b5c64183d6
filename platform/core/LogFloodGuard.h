#pragma once
// Keeps a flood of alike lines out of a log. A peer that sends garbage makes the same warning
// again and again (a bad frame, a duplicate id), and each line is small, so without a limit a
// hostile peer fills the disk through the log.
//
// Floods are counted per kind. A kind is a message template: the line's level and the first
// kKindKeyBytes of its text, with every run of digits taken as one, so "frame 12 cut short" and
// "frame 907 cut short" are one kind, and so are two lines that differ only in what a peer sent
// at their end. Each kind writes up to kLinesPerKindPerSecond lines a second in full; the lines
// past that are counted, and at the end of the second one line tells the count. A kind that
// flooded in a second is only counted in the next (one count line a second while the flood
// goes on); a kind quiet for a second is forgotten and written in full again.
//
// Ordinary lines of many kinds (a start-up) are all written. Only the number of new kinds of
// information lines a second is bounded (kMaxNewInfoKindsPerSecond; the rest are counted
// together), and the kinds held at once (kMaxKinds). A warning or an error of a kind not yet
// seen is always written: that is what a failing sign-in or connection says. A line longer than
// kMaxLineBytes is cut. Not thread-safe by itself: its owner calls it under the log's lock.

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
  static constexpr size_t kLinesPerKindPerSecond = 20;
  static constexpr size_t kKindKeyBytes = 32;
  static constexpr size_t kMaxNewInfoKindsPerSecond = 512;
  static constexpr size_t kMaxKinds = 4096;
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
    std::string sample;    // the first line of the kind, as written
    size_t written = 0;    // lines written in full this second
    size_t repeats = 0;    // lines counted since the last count line
    bool flooded = false;  // counted lines in the last second: count them all in this one
  };
  static std::string KindKey(LogLevel level, std::string_view text);
  void EndSecondIfDue(std::chrono::steady_clock::time_point now);
  void WriteCounts(bool secondEnded);
  void WriteCut(LogLevel level, std::string_view text);

  LogSink out_;
  Clock clock_;
  std::chrono::steady_clock::time_point secondStart_{};
  bool started_ = false;
  std::unordered_map<std::string, Kind> kinds_;
  size_t newInfoKinds_ = 0;  // this second
  size_t otherRepeats_ = 0;
};

}  // namespace platform
