#include "client/game/GameLoggingService.h"

#include "client/game/ServiceCallTrace.h"

void GameLoggingService::Init(ILogger& logger_) {
  ServiceCallTrace::Note("GameLoggingService", "Init");
  logger = &logger_;
  logger->Log("Initializing GameLoggingService...");
}

// Lines sent before Init have nowhere to go; they are dropped rather than crash a caller.
void GameLoggingService::Log(std::string_view message) {
  if (logger) logger->Log(message);
}

void GameLoggingService::LogWarning(std::string_view message) {
  if (logger) logger->LogWarning(message);
}

void GameLoggingService::LogError(std::string_view message) {
  if (logger) logger->LogError(message);
}

void GameLoggingService::LogException(const std::exception& exception) {
  if (logger) logger->LogException(exception);
}
