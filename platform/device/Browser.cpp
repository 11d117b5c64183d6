/*
 * Filters link text down to web addresses and starts an opener process for those that pass.
 * OpenURL checks with IsWebUrl and then calls Launch on whatever CurrentBrowser returns at that
 * moment; Launch does not repeat the check, so callers should go through OpenURL.
 */
#include "platform/device/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/PlatformLog.h"

extern char** environ;

namespace platform::device {
namespace {

// Not owned; null selects the system opener.
IBrowser* g_browser = nullptr;

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

void Reap(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait, which is then repeated; any other error ends it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  for (char c : url) {
    // char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  std::string_view rest;
  if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else
    return false;
  const size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, hostEnd);
  // The host is what follows any user part and precedes any port.
  const size_t at = authority.rfind('@');
  const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host.front() != ':';
}

SystemBrowser::SystemBrowser(std::vector<std::string> command, bool waitForExit)
    : command_(std::move(command)), waitForExit_(waitForExit) {}

bool SystemBrowser::Launch(const std::string& url) {
  if (command_.empty() || command_.front().empty()) {
    PlatformLog(LogLevel::Error, "No browser opener is configured.");
    return false;
  }
  std::vector<std::string> args = command_;
  args.push_back(url);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // These pointers refer into args, which must not change or go away before the spawn; the list
  // must end in a null pointer.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  // posix_spawnp returns the error code itself, so rc rather than errno is reported. Success only
  // means the opener started, as its exit status is not looked at.
  const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    PlatformLog(LogLevel::Error, std::string("Could not start the browser opener ") + command_.front() + ": " +
                                     std::strerror(rc));
    return false;
  }
  if (waitForExit_) {
    Reap(pid);
  } else {
    // The opener hands the address to the browser and exits; reap it off the main thread so it
    // leaves no zombie behind.
    std::thread([pid] { Reap(pid); }).detach();
  }
  return true;
}

IBrowser& CurrentBrowser() {
  static SystemBrowser system;
  return g_browser ? *g_browser : system;
}

void SetCurrentBrowser(IBrowser* browser) { g_browser = browser; }

bool OpenURL(std::string_view url) {
  if (!IsWebUrl(url)) {
    PlatformLog(LogLevel::Warning, "Refused to open a link that is not an http or https address (" +
                                       std::to_string(url.size()) + " bytes).");
    return false;
  }
  return CurrentBrowser().Launch(std::string(url));
}

}  // namespace platform::device
