/*
 * Searches, counts and prints the captured lines, each query holding the mutex for its whole scan
 * so that a concurrent Add cannot reallocate the vector mid-loop.
 */
#include "tests/support/CapturingLogger.h"

namespace testsupport {

bool CapturingLogger::Has(Level level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines)
    if (l.level == level && l.text == text) return true;
  return false;
}

// An empty start matches any line of that level.
bool CapturingLogger::HasPrefix(Level level, std::string_view start) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines)
    if (l.level == level && l.text.starts_with(start)) return true;
  return false;
}

size_t CapturingLogger::Count(Level level) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const auto& l : lines) n += l.level == level;
  return n;
}

std::string CapturingLogger::Dump() const {
  // The mutex is not recursive, so calling Has or Count while holding it must be avoided.
  std::lock_guard lock(mutex_);
  std::string out;
  for (const auto& l : lines) {
    out += platform::EnumNameOr(l.level, "?");
    out += ": ";
    out += l.text;
    out += '\n';
  }
  return out;
}

}  // namespace testsupport
