// The nametag panel: a full-canvas layer anchored at its lower left corner, so a tag's anchored
// position is its screen point in canvas units, with the inactive tag template; and the small
// label with the local player's own name.

#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudNametag.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace {

using platform::GameObject;
using platform::Vector2;

void AnchorLowerLeft(platform::RectTransform& rect) {
  rect.SetAnchorMin(Vector2::Zero());
  rect.SetAnchorMax(Vector2::Zero());
}

constexpr const char* kTagKey = "Hud/HudNametag";

// One tag: a label that takes no clicks, anchored at the canvas's lower left.
void BuildTag(GameObject& tagObject) {
  auto* rect = tagObject.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({220, 40});
  AnchorLowerLeft(*rect);
  auto* tag = tagObject.AddComponent<HudNametag>();
  tag->nameTagText = tagObject.AddComponent<platform::TextLabel>();
  tag->nameTagText->SetRaycastTarget(false);
}

void BuildNametagPanel(GameObject& root) {
  GameObject& object = GameObject::Create("HudNametagPanel", *root.transform());
  auto* layer = object.AddComponent<platform::RectTransform>();
  layer->SetAnchorMin(Vector2::Zero());
  layer->SetAnchorMax({1, 1});
  layer->SetSizeDelta(Vector2::Zero());
  // The tags hang over the characters wherever they walk, under the screen's panels like the
  // town itself: no screen panel with a place of its own.
  object.AddComponent<LayoutOverlay>();
  GameObject* tagObject = platform::Templates::Instantiate(kTagKey, object.transform());
  auto* panel = object.AddComponent<HudNametagPanel>();
  panel->tagTemplate = tagObject ? tagObject->GetComponent<HudNametag>() : nullptr;

  platform::TextLabel* own = TemplateParts::Label(root, "HudNametagController", {0, -560}, {400, 40});
  own->gameObject()->AddComponent<HudNametagController>()->nameText = own;
}

}  // namespace

void BuildNametagPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::PersistentElementsCanvas) BuildNametagPanel(root);
}

void RegisterNametagTemplates() {
  platform::Templates::Register(kTagKey, BuildTag);
}
