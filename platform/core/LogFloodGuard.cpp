/*
 * Passes log lines to a sink or counts them by kind. Write first lets EndSecondIfDue close a
 * second that has run out, then looks up the line's key and either sends the line through WriteCut
 * or adds to a count. WriteCounts turns the counts into summary lines. No timer runs here: a
 * second ends only when a later Write comes, so Flush reports what is left.
 */
#include "platform/core/LogFloodGuard.h"

#include <iterator>
#include <utility>

namespace platform {

LogFloodGuard::LogFloodGuard(LogSink out, Clock clock) : out_(std::move(out)), clock_(std::move(clock)) {}

LogFloodGuard::~LogFloodGuard() { Flush(); }

std::string LogFloodGuard::KindKey(LogLevel level, std::string_view text) {
  // The level's digit leads the key, so the same text at two levels is two kinds. With level value
  // 1, "frame 12 cut" gives "1frame # cut".
  std::string key(1, static_cast<char>('0' + static_cast<int>(level)));
  bool inDigits = false;
  for (const char c : text) {
    if (key.size() > kKindKeyBytes) break;
    const bool digit = c >= '0' && c <= '9';
    if (digit && inDigits) continue;
    key.push_back(digit ? '#' : c);
    inDigits = digit;
  }
  return key;
}

void LogFloodGuard::WriteCut(LogLevel level, std::string_view text) {
  if (text.size() <= kMaxLineBytes) {
    out_(level, text);
    return;
  }
  std::string line(text.substr(0, kMaxLineBytes));
  line += "... (" + std::to_string(text.size() - kMaxLineBytes) + " more bytes)";
  out_(level, line);
}

void LogFloodGuard::Write(LogLevel level, std::string_view text) {
  EndSecondIfDue(clock_());
  std::string key = KindKey(level, text);
  if (auto it = kinds_.find(key); it != kinds_.end()) {
    Kind& kind = it->second;
    if (kind.flooded || kind.written >= kLinesPerKindPerSecond) {
      ++kind.repeats;
      return;
    }
    ++kind.written;
    WriteCut(level, text);
    return;
  }
  const bool important = level != LogLevel::Info;
  if (!important) {
    if (newInfoKinds_ >= kMaxNewInfoKindsPerSecond || kinds_.size() >= kMaxKinds) {
      ++otherRepeats_;
      return;
    }
    ++newInfoKinds_;
  }
  // A warning or an error past the table's size is written all the same, just not followed.
  if (kinds_.size() < kMaxKinds) kinds_.emplace(std::move(key), Kind{level, std::string(text.substr(0, 200)), 1, 0, false});
  WriteCut(level, text);
}

void LogFloodGuard::EndSecondIfDue(std::chrono::steady_clock::time_point now) {
  if (!started_) {
    started_ = true;
    secondStart_ = now;
    return;
  }
  if (now - secondStart_ < std::chrono::seconds(1)) return;
  WriteCounts(true);
  // The new second starts at the line that closed the old one, so a long silence counts as one
  // second.
  secondStart_ = now;
}

void LogFloodGuard::WriteCounts(bool secondEnded) {
  for (auto it = kinds_.begin(); it != kinds_.end();) {
    Kind& kind = it->second;
    const bool heard = kind.written > 0 || kind.repeats > 0;
    if (kind.repeats > 0)
      out_(kind.level, std::to_string(kind.repeats) + " more lines like this one in the last second: " + kind.sample);
    // A flush mid-second clears only the repeats, so none are reported twice; written and flooded
    // stay, and the limit still holds.
    if (!secondEnded) {
      kind.repeats = 0;
      ++it;
      continue;
    }
    if (!heard) {
      it = kinds_.erase(it);
      continue;
    }
    // Must be read before repeats is zeroed. Of 50 lines in a second, 20 are written and 30
    // counted, so the next second's lines are all counted.
    kind.flooded = kind.repeats > 0;
    kind.repeats = 0;
    kind.written = 0;
    ++it;
  }
  if (otherRepeats_ > 0) {
    out_(LogLevel::Info, std::to_string(otherRepeats_) + " more lines of other kinds in the last second");
    otherRepeats_ = 0;
  }
  if (secondEnded) newInfoKinds_ = 0;
}

void LogFloodGuard::Flush() {
  if (!started_) return;
  WriteCounts(false);
}

}  // namespace platform
