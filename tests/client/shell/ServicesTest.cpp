/*
 * Exercises the shell's shared services: catalog and download progress, load-time logging, timers,
 * the frame counter, loading labels, local configuration and the order in which services preload.
 * The catalog and download tests use a small service over fake content, where requests are started
 * first and engine frames then bring their callbacks. Other tests replace time with a manual clock
 * or a plain variable, so no test has to wait. Those that use the service registry reset it before
 * and after, because it is shared by the process.
 */
#include <gtest/gtest.h>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLogging.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::content::ContentStep;
using platform::content::FakeContentSystem;

struct Deck {
  int size = 0;
  // Returning no value is how a catalog says it lacks this type of data. The tests use it to reach
  // the failure path with a catalog that does exist.
  static std::optional<Deck> FromCatalog(const nlohmann::json& json) {
    if (!json.contains("size")) return std::nullopt;
    return Deck{json["size"].get<int>()};
  }
};

// Remembers the last result of either kind of load. The callbacks capture this, so the service
// must outlive its pending requests; the tests step the engine while it is still alive.
class DeckService : public ServiceBase {
 public:
  int64_t Preload() override {
    PreloadSingleCatalog<Deck>("DeckData", [this](LoadResult r, std::optional<Deck> d) {
      result = r;
      // The deck is replaced when data arrived, so a failed load leaves the earlier deck in place.
      if (d) deck = *d;
    });
    return 0;
  }
  void Download(std::vector<std::string> keys) {
    DownloadDependenciesAsync(keys, [this](LoadResult r) { result = r; });
  }
  LoadResult result = LoadResult::None;
  Deck deck;
};

class ServiceBaseTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  FakeContentSystem content;
  platform::content::CurrentContentScope use{content};

  // Counts matching lines, which lets a test check that an error was logged an exact number of
  // times and not just that it was logged.
  int CountLines(std::string_view part) {
    int n = 0;
    for (auto& l : logs.lines) n += l.text.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(ServiceBaseTest, NothingStartedCountsAsNothingDownloadedOfOneByte) {
  DeckService s;
  EXPECT_EQ(s.GetCatalogsPercentDownloaded(), 0);
  EXPECT_EQ(s.GetDependencyPercentDownloaded(), 0);
  EXPECT_EQ(s.GetPercentDownloaded(), 0);
  EXPECT_EQ(s.GetTotalBytes(), 1);
  EXPECT_EQ(s.GetRemainingBytes(), 1);
}

TEST_F(ServiceBaseTest, SingleCatalogPreloadMarksThePreloadOnSuccess) {
  content.AddCatalog("DeckData", {{"size", 15}});
  DeckService s;
  s.Preload();
  env.engine.StepFrames(4);
  EXPECT_EQ(s.result, ServiceBase::LoadResult::Succeeded);
  EXPECT_EQ(s.deck.size, 15);
  EXPECT_TRUE(s.IsPreloaded());
  EXPECT_EQ(s.GetPercentDownloaded(), 1);
  EXPECT_TRUE(testsupport::HasLine(logs, "DownloadDependenciesAsync for DeckService has 0 bytes to download..."));
}

TEST_F(ServiceBaseTest, ACatalogWithoutTheComponentFailsTwiceLoggedAndNamesTheService) {
  // The catalog loads, but it has no size, so the conversion to a deck fails. The message is
  // expected twice, and the failure text names the service.
  content.AddCatalog("DeckData", {{"other", 1}});
  DeckService s;
  s.Preload();
  env.engine.StepFrames(4);
  EXPECT_EQ(s.result, ServiceBase::LoadResult::Failed);
  EXPECT_FALSE(s.IsPreloaded());
  EXPECT_EQ(CountLines("Error loading catalog for Deck in DeckService: Component of type Deck not found."), 2);
  EXPECT_TRUE(s.HasPreloadFailed());
  EXPECT_EQ(s.PreloadFailure(), "Preload failed for DeckService.");
}

TEST_F(ServiceBaseTest, AMissingCatalogFailsThePreload) {
  DeckService s;
  s.Preload();
  env.engine.StepFrames(4);
  EXPECT_EQ(s.result, ServiceBase::LoadResult::Failed);
  EXPECT_TRUE(s.HasPreloadFailed());
}

TEST_F(ServiceBaseTest, DependenciesWithNothingToDownloadSucceedAtOnce) {
  DeckService s;
  s.Download({"Scenes/HomeScene"});
  // No frame has been stepped, so the callback must have run inside the call. Callers can't rely
  // on it coming later.
  EXPECT_EQ(s.result, ServiceBase::LoadResult::Succeeded);
  EXPECT_TRUE(testsupport::HasLine(logs, "has 0 nothing to download..."));
}

TEST_F(ServiceBaseTest, ADownloadCountsItsBytesAndAFinishedOneCountsOneOfOne) {
  content.AddPack("Scene_Home", 4000, {"Scenes/HomeScene"});
  content.SetFrames(ContentStep::Download, 4);
  DeckService s;
  // Spreading the download over four frames makes the unfinished state visible: no result yet and
  // the full 4000 bytes. After it finishes, the total goes back to 1 with everything counted as
  // downloaded, so the byte figure can't be read as the size of a past download.
  s.Download({"Scenes/HomeScene"});
  EXPECT_EQ(s.result, ServiceBase::LoadResult::None);
  EXPECT_EQ(s.GetTotalBytes(), 4000);
  env.engine.StepFrames(6);
  EXPECT_EQ(s.result, ServiceBase::LoadResult::Succeeded);
  EXPECT_EQ(s.GetTotalBytes(), 1);
  EXPECT_EQ(s.GetDependencyPercentDownloaded(), 1);
}

TEST_F(ServiceBaseTest, AFailedDownloadReportsFailure) {
  content.AddPack("Scene_Home", 4000, {"Scenes/HomeScene"});
  content.Fail(ContentStep::Download, "gone");
  DeckService s;
  s.Download({"Scenes/HomeScene"});
  env.engine.StepFrames(3);
  EXPECT_EQ(s.result, ServiceBase::LoadResult::Failed);
  EXPECT_TRUE(testsupport::HasLine(logs, "Error downloading dependencies."));
}

TEST(ClientMetrics, StartAndEndLogTheLoadTimeAndForgetTheId) {
  ClientMetricsService m;
  testsupport::CapturingLogger log;
  double now = 2.0;
  m.logger = &log;
  // The counters are in order reserved, unused and allocated bytes. They're cut to whole
  // megabytes: 1,048,575 bytes shows as 0 and one and a half megabytes as 1.
  m.memoryCounters = [] { return MemoryCounters{3 * 1048576, 1048575, 1048576 + 524288}; };
  // The time is read through a reference, so moving now from 2.0 to 3.5 between the two events
  // gives the logged 1.5 seconds.
  m.secondsSinceStart = [&now] { return now; };
  m.Init();
  m.LogEvent(ServiceLoadEventStart("DECORATION_SERVICE_LOAD"));
  now = 3.5;
  m.LogEvent(ServiceLoadEventStop("DECORATION_SERVICE_LOAD"));
  // A stop without a matching start writes no line, which is why two lines are expected after
  // three events.
  m.LogEvent(ServiceLoadEventStop("NEVER_STARTED"));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].text,
            "Starting service load for DECORATION_SERVICE_LOAD; Total reserved memory MB: 3,Total unused reserved memory MB: 0, "
            "Total allocated memory MB: 1");
  EXPECT_EQ(log.lines[1].text,
            "Ending service load for DECORATION_SERVICE_LOAD; Total reserved memory MB: 3,Total unused reserved memory MB: 0, "
            "Total allocated memory MB: 1, LoadTimeSeconds: 1.5");
  EXPECT_TRUE(m.Metrics.empty());
}

// Timers run by due time, not by the order they were added. At 1.5 seconds just the one-second
// timer is due; at exactly 2.0 the other one runs, and a further poll doesn't run either of them
// again.
TEST(Scheduler, ATimerRunsOnTheFirstPollAtOrAfterItsTime) {
  testsupport::ManualClockScope clock;
  SchedulerService s;
  s.Init();
  std::vector<int> ran;
  s.ScheduleCallback(2.0f, [&] { ran.push_back(2); });
  s.ScheduleCallback(1.0f, [&] { ran.push_back(1); });
  clock.clock.Advance(1.5);
  s.Poll();
  EXPECT_EQ(ran, std::vector<int>{1});
  clock.clock.Advance(0.5);
  s.Poll();
  s.Poll();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(FpsCounterRate, ThirtyOneFramesInHalfASecondShowSixty) {
  testsupport::EngineScope env;
  auto* counter = platform::GameObject::Create("Fps").AddComponent<FpsCounter>();
  // The first thirty frames reach 0.30 seconds, short of the half second needed, so no new rate is
  // reported. The next frame at 0.52 closes the interval: 31 frames in 0.52 seconds is about 59.6,
  // shown as 60.
  for (int i = 1; i <= 30; ++i) EXPECT_FALSE(counter->Count(0.01 * i));
  EXPECT_TRUE(counter->Count(0.52));
  EXPECT_EQ(counter->m_CurrentFps, 60);
  EXPECT_EQ(FpsCounter::RateText(60), "60 FPS");
  // A rate of zero means nothing has been measured yet, so a text key for "pending" is shown
  // instead of "0 FPS".
  EXPECT_EQ(FpsCounter::RateText(0), "GUI_SETTINGS_FPS_PENDING");
}

TEST(LoadingPanelText, LabelsAndSizesFollowTheirFormats) {
  testsupport::EngineScope env;
  Service::ResetForTests();
  auto& object = platform::GameObject::Create("App");
  object.SetActive(false);
  auto* c = object.AddComponent<ApplicationController>();
  c->UpdateFileLabel("Step", 10);
  EXPECT_EQ(c->LoadingPanel.loadingLabel, "Step (77%)");
  // The figures are cut down, not rounded: 0.999 becomes 99%, and 2,500,000 bytes, about 2.38 MB,
  // shows as 2.00MB. The double space in the label comes from the caller's text, which already
  // ends in one.
  c->UpdateDownloadFileLabel("Initial download: ", 0.999f, 2'500'000, 5'242'880);
  EXPECT_EQ(c->LoadingPanel.downloadingLabel, "Initial download:  (99%, 2.00MB /5.00MB)");
  EXPECT_EQ(FormatN2(1234567.891), "1,234,567.89");
  EXPECT_EQ(FormatN2(5.0), "5.00");
  // The value 2 opens no dialog and 1 opens one, so the later count of one also shows that the
  // first call left nothing behind.
  c->HandleAccountDeletionProcessed({2});
  EXPECT_TRUE(c->dialogs.empty());
  c->HandleAccountDeletionProcessed({1});
  ASSERT_EQ(c->dialogs.size(), 1u);
  EXPECT_EQ(c->dialogs[0].buttonId, 1);
  Service::ResetForTests();
}

TEST(LocalConfigFile, ReadsKeyValueLinesAndSkipsTheRest) {
  testsupport::PlatformLogCapture logs;
  // Spaces around key and value are dropped, and the line is split at the first equals sign, so
  // the password keeps its second one. Comments and blank lines are skipped but still counted,
  // which makes the bad line number 4.
  auto c = LocalConfig::FromText("# comment\n DevLoginUsername = tester \n\nno equals here\nDevLoginPassword=p=w\n");
  EXPECT_EQ(c.Get("DevLoginUsername"), "tester");
  EXPECT_EQ(c.Get("DevLoginPassword"), "p=w");
  EXPECT_EQ(c.Get("Missing", "x"), "x");
  EXPECT_TRUE(testsupport::HasLine(logs, "line 4 is not key=value"));
  // The password must not reach the log, even though bad lines are reported there.
  EXPECT_FALSE(testsupport::HasLine(logs, "p=w"));
}

// Hands out pointers to its own members, so they stay valid as long as this object does. The call
// counter belongs to the test and is held by reference.
class FakeGame final : public IGameServicesSeam {
 public:
  explicit FakeGame(int& inits) : inits_(inits) {}
  std::vector<ServiceBase*> PreloadServices() override { return {&a, &b}; }
  void Init() override { ++inits_; }
  void Shutdown() override {}
  ImmediateCatalogService a, b;
  int& inits_;
};

TEST(ServiceLocator, InstalledGameServicesSitInTheMiddleOfThePreloadList) {
  testsupport::EngineScope env;
  Service::ResetForTests();
  int inits = 0;
  FakeGame* game = nullptr;
  // The factory passes ownership to the registry and leaves the test a plain pointer. That pointer
  // is filled in when the factory runs, which must have happened by the time the list below is
  // read.
  Service::InstallGameServices([&] {
    auto g = std::make_unique<FakeGame>(inits);
    game = g.get();
    return g;
  });
  const auto& all = Service::All();
  // The size is asserted first because the following lines index into the list. Eight services
  // come before the two game services, and the decorations follow directly at index 10.
  ASSERT_EQ(all.size(), 13u);
  EXPECT_EQ(all[8], &game->a);
  EXPECT_EQ(all[9], &game->b);
  EXPECT_EQ(all[10], &Service::Home().Decorations());
  // The factory captures local variables by reference, so it is removed before the test returns
  // and those variables are gone.
  Service::InstallGameServices(nullptr);
  Service::ResetForTests();
}

}  // namespace
