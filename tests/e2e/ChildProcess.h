#pragma once
// A program started by a test, with its standard output read line by line. Waits are bounded
// by a long limit that only ends a failing test; nothing sleeps for a fixed time.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
 public:
  static constexpr int kLongWaitMs = 20000;

  // Starts `program` with `args`; `environment` entries ("NAME=value") are added to the
  // test's own. Standard output is piped to the test; standard error is inherited.
  ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& environment = {}) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      for (const auto& entry : environment) putenv(const_cast<char*>(entry.c_str()));
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(program.c_str()));
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (out_ >= 0) close(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0 && out_ >= 0; }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Reads lines until one satisfies `match` (it is returned) or the output ends or the limit
  // passes (none).
  std::optional<std::string> WaitForLine(const std::function<bool(const std::string&)>& match, int timeoutMs = kLongWaitMs) {
    for (size_t i = checked_; i < lines_.size(); ++i)
      if (match(lines_[i])) {
        checked_ = i + 1;
        return lines_[i];
      }
    checked_ = lines_.size();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ReadMore(deadline)) {
      for (; checked_ < lines_.size(); ++checked_)
        if (match(lines_[checked_])) return lines_[checked_++];
    }
    return std::nullopt;
  }
  std::optional<std::string> WaitForLineStartingWith(const std::string& prefix, int timeoutMs = kLongWaitMs) {
    return WaitForLine([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, timeoutMs);
  }

  void Signal(int signal) {
    if (pid_ > 0 && !status_) kill(pid_, signal);
  }
  // The exit status (or 128 + the signal that ended it); none when the limit passed. Reads
  // the rest of the output on the way.
  std::optional<int> WaitForExit(int timeoutMs = kLongWaitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ReadMore(deadline)) {
    }
    while (!status_) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      pollfd none{};
      poll(&none, 0, 10);
    }
    return status_;
  }

 private:
  // Reads what is there (waiting up to the deadline); false at the end of the output or the
  // deadline.
  bool ReadMore(std::chrono::steady_clock::time_point deadline) {
    if (out_ < 0) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) {
      close(out_);
      out_ = -1;
      return false;
    }
    partial_.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = partial_.find('\n')) != std::string::npos;) {
      lines_.push_back(partial_.substr(0, end));
      partial_.erase(0, end + 1);
    }
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  size_t checked_ = 0;
  std::optional<int> status_;
};

}  // namespace e2e
