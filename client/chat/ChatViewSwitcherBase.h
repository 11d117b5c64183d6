#pragma once
// What both chat panels' view switchers share: the chat alone or with its log beside it. The
// base sets its two windows' kinds, opens and closes the log, lends the open log's popup anchor
// to the HUD, shows and hides the panel by the HUD's chat toggle and by phase, and keeps the
// interface's open flags in step. A panel says only how it sizes its views.

#include <memory>
#include <string>

#include "client/chat/ChatRowTypes.h"
#include "client/game/GameInterfaceService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class GameInfo;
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

// Window is the panel's chat window type (both the chat and its log are one).
template <typename Window>
class ChatViewSwitcherBase : public UIController {
 public:
  platform::GameObject* ChatSplitterGO = nullptr;
  platform::GameObject* ChatFilterGO = nullptr;
  platform::RectTransform* ChatRect = nullptr;
  platform::Ref<Window> chatController;
  platform::Ref<Window> chatLogController;
  // Where the role-list popup sits while the log is open.
  platform::RectTransform* ChatLogRoleListPopupAnchor = nullptr;
  platform::CanvasGroup* chatLogCanvasGroup = nullptr;
  platform::LayoutElement* chatLogLayoutElement = nullptr;
  platform::CanvasGroup* panelCanvas = nullptr;
  platform::GameObject* ExpandButtonGO = nullptr;
  platform::Image* buttonImage = nullptr;
  std::string ChatLogExpand;
  std::string ChatLogCollapse;
  ChatWindowType currentChatWindowView = ChatWindowType::Chat;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void SetViewToChatOnly();
  void SetViewToChatLog();
  // Sizes the chat area for the current view.
  virtual void ValidateScale() = 0;
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleOnRoleListOrGraveyardOpenChanged(bool open);

  bool IsPanelShown() const;
  bool IsChatLogShown() const;

 protected:
  // The log's parts and the expand button, without the view's bookkeeping.
  void ShowLog(bool shown);
  void ShowPanel(bool shown);
  void ToggleView();
  // The expand button's click.
  void ClickToggleView();
  void FollowGamePhase(const GameInfo& info);

  platform::SubscriptionSet subscriptions_;

 private:
  void ShowExpandSprite(bool logShown);
};

class ChatController;
class PooledChatController;
extern template class ChatViewSwitcherBase<ChatController>;
extern template class ChatViewSwitcherBase<PooledChatController>;
