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

// The HUD's role-list popup anchors, which the open chat log lends its own anchor to. The HUD,
// a layer above the chat, fills it in; without it the anchors stay where they are.
class IChatLogPopupAnchorsSeam {
 public:
  virtual ~IChatLogPopupAnchorsSeam() = default;
  // Sets the chat log's anchor (null: clears it), then moves an open role-list popup under the
  // anchor that now wins.
  virtual void SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) = 0;
};

class StandInChatLogPopupAnchors final : public IChatLogPopupAnchorsSeam {
 public:
  void SetChatLogRoleListPopupAnchor(platform::RectTransform*) override {}
};

// The anchors in use; null puts the stand-in back.
void SetChatLogPopupAnchors(IChatLogPopupAnchorsSeam* anchors);
IChatLogPopupAnchorsSeam& ChatLogPopupAnchors();

class PooledChatViewSwitcher : public UIController {
 public:
  platform::GameObject* ChatSplitterGO = nullptr;
  platform::GameObject* ChatFilterGO = nullptr;
  platform::RectTransform* ChatRect = nullptr;
  platform::RectTransform* BackgroundRect = nullptr;
  platform::RectTransform* ReferenceRect = nullptr;
  platform::Ref<PooledChatController> chatController;
  platform::Ref<PooledChatController> chatLogController;
  platform::RectTransform* ChatLogRoleListPopupAnchor = nullptr;
  platform::RectTransform* ChatLogRoleCardPopupAnchor = nullptr;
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
