#pragma once
// The HUD's chat panel: the chat alone or with the chat log beside it. The shared switcher
// opens and closes the log and follows the toggles and phases; this one sizes the panel's
// background and chat area to a share of its reference for each view.

#include "client/chat/ChatViewSwitcherBase.h"

class PooledChatController;

class PooledChatViewSwitcher : public ChatViewSwitcherBase<PooledChatController> {
 public:
  platform::RectTransform* BackgroundRect = nullptr;
  platform::RectTransform* ReferenceRect = nullptr;
  platform::RectTransform* ChatLogRoleCardPopupAnchor = nullptr;
  float BackgroundChatMaxHeightPct = 0.5f;
  float BackgroundChatLogMaxHeightPct = 0.9f;

  // Shows or hides the log's parts, leaving the view as it is.
  void SetChatLogIsVisible(bool visible) { ShowLog(visible); }
  void ValidateScale() override;
  void HandleOnClickToggleChatLog() { ClickToggleView(); }
  void HandleGamePhaseChanged(const GameInfo& info) { FollowGamePhase(info); }
};
