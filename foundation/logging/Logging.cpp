/*
 * Builds prefixed log lines and sends them either to the platform log or to the console and files.
 * The console logger prints at once but queues the file text, which reaches disk when the static
 * Update drains the queues; verbose lines bypass both console and queues and are appended
 * directly. Paths and queues sit in one process-wide object. Init fills in the paths, and until
 * then draining and verbose writing return early.
 */
#include "foundation/logging/Logging.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"

namespace Server::Shared::Logging {

// The space is added even if the prefix ends in one: "[HOME] " gives "[time][HOME]  " with two
// spaces.
std::string FormatTimeStampedPrefix(std::string_view loggingPrefix) {
  std::string s = "[";
  s += platform::CurrentClock().UtcNow().FormatLogTime();
  s += "]";
  s += loggingPrefix;
  s += " ";
  return s;
}

namespace {

// Each method locks for itself, so an answer from Empty may be stale by the next call; consumers
// should rely on the result of TryPop.
class LineQueue {
 public:
  void Push(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
  }
  // Tests and removes under one lock, so two consumers cannot take the same line. When the queue
  // is empty, the output string is left as it was.
  bool TryPop(std::string& line) {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    return true;
  }
  bool Empty() {
    std::lock_guard lock(mutex_);
    return lines_.empty();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<std::string> lines_;
};

struct Shared {
  bool HasPrototypeInitialized = false;
  std::string infoLog, warnLog, errorLog, verboseLog;
  LineQueue infoLogQueue, warnLogQueue, errorLogQueue;
};

// A function-local static is built on first use, so a logger called during another file's static
// initialisation still finds it ready.
Shared& S() {
  static Shared shared;
  return shared;
}

std::mutex g_consoleMutex;

void ConsoleLine(const std::string& line) {
  // Held across text, newline and flush, so lines from different threads do not mix.
  std::lock_guard lock(g_consoleMutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Closes the file and reports a write that did not reach it (a full disk shows only here,
// when the buffered lines are flushed).
void CloseChecked(std::ofstream& f, const std::string& path) {
  // Closing flushes the buffer and records a failure in the stream state, so the test has to
  // follow it; the destructor would drop the error silently.
  f.close();
  if (!f) throw std::runtime_error("cannot write log file " + path);
}

void WriteHeader(const std::string& path, const char* title) {
  std::ofstream f(path, std::ios::trunc);
  if (!f) throw std::runtime_error("cannot create log file " + path);
  f << "--------------------\n" << title << "\n--------------------\n";
  CloseChecked(f, path);
}

void Drain(LineQueue& queue, const std::string& path) {
  // With no path yet, the lines stay queued: those logged before Init are written by the first
  // Update after it.
  if (queue.Empty() || path.empty()) return;
  // Append mode keeps the header and the lines of earlier drains.
  std::ofstream f(path, std::ios::app);
  if (!f) throw std::runtime_error("cannot open log file " + path);
  std::string line;
  while (queue.TryPop(line)) f << line << '\n';
  CloseChecked(f, path);
}

}  // namespace

bool ConsoleLogger::Verbose = false;

std::string ConsoleLogger::TimeStampedLoggingPrefix() const { return FormatTimeStampedPrefix(loggingPrefix_); }

ILogger& ConsoleLogger::Init(std::string_view loggingPrefix) {
  loggingPrefix_ = loggingPrefix;
#ifdef _WIN32
  // No paths are set here, so this flag keeps the instance from filling queues that Drain would
  // never empty.
  IsWindows = true;
  return *this;
#else
  Shared& s = S();
  // Only the first Init creates the files. Without this test, a second logger's Init would
  // truncate files that already hold lines; as it is, it changes just its own prefix.
  if (!s.HasPrototypeInitialized) {
    s.HasPrototypeInitialized = true;
    // Has to precede the headers, because opening an ofstream does not create missing folders.
    std::filesystem::create_directories("logs");
    s.infoLog = "logs/info.txt";
    s.warnLog = "logs/warn.txt";
    s.errorLog = "logs/error.txt";
    s.verboseLog = "logs/verbose.txt";
    WriteHeader(s.infoLog, "Info Logs:");
    WriteHeader(s.verboseLog, "Verbose Logs:");
    WriteHeader(s.warnLog, "Warning Logs:");
    WriteHeader(s.errorLog, "Error Logs:");
  }
  return *this;
#endif
}

ILogger& ConsoleLogger::ChangePrefix(std::string_view loggingPrefix) {
  loggingPrefix_ = loggingPrefix;
  return *this;
}

void ConsoleLogger::Log(std::string_view message) {
  ConsoleLine(TimeStampedLoggingPrefix() + std::string(message));
  if (!IsWindows) S().infoLogQueue.Push(TimeStampedLoggingPrefix() + std::string(message));
}

void ConsoleLogger::LogWarning(std::string_view message) {
  // The level marker appears on the console only; the queued copy goes to a file that holds
  // nothing but warnings.
  ConsoleLine(TimeStampedLoggingPrefix() + "[WARN] " + std::string(message));
  if (!IsWindows) S().warnLogQueue.Push(TimeStampedLoggingPrefix() + std::string(message));
}

void ConsoleLogger::LogError(std::string_view message) {
  ConsoleLine(TimeStampedLoggingPrefix() + "[ERRO] " + std::string(message));
  if (!IsWindows) S().errorLogQueue.Push(TimeStampedLoggingPrefix() + std::string(message));
}

void ConsoleLogger::LogException(const std::exception& exception) {
  ConsoleLine(TimeStampedLoggingPrefix() + "[ERRO]" + exception.what());
  if (!IsWindows) S().errorLogQueue.Push(TimeStampedLoggingPrefix() + exception.what());
}

void ConsoleLogger::LogVerbose(std::string_view message) {
  if (IsWindows || !Verbose) return;
  Shared& s = S();
  if (s.verboseLog.empty()) return;
  // Opened and closed for every line, so a verbose line is in the file when the call returns,
  // without waiting for Update.
  std::ofstream f(s.verboseLog, std::ios::app);
  if (!f) throw std::runtime_error("cannot open log file " + s.verboseLog);
  f << TimeStampedLoggingPrefix() << message << '\n';
  CloseChecked(f, s.verboseLog);
}

void ConsoleLogger::Update() {
  Shared& s = S();
  // Errors go first: if a later file throws, they are already written, and the queues not yet
  // reached keep their lines.
  Drain(s.errorLogQueue, s.errorLog);
  Drain(s.warnLogQueue, s.warnLog);
  Drain(s.infoLogQueue, s.infoLog);
}

void ConsoleLogger::ResetForTests() {
  // Clears shared state only; files on disk and each instance's prefix and IsWindows stay as they
  // are.
  Shared& s = S();
  s.HasPrototypeInitialized = false;
  s.infoLog.clear();
  s.warnLog.clear();
  s.errorLog.clear();
  s.verboseLog.clear();
  s.infoLogQueue.Clear();
  s.warnLogQueue.Clear();
  s.errorLogQueue.Clear();
  Verbose = false;
}

}  // namespace Server::Shared::Logging

namespace Fwk::Logging {

using Server::Shared::Logging::FormatTimeStampedPrefix;

std::string StandardLogger::TimeStampedLoggingPrefix() const { return FormatTimeStampedPrefix(loggingPrefix_); }

ILogger& StandardLogger::Init(std::string_view loggingPrefix) {
  loggingPrefix_ = loggingPrefix;
  return *this;
}

ILogger& StandardLogger::ChangePrefix(std::string_view loggingPrefix) {
  loggingPrefix_ = loggingPrefix;
  return *this;
}

void StandardLogger::Log(std::string_view message) {
  platform::PlatformLog(platform::LogLevel::Info, TimeStampedLoggingPrefix() + std::string(message));
}

void StandardLogger::LogVerbose(std::string_view) {}

void StandardLogger::LogWarning(std::string_view message) {
  platform::PlatformLog(platform::LogLevel::Warning, TimeStampedLoggingPrefix() + std::string(message));
}

void StandardLogger::LogError(std::string_view message) {
  platform::PlatformLog(platform::LogLevel::Error, TimeStampedLoggingPrefix() + std::string(message));
}

void StandardLogger::LogException(const std::exception& exception) {
  std::string source, trace;
  // A cross-cast: DescribedException is not derived from std::exception, so this succeeds only
  // when the thrown type inherits both. Otherwise it yields null and both texts stay empty.
  if (const auto* d = dynamic_cast<const Server::Shared::Logging::DescribedException*>(&exception)) {
    source = d->Source();
    trace = d->StackTrace();
  }
  platform::PlatformLog(platform::LogLevel::Error, TimeStampedLoggingPrefix() + exception.what() + "\nSource: " +
                                                       source + "\nStackTrace: " + trace);
}

}  // namespace Fwk::Logging
