// The header, the popup controller and the connection lines on their HUD canvases, and the
// templates of the popups they make.

#include "client/hud/HeaderTemplates.h"

#include "client/hud/ConnectionInfoController.h"
#include "client/hud/HeaderAnnouncements.h"
#include "client/ui/PopupController.h"

void AddHeaderPanels(HudCanvas canvas, platform::GameObject& root) {
  if (canvas == HudCanvas::HeaderElementsCanvas) BuildHeaderAnnouncements(root);
  if (canvas == HudCanvas::PersistentElementsCanvas) BuildPopupController(root);
  if (canvas == HudCanvas::DebugElementsCanvas) BuildConnectionInfoPanels(root);
}

void RegisterHeaderTemplates() { RegisterPopupTemplates(); }
