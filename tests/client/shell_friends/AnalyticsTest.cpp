// The analytics service and the attribution component against the recording SDK stand-in: the
// account id handed over once, the SDK's start and callbacks, the developer key from the local
// configuration, and the review-prompt rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/analytics/AnalyticsService.h"
#include "client/shell/analytics/FWK_Trakkly.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "platform/device/PhoneServices.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::device::AttributionConsent;
using platform::device::StandInAttributionSdk;
using testsupport::Level;

// Only the id varies between calls, so whatever differs in what reaches the SDK comes from the id.
Home::Data::UserInformation Account(int32_t id) {
  Home::Data::UserInformation info;
  info.AccountName = "Ann";
  info.AccountID = id;
  return info;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  // Raises the account's event directly, as a change of the user information would, so a test can
  // repeat an id or send 0 without a login.
  void UserInfoChanges(int32_t id) { account.OnUserInformationChanged.Raise(Account(id)); }

  testsupport::ManualClockScope clock;
  testsupport::CapturingLogger log;
  StandInAttributionSdk sdk;
  HomeUserService account;
  // Declared last because it is built from the members above. Members are destroyed in reverse
  // order, so it goes before the SDK, the account and the logger it uses.
  AnalyticsService analytics{sdk, account, &log, "abcdefghij0123456789KL"};
};

// Construction alone leaves the service not ready; Init sends the consent and starts the SDK, one
// of each per call.
TEST_F(AnalyticsTest, InitStartsTheSdkWithTheConsentOfAPlayerOutsideGdpr) {
  EXPECT_FALSE(analytics.IsReady());
  analytics.Init();
  EXPECT_TRUE(analytics.IsReady());
  EXPECT_TRUE(analytics.grantedPerm);
  EXPECT_TRUE(log.Has(Level::Info, "Init AnalyticsService"));
  EXPECT_EQ(sdk.starts, 1);
  ASSERT_EQ(sdk.consents.size(), 1u);
  EXPECT_EQ(sdk.consents[0], AttributionConsent::ForNonGdprUser());
  EXPECT_FALSE(sdk.consents[0].isUserSubjectToGdpr);
}

// Only the first id other than 0 is sent. After 5 a change to 6 is ignored, while a 0 does not use
// up the one chance: 0 followed by 77 sends 77. The flag idIsSet has to agree with what was sent,
// so it stays false when only zeros came.
TEST_F(AnalyticsTest, TheAccountIdReachesTheSdkOncePerRunAndNeverAsZero) {
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"the same id twice", {12, 12}, {"12"}},
      {"zero, then an id", {0, 77}, {"77"}},
      {"two ids", {5, 6}, {"5"}},
      {"only zero", {0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sent id is remembered per service, so each case needs a new one. The SDK is declared
    // first so that it outlives the service that refers to it.
    StandInAttributionSdk fresh;
    AnalyticsService service(fresh, account, &log, "k");
    service.Init();
    for (int32_t id : c.ids) UserInfoChanges(id);
    EXPECT_EQ(fresh.customerUserIds, c.sent);
    EXPECT_EQ(service.idIsSet, !c.sent.empty());
  }
}

TEST_F(AnalyticsTest, AChangeBeforeTheStartSendsNothingAndASecondInitSendsNoSecondId) {
  UserInfoChanges(12);
  // Neither early attempt may count as sent. If this call set the flag although the SDK has not
  // started, the same id would be held back after Init and the list below would stay empty.
  analytics.SetID("12");  // the SDK is not started: no consent went yet
  EXPECT_TRUE(sdk.customerUserIds.empty());
  analytics.Init();
  analytics.Init();
  EXPECT_EQ(sdk.starts, 2);
  UserInfoChanges(12);
  UserInfoChanges(12);
  EXPECT_EQ(sdk.customerUserIds, (std::vector<std::string>{"12"}));
  // Init ran twice, so a count of zero also shows that the second run left no handler behind.
  analytics.Destroy();
  EXPECT_EQ(account.OnUserInformationChanged.HandlerCount(), 0u);
}

// All four outcomes count towards the total: 3 won, 1 lost and 1 drawn make 5, which is enough,
// while 4 wins are not. The last game is judged by its own flag, not by the number of wins, so the
// case with no wins and the flag set is still due.
TEST_F(AnalyticsTest, TheReviewPromptIsDueAfterMoreThanFourGamesWhenTheLastWasWon) {
  struct Case {
    int32_t won, lost, drawn, disconnected;
    bool latestWon;
    bool due;
  };
  const std::vector<Case> cases = {
      {4, 0, 0, 0, true, false}, {3, 1, 1, 0, true, true}, {5, 0, 0, 0, false, false},
      {0, 2, 2, 1, true, true},  {0, 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.won << "/" << c.lost << "/" << c.drawn << "/" << c.disconnected << " won " << c.latestWon);
    Home::Data::UserStats stats;
    stats.GamesWon = c.won;
    stats.GamesLost = c.lost;
    stats.GamesDrawn = c.drawn;
    stats.GamesDisconnected = c.disconnected;
    account.UserStats.Set(stats);
    account.LatestGameWon = c.latestWon;
    EXPECT_EQ(analytics.ShouldShowReviewPrompt(), c.due);
  }
}

// What the home scene does on every start: ask the rule, and when it holds, launch the prompt;
// the platform shows it once in the run, however often it is asked across the day.
TEST_F(AnalyticsTest, ADueReviewPromptShowsOnceInTheRunOnTheManualClock) {
  auto review = std::make_unique<platform::device::StandInReviewService>();
  auto* reviews = review.get();
  AndroidPlatformService platformService(std::make_unique<platform::device::StandInGameSignIn>("c", "p"), std::move(review),
                                         std::make_unique<platform::device::StandInNotifications>());
  platformService.Init(&log);
  Home::Data::UserStats stats;
  stats.GamesWon = 5;
  account.UserStats.Set(stats);
  // Five games are enough, but the last was not won, so the first scene start must launch nothing
  // and must not use up the one prompt of the run.
  account.LatestGameWon = false;
  auto homeSceneStarts = [&] {
    if (analytics.ShouldShowReviewPrompt()) platformService.LaunchReviewFlow();
  };
  homeSceneStarts();
  EXPECT_EQ(reviews->launches, 0);
  account.LatestGameWon = true;
  // The rule holds at each of the three starts, an hour apart. The single launch therefore comes
  // from the platform service, since ShouldShowReviewPrompt keeps answering yes.
  for (int hour = 0; hour < 3; ++hour) {
    homeSceneStarts();
    clock.clock.Advance(3600.0);
  }
  EXPECT_EQ(reviews->launches, 1);
}

// The component on a scene object, with the registry's analytics service on a recording SDK.
class TrakklyTest : public ::testing::Test {
 protected:
  TrakklyTest() {
    // Clears the registry first, so the component cannot find a service left by an earlier test.
    // Install then takes ownership, which is why the raw pointer is taken before the move.
    Service::ResetForTests();
    auto service = std::make_unique<AnalyticsService>(sdk, account, &log, "abcdefghij0123456789KL");
    analytics = service.get();
    Service::Home().Install(std::move(service));
  }
  // The installed service refers to the SDK, account and logger of this fixture. A destructor's
  // body runs before the members are destroyed, so the service is gone before they are.
  ~TrakklyTest() override { Service::ResetForTests(); }

  FWK_Trakkly& StartComponent() {
    auto& object = platform::GameObject::Create("Trakkly");
    auto* component = object.AddComponent<FWK_Trakkly>();
    // A component's start runs with the next engine step, not when it is added. Without this step
    // the SDK would see no init.
    env.engine.Step();
    return *component;
  }

  testsupport::EngineScope env;
  testsupport::PlatformLogCapture platformLog;
  testsupport::CapturingLogger log;
  StandInAttributionSdk sdk;
  HomeUserService account;
  AnalyticsService* analytics = nullptr;
};

TEST_F(TrakklyTest, StartInitialisesTheSdkWithTheKeyThenTheService) {
  StartComponent();
  ASSERT_EQ(sdk.inits.size(), 1u);
  EXPECT_EQ(sdk.inits[0].devKey, "abcdefghij0123456789KL");
  EXPECT_EQ(sdk.inits[0].appId, "");
  EXPECT_TRUE(analytics->IsReady());
  EXPECT_EQ(sdk.starts, 1);
  // The registry's Init of the catalog services runs it again; the id still goes once.
  analytics->Init();
  EXPECT_EQ(sdk.starts, 2);
  account.OnUserInformationChanged.Raise(Account(9));
  account.OnUserInformationChanged.Raise(Account(9));
  EXPECT_EQ(sdk.customerUserIds, (std::vector<std::string>{"9"}));
}

// The cases run on one service, so each expected link carries over from the case before. Only a
// JSON object with a media_source changes it: broken text and an array holding that word leave
// spring_push in place, and the number 17 is taken as text.
TEST_F(TrakklyTest, ConversionDataWithAMediaSourceSetsTheCampaignLink) {
  StartComponent();
  analytics->SetLinkToCampaign("earlier");
  struct Case {
    std::string data;
    std::string mediaLink;
  };
  const std::vector<Case> cases = {
      {R"({"af_status":"Organic"})", "earlier"},
      {R"({"media_source":"spring_push","campaign":"c1"})", "spring_push"},
      {"not json at all", "spring_push"},
      {R"(["media_source"])", "spring_push"},
      {R"({"media_source":17})", "17"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(sdk.DeliverConversionData(c.data));
    EXPECT_EQ(analytics->mediaLink, c.mediaLink) << c.data;
  }
  // Each delivery is logged, even one that cannot be parsed, and with its text unchanged, so the
  // log index equals the case index.
  EXPECT_EQ(sdk.logs.size(), cases.size());
  EXPECT_EQ(sdk.logs[1].tag, "onConversionDataSuccess");
  EXPECT_EQ(sdk.logs[1].text, cases[1].data);
}

TEST_F(TrakklyTest, OtherCallbacksAreOnlyLoggedAndNoneReachAGoneComponent) {
  auto& component = StartComponent();
  analytics->SetLinkToCampaign("kept");
  ASSERT_TRUE(sdk.DeliverConversionDataFailure("timeout"));
  // This payload has a media_source too, but only conversion data may set the campaign link, so it
  // must stay as it was.
  ASSERT_TRUE(sdk.DeliverAppOpenAttribution(R"({"media_source":"other"})"));
  ASSERT_TRUE(sdk.DeliverAppOpenAttributionFailure("no link"));
  sdk.RespondToRequest(200);
  ASSERT_EQ(sdk.logs.size(), 4u);
  EXPECT_EQ(sdk.logs[0].tag, "onConversionDataFail");
  EXPECT_EQ(sdk.logs[1].tag, "onAppOpenAttribution");
  EXPECT_EQ(sdk.logs[2].tag, "onAppOpenAttributionFailure");
  EXPECT_EQ(sdk.logs[3].tag, "TrakklyOnRequestResponse");
  EXPECT_EQ(sdk.logs[3].text, " status code 200");
  EXPECT_EQ(analytics->mediaLink, "kept");

  // Destroys the object at once, so the component reference must not be used after this. A
  // delivery then returns false because no receiver is left, and the late request response must
  // not add a fifth log entry.
  platform::Object::DestroyImmediate(component.gameObject());
  EXPECT_FALSE(sdk.DeliverConversionData(R"({"media_source":"late"})"));
  sdk.RespondToRequest(500);
  EXPECT_EQ(sdk.logs.size(), 4u);
  EXPECT_EQ(analytics->mediaLink, "kept");
}

// The developer key is a setting of the local configuration, not a constant of the client.
class DevKeySetting : public ::testing::Test {
 protected:
  // Call this before building a service with the default constructor, which reads the key at that
  // moment. The temporary stream is closed at the end of its statement, so the text is on disk
  // before the variable points to it.
  void UseConfig(const std::string& text) {
    const auto path = dir.Path() / "client.cfg";
    std::ofstream(path) << text;
    setenv("ZIRE_CLIENT_CONFIG", path.c_str(), 1);
  }
  ~DevKeySetting() override {
    // The environment belongs to the whole process. Left set, later tests would look for a file in
    // this fixture's temporary directory.
    unsetenv("ZIRE_CLIENT_CONFIG");
    Service::ResetForTests();
  }

  testsupport::TempDir dir;
  testsupport::PlatformLogCapture platformLog;
  testsupport::CapturingLogger log;
};

TEST_F(DevKeySetting, TheKeyComesFromTheLocalConfigurationAndIsNeverLogged) {
  UseConfig("# attribution\nAttributionDevKey = Zq81LmPo02XnVb6tYc4Rk3\n");
  AnalyticsService service;
  EXPECT_EQ(service.DEV_KEY, "Zq81LmPo02XnVb6tYc4Rk3");
  EXPECT_EQ(AnalyticsService::ReadDevKey(LocalConfig::FromText("AttributionDevKey=other")), "other");

  // The component hands the configured key to the SDK.
  Service::ResetForTests();
  testsupport::EngineScope env;
  StandInAttributionSdk sdk;
  // Set before the service and the component are made, so that the init they cause lands in this
  // recording SDK.
  platform::device::SetCurrentAttribution(&sdk);
  auto owned = std::make_unique<AnalyticsService>();
  Service::Home().Install(std::move(owned));
  platform::GameObject::Create("Trakkly").AddComponent<FWK_Trakkly>();
  env.engine.Step();
  // The pointer refers to a local object and is cleared before the first ASSERT, because a failing
  // ASSERT returns from the test at once and would otherwise leave it dangling.
  platform::device::SetCurrentAttribution(nullptr);
  ASSERT_EQ(sdk.inits.size(), 1u);
  EXPECT_EQ(sdk.inits[0].devKey, "Zq81LmPo02XnVb6tYc4Rk3");
  // Searches inside each line, so the key would also be found as part of a longer message.
  for (const auto& line : platformLog.lines) EXPECT_EQ(line.text.find("Zq81LmPo02XnVb6tYc4Rk3"), std::string::npos) << line.text;
}

TEST_F(DevKeySetting, WithoutTheSettingTheKeyIsEmptyAndInitWarnsOnce) {
  // The configuration file exists but holds a different setting, so this is the case of a missing
  // entry and not of a missing file.
  UseConfig("HomeServerLive=127.0.0.1\n");
  StandInAttributionSdk sdk;
  HomeUserService account;
  AnalyticsService defaults;
  EXPECT_EQ(defaults.DEV_KEY, AnalyticsService::kDefaultDevKey);
  // Passes on the key that the default service ended up with, but with the capturing logger, so
  // the warning can be counted. Init runs twice and may warn only once.
  AnalyticsService service(sdk, account, &log, defaults.DEV_KEY);
  service.Init();
  service.Init();
  EXPECT_EQ(log.Count(Level::Warning), 1u);
  EXPECT_TRUE(log.HasPrefix(Level::Warning, "The attribution SDK has no developer key: set AttributionDevKey"));
}

}  // namespace
