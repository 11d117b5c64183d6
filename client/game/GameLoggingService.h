#pragma once
// The one game logger of the run and the service that hands it out. Every game-side component
// logs through it, directly or through the logger it returns.

#include <exception>
#include <string_view>

#include "foundation/logging/Logging.h"

// The game's logger: a standard logger with no behaviour of its own; the registry gives it an
// empty prefix.
class GameLogger final : public Fwk::Logging::StandardLogger {};

class GameLoggingService {
 public:
  void Init(ILogger& logger);
  void Start() {}
  void Shutdown() {}

  // The logger, or none before Init.
  ILogger* GetLogger() const { return logger; }
  void Log(std::string_view message);
  void LogWarning(std::string_view message);
  void LogError(std::string_view message);
  void LogException(const std::exception& exception);

 private:
  ILogger* logger = nullptr;
};
