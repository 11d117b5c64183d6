#pragma once
// The non-pooled chat panel's two views: the chat alone, or the chat with its log beside it.
// Sets its windows' kinds, sizes the chat area for each view, answers the HUD's chat and
// chat-log toggles, follows the phases and keeps the interface's open flags in step. The
// expand button's tooltip names its hotkey and follows rebinding.

#include <string>

#include "client/chat/ChatRowTypes.h"
#include "client/game/GameInterfaceService.h"
#include "client/shell/input/InputService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class ChatController;
class GameInfo;
class TooltipTrigger;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class LayoutElement;
}  // namespace platform

class ChatViewSwitcher : public UIController, public platform::IRectTransformDimensionsHandler {
 public:
  platform::GameObject* ChatSplitterGO = nullptr;
  platform::GameObject* ChatFilterGO = nullptr;
  platform::RectTransform* ChatRect = nullptr;
  platform::RectTransform* OuterRect = nullptr;
  platform::Ref<ChatController> chatController;
  platform::Ref<ChatController> chatLogController;
  platform::CanvasGroup* chatLogCanvasGroup = nullptr;
  platform::LayoutElement* chatLogLayoutElement = nullptr;
  platform::CanvasGroup* panelCanvas = nullptr;
  platform::GameObject* ExpandButtonGO = nullptr;
  // Where the role-list popup sits while the log is open.
  platform::RectTransform* ChatLogRoleListPopupAnchor = nullptr;
  // The hotkey of the expand button, named in its tooltip.
  InputService::HotKeyType hotkeyType = InputService::HotKeyType::CHAT_LOG;
  TooltipTrigger* tooltipTrigger = nullptr;
  platform::Image* buttonImage = nullptr;
  std::string ChatLogExpand;
  std::string ChatLogCollapse;
  ChatWindowType currentChatWindowView = ChatWindowType::Chat;

  void Start() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override { ValidateScale(); }

  void SetViewToChatOnly();
  void SetViewToChatLog();
  void ValidateScale();
  void HandleOnClickExpand();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleGameInfoChanged(const GameInfo& info);
  void UpdateHotkeyTooltip();

  bool IsPanelShown() const;
  bool IsChatLogShown() const;

 private:
  void ShowLog(bool shown);
  void ShowPanel(bool shown);
  void ToggleView();
  platform::SubscriptionSet subscriptions_;
};
