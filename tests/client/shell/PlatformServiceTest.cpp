#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "client/shell/PlatformService.h"
#include "foundation/settings/CommandLineArgs.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform::device;

// Leaving the scope empties the argument list and doesn't bring back an outer scope's arguments,
// so scopes are used one after another.
struct ArgsScope {
  explicit ArgsScope(std::vector<std::string> args) { CommandLineArgs::Set(std::move(args)); }
  ~ArgsScope() { CommandLineArgs::Set(std::vector<std::string>{}); }
};

// Points the local configuration at a file with the given text for the scope.
struct ConfigScope {
  explicit ConfigScope(const std::string& text) {
    path = dir.Path() / "client.cfg";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the environment variable makes it visible to the readers.
    std::ofstream(path) << text;
    setenv("ZIRE_CLIENT_CONFIG", path.c_str(), 1);
  }
  // The variable is removed, not set back to an earlier value.
  ~ConfigScope() { unsetenv("ZIRE_CLIENT_CONFIG"); }
  testsupport::TempDir dir;
  std::filesystem::path path;
};

// The same flags give different hosts by service: -ptr moves the base service to the test host but
// leaves the phone on the live one. When both flags are given, live wins.
TEST(PlatformRealm, TheBaseChoosesByTheFlagsAndTheConfiguredHosts) {
  ConfigScope config("HomeServerLive=live.example.test\nHomeServerTest=ptr.example.test\n");
  PlatformServiceBase base;
  {
    ArgsScope args({});
    EXPECT_EQ(base.GetQuarnUrl(), "live.example.test");
  }
  {
    ArgsScope args({"-ptr"});
    EXPECT_EQ(base.GetQuarnUrl(), "ptr.example.test");
  }
  {
    ArgsScope args({"--LIVE", "-ptr"});
    EXPECT_EQ(base.GetQuarnUrl(), "live.example.test");
  }
  EXPECT_EQ(base.GetQuarnPort(), 3900);
  ArgsScope args({"-ptr"});
  AndroidPlatformService phone;
  EXPECT_EQ(phone.GetQuarnUrl(), "live.example.test");  // the phone build always uses the live server
  EXPECT_EQ(phone.GetQuarnPort(), 3900);
}

// A port must be a whole number in range: 70000 is above 65535, 12ab has trailing letters and 0 is
// no usable port. Each of them gives 3900, the same as a configuration without the key.
TEST(PlatformRealm, TheHomePortComesFromTheConfigurationAndABadOneFallsBackTo3900) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"HomeServerPort=40123\n", 40123}, {"", 3900}, {"HomeServerPort=70000\n", 3900},
      {"HomeServerPort=12ab\n", 3900},   {"HomeServerPort=0\n", 3900}};
  for (const auto& [text, port] : cases) {
    ConfigScope config(text);
    PlatformServiceBase base;
    EXPECT_EQ(base.GetQuarnPort(), port) << text;
    // The account service asks the registry's platform service through its seam.
    EXPECT_EQ(AndroidPlatformService().GetQuarnPort(), port) << text;
  }
}

// Both sign-in steps call back before they return, with the status the test has chosen. The
// interactive step is thus finished inside the silent step's callback if the service goes on to
// it.
class ScriptedSignIn final : public IGameSignIn {
 public:
  SignInStatus silent = SignInStatus::Success, interactive = SignInStatus::Success;
  void Activate(bool) override {}
  void SilentSignIn(std::function<void(SignInStatus)> done) override { done(silent); }
  void InteractiveSignIn(std::function<void(SignInStatus)> done) override { done(interactive); }
  void RequestServerSideAccess(bool, std::function<void(const std::string&)> done) override { done("secret-code-123"); }
  std::string LocalUserId() const override { return "player-7"; }
};

// The service owns the three parts, and the raw pointers for review and notifications are taken
// before the move so tests can still inspect them. They're valid as long as the service lives. The
// log is declared before the service and so is destroyed after it.
struct Phone {
  explicit Phone(SignInStatus silent, SignInStatus interactive) {
    auto s = std::make_unique<ScriptedSignIn>();
    s->silent = silent;
    s->interactive = interactive;
    auto r = std::make_unique<StandInReviewService>();
    review = r.get();
    auto n = std::make_unique<StandInNotifications>();
    notifications = n.get();
    service = std::make_unique<AndroidPlatformService>(std::move(s), std::move(r), std::move(n));
    service->Init(&log);
  }
  testsupport::CapturingLogger log;
  StandInReviewService* review = nullptr;
  StandInNotifications* notifications = nullptr;
  std::unique_ptr<AndroidPlatformService> service;
};

TEST(PlatformSignIn, EachOutcomeCallsBackOnceAndTheCodeStaysOutOfTheLog) {
  struct Case {
    SignInStatus silent, interactive;
    std::string expected;
  };
  // In the first case the interactive step would fail, so getting the code shows that a silent
  // success is enough. The second needs the interactive step after a cancelled silent one. When
  // both fail, the caller still gets one call, with empty text.
  const Case cases[] = {{SignInStatus::Success, SignInStatus::InternalError, "secret-code-123"},
                        {SignInStatus::Canceled, SignInStatus::Success, "secret-code-123"},
                        {SignInStatus::Canceled, SignInStatus::InternalError, ""}};
  for (const auto& c : cases) {
    Phone phone(c.silent, c.interactive);
    std::vector<std::string> calls;
    phone.service->GetAuthTicketAsync([&calls](const std::string& code) { calls.push_back(code); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], c.expected);
    for (auto& line : phone.log.lines) EXPECT_EQ(line.text.find("secret-code"), std::string::npos) << line.text;
  }
}

TEST(PlatformSignIn, TheDesktopStandInAnswersWithTheConfiguredCodeAndPlayer) {
  ConfigScope config("PlatformAuthCode=local-code\nPlatformPlayerId=desk-1\n");
  AndroidPlatformService phone;
  testsupport::CapturingLogger log;
  phone.Init(&log);
  std::string code;
  phone.GetAuthTicketAsync([&code](const std::string& c) { code = c; });
  EXPECT_EQ(code, "local-code");
  EXPECT_EQ(phone.GetPlayerID(), "desk-1");
}

TEST(PlatformReview, ThePromptIsShownOncePerRun) {
  Phone phone(SignInStatus::Success, SignInStatus::Success);
  phone.service->LaunchReviewFlow();
  phone.service->LaunchReviewFlow();
  EXPECT_EQ(phone.review->launches, 1);
  // Comparing the position with 0 means the last log line has to begin with this text, not just
  // contain it.
  EXPECT_EQ(phone.log.lines.back().text.find("Review info is null"), 0u);
}

TEST(PlatformNotification, TwoCallsKeepOneReminderTwentyThreeHoursAfterTheLatest) {
  testsupport::ManualClockScope clock;
  Phone phone(SignInStatus::Success, SignInStatus::Success);
  phone.service->CreateNotification();
  clock.clock.Advance(30);
  phone.service->CreateNotification();
  ASSERT_EQ(phone.notifications->scheduled.size(), 1u);
  // The due time is counted from the second call: 23 hours is 82,800 seconds after a clock already
  // moved on by 30. A reminder left over from the first call would be due 30 seconds earlier.
  EXPECT_EQ(phone.notifications->scheduled.begin()->second.fireTime, clock.clock.UtcNow().AddSeconds(23 * 3600.0));
}

}  // namespace
