#pragma once
// The HUD's chat panel: the chat alone or with the chat log beside it. Sets its two windows'
// types, opens and closes the log, sizes the panel for each view, shows and hides the panel by
// phase and by the HUD's chat toggle, and keeps the interface's open flags in step.

#include <string>

#include "client/chat/ChatRowTypes.h"
#include "client/game/GameInterfaceService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class GameInfo;
class PooledChatController;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
}  // namespace platform

class PooledChatViewSwitcher : public UIController {
 public:
  platform::GameObject* ChatSplitterGO = nullptr;
  platform::GameObject* ChatFilterGO = nullptr;
  platform::RectTransform* ChatRect = nullptr;
  platform::RectTransform* BackgroundRect = nullptr;
  platform::RectTransform* ReferenceRect = nullptr;
  platform::Ref<PooledChatController> chatController;
  platform::Ref<PooledChatController> chatLogController;
  platform::CanvasGroup* chatLogCanvasGroup = nullptr;
  platform::LayoutElement* chatLogLayoutElement = nullptr;
  platform::CanvasGroup* panelCanvas = nullptr;
  float BackgroundChatMaxHeightPct = 0.5f;
  float BackgroundChatLogMaxHeightPct = 0.9f;
  platform::GameObject* ExpandButtonGO = nullptr;
  platform::Image* buttonImage = nullptr;
  std::string ChatLogExpand;
  std::string ChatLogCollapse;
  ChatWindowType currentChatWindowView = ChatWindowType::Chat;

  void Start() override;
  void OnDestroy() override;

  void SetViewToChatOnly();
  void SetViewToChatLog();
  void SetChatLogIsVisible(bool visible);
  void ValidateScale();
  void HandleOnClickToggleChatLog();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleGamePhaseChanged(const GameInfo& info);
  void HandleOnRoleListOrGraveyardOpenChanged(bool open);

  bool IsPanelShown() const;
  bool IsChatLogShown() const;

 private:
  void SetPanelShown(bool shown);
  platform::SubscriptionSet subscriptions_;
};
