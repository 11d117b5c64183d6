/*
 * Runs the client from launch to shutdown on one object that outlives scene changes. Awake makes
 * the first instance the global one and starts a chain of routines: content download, service
 * set-up, then the part that needs a language. Progress and failures travel through events back to
 * handlers in this class, which fill the loading panel and queue dialogs. The first start-up error
 * is kept in coroutineException, and later steps test it before they run. Update polls the
 * services on every frame, while the heartbeat, admin scene, overlay and bug report calls work on
 * top of them.
 */
#include "client/shell/ApplicationController.h"

#include <sys/utsname.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeLogging.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/PlayerLog.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/NavigationController.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/Service.h"
#include "client/shell/ShellSeams.h"
#include "client/shell/TwitchService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/device/Display.h"
#include "platform/input/InputSource.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/StaffLevel.h"

// The one global controller, set in Awake and cleared in OnDestroy. Routines that wait look it up
// again afterwards and test it for null, since it can go away in the meantime.
platform::Ref<ApplicationController> ApplicationController::ApplicationContext;

namespace {
void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void Error(const std::string& text) { platform::PlatformLog(platform::LogLevel::Error, text); }
// Looked up on each call rather than kept, and tested for null by Guarded before it is used.
ILogger* HomeLog() { return Service::Home().LoggingService().logger; }
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// Rethrowing is the way to get at what an exception_ptr holds. A null pointer gives an empty
// string, and a thrown value that is not a std::exception gives a fixed text, so callers can join
// the result to a message without checking it.
std::string ExceptionMessage(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception.";
  }
}

// Formats the absolute value first, so a minus sign cannot upset the grouping. A comma goes before
// each digit that has a multiple of three digits from it to the end: 1234567.891 becomes
// 1234567.89, the commas fall before indices 1 and 4, and the result is 1,234,567.89.
std::string FormatN2(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(value));
  std::string digits(buffer);
  const size_t dot = digits.find('.');
  std::string whole = digits.substr(0, dot), grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  // The sign comes back only where the rounded digits are not zero: -0.004 prints as 0.00, while
  // -0.01 keeps its minus.
  return (value < 0 && value <= -0.005 ? "-" : "") + grouped + digits.substr(dot);
}

const char* PermissionStatusName(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::NotRequested: return "NotRequested";
    case PermissionStatus::Allowed: return "Allowed";
    case PermissionStatus::Denied: return "Denied";
    case PermissionStatus::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
    case PermissionStatus::RequestPending: return "RequestPending";
    case PermissionStatus::NotificationsBlockedForApp: return "NotificationsBlockedForApp";
  }
  // Reached by a value with no case above. Leaving out a default lets compiler warnings point to a
  // status that was added without a name here.
  return "Unknown";
}

void ApplicationController::Awake() {
  // The first instance to wake takes the global place and starts everything; a later one, such as
  // the copy in a scene that is loaded again, removes itself.
  if (!ApplicationContext) {
    Info("Starting up. Initializing new Global Application Controller.");
    platform::Object::DontDestroyOnLoad(*gameObject());
    // Set before Initialize, so that code started from there already finds the global controller.
    ApplicationContext = this;
    LoadingPanel.active = true;
    Initialize();
    return;
  }
  Info("Global Application Controller exists. Destroying local instance in favor of global instance.");
  // Set before the destroy, so that OnDestroy returns at once. Otherwise the duplicate would
  // cancel the auth ticket and destroy the platform service that the global instance still uses.
  m_destroyQuietly = true;
  platform::Object::Destroy(gameObject());
}

// The order matters: hooks get their defaults before a routine can call them, the profile exists
// before the logging step writes to it, the handlers are subscribed before InitializeServices
// raises its first event, and the environment is built before the services read the platform
// configuration and the language data.
void ApplicationController::Initialize() {
  // A hook that is already set is kept; the defaults fill only the empty ones.
  if (!StartOnlineServices) StartOnlineServices = [] {
      // Nothing to start on this platform: an operation that completes on the next frame.
      auto op = std::make_shared<platform::FrameOperation>(1);
      // Tracked so that the engine brings it to completion; InitializeServices awaits this
      // operation before it goes on.
      platform::Engine::Current().Track(op);
      return std::shared_ptr<platform::AsyncOperation>(op);
    };
  if (!NotificationPermission) NotificationPermission = [] { return PermissionStatus::Allowed; };
  if (!QuitApplication) QuitApplication = [] {
      // Without an engine TryCurrent gives null, and a request to quit then does nothing.
      if (auto* engine = platform::Engine::TryCurrent()) engine->Quit();
    };
  const LocalConfig config = LocalConfig::LoadDefault();
  testingUsername = config.Get("DevLoginUsername");
  testingPassword = config.Get("DevLoginPassword");
  // Reports go beside the player log, when the program keeps one.
  if (!BugReportingScript && !PlayerLog::Folder().empty()) BugReportingScript = std::make_shared<BugReportFiles>(PlayerLog::Folder());

  Info("ApplicationController: Initializing Profile.");
  Profile = std::make_unique<SharedInfoProfile>();
  InitializePlayerLogging();
  PrintSystemInfo();
  Info("Initializing preload listeners.");
  // The callbacks capture this, so their subscriptions are held in one list that RemoveListeners
  // can empty before the object goes.
  subscriptions_.push_back(OnPreloadStarted.Subscribe([this] { HandlePreloadStarted(); }));
  subscriptions_.push_back(OnPreloadProgress.Subscribe([this](const std::string& t, int s) { HandlePreloadProgress(t, s); }));
  subscriptions_.push_back(OnPreloadCompleted.Subscribe([this](bool f) { HandlePreloadCompleted(f); }));
  subscriptions_.push_back(OnPreloadFailed.Subscribe([this](std::exception_ptr e) { HandlePreloadFailed(e); }));
  Info("Initializing download listeners.");
  subscriptions_.push_back(OnDownloadingStarted.Subscribe([this] { HandleDownloadingStarted(); }));
  subscriptions_.push_back(OnDownloadingProgress.Subscribe(
      [this](const std::string& t, float f, float d, float n) { HandleDownloadingProgress(t, f, d, n); }));
  subscriptions_.push_back(OnDownloadingCompleted.Subscribe([this] { HandleDownloadingCompleted(); }));
  subscriptions_.push_back(OnDownloadFailed.Subscribe([this](std::exception_ptr e) { HandleDownloadingFailed(e); }));
  subscriptions_.push_back(OnRequestDownloadPermission.Subscribe([this](int64_t b) { HandleRequestDownloadPermission(b); }));
  InitializeEnvironment();
  SetScreen();
  // Started, not awaited: the routine runs over many frames while Initialize carries on, so the
  // lines below cannot count on a service being ready.
  StartRoutine(InitializeServices());
  if (FPSCounter) FPSCounter->gameObject()->SetActive(true);
  navigationController = gameObject()->GetComponent<NavigationController>();
  if (navigationController) navigationController->Initialize();
}

void ApplicationController::InitializeEnvironment() {
  Info("ApplicationController: Initializing Environment.");
  platformConfig_ = PlatformConfig::ForAndroid(platform::content::DefaultContentRoot());
  // A phone's screen is always full; a desktop keeps the window the player opened it in and
  // switches from the settings (SetFullscreen).
  auto& languages = platform::GameObject::Create("GameLanguageData", *gameObject()->transform());
  // Lives on a child object, so it stays as long as the controller does.
  // InitializeLocalizationDependentServices hands it to the localization service.
  m_GameLanguageDataInstance = languages.AddComponent<GameLanguagesDataController>();
  if (!m_GameLanguageDataInstance) {
    Error("Unable to instantiate GameLanguageDataController.");
    return;
  }
  // The language list is content; without it only the default language's rules apply.
  if (auto xml = platform::content::CurrentContent().LoadText("XML/GameLanguages.xml")) {
    // The loader takes bytes, so the text is viewed in place as a span, and xml has to stay alive
    // until Load returns. A list that cannot be read is logged and leaves the controller's
    // languages as they were.
    auto list = XMLGameLanguage::Load(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml->data()), xml->size()));
    if (list)
      m_GameLanguageDataInstance->languages = std::move(*list);
    else
      Error("XML/GameLanguages.xml is not a language list.");
  }
}

// Runs one start-up step and turns an exception into a false return and a stored
// coroutineException. A later exception does not replace the first, so the failure dialog names
// where the trouble began and not a consequence of it. Pass null for successLine when the step
// logs its own end or needs no line.
template <typename F>
bool ApplicationController::Guarded(const char* successLine, F&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    if (ILogger* log = HomeLog()) log->LogException(e);
    if (!coroutineException) coroutineException = std::current_exception();
    return false;
  } catch (...) {
    Error("Unknown exception in a start-up step.");
    if (!coroutineException) coroutineException = std::current_exception();
    return false;
  }
  if (successLine) Info(successLine);
  return true;
}

// The text is taken by value because the routine's frame can outlive the caller's string. The
// counter rises before the event, so after a reset to 0 the first step reports 1. The wait then
// leaves the step on the loading panel for a moment.
platform::Routine ApplicationController::ProgressStep(std::string text) {
  ++m_progressCounter;
  OnPreloadProgress.Raise(text, m_progressCounter);
  co_await platform::WaitSeconds{m_delay};
}

// The main sequence of start-up. From the shop on, the named steps run only while
// coroutineException is empty, so one failure skips the rest and falls through to the report at
// the end. The audio controller, home.Init() and the tap listener are outside that test and are
// set up after a failure too.
platform::Routine ApplicationController::InitializeServices() {
  m_progressCounter = 0;
  Info("ApplicationController: Initializing Services.");
  logOutputEnabled = true;
  HomeServices& home = Service::Home();
  HomeApplicationService& app = home.ApplicationService();
  app.VersionInfo = ::VersionInfo{};
  app.VersionInfo.SetVersion(1, 2, 59, "Pre-Alpha");
  app.AutoBugReportEnabled = Profile->AutoBugReportingEnabled;
  Info("Hexmoor 2 Version " + app.VersionInfo.ToString());
  OnPreloadStarted.Raise();
  co_await platform::WaitSeconds{m_delay};

  co_await StartOnlineServices();
  co_await ProgressStep("Initializing Network Service");

  co_await InitialDownload();
  // InitialDownload also returns after a failure, with downloadException set. Start-up then holds
  // here until a retry, which the dialog's button starts as a routine of its own, succeeds and
  // clears the field.
  co_await platform::WaitWhile{[this] { return downloadException != nullptr; }};

  const auto& all = Service::All();
  // Every preload is started before the first wait, so that they can go on side by side.
  for (ServiceBase* service : all) service->Preload();
  co_await platform::WaitSeconds{m_delay};
  // A preload that has failed will never finish; stop waiting for it and report it instead.
  co_await platform::WaitUntil{[&all] {
    for (ServiceBase* s : all)
      if (!s->IsPreloaded() && !s->HasPreloadFailed()) return false;
    return true;
  }};
  // The first service that did not preload is logged and kept as the error; once
  // coroutineException is set, the condition passes over the others.
  for (ServiceBase* s : all)
    if (!s->IsPreloaded() && !coroutineException) {
      Error(s->PreloadFailure());
      coroutineException = std::make_exception_ptr(std::runtime_error(s->PreloadFailure()));
    }

  // Raised here and not by InitialDownload, so the download display stays up until preloading has
  // ended as well.
  OnDownloadingCompleted.Raise();
  auto& network = home.NetworkService();
  ILogger* logger = HomeLog();
  Guarded("Network Service initialization complete.", [&] { network.Init(logger, &ShellHomeShell()); });

  if (!coroutineException) {
    co_await ProgressStep("Initializing Shop Service");
    Info("Initializing Shop service...");
    Guarded("Shop Service initialization complete.", [&] { home.Shop().InjectDependencies(*Profile, network, platformConfig_); });
  }
  if (!coroutineException) {
    co_await ProgressStep("Initializing User Service");
    // The whole block is one guarded step: if Init throws, the settings hand-over and the
    // listeners below it are skipped, and the steps after the user service do not run.
    Guarded(nullptr, [&] {
      HomeUserService& user = home.UserService();
      InstallShellCatalogSeams();
      home.Shop().SetBugReporter(&ShellHomeShell());
      user.Init(Profile->NetworkLogLevel, network, logger, static_cast<HomeUserService::Platform>(platformConfig_.Platform),
                ShellAccountCollaborators());
      Info("User Service initialization complete.");
      // A streamer link made before the user's settings existed takes them now.
      if (home.HasTwitch()) home.Twitch().UseSettings(user.Settings());
      // Settings can be null, so the subscriptions and the flags that tell RemoveListeners about
      // them are set together or not at all.
      if (UserSettings* settings = user.Settings()) {
        vsyncListener_ = settings->OnVSyncEnabledSettingChanged.Subscribe([this](bool on) { HandleOnVsyncEnabledChanged(on); });
        playerLogListener_ =
            settings->OnPlayerLogEnabledSettingChanged.Subscribe([this](bool on) { HandleOnPlayerLogEnabledSettingChanged(on); });
        m_vsyncListenerInited = m_playerLogListenerInited = true;
      }
      deletionListener_ = user.OnAccountDeletionProcessedPopup.Subscribe(
          [this](const Home::Messages::Incoming::AccountDeletionProcessedPayload& p) { HandleAccountDeletionProcessed(p); });
    });
  }
  // The one music and effects channel pair of the run lives on this object; the audio service
  // plays through it and follows the account's volumes from its Init on.
  if (HomeAudioService& audio = home.AudioService(); !audio.audioController()) {
    audio.AddAudioController(*gameObject()).disableSound = disableSound;
    audio.SetUserSettings(home.UserService().Settings());
  }
  home.Init();
  if (!coroutineException) {
    co_await ProgressStep("Initializing Application Service");
    Guarded("Application Service initialization complete.", [&] { app.Init(*Profile, network, logger); });
  }
  if (!coroutineException) {
    co_await ProgressStep("Initializing Chat Service");
    Guarded("Chat Service initialization complete.", [&] { home.ChatService().Init(network); });
  }
  if (!coroutineException) {
    co_await ProgressStep("Initializing Friends Service");
    Guarded("Friends Service initialization complete.", [&] { home.Friends().Init(network, logger); });
  }
  if (!coroutineException) {
    co_await ProgressStep("Initializing Tutorial Service");
    Guarded(nullptr, [&] { home.FTUE().Init(network, logger); });
  }
  // Kept in a local because the routine started below can set coroutineException itself and
  // reports its own failure. Testing the field again at the end could report the same error twice.
  const bool failed = coroutineException != nullptr;
  if (!failed) {
    const int32_t language = HomeLocalizationService::GetStoredLanguageId();
    co_await ProgressStep("Initializing Localization Service");
    StartRoutine(InitializeLocalizationDependentServices(language));
  }
  tripleTapListener_ = home.InputService().OnTripleDoubleTap.Subscribe([this] { OnTripleDoubleTap(); });
  // The localisation-dependent routine reports start-up's end; after an earlier failure it never
  // starts, so the failure is reported here the same way.
  if (failed) {
    ReportFailure(coroutineException);
    co_await platform::WaitSeconds{m_delay};
    DestroyLoadingPanel();
  }
}

// Runs at start-up and again on each change of the interface language, so whatever is added here
// has to bear being run more than once.
platform::Routine ApplicationController::InitializeLocalizationDependentServices(int32_t languageId) {
  Info("ApplicationController: Setting Localization Service to language " + std::to_string(languageId) + ".");
  HomeServices& home = Service::Home();
  HomeLocalizationService& localization = home.LocalizationService();
  ILogger* logger = HomeLog();
  Guarded(nullptr, [&] { localization.Init(languageId, m_GameLanguageDataInstance, logger); });
  if (!coroutineException) {
    // Ends on either outcome; waiting for IsReady alone would hang on a failed load.
    co_await platform::WaitUntil{[&localization] { return localization.IsReady() || localization.isFailed; }};
    if (localization.isFailed) {
      // The message is copied out before the service's own record is cleared. Clearing
      // lastException and isFailed keeps a later run from ending its wait on this old failure.
      std::string message = localization.lastException ? ExceptionMessage(localization.lastException)
                                                       : "Unrecognized failure in Localization Service initialization.";
      localization.lastException = nullptr;
      coroutineException = std::make_exception_ptr(std::runtime_error(message));
      localization.isFailed = false;
    } else {
      Info("Localization Service initialization complete.");
    }
  }
  if (!coroutineException) {
    co_await ProgressStep("Initializing Platform Service");
    Info("Initializing platform service...");
    Guarded("Platform Service initialization complete.", [&] { home.PlatformService().Init(logger); });
    PermissionStatus status = NotificationPermission();
    // Asks again once a frame while the request is pending. The answer is only logged, so a denial
    // does not stop start-up.
    while (status == PermissionStatus::RequestPending) {
      co_await platform::NextFrame{};
      status = NotificationPermission();
    }
    Info(std::string("Permission result: ") + PermissionStatusName(status));
  }
  if (!coroutineException) {
    // Counted and raised by hand instead of through ProgressStep, so Init follows at once without
    // the m_delay wait.
    ++m_progressCounter;
    OnPreloadProgress.Raise("Initializing Game Services", m_progressCounter);
    Guarded(nullptr, [&] { Service::GameSeam().Init(); });
    co_await platform::EndOfFrame{};
  }
  if (!coroutineException) {
    // The listener starts this same routine, so without the flag each language change would
    // subscribe again.
    if (!m_UILanguageListenerInited) {
      if (UserSettings* settings = home.UserService().Settings()) {
        languageListener_ = settings->OnUILanguageSettingChanged.Subscribe([this](int32_t id) { HandleLanguageSettingChanged(id); });
        m_UILanguageListenerInited = true;
      }
    }
    Info("Service Initialization completed");
    // Set before the event, so a handler that asks IsReadyServices finds the flag in place. The
    // loading panel goes only after the wait below has ended.
    home.ApplicationService().SetServiceInitializationComplete(true);
    OnPreloadCompleted.Raise(false);
    co_await WaitForServiceInitialization{};
  } else {
    ReportFailure(coroutineException);
    co_await platform::WaitSeconds{m_delay};
  }
  DestroyLoadingPanel();
}

// Both start-up routines end a failure through this call, so the log line and the dialog come
// together. HandlePreloadFailed opens that dialog.
void ApplicationController::ReportFailure(std::exception_ptr error) {
  Error("Service Initialization completed with failure: " + ExceptionMessage(error));
  OnPreloadFailed.Raise(error);
}

void ApplicationController::HandleLanguageSettingChanged(int32_t languageId) {
  StartRoutine(InitializeLocalizationDependentServices(languageId));
}

// Exists is asked before Home(), and each Has check before the accessor it guards, so this can be
// called at any point of start-up and gives false while something is still lacking.
bool ApplicationController::IsReadyServices() {
  if (!Service::Exists()) return false;
  HomeServices& home = Service::Home();
  return home.HasApplicationService() && home.ApplicationService().IsServiceInitializationComplete() &&
         home.HasLocalizationService() && home.LocalizationService().IsReady();
}

void ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& username,
                                              const std::string& description, const std::string& trace) {
  FileBugReport(reason, username, description, trace);
}

void ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& username,
                                              const std::exception& error) {
  // Exceptions here carry no trace of their own.
  FileBugReport(reason, username, error.what(), "");
}

// Both forms of FileAutoBugReport end here. It works on the global controller and gives up with a
// warning when there is none or when no reporter is set, so callers need not check first.
void ApplicationController::FileBugReport(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& username,
                                          const std::string& description, const std::string& trace) {
  ApplicationController* context = ApplicationContext.Get();
  if (!context || !context->BugReportingScript) {
    Warn("ApplicationContext or ApplicationContext.BugReportingScript was null. Unable to file AutoBugReport.");
    return;
  }
  // Our error lines never quote a credential, but a server's text inside one might: the
  // session's own secrets never leave the device in a report.
  std::vector<std::string> secrets{context->testingPassword};
  // Checked first because a report can be filed early in start-up, before there is a user session
  // to read.
  if (Service::Exists() && Service::Home().HasUserService()) secrets.push_back(Service::Home().UserService().UserInfo().UUID);
  // Asked before the report is built, so one that is held back costs no redaction. The time is
  // monotonic because a change of the wall clock would otherwise stretch or shorten the spacing
  // between reports.
  if (!context->bugReportLimiter.Allow(static_cast<int>(reason), description, platform::CurrentClock().MonotonicSeconds())) {
    // The log's flood guard keeps a run of these to a count.
    Warn("Automatic bug report held back: one of its kind was filed less than a minute ago.");
    return;
  }
  Bug bug;
  bug.Username = username;
  bug.Reason = reason;
  bug.Description = PlayerLog::Redact(description, secrets);
  bug.StackTrace = PlayerLog::Redact(trace, secrets);
  bug.Summary = username.empty() ? "[Auto] Continuing execution" : "[Auto][" + username + "] Continuing execution";
  // The player sees the message only when Submit reports success.
  if (context->BugReportingScript->Submit(bug)) context->NotifyUserOfBugBeingSubmitted();
}

void ApplicationController::NotifyUserOfBugBeingSubmitted() {
  const std::string text = HomeServicesSeams::Localization().GetLocalizedString("GUI_SUBMITTING_AUTOMATED_BUG_REPORT");
  Service::GameSeam().ShowHudMessage(text, 3.0f, false, false, IGameServicesSeam::CriticalHudMessage);
}

// A branch acts only when the display's real state differs from the request. The size is saved
// before the switch to full screen, as Width and Height may describe the whole screen afterwards:
// a window of 1280 by 720 is stored here and given back to SetWindowed on return.
void ApplicationController::SetFullscreen(bool isFullscreen) {
  platform::device::IDisplay& display = platform::device::CurrentDisplay();
  if (isFullscreen && !display.IsFullScreen()) {
    windowedWidth = display.Width();
    windowedHeight = display.Height();
    display.SetFullScreen();
    Info("Changed display to fullscreen.");
  } else if (!isFullscreen && display.IsFullScreen()) {
    display.SetWindowed(windowedWidth, windowedHeight);
    Info("Changed display to windowed " + std::to_string(windowedWidth) + "x" + std::to_string(windowedHeight) + ".");
  }
  // Recorded even if the display was already in the wanted mode and neither branch ran.
  fullScreenEnabled = isFullscreen;
}

// Prepares the content system, measures what the catalogs list, asks for permission and downloads.
// A failure at one stage is kept in a local and skips the later stages, and only the end of the
// routine publishes it, so one attempt opens at most one retry dialog. InitializeServices awaits
// the first run; further runs come from the Retry button.
platform::Routine ApplicationController::InitialDownload() {
  namespace content = platform::content;
  std::exception_ptr failure;
  auto& system = content::CurrentContent();
  auto init = system.InitializeAsync();
  co_await init;
  if (init->Status() == content::OperationStatus::Failed)
    failure = std::make_exception_ptr(std::runtime_error(init->OperationException()));
  std::vector<content::ResourceLocation> locations;
  if (!failure) {
    // Locators that are not content catalogs are passed over. The lists under all keys of the
    // others are joined into one set, which serves both the size query and the download.
    for (const auto& locator : system.ResourceLocators()) {
      if (!locator.IsContentCatalog) continue;
      Info("Found catalog: " + locator.LocatorId);
      for (const auto& [key, list] : locator.Locations) locations.insert(locations.end(), list.begin(), list.end());
    }
  }
  int64_t bytes = 0;
  if (!failure) {
    auto size = system.GetDownloadSizeAsync(locations);
    co_await size;
    if (size->Status() == content::OperationStatus::Failed)
      failure = std::make_exception_ptr(std::runtime_error(size->OperationException()));
    else
      bytes = size->Result();
  }
  if (!failure) {
    Info("Starting download of " + std::to_string(bytes) + " bytes");
    OnDownloadingStarted.Raise();
    // Raised with the total before the size is tested, so the bar and label get a starting state
    // even when there is nothing to fetch.
    OnDownloadingProgress.Raise("Initial download: ", 0.0f, 0.0f, static_cast<float>(bytes));
    if (bytes <= 0) {
      Info("All assets up to date!");
    } else {
      // The answer comes from a dialog button that sets the flag, so the routine waits as long as
      // the player does. The flag stays set afterwards, and a retry in the same run does not ask
      // again.
      if (!downloadPermissionGranted) OnRequestDownloadPermission.Raise(bytes);
      co_await platform::WaitUntil{[this] { return downloadPermissionGranted; }};
      // Converts bytes to units of 1048576: 10485760 bytes give 10 and are logged as 10.00mbs.
      Info("Starting download of " + FormatN2(static_cast<float>(bytes) / 1048576.0f) + "mbs");
      auto download = system.DownloadDependenciesAsync(locations);
      // Polled once a frame so the panel follows the transfer. The done test comes first, so a
      // finished download raises no further progress.
      while (true) {
        if (download->IsDone()) break;
        const auto status = download->GetDownloadStatus();
        OnDownloadingProgress.Raise("Initial download: ", download->PercentComplete(), static_cast<float>(status.DownloadedBytes),
                                    static_cast<float>(status.TotalBytes));
        co_await platform::NextFrame{};
      }
      if (download->Status() == content::OperationStatus::Failed)
        failure = std::make_exception_ptr(std::runtime_error(download->OperationException()));
      // Released last, once the status and the error text have been read from it.
      download->Release();
      Info("Download of all assets complete!");
    }
  }
  if (failure) {
    // Stored before the event is raised, so InitializeServices is already bound to wait by the
    // time the dialog offers a retry.
    downloadException = failure;
    OnDownloadFailed.Raise(failure);
  } else {
    // Clearing the field is what lets InitializeServices go on after a successful retry.
    downloadException = nullptr;
  }
  co_await platform::NextFrame{};
}

void ApplicationController::ShowDialog(DialogRequest request) { OpenDialog(std::move(request)); }

// The returned id still finds the dialog when others have left the list and its index has moved.
// An id the caller put into the request is overwritten.
uint64_t ApplicationController::OpenDialog(DialogRequest request) {
  request.id = nextDialogId_++;
  dialogs.push_back(std::move(request));
  return dialogs.back().id;
}

// False means that no open dialog has the id, for instance because its button was pressed already.
// The loop must end right after erase, which invalidates the iterator.
bool ApplicationController::CloseDialog(uint64_t id) {
  for (auto it = dialogs.begin(); it != dialogs.end(); ++it) {
    if (it->id != id) continue;
    dialogs.erase(it);
    return true;
  }
  return false;
}

bool ApplicationController::IsDialogOpen(uint64_t id) const {
  for (const DialogRequest& request : dialogs)
    if (request.id == id) return true;
  return false;
}

// The dialog leaves the list before its action runs, because the action may open or close dialogs
// and so move the vector's elements. The index is a position in the current list, not an id; one
// at or past the size gives false.
bool ApplicationController::PressDialogButton(size_t index) {
  if (index >= dialogs.size()) return false;
  DialogRequest request = std::move(dialogs[index]);
  dialogs.erase(dialogs.begin() + static_cast<std::ptrdiff_t>(index));
  if (request.onButton) request.onButton();
  return true;
}

// The share of expected tasks that are done: with a total of 12, step 3 gives 0.25 and step 13 is
// capped at 1. A total below 1 gives 1, which also avoids a division by zero.
float ApplicationController::GetPercent(float step) const {
  if (m_totalTasks < 1) return 1;
  const float p = step / static_cast<float>(m_totalTasks);
  return p > 1 ? 1 : p;
}

void ApplicationController::HandlePreloadStarted() {
  Info("ApplicationController: Preload started. Total services expected: " + std::to_string(m_totalTasks));
  UpdateProgress(0);
}

void ApplicationController::HandlePreloadProgress(const std::string& text, int step) {
  Info("ApplicationController: Preload progress - " + text + " | progress: " + std::to_string(step) + " of " + std::to_string(m_totalTasks));
  UpdateFileLabel(text, static_cast<float>(step));
  UpdateProgress(static_cast<float>(step));
}

void ApplicationController::UpdateProgress(float step) {
  if (LoadingPanel.exists && m_totalTasks >= 1) LoadingPanel.progressFill = GetPercent(step);
}

void ApplicationController::UpdateFileLabel(const std::string& text, float step) {
  if (!LoadingPanel.exists) return;
  // With eight tasks, step 1 is 12.5 percent and shows as 12, while step 3 is 37.5 and shows as
  // 38.
  const double percent = std::nearbyint(static_cast<double>(GetPercent(step)) * 100.0);  // halves to even
  LoadingPanel.loadingLabel = text + " (" + std::to_string(static_cast<int>(percent)) + "%)";
}

void ApplicationController::HandlePreloadCompleted(bool exceptionOccurred) {
  Info("ApplicationController: Preload Progress completed.");
  // The tag is a localized string, so it is looked up only now that localization is ready. A
  // language change reaches this event again and so renews the tag.
  if (!exceptionOccurred) UpdateVersionInfoTag();
}

void ApplicationController::UpdateVersionInfoTag() {
  Service::Home().ApplicationService().VersionInfo.tag = HomeServicesSeams::Localization().GetLocalizedString("GUI_RELEASE");
}

void ApplicationController::HandlePreloadFailed(std::exception_ptr error) {
  // Start-up does not continue after this error, so the dialog's button quits the app instead of
  // just closing the dialog.
  ShowDialog({"Dudirore", ExceptionMessage(error), DialogIcon::ERROR, "Close", 0, [this] {
                Info("ApplicationController: Closing app after exception...");
                if (QuitApplication) QuitApplication();
              }});
}

void ApplicationController::HandleDownloadingStarted() {
  Info("Download started");
  LoadingPanel.downloadingVisible = LoadingPanel.downloadingInteractable = true;
  // A retry that gets as far as the download comes through here as well, which puts the bar back
  // to zero after a broken attempt.
  UpdateDownloadProgress(0);
}

void ApplicationController::HandleDownloadingProgress(const std::string& text, float fraction, float downloaded, float total) {
  UpdateDownloadFileLabel(text, fraction, downloaded, total);
  UpdateDownloadProgress(fraction);
}

void ApplicationController::UpdateDownloadProgress(float fraction) {
  if (LoadingPanel.exists) LoadingPanel.downloadingFill = fraction;
}

void ApplicationController::UpdateDownloadFileLabel(const std::string& text, float fraction, float downloaded, float total) {
  if (!LoadingPanel.exists) return;
  char mb[64];
  std::snprintf(mb, sizeof mb, "%.2fMB /%.2fMB", std::nearbyint(downloaded / 1000000.0), std::nearbyint(total / 1000000.0));
  LoadingPanel.downloadingLabel =
      text + " (" + std::to_string(static_cast<int>(std::floor(fraction * 100.0))) + "%, " + mb + ")";
}

void ApplicationController::HandleDownloadingCompleted() {
  Info("Download completed");
  LoadingPanel.downloadingVisible = LoadingPanel.downloadingInteractable = false;
}

void ApplicationController::HandleDownloadingFailed(std::exception_ptr error) {
  // Retry runs the whole routine again from the preparation of the content system, not from the
  // point where it failed.
  ShowDialog({"Dudirore",
              "An exception occured during download: " + ExceptionMessage(error) + "\n Please re-try, or close the app and restart.",
              DialogIcon::ERROR, "Retry", 0, [this] { StartRoutine(InitialDownload()); }});
}

void ApplicationController::HandleRequestDownloadPermission(int64_t bytes) {
  // The button only sets the flag that InitialDownload waits on; the routine notices it by itself
  // and goes on.
  ShowDialog({"Download Permission",
              "A download of " + FormatN2(static_cast<float>(bytes) / 1048576.0f) + "mbs is required to continue.",
              DialogIcon::WARNING, "Continue", 0, [this] { downloadPermissionGranted = true; }});
}

void ApplicationController::HandleAccountDeletionProcessed(const Home::Messages::Incoming::AccountDeletionProcessedPayload& payload) {
  // Only status 1 opens the dialog; any other value is ignored without a log line.
  if (payload.Status != 1) return;
  auto& l10n = HomeServicesSeams::Localization();
  ShowDialog({l10n.GetLocalizedString("GUI_ACCOUNT_DELETION_PROCESSED_TITLE"), l10n.GetLocalizedString("GUI_ACCOUNT_DELETION_PROCESSED_TEXT"),
              DialogIcon::WARNING, "OK", 1, [this] {
                // Tested when the button is pressed: without a navigation controller the press
                // just closes the dialog.
                if (navigationController) navigationController->ReloadLoginScene();
              }});
}

void ApplicationController::DestroyLoadingPanel() {
  Info("Destroying loading panel.");
  // With exists false, the functions that write labels and fill values return early, so the
  // progress raised by a later language change does not touch the panel.
  LoadingPanel.exists = false;
  LoadingPanel.active = false;
}

// Needs Profile, since it stores the network log level there for the user service's Init to pick
// up. With no stored setting, enablePlayerLog keeps the value it already had.
void ApplicationController::InitializePlayerLogging() {
  const std::string key = std::string(Utils::Storage::Key::UserSettingKeyPrefix) + "PlayerLogEnabled";
  if (Utils::Storage::HasKey(key)) enablePlayerLog = Utils::Storage::GetBool(key, true);
#ifndef NDEBUG
  // A debug build keeps the output on whatever the setting says; the network log level below still
  // follows enablePlayerLog.
  const bool on = true;
#else
  const bool on = enablePlayerLog;
#endif
  logOutputEnabled = on;
  Info(std::string("ApplicationController: Player Log enabled set to: ") + TrueFalse(on));
  const int level = enablePlayerLog ? 2 : 0;
  Info("ApplicationController: Setting Network Log Level to " + std::to_string(level) + ".");
  Profile->NetworkLogLevel = level;
  Info("ApplicationController: adding mobile log callback.");
}

// The attribute is there because a debug build does not read the parameter: output stays on and
// the network level becomes 2 for either value.
void ApplicationController::HandleOnPlayerLogEnabledSettingChanged([[maybe_unused]] bool enable) {
#ifndef NDEBUG
  const bool on = true;
#else
  const bool on = enable;
#endif
  logOutputEnabled = on;
  Info(std::string("Settings - Player Log enabled set to: ") + TrueFalse(on));
  enablePlayerLog = on;
  Info(on ? "Setting Network Log Level to 2." : "Setting Network Log Level to 0.");
  // At start-up the level travels through Profile; by now the network service is running, so it is
  // told directly.
  Service::Home().NetworkService().SetNetworkLogLevel(on ? 2 : 0);
}

void ApplicationController::PrintSystemInfo() {
  // Zeroed first, so the fields are empty strings that can still be printed if uname fails.
  struct utsname os {};
  uname(&os);
  const auto now = platform::CurrentClock().UtcNow();
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
  std::string d(date);
  Info("Current Date/Time: " + d.substr(0, 10) + " " + d.substr(11) + "\nOperating System Family: " + os.sysname +
       "\nOperating System: " + os.sysname + " " + os.release + "\nDevice Name: " + os.nodename + "\nDevice Model: " + os.machine +
       "\nDevice Type: Desktop\nSystem Memory: 0\nGraphics Device Type: Null\nGraphics Device Name: \nGraphics Device Vendor: "
       "\nGraphics Device Version: \nGraphics Memory Size: 0");
}

// Applies the VSync choice from storage, because the user service's settings object does not exist
// yet at this point. No stored value counts as on, and without an engine the whole step is
// skipped.
void ApplicationController::SetScreen() {
  auto* engine = platform::Engine::TryCurrent();
  if (!engine) return;
  const std::string key = UserSettings::StorageKey(UserSettings::Type::VSyncEnabled);
  const bool vsync = Utils::Storage::HasKey(key) ? Utils::Storage::GetBool(key, true) : true;
  engine->SetVSyncCount(vsync ? 1 : 0);
  engine->SetMaxQueuedFrames(1);
  HandleOnVsyncEnabledChanged(vsync);
  const platform::device::IDisplay& display = platform::device::CurrentDisplay();
  // Starting values for SetFullscreen. After a windowed start, this is also the size at hand
  // before the first switch.
  fullScreenEnabled = display.IsFullScreen();
  windowedWidth = display.Width();
  windowedHeight = display.Height();
}

void ApplicationController::HandleOnVsyncEnabledChanged(bool enable) {
  auto* engine = platform::Engine::TryCurrent();
  if (!engine) return;
  engine->SetVSyncCount(enable ? 1 : 0);
  Info("VSync set to: " + std::to_string(engine->vSyncCount()));
  // Goes by the count read back from the engine, not by the parameter. With VSync off, a rate of
  // -1 leaves the pace to the platform; with it on, TargetFrameRate applies.
  if (engine->vSyncCount() <= 0) {
    engine->SetTargetFrameRate(-1);
    Info("Target Frame Rate set to platform maximum.");
  } else {
    engine->SetTargetFrameRate(TargetFrameRate);
    Info("Target Frame Rate set to: " + std::to_string(engine->targetFrameRate()));
  }
}

// Each flag is cleared along with its subscription, so the two stay in step and a second call
// finds nothing left to end. The callbacks capture this, so they have to be gone before the object
// is.
void ApplicationController::RemoveListeners() {
  subscriptions_.clear();
  if (m_UILanguageListenerInited) m_UILanguageListenerInited = false, languageListener_.Reset();
  if (m_vsyncListenerInited) m_vsyncListenerInited = false, vsyncListener_.Reset();
  if (m_playerLogListenerInited) m_playerLogListenerInited = false, playerLogListener_.Reset();
  tripleTapListener_.Reset();
  deletionListener_.Reset();
  Info("ApplicationController: listeners destroyed.");
}

void ApplicationController::OnDestroy() {
  // A duplicate stops here, as it has set up no listeners or services of its own.
  if (m_destroyQuietly) return;
  RemoveListeners();
  if (Service::Exists() && Service::Home().HasPlatformService()) {
    // The ticket has to be cancelled while the platform service is still there, so this comes
    // before Destroy.
    Service::Home().PlatformService().CancelAuthTicket();
    Service::Home().PlatformService().Destroy();
  }
  // Cleared only if it points here, so the end of another instance cannot take away the global
  // one.
  if (ApplicationContext.Get() == this) ApplicationContext = nullptr;
  Info("Application Controller is destroyed.");
}

// ---- the frame pump ----

void ApplicationController::Update() {
  // Frames already run while start-up is under way, hence this test and the one for the socket
  // service below.
  if (!Service::Exists()) return;
  HomeServices& home = Service::Home();
  // Until the network service has a socket service there is nothing to poll, so the network is
  // left alone.
  if (home.HasNetworkService() && home.NetworkService().SocketService()) home.NetworkService().Poll();
  home.PlatformService().Poll();
  home.Scheduler().Poll();
  home.Interface().Poll();
  const auto& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  // Shift is excluded because the same key with Shift types another character. The staff check
  // stands last, so it is evaluated only on a matching key press.
  if (input.GetKeyDown(KeyCode::BackQuote) && !input.GetKey(KeyCode::LeftShift) && !input.GetKey(KeyCode::RightShift) &&
      CanOpenAdminScene())
    ToggleAdminScene();
  HomeInterfaceService& ui = home.Interface();
  // Written only on a change, so the value is not set again on every frame.
  if (input.IsKeyboardVisible() != ui.IsVirtualKeyboardVisible.Get()) ui.IsVirtualKeyboardVisible.Set(input.IsKeyboardVisible());
}

bool ApplicationController::CanOpenAdminScene() const {
  // Readiness is tested first, since before start-up ends there may be no user data to take the
  // level from. The staff level itself passes, as does anything above it.
  return IsReadyServices() && Service::Home().UserService().UserInfo().UserLevel >= Home::Data::kStaffUserLevel;
}

bool ApplicationController::IsAdminSceneOpen() const {
  return navigationController && navigationController->IsSceneLoaded(SceneType::ADMIN);
}

// Decides from whether the scene is loaded and not from a remembered state, so it stays right when
// the scene was closed in another way. It does not check the user's level itself: both callers
// here ask CanOpenAdminScene first, and a new caller has to do the same.
void ApplicationController::ToggleAdminScene() {
  if (!navigationController) return;
  if (IsAdminSceneOpen())
    navigationController->UnloadAdminScene();
  else
    navigationController->ShowSceneAdditive(SceneType::ADMIN);
}

void ApplicationController::OnTripleDoubleTap() {
  if (CanOpenAdminScene()) ToggleAdminScene();
}

// ---- heartbeat ----

void ApplicationController::EnableHeartbeat() {
  // Does nothing in a proxy run, on a mobile platform or while a loop is already running, so a
  // repeated call cannot start a second loop.
  if (LaunchFlags::IsProxy() || iHeartbeat.IsRunning() || Service::Home().ApplicationService().IsMobilePlatform()) return;
  // Set before the routine starts, because both the loop and Heartbeat test it.
  m_heartbeatActive = true;
  iHeartbeat = StartRoutine(ScheduleHeartbeat());
}

platform::Routine ApplicationController::ScheduleHeartbeat() {
  // The first beat comes one full period after enabling, not at once. The loop has no end of its
  // own and runs until DisableHeartbeat stops it.
  while (true) {
    // Read anew for every wait, so a changed period counts from the next one.
    co_await platform::WaitSeconds{HeartbeatDuration};
    if (m_heartbeatActive)
      Heartbeat();
    else
      Error("ScheduleHeartbeat running when it shouldn't be");
  }
}

void ApplicationController::Heartbeat() {
  // The login is tested on each beat because the loop itself does not stop at a logout. A skipped
  // beat leaves LastHeartbeatTime as it was.
  if (!Service::Home().UserService().IsLoggedIn() || !m_heartbeatActive) {
    Warn("Skipped heartbeat b/c we're not logged in, or the heartbeat isn't active");
    return;
  }
  Service::Home().NetworkService().VerifySocketConnection();
  LastHeartbeatTime = platform::CurrentClock().UtcNow();
}

void ApplicationController::DisableHeartbeat() {
  // Cleared before the routine is stopped, so a beat that still came through would be skipped. The
  // handle is reset afterwards so that no stopped routine is kept.
  m_heartbeatActive = false;
  if (iHeartbeat) StopRoutine(iHeartbeat);
  iHeartbeat.Reset();
}

// ---- lifetime ----

void ApplicationController::ShowHomeScene() {
  if (navigationController) navigationController->ShowHomeScene();
}

void ApplicationController::ReturnToHome(const std::string& lobbyCode, CutoutTransitionType cutoutType) {
  StartRoutine(ReturnHome(lobbyCode, cutoutType));
}

// The arguments are copies because the routine lives on after ReturnToHome has returned. The
// cutout overlay starts first, the normal overlay follows a second later, and LeaveGame comes
// last, when both have been requested.
platform::Routine ApplicationController::ReturnHome(std::string lobbyCode, CutoutTransitionType cutoutType) {
  ApplicationController* context = ApplicationContext.Get();
  if (!context) co_return;
  // An empty code keeps the one cached earlier.
  if (!lobbyCode.empty()) context->CachedGameCode = lobbyCode;
  context->EnableCutoutTransitionOverlay(cutoutType, "");
  co_await platform::WaitSeconds{1};
  // Looked up again because the controller can be destroyed during the wait, and the earlier
  // pointer would then be invalid.
  context = ApplicationContext.Get();
  if (!context) co_return;
  context->EnableTransitionOverlay(true, true, "");
  Service::LeaveGame();
}

void ApplicationController::QuitGame() {
  Info("ApplicationController::QuitGame");
  if (QuitApplication) QuitApplication();
}

// ---- transition overlay ----

void ApplicationController::EnableTransitionOverlay(bool enable, bool showBackgroundTexture, const std::string& messageOverride) {
  Info(std::string("NormalTransitionOverlay | enable: ") + TrueFalse(enable) + " | showBackgroundTexture: " +
       TrueFalse(showBackgroundTexture) + " | messageOverride: " + messageOverride);
  // The overlay is optional; without one the request is only logged.
  if (!TransitionOverlay) return;
  TransitionOverlay->EnableTransitionOverlay(enable, showBackgroundTexture, messageOverride);
  if (enable) TransitionOverlay->transform()->SetAsFirstSibling();
}

platform::Routine ApplicationController::DisableOverlayAfter(float delay) {
  co_await platform::WaitSeconds{delay};
  // The controller is looked up after the wait, and if it is gone by then nothing is left to
  // switch off.
  if (ApplicationController* context = ApplicationContext.Get()) context->EnableTransitionOverlay(false, false, "");
}

void ApplicationController::DisableTransitionOverlayWithDelay(float delay) { StartRoutine(DisableOverlayAfter(delay)); }

void ApplicationController::EnableCutoutTransitionOverlay(CutoutTransitionType state, const std::string& overrideMessage) {
  Info("Enabling CutoutTransitionOverlay | state: " + ToString(state));
  if (TransitionOverlay) TransitionOverlay->EnableCutoutTransitionOverlay(state, overrideMessage);
}

void ApplicationController::DisableCutoutTransitionOverlay() {
  // An animator already in state 0 is left alone, so repeated calls do not send NONE again.
  if (TransitionOverlay && TransitionOverlay->CutoutTransitionAnimator.currentState != 0)
    TransitionOverlay->EnableCutoutTransitionOverlay(CutoutTransitionType::NONE, "");
}
