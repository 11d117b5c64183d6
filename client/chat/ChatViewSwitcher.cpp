#include "client/chat/ChatViewSwitcher.h"

#include "client/chat/ChatController.h"
#include "client/chat/PooledChatViewSwitcher.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/ui/FontControllers.h"
#include "client/ui/InputMasks.h"
#include "client/ui/Tooltips.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroups.h"

namespace {

GameInterfaceService& Hub() { return GameServices::Instance().Interface(); }

// The gap the chat leaves above the log in the log view.
constexpr float kChatLogViewGap = 20;

}  // namespace

void ChatViewSwitcher::Start() {
  if (chatController) chatController->chatWindowType = ChatWindowType::Chat;
  if (chatLogController) chatLogController->chatWindowType = ChatWindowType::ChatLog;
  SetViewToChatOnly();
  subscriptions_ += Hub().OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  auto chatOnlyWhenOpened = [this](bool open) {
    if (open && IsPanelShown()) SetViewToChatOnly();
  };
  subscriptions_ += Hub().IsRoleListOpen.OnChanged.Subscribe(chatOnlyWhenOpened);
  subscriptions_ += Hub().IsGraveyardOpen.OnChanged.Subscribe(chatOnlyWhenOpened);
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim(); sim && sim->observations) {
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGameInfoChanged(*info);
    });
  }
  if (InputService* input = IInputMaskExtentions::GetInputService()) {
    subscriptions_ += input->RecentlyChangedHotKey.OnChanged.Subscribe([this](InputService::HotKeyType) { UpdateHotkeyTooltip(); });
  }
  UpdateHotkeyTooltip();
}

void ChatViewSwitcher::OnDestroy() { subscriptions_.Clear(); }

bool ChatViewSwitcher::IsPanelShown() const { return panelCanvas && panelCanvas->interactable(); }
bool ChatViewSwitcher::IsChatLogShown() const { return chatLogCanvasGroup && chatLogCanvasGroup->interactable(); }

void ChatViewSwitcher::ShowPanel(bool shown) {
  if (panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, shown);
}

void ChatViewSwitcher::ShowLog(bool shown) {
  if (ChatSplitterGO) ChatSplitterGO->SetActive(shown);
  if (ChatFilterGO) ChatFilterGO->SetActive(shown);
  if (chatLogCanvasGroup) CanvasGroupExtensions::SetIsRenderingAndInteractable(*chatLogCanvasGroup, shown);
  if (chatLogLayoutElement) chatLogLayoutElement->SetEnabled(shown);
  // Before the game there is no log to open.
  if (ExpandButtonGO) ExpandButtonGO->SetActive(shown || !Gamewise::IsLobbyOrPickNamesPhase());
  const std::string& sprite = shown ? ChatLogCollapse : ChatLogExpand;
  if (buttonImage && !sprite.empty()) buttonImage->SetSprite(platform::Sprite::Create(sprite, {48, 48}));
}

void ChatViewSwitcher::SetViewToChatOnly() {
  ShowLog(false);
  currentChatWindowView = ChatWindowType::Chat;
  platform::PlatformLog(platform::LogLevel::Info, "Set view to Chat only.");
  if (!IsPanelShown()) ShowPanel(true);
  ValidateScale();
  Hub().IsChatOpen.Set(true);
  Hub().IsChatLogOpen.Set(false);
  ChatLogPopupAnchors().SetChatLogRoleListPopupAnchor(nullptr);
  if (chatController) chatController->DoDelayedScrollToBottom();
}

void ChatViewSwitcher::SetViewToChatLog() {
  ShowLog(true);
  currentChatWindowView = ChatWindowType::ChatLog;
  platform::PlatformLog(platform::LogLevel::Info, "Set view to Chat Log.");
  ValidateScale();
  Hub().IsChatLogOpen.Set(true);
  ChatLogPopupAnchors().SetChatLogRoleListPopupAnchor(ChatLogRoleListPopupAnchor);
  if (chatController) chatController->DoDelayedScrollToBottom();
}

void ChatViewSwitcher::ValidateScale() {
  if (!ChatRect || !OuterRect) return;
  const float outer = OuterRect->rect().height;
  const float height = currentChatWindowView == ChatWindowType::ChatLog ? outer - kChatLogViewGap : outer / 2;
  ChatRect->SetSizeDelta({ChatRect->sizeDelta().x, height});
}

void ChatViewSwitcher::ToggleView() {
  if (IsChatLogShown()) {
    SetViewToChatOnly();
  } else {
    SetViewToChatLog();
  }
}

void ChatViewSwitcher::HandleOnClickExpand() {
  PlaySound("Audio/UI/ClickSound.wav");
  ToggleView();
}

void ChatViewSwitcher::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (trigger == InterfaceTrigger::TOGGLE_CHAT) {
    const bool show = !IsPanelShown();
    ShowPanel(show);
    Hub().IsChatOpen.Set(show);
  } else if (trigger == InterfaceTrigger::TOGGLE_CHAT_LOG && IsPanelShown()) {
    ToggleView();
  }
}

void ChatViewSwitcher::HandleGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::LOBBY || info.gamePhase == GamePhase::RESULTS) {
    SetViewToChatOnly();
  } else if (info.playPhase == PlayPhase::WHO_DIED_AND_HOW) {
    IFontSettingsSeam& seam = CurrentFontSettings();
    const UserSettings* settings = seam.ready() ? seam.settings() : nullptr;
    if (settings && settings->KeepUIOpen) {
      SetViewToChatOnly();
    } else {
      ShowPanel(false);
    }
  } else {
    ShowPanel(Hub().IsChatOpen.Data());
  }
}

void ChatViewSwitcher::UpdateHotkeyTooltip() {
  if (!tooltipTrigger) return;
  InputService* input = IInputMaskExtentions::GetInputService();
  const std::string key = input ? input->GetKeyLabel(hotkeyType, true) : std::string();
  tooltipTrigger->LookupKey.clear();
  tooltipTrigger->NonLocalizedString = l10n("GUI_TOOLTIP_CHAT_LOG") + "\n<size=80%>" + "(Shft+Ctrl+" + key + ")";
}
