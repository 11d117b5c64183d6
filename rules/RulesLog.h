#pragma once
// Where the rules model reports bad input: the caller's logger when it passes one, otherwise
// the platform log.

#include <string_view>

#include "foundation/logging/Logging.h"
#include "platform/core/PlatformLog.h"

namespace rules_log {

inline void Warning(ILogger* logger, std::string_view text) {
  if (logger != nullptr) {
    logger->LogWarning(text);
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, text);
  }
}

}  // namespace rules_log
