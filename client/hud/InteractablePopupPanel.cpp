/*
 * Registers the panel with the interface service in Awake and unregisters it in OnDestroy; in
 * between it makes popups by copying one template object.
 */
#include "client/hud/InteractablePopupPanel.h"

#include "client/game/GameInterfaceService.h"
#include "client/hud/HudGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

void InteractablePopupPanel::Awake() { HudGame().Interface().RegisterInteractablePopupPanel(this); }

void InteractablePopupPanel::Start() {
  if (platform::GameObject* object = popupTemplate.Get()) {
    // The template stays inactive and serves only as the source of copies.
    object->SetActive(false);
    object->SetName(TemplateName);
  }
}

void InteractablePopupPanel::OnDestroy() { HudGame().Interface().UnregisterInteractablePopupPanel(); }

// Places the copy under the template's own parent and returns its transform, or null when there is
// no template or the copying fails.
platform::Component* InteractablePopupPanel::CreateInteractablePopup() {
  platform::GameObject* original = popupTemplate.Get();
  if (!original) return nullptr;
  platform::GameObject* copy = platform::Templates::InstantiateCopy(*original, original->transform()->parent());
  if (!copy) return nullptr;
  // Start switched the template off, so the copy is activated explicitly.
  copy->SetActive(true);
  return copy->transform();
}
