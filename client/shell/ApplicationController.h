#pragma once
// The global application controller: one per process, kept across scene loads. It shows the
// loading panel, sets up the process, runs the initial content download and initialises every
// home service in a fixed order, announcing each step with a progress text.
//
// The loading panel is plain state (LoadingPanelState) and the dialogs of start-up and of the
// game scene are DialogRequest records in `dialogs`; the UI layer draws both (a click on a
// dialog's button is PressDialogButton) and a headless test answers with PressDialogButton. Platform facilities that a desktop or a test has no use for (the engine's
// online services, the notification permission, quitting) are function members with
// stand-in defaults.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/PlayerLog.h"
#include "client/shell/ShellServices.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "platform/core/Clock.h"
#include "foundation/json/XmlDataTables.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/IncomingMessages.h"

class NavigationController;
class FpsCounter;
class IBugReportSubmission;

// The table of interface languages, made at start.
class GameLanguagesDataController final : public platform::Component {
 public:
  XMLGameLanguage::GameLanguages languages;
};

enum class DialogIcon { ERROR = 1, WARNING = 2, INFORMATION = 3 };

// A modal dialog start-up asks for: one button, no close button; pressing the button closes the
// dialog and then runs `onButton`.
struct DialogRequest {
  std::string title;
  std::string message;
  DialogIcon icon = DialogIcon::ERROR;
  std::string button;
  int buttonId = 0;  // 1 (OK) for the OK preset, else 0
  std::function<void()> onButton;
  // Given when the dialog is shown; names it until it closes.
  uint64_t id = 0;
};

struct LoadingPanelState {
  bool exists = true;
  bool active = false;
  float progressFill = 0;
  std::string loadingLabel;
  float downloadingFill = 0;
  std::string downloadingLabel;
  bool downloadingVisible = false;
  bool downloadingInteractable = false;
};

// The platform's answer to the notification permission request.
enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedAndDontAskAgain = 3, RequestPending = 4, NotificationsBlockedForApp = 5 };
const char* PermissionStatusName(PermissionStatus status);

class ApplicationController : public platform::Component {
 public:
  static platform::Ref<ApplicationController> ApplicationContext;

  std::unique_ptr<SharedInfoProfile> Profile;
  LoadingPanelState LoadingPanel;
  FpsCounter* FPSCounter = nullptr;
  GameLanguagesDataController* m_GameLanguageDataInstance = nullptr;
  int TargetFrameRate = 60;
  // The developer login's account for test servers, from the local configuration
  // ("DevLoginUsername", "DevLoginPassword"); empty by default, never logged.
  std::string testingUsername;
  std::string testingPassword;
  bool disableSound = false;
  // Where automatic bug reports go; without one a report is only a warning line. The program
  // puts the report files beside the player log.
  std::shared_ptr<IBugReportSubmission> BugReportingScript;
  // Holds back automatic reports past one per kind of fault a minute (and their notices).
  BugReportLimiter bugReportLimiter;
  bool fullScreenEnabled = false;
  int windowedWidth = 0, windowedHeight = 0;
  NavigationController* navigationController = nullptr;
  // A game-server assignment that arrived while a game scene was shown; the home scene handles
  // it once it opens.
  std::optional<Home::Messages::Incoming::ConnectToCellPayload> pendingConnectToCellInfo;
  // The overlay the scene data puts beside the controller (null without one).
  TransitionOverlayController* TransitionOverlay = nullptr;

  platform::Event<> OnPreloadStarted;
  platform::Event<const std::string&, int> OnPreloadProgress;
  platform::Event<bool> OnPreloadCompleted;
  platform::Event<std::exception_ptr> OnPreloadFailed;
  platform::Event<> OnDownloadingStarted;
  platform::Event<const std::string&, float, float, float> OnDownloadingProgress;
  platform::Event<> OnDownloadingCompleted;
  platform::Event<std::exception_ptr> OnDownloadFailed;
  platform::Event<int64_t> OnRequestDownloadPermission;

  std::string CachedGameCode;
  CutoutTransitionType pendingTransitionType = CutoutTransitionType::NONE;
  bool IsFirstLogin = true;
  bool IsExitingApplication = false;

  int m_totalTasks = 13;
  int m_progressCounter = 0;
  float m_delay = 0.01f;
  bool m_destroyQuietly = false;
  std::exception_ptr coroutineException;
  bool m_UILanguageListenerInited = false, m_vsyncListenerInited = false, m_playerLogListenerInited = false;
  bool enablePlayerLog = true;
  std::exception_ptr downloadException;
  bool downloadPermissionGranted = false;
  // Whether the engine's log output is on.
  bool logOutputEnabled = true;

  // Heartbeat towards the home server (never on a phone, nor in proxy mode).
  static constexpr float HEARTBEAT_DURATION_DEFAULT = 20.0f;
  float HeartbeatDuration = HEARTBEAT_DURATION_DEFAULT;
  platform::DateTime LastHeartbeatTime{};
  bool m_heartbeatActive = false;
  platform::RoutineHandle iHeartbeat;
  void EnableHeartbeat();
  void DisableHeartbeat();
  bool IsHeartbeatActive() const { return m_heartbeatActive; }
  void DebugSetHeartbeatTime(float seconds) { HeartbeatDuration = seconds; }
  void Heartbeat();

  // The admin scene, for staff accounts (user level above 4) once the services are ready.
  bool CanOpenAdminScene() const;
  bool IsAdminSceneOpen() const;
  void OnTripleDoubleTap();

  // Straight to the home scene through the navigation controller, when there is one.
  void ShowHomeScene();
  // Back to the home scene from a game or a side scene, joining `lobbyCode` when not empty.
  void ReturnToHome(const std::string& lobbyCode, CutoutTransitionType cutoutType);
  platform::Routine ReturnHome(std::string lobbyCode, CutoutTransitionType cutoutType);

  // The transition overlay.
  void EnableTransitionOverlay(bool enable, bool showBackgroundTexture, const std::string& messageOverride);
  void DisableTransitionOverlayWithDelay(float delay);
  void EnableCutoutTransitionOverlay(CutoutTransitionType state, const std::string& overrideMessage);
  void DisableCutoutTransitionOverlay();

  void QuitGame();
  bool IsSteamPlatform() const { return platformConfig_.Platform == ::Platform::STEAM; }
  bool IsEpicPlatform() const { return platformConfig_.Platform == ::Platform::EPIC; }

  // Dialogs shown and not yet answered, oldest first.
  std::vector<DialogRequest> dialogs;
  // Presses the only button of the dialog at `index`: closes it, then runs its action.
  bool PressDialogButton(size_t index = 0);
  // Shows a dialog for any screen; the id names it for CloseDialog and IsDialogOpen.
  uint64_t OpenDialog(DialogRequest request);
  // Closes a dialog without running its action; false when it is no longer open.
  bool CloseDialog(uint64_t id);
  bool IsDialogOpen(uint64_t id) const;

  // Platform hooks. The engine's online services: an operation that completes (any outcome).
  std::function<std::shared_ptr<platform::AsyncOperation>()> StartOnlineServices;
  // The notification permission's status, asked once per frame until it is no longer pending.
  std::function<PermissionStatus()> NotificationPermission;
  std::function<void()> QuitApplication;

  const PlatformConfig& GetPlatformConfig() const { return platformConfig_; }

  void Initialize();
  platform::Routine InitializeServices();
  platform::Routine InitializeLocalizationDependentServices(int32_t languageId);
  platform::Routine InitialDownload();
  void HandleLanguageSettingChanged(int32_t languageId);
  static bool IsReadyServices();
  // Files an automatic bug report; without a bug-report facility only a warning is logged.
  static void FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& username,
                                const std::string& description, const std::string& trace);
  static void FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& username,
                                const std::exception& error);
  static void FileBugReport(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& username,
                            const std::string& description, const std::string& trace);
  // Tells the player in the game's HUD that a report is on its way.
  void NotifyUserOfBugBeingSubmitted();
  // Between full screen and the remembered window (the settings popup's choice).
  void SetFullscreen(bool isFullscreen);

  // Loading panel.
  void HandlePreloadStarted();
  void HandlePreloadProgress(const std::string& text, int step);
  void HandlePreloadCompleted(bool exceptionOccurred);
  void HandlePreloadFailed(std::exception_ptr error);
  void HandleDownloadingStarted();
  void HandleDownloadingProgress(const std::string& text, float fraction, float downloaded, float total);
  void HandleDownloadingCompleted();
  void HandleDownloadingFailed(std::exception_ptr error);
  void HandleRequestDownloadPermission(int64_t bytes);
  void HandleAccountDeletionProcessed(const Home::Messages::Incoming::AccountDeletionProcessedPayload& payload);
  void UpdateProgress(float step);
  void UpdateFileLabel(const std::string& text, float step);
  void UpdateDownloadProgress(float fraction);
  void UpdateDownloadFileLabel(const std::string& text, float fraction, float downloaded, float total);
  void UpdateVersionInfoTag();
  float GetPercent(float step) const;
  void DestroyLoadingPanel();
  bool IsLoadingComplete() const { return !LoadingPanel.exists; }

  // Diagnostics and display.
  void InitializePlayerLogging();
  static void PrintSystemInfo();
  void SetScreen();
  void HandleOnPlayerLogEnabledSettingChanged(bool enable);
  void HandleOnVsyncEnabledChanged(bool enable);

 protected:
  void Awake() override;
  // The frame pump: home connection, platform, scheduler, interface, admin key, keyboard.
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine ProgressStep(std::string text);
  // Runs `work`; a thrown exception is logged and kept as the start-up failure. True on success.
  template <typename F>
  bool Guarded(const char* successLine, F&& work);
  void InitializeEnvironment();
  void ReportFailure(std::exception_ptr error);
  void ShowDialog(DialogRequest request);
  void RemoveListeners();
  platform::Routine ScheduleHeartbeat();
  platform::Routine DisableOverlayAfter(float delay);
  void ToggleAdminScene();

  PlatformConfig platformConfig_;
  uint64_t nextDialogId_ = 1;
  std::vector<platform::Subscription> subscriptions_;
  platform::Subscription languageListener_, vsyncListener_, playerLogListener_, deletionListener_, tripleTapListener_;
};

// The message of a stored exception; empty for none.
std::string ExceptionMessage(const std::exception_ptr& error);
// "{0:n2}": two decimals with thousands separated by commas.
std::string FormatN2(double value);
