#pragma once
// The chat log's popup anchor as the popup controller keeps it: the chat panel's switcher lends
// its anchor to the popup controller while the log is open, and the role-list popup moves under
// it.

#include "client/chat/ChatViewSwitcherBase.h"

class PopupControllerChatLogAnchors final : public IChatLogPopupAnchorsSeam {
 public:
  // The popup controller registered with the game's interface; nothing while there is none.
  void SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) override;
};

// Makes the game's popup controller the chat panel's anchors, for the rest of the run.
void InstallPopupControllerChatLogAnchors();
