#pragma once
// The logging interface of shared code and services, and its two implementations:
// StandardLogger writes time-stamped lines to the platform log; ConsoleLogger writes to the
// console and to the files "logs/info.txt", "logs/warn.txt", "logs/error.txt" and
// "logs/verbose.txt" in the working directory.
//
// Every line starts with "[HH:mm:ss:fff]" (UTC), the logger's prefix and one space.

#include <exception>
#include <string>
#include <string_view>

namespace Server::Shared::Logging {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual std::string TimeStampedLoggingPrefix() const = 0;
  virtual ILogger& Init(std::string_view loggingPrefix) = 0;
  virtual ILogger& ChangePrefix(std::string_view loggingPrefix) = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void LogVerbose(std::string_view message) = 0;
  virtual void LogWarning(std::string_view message) = 0;
  virtual void LogError(std::string_view message) = 0;
  virtual void LogException(const std::exception& exception) = 0;
};

// "[" + time + "]" + prefix + " ".
std::string FormatTimeStampedPrefix(std::string_view loggingPrefix);

// Where an exception can say more than its message (source and stack trace), it derives from
// this; other exceptions log both labels followed by nothing.
class DescribedException {
 public:
  virtual ~DescribedException() = default;
  virtual std::string Source() const = 0;
  virtual std::string StackTrace() const = 0;
};

// Console and files. All instances share the files and the queues; Log, LogWarning, LogError
// and LogException may be called from any thread, Update and LogVerbose from one at a time.
// A log file that cannot be created, opened or written makes Init, Update or LogVerbose throw
// (std::runtime_error, or std::filesystem::filesystem_error for the folder).
class ConsoleLogger : public ILogger {
 public:
  static bool Verbose;

  std::string TimeStampedLoggingPrefix() const override;
  ILogger& Init(std::string_view loggingPrefix) override;
  ILogger& ChangePrefix(std::string_view loggingPrefix) override;
  void Log(std::string_view message) override;
  void LogVerbose(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;
  void LogException(const std::exception& exception) override;

  // Appends the queued lines to their files: errors, then warnings, then information.
  // A file whose queue is empty is not opened.
  static void Update();

  bool IsWindows = false;

  // Forgets the process-wide file state so a test can start over in another folder.
  static void ResetForTests();

 private:
  std::string loggingPrefix_;
};

}  // namespace Server::Shared::Logging

namespace Fwk::Logging {

// Writes to the platform log. The home logger ("[HOME] ") and the game logger ("") are
// instances of this class.
class StandardLogger : public Server::Shared::Logging::ILogger {
 public:
  StandardLogger() = default;
  explicit StandardLogger(std::string_view loggingPrefix) : loggingPrefix_(loggingPrefix) {}

  std::string TimeStampedLoggingPrefix() const override;
  ILogger& Init(std::string_view loggingPrefix) override;
  ILogger& ChangePrefix(std::string_view loggingPrefix) override;
  void Log(std::string_view message) override;
  void LogVerbose(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;
  void LogException(const std::exception& exception) override;

 protected:
  std::string loggingPrefix_;
};

}  // namespace Fwk::Logging

// Swallows every line: for paths that require a logger where nobody reads one (benchmarks,
// fuzzing).
class NullLogger final : public Server::Shared::Logging::ILogger {
 public:
  std::string TimeStampedLoggingPrefix() const override { return {}; }
  ILogger& Init(std::string_view) override { return *this; }
  ILogger& ChangePrefix(std::string_view) override { return *this; }
  void Log(std::string_view) override {}
  void LogVerbose(std::string_view) override {}
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
  void LogException(const std::exception&) override {}
};

// Warn-once hooks of editor builds; nothing in the client uses them.
struct EditorLog {
  static void WarnOnce(std::string_view, std::string_view = {}, int = 0) {}
  static void ErrorOnce(std::string_view, std::string_view = {}, int = 0) {}
};

using Server::Shared::Logging::ILogger;
