#pragma once
// Opening web links in the system browser. Links reach us from text that other players and
// the server wrote, so only http and https addresses are ever handed on, and the launch goes
// through an argument vector: the address is one argument of the opener program and never
// passes through a shell, whatever characters it holds.
//
// OpenURL checks the address and hands it to the installed back end: the system opener by
// default, a RecordingBrowser in tests.

#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

// True for an "http://" or "https://" address (scheme in any letter case) with a non-empty
// host part and no control characters.
bool IsWebUrl(std::string_view url);

class IBrowser {
 public:
  virtual ~IBrowser() = default;
  // Launches the already checked address; false when the launch failed.
  virtual bool Launch(const std::string& url) = 0;
};

// Starts `command` with the address appended as its last argument (xdg-open by default),
// found on PATH, without a shell. The child is reaped on a thread of its own unless
// waitForExit asks to wait for it in the call.
class SystemBrowser final : public IBrowser {
 public:
  explicit SystemBrowser(std::vector<std::string> command = {"xdg-open"}, bool waitForExit = false);
  bool Launch(const std::string& url) override;

 private:
  std::vector<std::string> command_;
  bool waitForExit_;
};

// Keeps every address it is asked to launch.
class RecordingBrowser final : public IBrowser {
 public:
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return succeed;
  }
  std::vector<std::string> opened;
  bool succeed = true;
};

// The installed back end; the system opener unless one was installed. The installed object
// must outlive its use; nullptr restores the system opener.
IBrowser& CurrentBrowser();
void SetCurrentBrowser(IBrowser* browser);

// Opens a web address in the browser. Anything that is not an http or https address is
// refused with a warning in the platform log. Returns whether a launch happened.
bool OpenURL(std::string_view url);

}  // namespace platform::device
