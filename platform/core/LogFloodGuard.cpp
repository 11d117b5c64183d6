#include "platform/core/LogFloodGuard.h"

#include <iterator>
#include <utility>

namespace platform {

LogFloodGuard::LogFloodGuard(LogSink out, Clock clock) : out_(std::move(out)), clock_(std::move(clock)) {}

LogFloodGuard::~LogFloodGuard() { Flush(); }

std::string LogFloodGuard::KindKey(LogLevel level, std::string_view text) {
  std::string key(1, static_cast<char>('0' + static_cast<int>(level)));
  bool inDigits = false;
  for (const char c : text.substr(0, kMaxLineBytes)) {
    const bool digit = c >= '0' && c <= '9';
    if (digit && inDigits) continue;
    key.push_back(digit ? '#' : c);
    inDigits = digit;
  }
  return key;
}

void LogFloodGuard::Write(LogLevel level, std::string_view text) {
  const auto now = clock_();
  EndSecondIfDue(now);
  std::string key = KindKey(level, text);
  if (auto it = kinds_.find(key); it != kinds_.end()) {
    ++it->second.repeats;
    return;
  }
  if (kinds_.size() >= kMaxKinds) {
    ++otherRepeats_;
    return;
  }
  std::string line;
  if (text.size() > kMaxLineBytes) {
    line.assign(text.substr(0, kMaxLineBytes));
    line += "... (" + std::to_string(text.size() - kMaxLineBytes) + " more bytes)";
    text = line;
  }
  kinds_.emplace(std::move(key), Kind{level, std::string(text.substr(0, 200)), 0});
  out_(level, text);
}

void LogFloodGuard::EndSecondIfDue(std::chrono::steady_clock::time_point now) {
  if (!started_) {
    started_ = true;
    secondStart_ = now;
    return;
  }
  if (now - secondStart_ < std::chrono::seconds(1)) return;
  WriteCounts(true);
  secondStart_ = now;
}

void LogFloodGuard::WriteCounts(bool secondEnded) {
  // A kind that repeated stays known, so a flood that goes on writes one count a second; a kind
  // that was quiet for a second is forgotten and written in full the next time.
  for (auto it = kinds_.begin(); it != kinds_.end();) {
    Kind& kind = it->second;
    if (kind.repeats == 0) {
      it = secondEnded ? kinds_.erase(it) : std::next(it);
      continue;
    }
    out_(kind.level, std::to_string(kind.repeats) + " more lines like this one in the last second: " + kind.sample);
    kind.repeats = 0;
    ++it;
  }
  if (otherRepeats_ > 0) {
    out_(LogLevel::Warning, std::to_string(otherRepeats_) + " more lines of other kinds in the last second");
    otherRepeats_ = 0;
  }
}

void LogFloodGuard::Flush() {
  if (!started_) return;
  WriteCounts(false);
}

}  // namespace platform
