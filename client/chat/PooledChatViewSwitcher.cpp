#include "client/chat/PooledChatViewSwitcher.h"

#include "client/chat/PooledChatController.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/ui/FontControllers.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

namespace {
GameInterfaceService& Hub() { return GameServices::Instance().Interface(); }

IChatLogPopupAnchorsSeam*& AnchorsSlot() {
  static IChatLogPopupAnchorsSeam* anchors = nullptr;
  return anchors;
}
}  // namespace

void SetChatLogPopupAnchors(IChatLogPopupAnchorsSeam* anchors) { AnchorsSlot() = anchors; }

IChatLogPopupAnchorsSeam& ChatLogPopupAnchors() {
  static StandInChatLogPopupAnchors standIn;
  IChatLogPopupAnchorsSeam* anchors = AnchorsSlot();
  return anchors ? *anchors : standIn;
}

void PooledChatViewSwitcher::Start() {
  if (chatController) chatController->chatWindowType = ChatWindowType::Chat;
  if (chatLogController) chatLogController->chatWindowType = ChatWindowType::ChatLog;
  SetViewToChatOnly();
  subscriptions_ += Hub().OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  subscriptions_ += Hub().IsRoleListOpen.OnChanged.Subscribe([this](bool open) { HandleOnRoleListOrGraveyardOpenChanged(open); });
  subscriptions_ += Hub().IsGraveyardOpen.OnChanged.Subscribe([this](bool open) { HandleOnRoleListOrGraveyardOpenChanged(open); });
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim(); sim && sim->observations) {
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGamePhaseChanged(*info);
    });
  }
}

void PooledChatViewSwitcher::OnDestroy() { subscriptions_.Clear(); }

bool PooledChatViewSwitcher::IsPanelShown() const { return panelCanvas && panelCanvas->interactable(); }
bool PooledChatViewSwitcher::IsChatLogShown() const { return chatLogCanvasGroup && chatLogCanvasGroup->interactable(); }

void PooledChatViewSwitcher::SetPanelShown(bool shown) {
  if (panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, shown);
  Hub().IsChatOpen.Set(shown);
}

void PooledChatViewSwitcher::SetViewToChatOnly() {
  SetChatLogIsVisible(false);
  currentChatWindowView = ChatWindowType::Chat;
  platform::PlatformLog(platform::LogLevel::Info, "Set view to Chat only.");
  if (!IsPanelShown() && panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, true);
  ValidateScale();
  Hub().IsChatOpen.Set(true);
  Hub().IsChatLogOpen.Set(false);
  ChatLogPopupAnchors().SetChatLogRoleListPopupAnchor(nullptr);
  if (buttonImage && !ChatLogExpand.empty()) buttonImage->SetSprite(platform::Sprite::Create(ChatLogExpand, {48, 48}));
  if (chatController) chatController->DoDelayedScrollToBottom();
}

void PooledChatViewSwitcher::SetViewToChatLog() {
  SetChatLogIsVisible(true);
  currentChatWindowView = ChatWindowType::ChatLog;
  platform::PlatformLog(platform::LogLevel::Info, "Set view to Chat Log.");
  ValidateScale();
  Hub().IsChatLogOpen.Set(true);
  ChatLogPopupAnchors().SetChatLogRoleListPopupAnchor(ChatLogRoleListPopupAnchor);
  if (buttonImage && !ChatLogCollapse.empty()) buttonImage->SetSprite(platform::Sprite::Create(ChatLogCollapse, {48, 48}));
  if (chatController) chatController->DoDelayedScrollToBottom();
}

void PooledChatViewSwitcher::SetChatLogIsVisible(bool visible) {
  if (ChatSplitterGO) ChatSplitterGO->SetActive(visible);
  if (ChatFilterGO) ChatFilterGO->SetActive(visible);
  if (chatLogCanvasGroup) CanvasGroupExtensions::SetIsRenderingAndInteractable(*chatLogCanvasGroup, visible);
  if (chatLogLayoutElement) chatLogLayoutElement->SetEnabled(visible);
  if (ExpandButtonGO) ExpandButtonGO->SetActive(visible || !Gamewise::IsLobbyOrPickNamesPhase());
}

void PooledChatViewSwitcher::ValidateScale() {
  if (!BackgroundRect || !ReferenceRect) return;
  const float pct =
      currentChatWindowView == ChatWindowType::ChatLog ? BackgroundChatLogMaxHeightPct : BackgroundChatMaxHeightPct;
  const float height = ReferenceRect->rect().height * pct;
  BackgroundRect->SetSizeDelta({BackgroundRect->sizeDelta().x, height});
  if (ChatRect) ChatRect->SetSizeDelta({ChatRect->sizeDelta().x, height});
}

void PooledChatViewSwitcher::HandleOnClickToggleChatLog() {
  PlaySound("Audio/UI/ClickSound.wav");
  if (IsChatLogShown()) {
    SetViewToChatOnly();
  } else {
    SetViewToChatLog();
  }
}

void PooledChatViewSwitcher::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (trigger == InterfaceTrigger::TOGGLE_CHAT) {
    SetPanelShown(!IsPanelShown());
  } else if (trigger == InterfaceTrigger::TOGGLE_CHAT_LOG && IsPanelShown()) {
    if (IsChatLogShown()) {
      SetViewToChatOnly();
    } else {
      SetViewToChatLog();
    }
  }
}

void PooledChatViewSwitcher::HandleGamePhaseChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::LOBBY || info.gamePhase == GamePhase::RESULTS) {
    SetViewToChatOnly();
    return;
  }
  if (info.playPhase == PlayPhase::WHO_DIED_AND_HOW) {
    IFontSettingsSeam& seam = CurrentFontSettings();
    const UserSettings* settings = seam.ready() ? seam.settings() : nullptr;
    if (settings && settings->KeepUIOpen) {
      SetViewToChatOnly();
    } else if (panelCanvas) {
      CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, false);
    }
    return;
  }
  if (panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, Hub().IsChatOpen.Data());
}

void PooledChatViewSwitcher::HandleOnRoleListOrGraveyardOpenChanged(bool open) {
  if (open && IsPanelShown()) SetViewToChatOnly();
}
