/*
 * Passes the chat log's role list anchor on to the popup controller, through one shared instance.
 */
#include "client/hud/HudChatLogPopupAnchors.h"

#include "client/game/GameServices.h"
#include "client/hud/PopupController.h"

void HudChatLogPopupAnchors::SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) {
  PopupController* popups = GameServices::Instance().Interface().popupController;
  if (!popups) return;
  popups->ChatLogRoleListPopupAnchor = anchor;
  popups->UpdateRoleListPopupAnchor();
}

void InstallHudChatLogPopupAnchors() {
  // Static because its address is handed out and must outlive this call.
  static HudChatLogPopupAnchors anchors;
  SetChatLogPopupAnchors(&anchors);
}
