/*
 * Connects home and game events to handlers whose outside effects mostly go through replaceable
 * function members. Start launches a routine that waits for the services, subscribes, and then
 * handles the current game info once by hand. Notifications and purchase results share one dialog
 * slot: each closes the dialog held in m_dialogInstance before opening its own. Escape is polled
 * in Update rather than subscribed to. OnDestroy ends the routine and the subscriptions, whose
 * callbacks hold a plain pointer to this object.
 */
#include "client/game/GameSceneController.h"

#include <utility>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/UiHelpers.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/analytics/AnalyticsService.h"
#include "client/shell/audio/Sounds.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"

// The static is built on first use, so raisers and listeners share one event whatever the order in
// which they start.
platform::Event<>& LowMemoryWarning() {
  static platform::Event<> warning;
  return warning;
}

namespace {

// The general notification codes the server sends for a warning and an error; any other code
// is plain information.
constexpr int32_t kNotificationWarning = 3;
constexpr int32_t kNotificationError = 2;

}  // namespace

// Each default looks its service up when called, not here, so the controller can be constructed
// before the services are ready. A member may be replaced or left empty; the handlers check before
// calling.
GameSceneController::GameSceneController() {
  enableHeartbeat = [] {
    if (ApplicationController* context = ApplicationController::ApplicationContext.Get()) context->EnableHeartbeat();
  };
  sendFriendStatus = [](FriendStatus status) { Service::Home().Friends().SendMyStatusUpdate(status); };
  shouldShowReviewPrompt = [] { return Service::Home().AnalyticsService().ShouldShowReviewPrompt(); };
  launchReviewFlow = [] { Service::Home().PlatformService().LaunchReviewFlow(); };
  playSound = [](std::string_view path) { PlayUISound(path); };
  localize = [](std::string_view key) { return l10n(key); };
  stringExists = [](std::string_view key) { return l10nStringExists(key); };
  commonItem = [](int32_t productId) -> std::shared_ptr<const CommonItemData> {
    return Service::Home().Shop().GetCommonData(productId);
  };
}

void GameSceneController::Start() { startRoutine_ = StartRoutine(StartWhenReady()); }

platform::Routine GameSceneController::StartWhenReady() {
  // The steps below reach the home and game services, so none of them may move above this wait.
  co_await WaitForServiceInitialization{};
  if (enableHeartbeat) enableHeartbeat();
  InitializeListeners();
  // The subscription reports later changes, so a phase reached before it is picked up here. If the
  // same phase is reported again, HandleGameInfoChanged ignores it.
  HandleGameInfoChanged(Gamewise::GetGameInfo());
}

void GameSceneController::OnDestroy() {
  // Stopped before the listeners are cleared, so a start-up still waiting can't resume and
  // subscribe again.
  StopAllRoutines();
  listeners_.Clear();
  listenersInitialized_ = false;
  Log("GameSceneController destroyed.");
}

void GameSceneController::InitializeListeners() {
  Log("Initializing GameSceneController listeners.");
  // Makes a repeated call replace the subscriptions; otherwise each event would be handled twice.
  listeners_.Clear();
  listeners_ += LowMemoryWarning().Subscribe([this] { OnLowMemory(); });
  if (GameObservations* store = GameServices::Instance().Sim().info()) {
    listeners_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGameInfoChanged(*info);
    });
  } else {
    // The home listeners are still set up in this case; game phases are followed once a later call
    // finds a store.
    GameServices::Instance().Logging().LogWarning("GameSceneController: no game to follow yet");
  }
  HomeServices& home = Service::Home();
  listeners_ += home.UserService().OnGeneralNotification.Subscribe(
      [this](int32_t code, int32_t id) { HandleOnGeneralNotification(code, id); });
  listeners_ += home.Friends().OnNotificationsUpdated.Subscribe(
      [this](NotificationType type) { HandleOnNotificationsUpdated(type); });
  listeners_ += home.Shop().OnProductPurchaseResult.Subscribe(
      [this](const Home::Shop::ProductPurchaseResult& result) { HandleOnProductPurchaseResult(result); });
  listenersInitialized_ = true;
}

void GameSceneController::Update() {
  if (platform::input::CurrentInput().GetKeyDown(platform::input::KeyCode::Escape)) HandleEscape();
}

void GameSceneController::HandleGameInfoChanged(const GameInfo& gameInfo) {
  // Game info can change without a new phase; this keeps such updates from resending the status or
  // asking for a review again. gamePhase starts at NONE, so a first LOBBY counts as a change.
  if (gameInfo.gamePhase == gamePhase) return;
  gamePhase = gameInfo.gamePhase;
  // Other phases are remembered but send nothing, so PLAY, another phase and PLAY again sends
  // ACTIVE_GAME twice.
  if (gamePhase == GamePhase::PLAY) {
    if (sendFriendStatus) sendFriendStatus(FriendStatus::ACTIVE_GAME);
  } else if (gamePhase == GamePhase::LOBBY) {
    if (sendFriendStatus) sendFriendStatus(FriendStatus::IN_LOBBY);
    if (shouldShowReviewPrompt && shouldShowReviewPrompt() && launchReviewFlow) launchReviewFlow();
  }
}

void GameSceneController::HandleOnGeneralNotification(int32_t messageCode, int32_t messageID) {
  // The id picks the text and the code only the sound and icon: id 12 looks up
  // "GUI_GENERAL_NOTIFICATION_MESSAGE_12". An id without a text is dropped before a sound plays or
  // an open dialog is closed.
  const std::string key = "GUI_GENERAL_NOTIFICATION_MESSAGE_" + std::to_string(messageID);
  if (!stringExists || !stringExists(key)) return;
  const std::string text = localize ? localize(key) : std::string();
  std::string_view sound = Sounds::NORMAL;
  DialogIcon icon = DialogIcon::INFORMATION;
  if (messageCode == kNotificationWarning) {
    sound = Sounds::WARNING;
    icon = DialogIcon::WARNING;
  } else if (messageCode == kNotificationError) {
    sound = Sounds::ERROR;
    icon = DialogIcon::ERROR;
  }
  if (playSound) playSound(sound);
  platform::PlatformLog(platform::LogLevel::Info,
                        "HandleOnGeneralNotification - " + std::to_string(messageCode) + ": " + text);
  // Must come before ShowDialog, which overwrites m_dialogInstance; the earlier dialog's id would
  // be lost and it could no longer be closed from here.
  CloseDialog();
  ShowDialog("", text, icon);
}

void GameSceneController::HandleOnProductPurchaseResult(const Home::Shop::ProductPurchaseResult& result) {
  // Without a localiser the key itself is shown, so the dialog still says something.
  auto text = [this](std::string_view key) { return localize ? localize(key) : std::string(key); };
  // Title, message and icon start out as the failure, with the result code's number choosing the
  // text. Eligible, the one code treated as success here, replaces all three.
  std::string title = text("GUI_ERROR");
  std::string message = text(TextKeys::Numbered(TextKeys::kPurchaseFailure, static_cast<int32_t>(result.Code)));
  DialogIcon icon = DialogIcon::ERROR;
  if (result.Code == Home::Shop::ResultCode::Eligible) {
    const std::shared_ptr<const CommonItemData> item = commonItem ? commonItem(result.ProductID) : nullptr;
    std::string name;
    if (item) {
      name = text(item->l10nNameKey);
    } else {
      // The purchase went through; only the name is missing from the shop's data.
      GameServices::Instance().Logging().LogWarning("Purchased product " + std::to_string(result.ProductID) +
                                                    " is not in the shop's data");
    }
    title = text("GUI_CONGRATULATIONS");
    // For an unknown product the name is empty, so the congratulation still appears with %name%
    // taken out.
    message = ReplaceAll(text("GUI_SUCCESS_PURCHASE_PACK"), "%name%", name);
    icon = DialogIcon::INFORMATION;
  }
  CloseDialog();
  ShowDialog(std::move(title), std::move(message), icon);
}

void GameSceneController::HandleOnNotificationsUpdated(NotificationType type) {
  // A controller that is detached or inactive in the scene plays no sounds.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  const bool busy = Gamewise::AmIAlive() && Gamewise::IsGamePhasePlay();
  if (busy || !playSound) return;
  if (type == NotificationType::GameInvite) {
    playSound(Sounds::GAME_INVITE);
  } else if (type == NotificationType::FriendRequest) {
    playSound(Sounds::FRIEND_REQUEST);
  }
}

void GameSceneController::HandleEscape() {
  GameInterfaceService& ui = GameServices::Instance().Interface();
  // An open settings popup closes itself on Escape; toggling here as well would close it twice.
  if (ui.IsSettingsPopupOpen.Data()) return;
  // With one of these open the press does nothing here. A last will whose mentions list is showing
  // therefore stays open, because this test comes before the one that closes it.
  if (ui.IsDevCommandWindowOpen.Data() || ui.IsChatMentionsListOpen.Data() || ui.IsLastWillMentionsListOpen.Data() ||
      ui.IsDeathNoteMentionsListOpen.Data())
    return;
  // One press closes one thing, in this order.
  for (StateProperty<bool>* open : {&ui.IsLastWillOpen, &ui.IsNotesOpen, &ui.IsDeathNoteOpen, &ui.IsReportPlayerPopupOpen}) {
    // With the last will and the notes both open, the first press closes the last will, the second
    // the notes, and the third gets as far as the settings.
    if (open->Data()) {
      open->Set(false);
      return;
    }
  }
  ui.OnTrigger.Raise(InterfaceTrigger::TOGGLE_SETTINGS);
}

void GameSceneController::OnLowMemory() {
  GameServices::Instance().Logging().LogWarning("<color=red>Low memory warning received.</color>");
}

void GameSceneController::CloseDialog() {
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  if (context && m_dialogInstance != 0) context->CloseDialog(m_dialogInstance);
  // Reset even without an application context, so OpenDialogRequest finds nothing afterwards.
  m_dialogInstance = 0;
  if (context) context->EnableTransitionOverlay(false, false, "");
}

const DialogRequest* GameSceneController::OpenDialogRequest() const {
  const ApplicationController* context = ApplicationController::ApplicationContext.Get();
  if (!context || m_dialogInstance == 0) return nullptr;
  // A dialog closed by its button leaves its id in m_dialogInstance, so the id alone doesn't prove
  // it is open and the list has to be searched. The result points into that list; don't keep it
  // while dialogs open or close.
  for (const DialogRequest& request : context->dialogs)
    if (request.id == m_dialogInstance) return &request;
  return nullptr;
}

void GameSceneController::ShowDialog(std::string title, std::string message, DialogIcon icon) {
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  // Tested before the strings are moved into the request, so the warning can still quote the
  // message.
  if (!context) {
    platform::PlatformLog(platform::LogLevel::Warning, "GameSceneController: no dialog host for \"" + message + "\"");
    return;
  }
  DialogRequest request;
  request.title = std::move(title);
  request.message = std::move(message);
  request.icon = icon;
  request.button = "OK";
  request.buttonId = 1;
  m_dialogInstance = context->OpenDialog(std::move(request));
}

void GameSceneController::Log(std::string_view text) const { GameServices::Instance().Logging().Log(text); }
