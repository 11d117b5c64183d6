#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/Service.h"
#include "foundation/settings/Storage.h"
#include "platform/audio/Audio.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::content::ContentStep;
using platform::content::FakeContentSystem;

// The interface and audio services preload their own content; start-up's own path is what these
// tests follow, so those two count as preloaded at once.
struct InstantInterface : HomeInterfaceService {
  using HomeInterfaceService::HomeInterfaceService;
  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
};
struct InstantAudio : HomeAudioService {
  using HomeAudioService::HomeAudioService;
  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
};

// Each test owns the process: a fresh locator, engine, content and store.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    testsupport::AddShippedCatalogs(content);
    Service::ResetForTests();
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    content.AddText("XML/GameLanguages.xml",
                    R"(<GameLanguages><GameLanguage name="English" uiText="English" id="0" code="en" active="true" queueActive="true"/></GameLanguages>)");
    content.AddText("XML/StringTable.en.xml", R"(<StringTable><Entry key="GUI_RELEASE">Release</Entry></StringTable>)");
    Service::Home().Install(std::make_unique<InstantInterface>(quiet, platform::input::CurrentInput()));
    Service::Home().Install(std::make_unique<InstantAudio>(quiet, silent));
  }
  ~StartupTest() override {
    Service::ResetForTests();
    Utils::Storage::Close();
  }

  ApplicationController& Start() {
    auto& object = platform::GameObject::Create("ApplicationController");
    auto* controller = object.AddComponent<ApplicationController>();
    return *controller;
  }
  std::vector<std::string> ProgressTexts(ApplicationController& c) {
    std::vector<std::string> texts;
    subs.push_back(c.OnPreloadProgress.Subscribe([&texts](const std::string& t, int) { texts.push_back(t); }));
    return texts;
  }
  void Run(double seconds = 2.0) { env.engine.RunFor(seconds); }

  NullLogger quiet;
  platform::audio::NullAudioBackend silent;
  testsupport::TempDir dir;
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  FakeContentSystem content;
  platform::content::CurrentContentScope useContent{content};
  std::vector<platform::Subscription> subs;
};

const std::vector<std::string> kAllSteps = {
    "Initializing Network Service", "Initializing Shop Service",   "Initializing User Service",
    "Initializing Application Service", "Initializing Chat Service", "Initializing Friends Service",
    "Initializing Tutorial Service", "Initializing Localization Service", "Initializing Platform Service",
    "Initializing Game Services"};

TEST_F(StartupTest, HeadlessStartReachesCompletionWithEveryProgressTextInOrder) {
  std::vector<std::pair<std::string, int>> progress;
  // The controller's Awake runs start-up at once, so listen on the class's first instance.
  auto& object = platform::GameObject::Create("ApplicationController");
  object.SetActive(false);
  auto* c = object.AddComponent<ApplicationController>();
  subs.push_back(c->OnPreloadProgress.Subscribe([&](const std::string& t, int n) { progress.emplace_back(t, n); }));
  object.SetActive(true);
  Run();
  ASSERT_EQ(progress.size(), kAllSteps.size());
  for (size_t i = 0; i < kAllSteps.size(); ++i) {
    EXPECT_EQ(progress[i].first, kAllSteps[i]);
    EXPECT_EQ(progress[i].second, static_cast<int>(i + 1));
  }
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed"));
  EXPECT_FALSE(testsupport::HasLine(logs, "completed with failure"));
  EXPECT_TRUE(testsupport::HasLine(logs, "Hexmoor 2 Version 1.2.59 (Pre-Alpha)"));
  EXPECT_TRUE(testsupport::HasLine(logs, "All assets up to date!"));
  EXPECT_TRUE(ApplicationController::IsReadyServices());
  EXPECT_TRUE(c->IsLoadingComplete());
  EXPECT_FLOAT_EQ(c->LoadingPanel.progressFill, 10.0f / 13.0f);
  EXPECT_EQ(c->LoadingPanel.loadingLabel, "Initializing Game Services (77%)");
  EXPECT_TRUE(c->dialogs.empty());
}

TEST_F(StartupTest, SecondControllerDestroysItselfAndLeavesTheContext) {
  auto& first = Start();
  auto& second = platform::GameObject::Create("Again");
  second.AddComponent<ApplicationController>();
  Run();
  EXPECT_EQ(ApplicationController::ApplicationContext.Get(), &first);
  EXPECT_TRUE(testsupport::HasLine(logs, "Global Application Controller exists. Destroying local instance in favor of global instance."));
}

class ThrowingChat : public HomeChatService {
 public:
  void Init(Home::Services::HomeNetworkService&) override { throw std::runtime_error("chat broke"); }
};

TEST_F(StartupTest, AnExceptionInAStepSkipsTheLaterStepsAndReportsTheFailure) {
  Service::Home().Install(std::make_unique<ThrowingChat>());
  auto& c = Start();
  Run();
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed with failure: chat broke"));
  EXPECT_FALSE(testsupport::HasLine(logs, "Initializing Friends Service"));
  EXPECT_FALSE(testsupport::HasLine(logs, "Service Initialization completed\n"));
  EXPECT_FALSE(Service::Home().ApplicationService().IsServiceInitializationComplete());
  // HomeServices.Init ran anyway.
  EXPECT_TRUE(Service::Home().AnalyticsService().IsReady());
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].title, "Dudirore");
  EXPECT_EQ(c.dialogs[0].message, "chat broke");
  EXPECT_EQ(c.dialogs[0].button, "Close");
  bool quit = false;
  c.QuitApplication = [&quit] { quit = true; };
  c.PressDialogButton();
  EXPECT_TRUE(quit);
  EXPECT_TRUE(c.IsLoadingComplete());
}

class FailingPreload : public GameModeService {
 public:
  int64_t Preload() override {
    MarkPreloadFailed();
    return 0;
  }
};

TEST_F(StartupTest, AFailedPreloadEndsStartUpWithItsFailureInsteadOfWaitingForever) {
  Service::Home().Install(std::make_unique<FailingPreload>());
  auto& c = Start();
  Run(5.0);
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed with failure: Preload failed for FailingPreload."));
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].message, "Preload failed for FailingPreload.");
  EXPECT_TRUE(c.IsLoadingComplete());
}

TEST_F(StartupTest, AFailedDownloadIsRetriedFromItsDialogAndStartUpGoesOn) {
  content.AddPack("Scene_HomeScene", 5'242'880, {"Scenes/HomeScene"});
  content.Fail(ContentStep::Download, "connection lost");
  auto& c = Start();
  Run();
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].title, "Download Permission");
  EXPECT_EQ(c.dialogs[0].message, "A download of 5.00mbs is required to continue.");
  c.PressDialogButton();
  Run();
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].button, "Retry");
  EXPECT_EQ(c.dialogs[0].message, "An exception occured during download: connection lost\n Please re-try, or close the app and restart.");
  EXPECT_FALSE(testsupport::HasLine(logs, "Initializing Shop Service"));
  content.Heal(ContentStep::Download);
  c.PressDialogButton();
  Run();
  EXPECT_TRUE(c.dialogs.empty());  // the permission is not asked again
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed"));
  EXPECT_TRUE(ApplicationController::IsReadyServices());
}

class FailingLocalization : public HomeLocalizationService {
 public:
  void Init(int32_t, GameLanguagesDataController*, ILogger*) override {
    isFailed = true;
    lastException = std::make_exception_ptr(std::runtime_error("no string table"));
  }
};

TEST_F(StartupTest, AFailedLocalizationIsReportedAndSkipsThePlatformAndGameSteps) {
  Service::Home().Install(std::make_unique<FailingLocalization>());
  auto& c = Start();
  Run();
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed with failure: no string table"));
  EXPECT_FALSE(testsupport::HasLine(logs, "Initializing Platform Service"));
  EXPECT_FALSE(Service::Home().LocalizationService().isFailed);
  EXPECT_EQ(c.dialogs.size(), 1u);
}

TEST(ServiceLocator, BuildsEachServiceOnceAndKeepsThePreloadListInOrder) {
  Service::ResetForTests();
  testsupport::EngineScope env;
  HomeServices& home = Service::Home();
  EXPECT_EQ(&home, &Service::Home());
  EXPECT_EQ(&home.Shop(), &home.Shop());
  EXPECT_EQ(&home.NetworkService(), &home.NetworkService());
  const std::vector<ServiceBase*> expected{&home.HomeFetchablesService(), &home.AudioService(), &home.GameMode(),
                                           &home.RankedService(), &home.TrinketService(), &home.Cauldron(),
                                           &home.Scrolls(), &home.Interface(), &home.Decorations(), &home.Shop(), &home.Scenes()};
  EXPECT_EQ(Service::All(), expected);
  EXPECT_EQ(&Service::All(), &Service::All());
  EXPECT_NE(home.LoggingService().logger, nullptr);
  EXPECT_EQ(home.LoggingService().logger->TimeStampedLoggingPrefix().substr(14), "[HOME]  ");
  EXPECT_NE(home.ClientMetricsService().Metrics.size(), 1u);
  Service::ResetForTests();
}

class OrderProbe : public ImmediateCatalogService {
 public:
  OrderProbe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Init() override { log_.push_back(name_); }
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(ServiceLocator, HomeServicesInitRunsTheTwelveInitsInOrder) {
  Service::ResetForTests();
  testsupport::EngineScope env;
  std::vector<std::string> order;
  HomeServices& home = Service::Home();
  struct Fetch : ::HomeFetchablesService {
    std::vector<std::string>* log;
    void Init() override { log->push_back("HomeFetchablesService"); }
  };
  auto fetch = std::make_unique<Fetch>();
  fetch->log = &order;
  home.Install(std::move(fetch));
  NullLogger quiet;
  platform::audio::NullAudioBackend silent;
#define PROBE(Type, name, ...)                                  \
  struct P_##Type : Type {                                      \
    using Type::Type;                                           \
    std::vector<std::string>* log = nullptr;                    \
    void Init() override { log->push_back(name); }              \
  };                                                            \
  { auto p = std::make_unique<P_##Type>(__VA_ARGS__); p->log = &order; home.Install(std::unique_ptr<Type>(std::move(p))); }
  PROBE(SceneService, "Scenes")
  PROBE(HomeAudioService, "AudioService", quiet, silent)
  PROBE(HomeCauldronService, "Cauldron")
  PROBE(DecorationService, "Decorations")
  PROBE(GameModeService, "GameMode")
  PROBE(HomeShopService, "Shop")
  PROBE(HomeScrollService, "Scrolls")
  PROBE(HomeInterfaceService, "Interface", quiet, platform::input::CurrentInput())
  PROBE(HomeRankedService, "RankedService")
  PROBE(HomeTrinketService, "TrinketService")
  PROBE(AnalyticsService, "AnalyticsService")
#undef PROBE
  home.Init();
  EXPECT_EQ(order, (std::vector<std::string>{"HomeFetchablesService", "Scenes", "AudioService", "Cauldron", "Decorations", "GameMode",
                                             "Shop", "Scrolls", "Interface", "RankedService", "TrinketService", "AnalyticsService"}));
  Service::ResetForTests();
}

}  // namespace
