/*
 * Turns interface triggers and disconnections into popups, and decides where the role-list popup
 * sits. Start registers the controller with the interface service and subscribes to both event
 * sources; OnDestroy undoes both. The settings popup is made anew for each opening and is tracked
 * by its object, whereas the disconnection popup is made once and refilled while it lives. The
 * anchor choice is worked out from the current open flags on each request, so panels must set
 * their flag and anchor before asking for an update.
 */
#include "client/ui/PopupController.h"

#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"

void PopupController::Start() {
  GameServices& game = GameServices::Instance();
  game.Interface().popupController = this;
  subscriptions_ += game.Network().OnDisconnected.Subscribe(
      [this](const NetworkService::DisconnectFromCellInfo& info) { OnDisconnected(&info); });
  subscriptions_ += game.Interface().OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
}

void PopupController::OnDestroy() {
  GameInterfaceService& interface = GameServices::Instance().Interface();
  // Cleared only if it still points here, so that a controller registered since then is not
  // unregistered by the old one going away.
  if (interface.popupController == this) interface.popupController = nullptr;
  // The handlers capture this and must not outlive the controller.
  subscriptions_.Clear();
}

void PopupController::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  switch (trigger) {
    // The toggles of the other panels close the settings popup as well, whether they open or close
    // their own panel; with no popup open this does nothing.
    case InterfaceTrigger::TOGGLE_PLAYER_LIST:
    case InterfaceTrigger::TOGGLE_ROLE_LIST:
    case InterfaceTrigger::TOGGLE_GRAVEYARD_LIST:
    case InterfaceTrigger::TOGGLE_CHAT_LOG:
    case InterfaceTrigger::TOGGLE_CHAT:
    case InterfaceTrigger::CLOSE_SETTINGS:
      CloseSettingsPopup();
      return;
    case InterfaceTrigger::TOGGLE_SETTINGS:
      ToggleSettingsPopup();
      return;
    default:
      return;
  }
}

void PopupController::CloseSettingsPopup() {
  if (!IsSettingsPopupOpen()) return;
  ISettingsPopupSeam* popup = settingsPopupInstance_;
  // Both fields are cleared before Close runs, so a call back into this controller already finds
  // the popup closed. If the popup was destroyed from elsewhere, the object reference is null and
  // the early return keeps the raw pointer from being used.
  settingsPopupInstance_ = nullptr;
  settingsPopupObject_ = nullptr;
  if (popup) popup->Close();
}

void PopupController::ToggleSettingsPopup() {
  if (IsSettingsPopupOpen()) {
    CloseSettingsPopup();
    return;
  }
  // Read at each opening, so a changed screen mode picks the other template the next time the
  // popup is made.
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  platform::RectTransform* parent = popupParentRect.Get();
  // Without a parent rect the popup is made under the controller itself, but ShowPopup is still
  // given null.
  platform::Transform* under = parent ? static_cast<platform::Transform*>(parent) : transform();
  platform::GameObject* made =
      platform::Templates::Instantiate(phone ? phoneSettingsTemplate : desktopSettingsTemplate, under);
  ISettingsPopupSeam* popup = made ? made->GetComponent<ISettingsPopupSeam>() : nullptr;
  if (!popup) {
    platform::PlatformLog(platform::LogLevel::Error, "PopupController:: Failed to make the settings popup!");
    // An object without the settings component could never be closed through this controller, so
    // it is not left in the scene.
    if (made) platform::Object::Destroy(made);
    return;
  }
  // Recorded before ShowPopup, so the popup counts as open while it is being shown.
  settingsPopupObject_ = made;
  settingsPopupInstance_ = popup;
  popup->ShowPopup(parent, false);
}

// The cases are tried in order: a player who chose the main menu goes home without a popup, an
// ignored disconnection shows nothing, and the rest fill the popup. The ignore flag is only read
// here, not reset.
void PopupController::OnDisconnected(const NetworkService::DisconnectFromCellInfo* info) {
  if (!info) {
    platform::PlatformLog(platform::LogLevel::Error, "PopupController:: Disconnecct from Cell Info was null!");
    return;
  }
  if (info->removePlayerFromCellMessage &&
      info->removePlayerFromCellMessage->reason == RemovedFromGameReason::EXIT_TO_MAIN_MENU) {
    if (ApplicationController* app = ApplicationController::ApplicationContext.Get())
      app->ReturnToHome("", CutoutTransitionType::HOME);
    else
      Service::LeaveGame();
    return;
  }
  if (Service::Home().UserService().IgnoreNextDisconnectPopup) return;
  // A second disconnection while the popup lives reuses it with the new information; once it is
  // destroyed, the reference is null and a new one is made.
  if (!disconnectedFromCellPopupInstance) {
    disconnectedFromCellPopupInstance =
        platform::Templates::Instantiate<DisconnectedFromCellPopup>(disconnectedFromCellPopup, transform());
    if (!disconnectedFromCellPopupInstance) {
      platform::PlatformLog(platform::LogLevel::Error, "PopupController:: Failed to make popup!");
      return;
    }
  }
  disconnectedFromCellPopupInstance->SetDisconnected(*info);
}

// The first open panel that also has an anchor wins, so an open panel without one falls through to
// the next. With both the chat log and the role list open and anchored, the chat log's anchor is
// returned. The default may be null, in which case UpdateRoleListPopupAnchor leaves the popup
// where it is.
platform::RectTransform* PopupController::GetRoleListPopupAnchorRect() const {
  const GameInterfaceService& interface = GameServices::Instance().Interface();
  const PopupController* registered = interface.popupController ? interface.popupController : this;
  if (IsLobbyPersonalizationOpen && LobbyPersonalizationRoleListPopupAnchor) return LobbyPersonalizationRoleListPopupAnchor.Get();
  if (registered->IsLobbyPlayerListOpen && PlayerListRoleListPopupAnchor) return PlayerListRoleListPopupAnchor.Get();
  if (interface.IsChatLogOpen.Data() && ChatLogRoleListPopupAnchor) return ChatLogRoleListPopupAnchor.Get();
  if (interface.IsGraveyardOpen.Data() && GraveyardRoleListPopupAnchor) return GraveyardRoleListPopupAnchor.Get();
  if (interface.IsRoleListOpen.Data() && RoleListRoleListPopupAnchor) return RoleListRoleListPopupAnchor.Get();
  return DefaultRoleListPopupAnchor.Get();
}

void PopupController::UpdateRoleListPopupAnchor() {
  if (!roleListPopupElementsPanel) return;
  if (platform::RectTransform* anchor = GetRoleListPopupAnchorRect()) roleListPopupElementsPanel->UpdateRoleListAnchorRect(*anchor);
}

void PopupController::CloseRoleCardPopupIfOpen() {
  if (IsRoleCardPopupOpen && roleCardPopupElementsPanel) roleCardPopupElementsPanel->CloseRoleCardIfOpen();
}

void PopupAnchorController::Show(Role role) {
  gameObject()->SetActive(true);
  if (roleCardPopupPanel) roleCardPopupPanel->ShowRole(role, false);
}

void PopupAnchorController::OnClickClose() {
  PlayClickSound();
  Close();
}

// Destroys the whole object, so a closed popup cannot be shown again; a new one has to be made.
void PopupAnchorController::Close() { platform::Object::Destroy(gameObject()); }

// Must run before the first settings toggle or disconnection that relies on these keys, since the
// controller makes its popups by template name.
void RegisterPopupTemplates() {
  platform::Templates::Register(kDisconnectedFromCellPopupTemplate, BuildDisconnectedFromCellPopup);
  // The stand-in only fills a gap: the home screens' settings popup, once registered, stays.
  for (const char* key : {PopupController::kDesktopSettingsTemplate, PopupController::kPhoneSettingsTemplate})
    if (!platform::Templates::IsRegistered(key))
      platform::Templates::Register(key, [](platform::GameObject& root) {
        root.AddComponent<platform::RectTransform>()->SetSizeDelta({900, 700});
        root.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.96f});
        root.AddComponent<StandInSettingsPopup>();
      });
}

void BuildPopupController(platform::GameObject& parent) {
  platform::GameObject& object = platform::GameObject::Create("PopupController", *parent.transform());
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({1600, 1200});
  auto* controller = object.AddComponent<PopupController>();
  // Set after the component is added, which works because the rect is read only when the settings
  // popup is opened, not in Start.
  controller->popupParentRect = rect;
}
