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

// A tag's ground: dark and half see-through, so a name in any colour reads on the sunlit square
// and on the night alike while the ground under it still shows.
constexpr platform::Color kTagPlate{0.05f, 0.04f, 0.06f, 0.62f};

// One tag: the name on a plate that fits it, both centred on the tag's anchored position, so
// the name stands over its character whatever its length. Nothing on it takes clicks.
void BuildTag(GameObject& tagObject) {
  auto* rect = tagObject.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({220, 40});
  rect->SetPivot({0.5f, 0.5f});
  AnchorLowerLeft(*rect);
  auto* plate = tagObject.AddComponent<platform::Image>();
  plate->SetColor(kTagPlate);
  plate->SetRaycastTarget(false);
  auto* row = tagObject.AddComponent<platform::HorizontalLayoutGroup>();
  row->SetPadding({.left = 10, .right = 10, .top = 2, .bottom = 2});
  row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  auto* fitter = tagObject.AddComponent<platform::ContentSizeFitter>();
  fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);

  auto* tag = tagObject.AddComponent<HudNametag>();
  platform::TextLabel* name = TemplateParts::Label(tagObject, "Name", Vector2::Zero(), {200, 32},
                                                   platform::TextAnchor::MiddleCenter);
  name->SetColor(platform::Color::White());
  name->SetEnableWordWrapping(false);
  name->SetRaycastTarget(false);
  tag->nameTagText = name;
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
}

// The own name heads the role card, so it shows while the card does: in the lobby the player's
// figure already carries the name, and a second one over an empty corner reads as a stray.
void BuildOwnName(GameObject& root) {
  platform::TextLabel* own = TemplateParts::Label(root, "HudNametagController", {0, -560}, {400, 40});
  own->gameObject()->AddComponent<HudNametagController>()->nameText = own;
}

}  // namespace

void BuildNametagPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::PersistentElementsCanvas) BuildNametagPanel(root);
  if (canvas == HudCanvas::RoleCardElementsCanvas) BuildOwnName(root);
}

void RegisterNametagTemplates() {
  platform::Templates::Register(kTagKey, BuildTag);
}
