#include "client/chat/PopupControllerChatLogAnchors.h"

#include "client/game/GameServices.h"
#include "client/ui/PopupController.h"

void PopupControllerChatLogAnchors::SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) {
  PopupController* popups = GameServices::Instance().Interface().popupController;
  if (!popups) return;
  popups->ChatLogRoleListPopupAnchor = anchor;
  popups->UpdateRoleListPopupAnchor();
}

void InstallPopupControllerChatLogAnchors() {
  static PopupControllerChatLogAnchors anchors;
  SetChatLogPopupAnchors(&anchors);
}
