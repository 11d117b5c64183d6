/*
 * Switches a chat panel between chat alone and chat with its log, for both the pooled and the
 * non-pooled window. Clicks, interface triggers, the role list or graveyard opening and phase
 * changes all end in SetViewToChatOnly, SetViewToChatLog or ShowPanel. The canvas groups hold what
 * is shown, while the interface service's IsChatOpen and IsChatLogOpen publish it. IsChatOpen also
 * remembers whether the panel should return after a phase that hides it.
 */
#include "client/chat/ChatViewSwitcherBase.h"

#include "client/chat/ChatController.h"
#include "client/chat/ChatGame.h"
#include "client/chat/PooledChatController.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/ui/FontControllers.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/extensions/SeamSlots.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

namespace {

// A static inside a function is built on first use, so the slot is ready even if another file's
// static initialiser asks for it. The reference returned lets the setter write to it.
IChatLogPopupAnchorsSeam*& AnchorsSlot() {
  static IChatLogPopupAnchorsSeam* anchors = nullptr;
  return anchors;
}

const SeamSlots::Slot anchorsSlot{"IChatLogPopupAnchorsSeam", "StandInChatLogPopupAnchors", [] { return !AnchorsSlot(); }};

}  // namespace

void SetChatLogPopupAnchors(IChatLogPopupAnchorsSeam* anchors) { AnchorsSlot() = anchors; }

IChatLogPopupAnchorsSeam& ChatLogPopupAnchors() {
  static StandInChatLogPopupAnchors standIn;
  IChatLogPopupAnchorsSeam* anchors = AnchorsSlot();
  return anchors ? *anchors : standIn;
}

template <typename Window>
void ChatViewSwitcherBase<Window>::Start() {
  if (chatController) chatController->chatWindowType = ChatWindowType::Chat;
  if (chatLogController) chatLogController->chatWindowType = ChatWindowType::ChatLog;
  // Puts the panel into a known state before subscribing, so the handlers below start from the
  // chat-only view.
  SetViewToChatOnly();
  GameInterfaceService& hub = ChatGame().Interface();
  subscriptions_ += hub.OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  subscriptions_ += hub.IsRoleListOpen.OnChanged.Subscribe(
      [this](bool open) { HandleOnRoleListOrGraveyardOpenChanged(open); });
  subscriptions_ += hub.IsGraveyardOpen.OnChanged.Subscribe(
      [this](bool open) { HandleOnRoleListOrGraveyardOpenChanged(open); });
  // Phases are followed just when a simulation with observations already exists at this point.
  if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim(); sim && sim->observations) {
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) FollowGamePhase(*info);
    });
  }
}

template <typename Window>
bool ChatViewSwitcherBase<Window>::IsPanelShown() const {
  // The canvas group's interactable flag doubles as the shown state, so there is no separate flag
  // to keep in step.
  return panelCanvas && panelCanvas->interactable();
}

template <typename Window>
bool ChatViewSwitcherBase<Window>::IsChatLogShown() const {
  return chatLogCanvasGroup && chatLogCanvasGroup->interactable();
}

template <typename Window>
void ChatViewSwitcherBase<Window>::ShowPanel(bool shown) {
  if (panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, shown);
}

template <typename Window>
void ChatViewSwitcherBase<Window>::ShowLog(bool shown) {
  if (ChatSplitterGO) ChatSplitterGO->SetActive(shown);
  if (ChatFilterGO) ChatFilterGO->SetActive(shown);
  if (chatLogCanvasGroup) CanvasGroupExtensions::SetIsRenderingAndInteractable(*chatLogCanvasGroup, shown);
  if (chatLogLayoutElement) chatLogLayoutElement->SetEnabled(shown);
  // Before the game there is no log to open.
  if (ExpandButtonGO) ExpandButtonGO->SetActive(shown || !ChatGame().Game().IsLobbyOrPickNamesPhase());
}

template <typename Window>
void ChatViewSwitcherBase<Window>::ShowExpandSprite(bool logShown) {
  const std::string& sprite = logShown ? ChatLogCollapse : ChatLogExpand;
  // An empty sprite key leaves the button's present image alone.
  if (buttonImage && !sprite.empty()) buttonImage->SetSprite(platform::Sprite::Create(sprite, {48, 48}));
}

template <typename Window>
void ChatViewSwitcherBase<Window>::SetViewToChatOnly() {
  ShowLog(false);
  ShowExpandSprite(false);
  // Must be set before ValidateScale, which reads the current view to choose the height.
  currentChatWindowView = ChatWindowType::Chat;
  platform::PlatformLog(platform::LogLevel::Info, "Set view to Chat only.");
  // Going to chat only also brings back a hidden panel, which is why IsChatOpen is set to true
  // below.
  if (!IsPanelShown()) ShowPanel(true);
  ValidateScale();
  GameInterfaceService& hub = ChatGame().Interface();
  hub.IsChatOpen.Set(true);
  hub.IsChatLogOpen.Set(false);
  ChatLogPopupAnchors().SetChatLogRoleListPopupAnchor(nullptr);
  if (chatController) chatController->DoDelayedScrollToBottom();
}

template <typename Window>
void ChatViewSwitcherBase<Window>::SetViewToChatLog() {
  ShowLog(true);
  ShowExpandSprite(true);
  currentChatWindowView = ChatWindowType::ChatLog;
  platform::PlatformLog(platform::LogLevel::Info, "Set view to Chat Log.");
  ValidateScale();
  ChatGame().Interface().IsChatLogOpen.Set(true);
  ChatLogPopupAnchors().SetChatLogRoleListPopupAnchor(ChatLogRoleListPopupAnchor);
  if (chatController) chatController->DoDelayedScrollToBottom();
}

template <typename Window>
void ChatViewSwitcherBase<Window>::ToggleView() {
  // Decides by what the log's canvas group shows, not by currentChatWindowView.
  if (IsChatLogShown()) {
    SetViewToChatOnly();
  } else {
    SetViewToChatLog();
  }
}

template <typename Window>
void ChatViewSwitcherBase<Window>::ClickToggleView() {
  PlayClickSound();
  ToggleView();
}

template <typename Window>
void ChatViewSwitcherBase<Window>::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (trigger == InterfaceTrigger::TOGGLE_CHAT) {
    // Read before ShowPanel, which changes the flag that IsPanelShown reads.
    const bool show = !IsPanelShown();
    ShowPanel(show);
    ChatGame().Interface().IsChatOpen.Set(show);
  } else if (trigger == InterfaceTrigger::TOGGLE_CHAT_LOG && IsPanelShown()) {
    // The log key does nothing while the panel is hidden.
    ToggleView();
  }
}

template <typename Window>
void ChatViewSwitcherBase<Window>::HandleOnRoleListOrGraveyardOpenChanged(bool open) {
  // Opening either list closes the log; closing it does not bring the log back.
  if (open && IsPanelShown()) SetViewToChatOnly();
}

template <typename Window>
void ChatViewSwitcherBase<Window>::FollowGamePhase(const GameInfo& info) {
  // These two game phases are tested first, so they force chat only whatever the play phase says.
  if (info.gamePhase == GamePhase::LOBBY || info.gamePhase == GamePhase::RESULTS) {
    SetViewToChatOnly();
  } else if (info.playPhase == PlayPhase::WHO_DIED_AND_HOW) {
    IFontSettingsSeam& seam = CurrentFontSettings();
    // Settings that are not ready count as KeepUIOpen being off, so the panel is hidden.
    const UserSettings* settings = seam.ready() ? seam.settings() : nullptr;
    if (settings && settings->KeepUIOpen) {
      SetViewToChatOnly();
    } else {
      // IsChatOpen is left untouched here. If it was true, the next phase update outside this one
      // shows the panel again; if the player had closed the chat, it stays closed.
      ShowPanel(false);
    }
  } else {
    ShowPanel(ChatGame().Interface().IsChatOpen.Data());
  }
}

// The template's members are defined in this file, so both windows must be instantiated here for
// other files to link against them. A further window type needs its own line.
template class ChatViewSwitcherBase<ChatController>;
template class ChatViewSwitcherBase<PooledChatController>;
