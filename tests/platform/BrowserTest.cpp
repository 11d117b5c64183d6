/*
 * Checks which addresses OpenURL lets through to the current browser, and how the system back end
 * starts its program. The current browser is shared state set through SetCurrentBrowser, so tests
 * that install one must put null back before their object dies. The last test calls Launch
 * directly and needs no installed browser.
 */
#include "platform/device/Browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TestEnv.h"

namespace {

using platform::device::OpenURL;
using platform::device::RecordingBrowser;
using platform::device::SystemBrowser;

// The member is built before the constructor body installs it and destroyed after the destructor
// body has removed it, so the shared pointer never dangles, even when an ASSERT leaves the test
// early.
struct BrowserScope {
  BrowserScope() { platform::device::SetCurrentBrowser(&browser); }
  ~BrowserScope() { platform::device::SetCurrentBrowser(nullptr); }
  RecordingBrowser browser;
};

struct UrlCase {
  const char* url;
  bool opens;
};

TEST(Browser, OnlyWebAddressesReachTheBackEnd) {
  // The scheme may be in any case, but a host is required: a user name or a port alone is not
  // enough. A space inside the address passes, a leading one does not, and control characters are
  // refused.
  const UrlCase cases[] = {
      {"http://example.org", true},
      {"https://example.org/path?q=1#top", true},
      {"HTTPS://Example.org", true},
      {"https://user@example.org:8443/", true},
      {"https://example.org/a b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org", false},
      {"steam://run/1", false},
      {"/usr/bin/xterm", false},
      {"-e http://example.org", false},
      {" https://example.org", false},
      {"http:example.org", false},
      {"https://", false},
      {"http:///path", false},
      {"https://user@/path", false},
      {"http://:80/", false},
      {"https://example.org/\nsecond line", false},
      {"https://example.org/\x7f", false},
      {"", false},
  };
  for (const UrlCase& c : cases) {
    BrowserScope scope;
    testsupport::PlatformLogCapture log;
    EXPECT_EQ(OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(scope.browser.opened.size(), c.opens ? 1u : 0u) << c.url;
    if (c.opens) {
      EXPECT_EQ(scope.browser.opened.front(), c.url);
      EXPECT_TRUE(log.lines.empty());
    } else {
      ASSERT_EQ(log.lines.size(), 1u) << c.url;
      EXPECT_EQ(log.lines[0].level, platform::LogLevel::Warning);
    }
  }
}

TEST(Browser, EmbeddedNulIsRefused) {
  BrowserScope scope;
  testsupport::PlatformLogCapture log;
  // The length is given because a plain literal would end at the NUL after 20 characters and leave
  // a valid address; 20 + 1 + 4 = 25.
  const std::string url("https://example.org/\0evil", 25);
  EXPECT_FALSE(OpenURL(url));
  EXPECT_TRUE(scope.browser.opened.empty());
}

TEST(Browser, FailedLaunchIsReported) {
  BrowserScope scope;
  scope.browser.succeed = false;
  EXPECT_FALSE(OpenURL("https://example.org"));
  // The address did reach the back end, so the false comes from the launch and not from the
  // address check.
  EXPECT_EQ(scope.browser.opened.size(), 1u);
}

// The system opener passes the address as one argument: shell syntax in it stays text.
TEST(Browser, SystemOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  testsupport::TempWorkingDir dir;
  const std::filesystem::path script = dir.Path() / "record-args";
  {
    // The inner block closes the stream before the script runs; until then its text may be
    // unwritten, and Linux refuses to execute a file open for writing.
    std::ofstream f(script);
    // The first argument names the output file; after the shift the script writes the number of
    // remaining arguments and then each on its own line.
    f << "#!/bin/sh\nout=\"$1\"; shift\nprintf '%s\\n' \"$#\" > \"$out\"\n"
         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n";
  }
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  const std::filesystem::path out = dir.Path() / "args.txt";

  // Waiting for the exit makes sure the output is complete before it is read.
  SystemBrowser opener({script.string(), out.string()}, /*waitForExit=*/true);
  platform::device::SetCurrentBrowser(&opener);
  const std::string url = "https://example.org/?a=$(touch pwned)&b=`touch pwned2`;touch pwned3 | x > y";
  const bool opened = OpenURL(url);
  // Removed before the first ASSERT that could leave the test with a local object still installed.
  platform::device::SetCurrentBrowser(nullptr);

  ASSERT_TRUE(opened);
  // The 1 is the argument count: spaces, quotes and semicolons did not split the address.
  EXPECT_EQ(testsupport::ReadFile(out), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned2"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned3"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "y"));
}

TEST(Browser, MissingOpenerProgramFailsWithALogLine) {
  testsupport::PlatformLogCapture log;
  SystemBrowser opener({"zire-no-such-opener-program"}, /*waitForExit=*/true);
  EXPECT_FALSE(opener.Launch("https://example.org"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);

  // An empty command has no program to start and fails as well.
  SystemBrowser empty({}, true);
  EXPECT_FALSE(empty.Launch("https://example.org"));
}

}  // namespace
