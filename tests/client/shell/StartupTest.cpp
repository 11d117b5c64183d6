/*
 * Runs the client's whole start-up inside the test process and checks what it leaves behind:
 * progress texts, dialogs, log lines and report files. The fixture fills the process-wide service
 * locator, the store and the current content first, a controller is then created, and start-up
 * advances as the engine is stepped. The locator, store, log folder and game-services factory
 * outlive a single test, so whatever a test changes there has to be put back. Plain tests after
 * the fixture's own cover the report limiter, the report folder, log keeping, redaction and the
 * locator's service order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlayerLog.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/Service.h"
#include "foundation/settings/Storage.h"
#include "platform/audio/Audio.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/device/Display.h"
#include "platform/input/InputSource.h"
#include "tests/client/shell/InstantServices.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::content::ContentStep;
using platform::content::FakeContentSystem;

using shelltest::InstantAudio;
using shelltest::InstantInterface;

// Each test owns the process: a fresh locator, engine, content and store.
// The game layer's HUD, as far as the shell's notices reach it.
class RecordingHud final : public IGameServicesSeam {
 public:
  // One call to ShowHudMessage. The fields stand in the order of its parameters, because the call
  // is stored by brace initialisation.
  struct Message {
    std::string text;
    float seconds;
    bool interrupt, retain;
    int32_t type;
  };
  // The seam adds no services of its own to preload, so start-up waits only for the home ones.
  std::vector<ServiceBase*> PreloadServices() override { return {}; }
  void Init() override {}
  void Shutdown() override {}
  void ShowHudMessage(const std::string& text, float seconds, bool interrupt, bool retain, int32_t type) override {
    shown->push_back({text, seconds, interrupt, retain, type});
  }
  // Borrowed from the test and used without a null check, so it must be set before the first
  // message arrives.
  std::vector<Message>* shown = nullptr;
};

// Members are built before the constructor body and destroyed after the destructor body. The body
// of each can therefore count on the engine, the content and the temporary folder being there.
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
  // Services go first, while the engine and content still exist, and the store is closed before
  // its folder is removed with dir.
  ~StartupTest() override {
    Service::ResetForTests();
    Utils::Storage::Close();
  }

  // The object is active, so start-up is already under way when this returns. Services, content
  // and failures a test wants must be in place before the call.
  ApplicationController& Start() {
    auto& object = platform::GameObject::Create("ApplicationController");
    auto* controller = object.AddComponent<ApplicationController>();
    return *controller;
  }
  // Starts with the HUD's messages recorded in `shown` and the player log's folder (the bug
  // reports' too) at `folder`.
  ApplicationController& StartWithRecordedHud(std::vector<RecordingHud::Message>& shown, const std::filesystem::path& folder) {
    // The factory keeps a reference to the caller's vector. A test that uses this must call
    // InstallGameServices(nullptr) at its end, or the factory would point at a vector that is
    // gone.
    Service::InstallGameServices([&shown] {
      auto hud = std::make_unique<RecordingHud>();
      hud->shown = &shown;
      return hud;
    });
    // The reset also drops the interface and audio the constructor installed, so both go in a
    // second time.
    Service::ResetForTests();
    Service::Home().Install(std::make_unique<InstantInterface>(quiet, platform::input::CurrentInput()));
    Service::Home().Install(std::make_unique<InstantAudio>(quiet, silent));
    // The folder is made and set before Start, so start-up already knows where logs and reports
    // belong.
    std::filesystem::create_directories(folder);
    PlayerLog::SetFolder(folder);
    auto& c = Start();
    Run();
    return c;
  }
  std::vector<std::string> ProgressTexts(ApplicationController& c) {
    std::vector<std::string> texts;
    subs.push_back(c.OnPreloadProgress.Subscribe([&texts](const std::string& t, int) { texts.push_back(t); }));
    return texts;
  }
  // Advances engine time, on which the limiter's minute also passes: the flood test crosses it
  // with Run(30) and Run(31).
  void Run(double seconds = 2.0) { env.engine.RunFor(seconds); }

  NullLogger quiet;
  platform::audio::NullAudioBackend silent;
  testsupport::TempDir dir;
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  FakeContentSystem content;
  // Refers to content, so it must stay declared after it, to be built later and destroyed earlier.
  platform::content::CurrentContentScope useContent{content};
  // Declared last, so the subscriptions are released before the content and the engine scope.
  std::vector<platform::Subscription> subs;
};

// The order is part of the expectation: the text at index i must arrive with step number i + 1, so
// "Initializing Shop Service" comes with 2.
const std::vector<std::string> kAllSteps = {
    "Initializing Network Service", "Initializing Shop Service",   "Initializing User Service",
    "Initializing Application Service", "Initializing Chat Service", "Initializing Friends Service",
    "Initializing Tutorial Service", "Initializing Localization Service", "Initializing Platform Service",
    "Initializing Game Services"};

TEST_F(StartupTest, HeadlessStartReachesCompletionWithEveryProgressTextInOrder) {
  std::vector<std::pair<std::string, int>> progress;
  // The controller's Awake runs start-up at once, so listen on the class's first instance.
  auto& object = platform::GameObject::Create("ApplicationController");
  // An inactive object holds Awake back. The subscription is then in place before the first step
  // reports, and SetActive(true) sets start-up going.
  object.SetActive(false);
  auto* c = object.AddComponent<ApplicationController>();
  subs.push_back(c->OnPreloadProgress.Subscribe([&](const std::string& t, int n) { progress.emplace_back(t, n); }));
  object.SetActive(true);
  Run();
  // An assert rather than an expectation, because the loop below indexes progress by the length of
  // kAllSteps.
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
  // The bar counts ten steps on a scale of thirteen: 10 / 13 is 0.769, which the label rounds to
  // 77%. Loading is complete although the bar is not full.
  EXPECT_FLOAT_EQ(c->LoadingPanel.progressFill, 10.0f / 13.0f);
  EXPECT_EQ(c->LoadingPanel.loadingLabel, "Initializing Game Services (77%)");
  EXPECT_TRUE(c->dialogs.empty());
}

// Both controllers are created before the engine runs. The context must still name the first one
// afterwards.
TEST_F(StartupTest, SecondControllerDestroysItselfAndLeavesTheContext) {
  auto& first = Start();
  auto& second = platform::GameObject::Create("Again");
  second.AddComponent<ApplicationController>();
  Run();
  EXPECT_EQ(ApplicationController::ApplicationContext.Get(), &first);
  EXPECT_TRUE(testsupport::HasLine(logs, "Global Application Controller exists. Destroying local instance in favor of global instance."));
}

// Chat is the fifth step, so four steps run before the throw and Friends is the first one skipped.
class ThrowingChat : public HomeChatService {
 public:
  HomeChatService& Init(Home::Services::IHomeNetworkService&, ILogger*) override { throw std::runtime_error("chat broke"); }
};

// The exception must not leave start-up. Its text ends up both in the closing log line and in a
// single dialog, and loading still counts as complete so that the player can see it.
TEST_F(StartupTest, AnExceptionInAStepSkipsTheLaterStepsAndReportsTheFailure) {
  Service::Home().Install(std::make_unique<ThrowingChat>());
  auto& c = Start();
  Run();
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed with failure: chat broke"));
  EXPECT_FALSE(testsupport::HasLine(logs, "Initializing Friends Service"));
  // The failure line begins with the same words, so the trailing newline keeps that line from
  // matching here.
  EXPECT_FALSE(testsupport::HasLine(logs, "Service Initialization completed\n"));
  EXPECT_FALSE(Service::Home().ApplicationService().IsServiceInitializationComplete());
  // HomeServices.Init ran anyway.
  EXPECT_TRUE(Service::Home().AnalyticsService().IsReady());
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].title, "Dudirore");
  EXPECT_EQ(c.dialogs[0].message, "chat broke");
  EXPECT_EQ(c.dialogs[0].button, "Close");
  bool quit = false;
  // Replaces the real quit, so pressing Close sets a flag and the test process lives on.
  c.QuitApplication = [&quit] { quit = true; };
  c.PressDialogButton();
  EXPECT_TRUE(quit);
  EXPECT_TRUE(c.IsLoadingComplete());
}

class FailingPreload : public GameModeService {
 public:
  int64_t Preload() override {
    // The failure is flagged and the preload never becomes ready, so a start-up that waited for
    // readiness alone would not end.
    MarkPreloadFailed();
    return 0;
  }
};

// The reported text contains the service's class name, so renaming FailingPreload means changing
// both strings here.
TEST_F(StartupTest, AFailedPreloadEndsStartUpWithItsFailureInsteadOfWaitingForever) {
  Service::Home().Install(std::make_unique<FailingPreload>());
  auto& c = Start();
  Run(5.0);
  EXPECT_TRUE(testsupport::HasLine(logs, "Service Initialization completed with failure: Preload failed for FailingPreload."));
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].message, "Preload failed for FailingPreload.");
  EXPECT_TRUE(c.IsLoadingComplete());
}

// Three dialog states follow one another: permission, retry after the failure, and none once the
// download works. The pack is 5 * 1024 * 1024 = 5,242,880 bytes, which the dialog shows as
// 5.00mbs.
TEST_F(StartupTest, AFailedDownloadIsRetriedFromItsDialogAndStartUpGoesOn) {
  content.AddPack("Scene_HomeScene", 5'242'880, {"Scenes/HomeScene"});
  // The failure stays in force until Heal, so the first press, which grants permission, runs into
  // it.
  content.Fail(ContentStep::Download, "connection lost");
  auto& c = Start();
  Run();
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].title, "Download Permission");
  EXPECT_EQ(c.dialogs[0].message, "A download of 5.00mbs is required to continue.");
  c.PressDialogButton();
  Run();
  // Still one dialog: the retry has taken the place of the permission instead of joining it.
  ASSERT_EQ(c.dialogs.size(), 1u);
  EXPECT_EQ(c.dialogs[0].button, "Retry");
  EXPECT_EQ(c.dialogs[0].message, "An exception occured during download: connection lost\n Please re-try, or close the app and restart.");
  // Shop is the second progress text, so its absence shows that start-up is held back by the
  // download.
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
  // Reports failure through isFailed and lastException instead of throwing, so start-up has to
  // look at the flag after the call. This is a different path from ThrowingChat's.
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
  // Init raised this flag, so it must have been cleared again once the failure was taken over.
  EXPECT_FALSE(Service::Home().LocalizationService().isFailed);
  EXPECT_EQ(c.dialogs.size(), 1u);
}

// Gives an empty string both for an empty file and for one that can't be opened.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Picks files whose names start with "BugReport-", so the player log in the same folder isn't
// counted. The folder must exist, or the iterator throws, and the paths come in no particular
// order.
std::vector<std::filesystem::path> BugReportsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> reports;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("BugReport-", 0) == 0) reports.push_back(entry.path());
  return reports;
}

TEST_F(StartupTest, AnAutomaticBugReportIsAFileBesideThePlayerLogWithoutTheSessionsSecrets) {
  std::vector<RecordingHud::Message> shown;
  const std::filesystem::path folder = dir.Path() / "logs";
  auto& c = StartWithRecordedHud(shown, folder);
  // These two values are the secrets a report must not contain. They are set on the running
  // controller and user service, where the static FileAutoBugReport has to find them itself.
  c.testingPassword = "hunter2-dev";
  Service::Home().UserService().UserInfo().UUID = "5f1c-session-uuid";

  struct Case {
    const char* name;
    std::string user, description, trace;
    const char* summary;
  };
  // The first row puts a secret in both the description and the trace. The second shows that an
  // empty player name leaves out its brackets: "[Auto]" and not "[Auto][]".
  const Case cases[] = {
      {"named player, a server text quoting both secrets", "alice", "login refused for hunter2-dev (session 5f1c-session-uuid)",
       "at Login 5f1c-session-uuid", "Summary: [Auto][alice] Continuing execution\n"},
      {"no player name", "", "socket closed", "", "Summary: [Auto] Continuing execution\n"},
  };
  // The two descriptions are of different kinds, so the limiter lets both through although no time
  // passes between them.
  for (const Case& k : cases) {
    // The listing is unordered, so the new report is found as the one path that wasn't there
    // before the call.
    const auto before = BugReportsIn(folder);
    ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::UnexpectedError, k.user, k.description, k.trace);
    const auto after = BugReportsIn(folder);
    ASSERT_EQ(after.size(), before.size() + 1) << k.name;
    std::filesystem::path added;
    for (const auto& r : after)
      if (std::find(before.begin(), before.end(), r) == before.end()) added = r;
    const std::string text = ReadAll(added);
    const std::vector<std::string> secrets{"hunter2-dev", "5f1c-session-uuid"};
    // The file is checked whole. For the second row it reads Summary, "Reason: UnexpectedError",
    // "Description:", "socket closed", "Trace:" and an empty line.
    EXPECT_EQ(text, k.summary + std::string("Reason: UnexpectedError\nDescription:\n") + PlayerLog::Redact(k.description, secrets) +
                        "\nTrace:\n" + PlayerLog::Redact(k.trace, secrets) + "\n")
        << k.name;
    // The expected text above is itself built with Redact, so a fault there would go unnoticed.
    // These searches for the raw secrets don't depend on it.
    EXPECT_EQ(text.find("hunter2-dev"), std::string::npos) << k.name;
    EXPECT_EQ(text.find("5f1c-session-uuid"), std::string::npos) << k.name;
  }
  // Every report told the player in the HUD, for three seconds, as a critical message.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].seconds, 3.0f);
  EXPECT_FALSE(shown[0].interrupt);
  EXPECT_FALSE(shown[0].retain);
  EXPECT_EQ(shown[0].type, IGameServicesSeam::CriticalHudMessage);
  EXPECT_FALSE(shown[0].text.empty());

  // Without a folder for them there is only the warning.
  c.BugReportingScript.reset();
  // Neither this reason nor this description was used before, so it is the missing script and not
  // the limiter that stops the report.
  ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::None, "bob", "lost", "");
  EXPECT_EQ(BugReportsIn(folder).size(), 2u);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(testsupport::HasLine(logs, "ApplicationContext or ApplicationContext.BugReportingScript was null. Unable to file AutoBugReport."));
  // The folder and the factory are process-wide. Clearing them keeps later tests away from this
  // test's temporary folder and its local vector.
  PlayerLog::SetFolder({});
  Service::InstallGameServices(nullptr);
}

// A server that sends garbage after the sign-in: thousands of unreadable frames. The folder
// gets one report and the player one notice per kind of fault a minute.
TEST_F(StartupTest, AFloodOfFaultsFilesOneReportAndOneNoticePerKindAMinute) {
  std::vector<RecordingHud::Message> shown;
  const std::filesystem::path folder = dir.Path() / "logs";
  StartWithRecordedHud(shown, folder);
  // The id selects the kind, while n only varies the quoted part: n = 53 gives three question
  // marks. Reports that differ only there must count as the same kind.
  const auto file = [](int id, int n) {
    ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::None, "alice",
                                             "Message " + std::to_string(id) + ": Unable to parse message \"" +
                                                 std::string(static_cast<size_t>(n % 50), '?') + "\"",
                                             "");
  };
  // The engine isn't stepped in this loop, so all 2000 calls fall at one moment and only the first
  // is filed. Id 9 below is a second kind and gets its own report.
  for (int n = 0; n < 2000; ++n) file(3, n);
  file(9, 0);
  EXPECT_EQ(BugReportsIn(folder).size(), 2u) << "one of each kind";
  EXPECT_EQ(shown.size(), 2u);
  Run(30);
  file(3, 1);
  EXPECT_EQ(BugReportsIn(folder).size(), 2u) << "still within the minute";
  Run(31);
  // 61 seconds of engine time have passed since the first report of this kind, so it may be filed
  // again.
  file(3, 2);
  EXPECT_EQ(BugReportsIn(folder).size(), 3u) << "a minute later";
  EXPECT_EQ(shown.size(), 3u);
  PlayerLog::SetFolder({});
  Service::InstallGameServices(nullptr);
}

// A kind is the reason together with the fixed part of the description. Two limits apply at once:
// one report per kind and five in all within a minute.
TEST(BugReportLimiterTest, OnePerKindAMinuteAndAFewAMinuteInAll) {
  BugReportLimiter limiter;
  struct Step {
    double at;
    int reason;
    const char* description;
    bool allowed;
  };
  // The limiter keeps its state from row to row, so their order matters. Reports pass at 0, 1, 2,
  // 3 and 4, which fills the minute. At 60 the first has just expired and one place is free; at
  // 64.1 those from 1 to 4 have expired too. Refused calls don't restart the wait: the one at 59.9
  // doesn't stop the one at 60.
  const Step steps[] = {
      {0, 0, "Message 3: Unable to parse message \"{x\"", true},
      {0.5, 0, "Message 3: Unable to parse message \"{yy\"", false},  // the same kind: the peer's part differs
      {1, 1, "Message 3: Unable to parse message \"{x\"", true},      // another reason
      {2, 0, "Message 9: Unable to parse message \"{x\"", true},
      {3, 0, "socket closed", true},
      {4, 0, "Unable to load xml at: a.xml", true},
      {5, 0, "Unable to load xml at: b.xml", false},                 // five a minute in all
      {59.9, 0, "Message 3: Unable to parse message \"{x\"", false},
      {60, 0, "Message 3: Unable to parse message \"{x\"", true},
      {60.1, 0, "Unable to load xml at: b.xml", false},  // still five in the last minute
      {64.1, 0, "Unable to load xml at: b.xml", true},
  };
  for (const Step& step : steps)
    EXPECT_EQ(limiter.Allow(step.reason, step.description, step.at), step.allowed) << step.at << " " << step.description;
}

TEST(BugReportFilesTest, ReportsAreCutAndNoneIsWrittenOnceTheFolderIsFull) {
  testsupport::TempDir dir;
  BugReportFiles files(dir.Path());
  Bug bug;
  // Well over the text limit, so the report must be cut. The 200 bytes allowed on top below leave
  // room for the headings.
  bug.Description = std::string(100'000, 'd');
  ASSERT_TRUE(files.Submit(bug));
  EXPECT_LT(std::filesystem::file_size(files.lastReport()), BugReportFiles::kMaxTextBytes + 200);
  // The bound of 1000 ends the test if the folder never counts as full; otherwise the loop would
  // write without end.
  int written = 1;
  while (files.Submit(bug)) ASSERT_LT(++written, 1000);
  uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) total += entry.file_size();
  // The total may pass the folder limit by at most the one report that filled it, and it must have
  // reached the limit before a report was refused.
  EXPECT_LT(total, BugReportFiles::kMaxFolderBytes + BugReportFiles::kMaxTextBytes + 200);
  EXPECT_GE(total, BugReportFiles::kMaxFolderBytes);
}

TEST(PlayerLogTest, TheLastRunsLogIsKeptAsThePreviousOneAtStart) {
  // An empty optional means that the file doesn't exist, which is not the same as a file without
  // text.
  struct Case {
    const char* name;
    std::optional<std::string> current, previous;
    std::optional<std::string> previousAfter;
  };
  const Case cases[] = {
      {"a crashed run's log replaces the older one", "run 2 crashed", "run 1", "run 2 crashed"},
      {"the first run with a log", "run 1", std::nullopt, "run 1"},
      {"no log yet: the older one stays", std::nullopt, "run 0", "run 0"},
      {"nothing at all", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& k : cases) {
    testsupport::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // KeepPreviousLog moves it.
    if (k.current) std::ofstream(dir.Path() / PlayerLog::FileName) << *k.current;
    if (k.previous) std::ofstream(dir.Path() / PlayerLog::PreviousFileName) << *k.previous;
    std::string error;
    // A missing log is no error: the call succeeds in all four cases, including the one with
    // nothing to keep.
    EXPECT_TRUE(PlayerLog::KeepPreviousLog(dir.Path(), error)) << k.name << ": " << error;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / PlayerLog::FileName)) << k.name;
    const auto previous = dir.Path() / PlayerLog::PreviousFileName;
    EXPECT_EQ(std::filesystem::exists(previous), k.previousAfter.has_value()) << k.name;
    if (k.previousAfter) {
      EXPECT_EQ(ReadAll(previous), *k.previousAfter) << k.name;
    }
  }
}

TEST(PlayerLogTest, RedactCutsEveryOccurrenceOfEachNonEmptySecret) {
  struct Case {
    std::string text;
    std::vector<std::string> secrets;
    std::string expected;
  };
  // An empty secret is passed over, as it would match at every position. In the third row the
  // secret is part of the mark itself, so inserted marks must not be searched again. The last row
  // shows that cuts are made inside words: "pw" becomes "[hidden]w".
  const Case cases[] = {
      {"pw=abc and abc again", {"abc"}, "pw=[hidden] and [hidden] again"},
      {"nothing secret", {"", "zzz"}, "nothing secret"},
      {"a hidden inside [hidden]", {"hidden"}, "a [hidden] inside [[hidden]]"},
      {"uuid u-1 pw p", {"u-1", "p"}, "uuid [hidden] [hidden]w [hidden]"},
  };
  for (const Case& k : cases) EXPECT_EQ(PlayerLog::Redact(k.text, k.secrets), k.expected) << k.text;
}

// Going full screen takes the display's size, and going back restores the window's size from
// before, 1024x640 here.
TEST_F(StartupTest, SetFullscreenSwitchesTheDisplayAndRemembersTheWindow) {
  platform::device::StandInDisplay display;
  display.fullScreen = false, display.width = 1024, display.height = 640;
  display.displayWidth = 1920, display.displayHeight = 1080;
  // The display must be current before the controller starts, since start-up reads the window's
  // state and size from it.
  platform::device::SetCurrentDisplay(&display);
  auto& c = Start();
  Run(0.1);
  EXPECT_FALSE(c.fullScreenEnabled);  // the window the client was opened in
  EXPECT_EQ(c.windowedWidth, 1024);

  struct Step {
    bool request;
    bool fullAfter;
    int32_t widthAfter, heightAfter;
    const char* line;  // logged, or none
  };
  // Each row starts from the state the one before left, so every request is made twice: once as a
  // change and once as a repeat that logs nothing.
  const Step steps[] = {
      {true, true, 1920, 1080, "Changed display to fullscreen."},
      {true, true, 1920, 1080, nullptr},  // already full: nothing changes, the choice is still recorded
      {false, false, 1024, 640, "Changed display to windowed 1024x640."},
      {false, false, 1024, 640, nullptr},
  };
  for (const Step& step : steps) {
    // Cleared for each step, so that a line logged by an earlier one can't satisfy the check.
    logs.lines.clear();
    c.SetFullscreen(step.request);
    EXPECT_EQ(c.fullScreenEnabled, step.request);
    EXPECT_EQ(display.fullScreen, step.fullAfter);
    EXPECT_EQ(display.width, step.widthAfter);
    EXPECT_EQ(display.height, step.heightAfter);
    EXPECT_EQ(testsupport::HasLine(logs, "Changed display"), step.line != nullptr);
    if (step.line) {
      EXPECT_TRUE(testsupport::HasLine(logs, step.line));
    }
  }
  // display is a local variable, so the global pointer to it is taken back before it goes out of
  // scope.
  platform::device::SetCurrentDisplay(nullptr);
}

// Services are compared by address: asking twice must give the same object and not an equal one.
TEST(ServiceLocator, BuildsEachServiceOnceAndKeepsThePreloadListInOrder) {
  Service::ResetForTests();
  testsupport::EngineScope env;
  HomeServices& home = Service::Home();
  EXPECT_EQ(&home, &Service::Home());
  EXPECT_EQ(&home.Shop(), &home.Shop());
  EXPECT_EQ(&home.NetworkService(), &home.NetworkService());
  // This is the preload order, which differs from the order of Init in the next test: Scenes is
  // last here but second there.
  const std::vector<ServiceBase*> expected{&home.HomeFetchablesService(), &home.AudioService(), &home.GameMode(),
                                           &home.RankedService(), &home.TrinketService(), &home.Cauldron(),
                                           &home.Scrolls(), &home.Interface(), &home.Decorations(), &home.Shop(), &home.Scenes()};
  EXPECT_EQ(Service::All(), expected);
  EXPECT_EQ(&Service::All(), &Service::All());
  EXPECT_NE(home.LoggingService().logger, nullptr);
  // Compares from the fifteenth character on, past the time stamp, which changes from run to run.
  EXPECT_EQ(home.LoggingService().logger->TimeStampedLoggingPrefix().substr(14), "[HOME]  ");
  EXPECT_NE(home.ClientMetricsService().Metrics.size(), 1u);
  // Done while env still exists, so the services are dropped before the engine scope ends.
  Service::ResetForTests();
}

class OrderProbe : public ImmediateCatalogService {
 public:
  OrderProbe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Init() override { log_.push_back(name_); }
  std::vector<std::string>& log_;
  std::string name_;
};

// Each service is replaced by a subclass whose Init only writes down its name, so the list shows
// the calls HomeServices::Init makes and does none of their work.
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
  // Init writes through this pointer unchecked, so it is set before the service is handed over.
  fetch->log = &order;
  home.Install(std::move(fetch));
  NullLogger quiet;
  platform::audio::NullAudioBackend silent;
// Defines a subclass of Type that logs name in Init, then installs one. Extra arguments go to the
// inherited constructor. The pointer is converted to unique_ptr<Type> so that Install sees the
// service's own type and not the probe's.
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
  // Comparing the whole list also catches an Init that is left out or called twice.
  EXPECT_EQ(order, (std::vector<std::string>{"HomeFetchablesService", "Scenes", "AudioService", "Cauldron", "Decorations", "GameMode",
                                             "Shop", "Scrolls", "Interface", "RankedService", "TrinketService", "AnalyticsService"}));
  Service::ResetForTests();
}

}  // namespace
