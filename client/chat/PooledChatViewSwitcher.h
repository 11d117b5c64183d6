#pragma once
// The HUD's chat panel: the chat alone or with the chat log beside it. The shared switcher
// opens and closes the log and follows the toggles and phases; this one sizes the panel's
// background and chat area to a share of its reference for each view, and the whole panel to
// its phase: shorter in the lobby, where the players gather on the town square before the game
// and its middle must read above the chat, its full height from the names on.

#include "client/chat/ChatViewSwitcherBase.h"

class PooledChatController;

class PooledChatViewSwitcher : public ChatViewSwitcherBase<PooledChatController> {
 public:
  platform::RectTransform* BackgroundRect = nullptr;
  platform::RectTransform* ReferenceRect = nullptr;
  platform::RectTransform* ChatLogRoleCardPopupAnchor = nullptr;
  float BackgroundChatMaxHeightPct = 0.5f;
  float BackgroundChatLogMaxHeightPct = 0.9f;
  // The panel's height in the lobby, in its own units (0: the lobby keeps the full height).
  float LobbyChatHeight = 320;

  // Shows or hides the log's parts, leaving the view as it is.
  void SetChatLogIsVisible(bool visible) { ShowLog(visible); }
  void ValidateScale() override;
  void HandleOnClickToggleChatLog() { ClickToggleView(); }
  void HandleGamePhaseChanged(const GameInfo& info) { FollowGamePhase(info); }

  void Start() override;
  // The HUD's layout may place the panel again (a new safe area): the phase's height comes back.
  void LateUpdate() override { FitHeightToPhase(); }
  // Gives the panel its phase's height, and both windows' scroll areas (viewport, bar, the
  // log's group) the panel's, so the lines fill it and scroll within it.
  void FitHeightToPhase();
  // The panel's height in the current phase.
  float WantedHeight() const;

 private:
  float fullHeight_ = 0;
};
