/*
 * Puts the anchor lent by the chat log on the interface's popup controller and immediately has it
 * update the role-list popup; one static instance serves as the installed seam.
 */
#include "client/chat/PopupControllerChatLogAnchors.h"

#include "client/chat/ChatGame.h"
#include "client/game/GameInterfaceService.h"
#include "client/ui/PopupController.h"

void PopupControllerChatLogAnchors::SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) {
  PopupController* popups = ChatGame().Interface().popupController;
  if (!popups) return;
  popups->ChatLogRoleListPopupAnchor = anchor;
  popups->UpdateRoleListPopupAnchor();
}

void InstallPopupControllerChatLogAnchors() {
  static PopupControllerChatLogAnchors anchors;
  SetChatLogPopupAnchors(&anchors);
}
