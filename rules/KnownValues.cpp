/*
 * Remembers which field names have already been warned about in one process-wide set behind a
 * mutex, so a field logs its first unknown value and stays quiet until the set is cleared.
 */
#include "rules/KnownValues.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/core/PlatformLog.h"

namespace rules_values {

namespace {

struct Logged {
  std::mutex mutex;
  std::set<std::string, std::less<>> fields;
};

Logged& LoggedFields() {
  static Logged logged;
  return logged;
}

}  // namespace

void LogUnknownOnce(std::string_view field, int64_t number) {
  Logged& logged = LoggedFields();
  {
    std::lock_guard lock(logged.mutex);
    // The set is keyed by field alone: after 7 is logged for a field, 9 in that field returns
    // here.
    if (!logged.fields.emplace(field).second) return;
  }
  platform::PlatformLog(platform::LogLevel::Warning,
                        "Unknown value " + std::to_string(number) + " of " + std::string(field) + "; shown as the default.");
}

void ForgetLoggedFieldsForTests() {
  Logged& logged = LoggedFields();
  std::lock_guard lock(logged.mutex);
  logged.fields.clear();
}

}  // namespace rules_values
