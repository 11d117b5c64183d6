/*
 * Puts a dimming image behind the popups of a root object and shows it while at least one of them
 * is open. Openness is read from the hierarchy on each call, so there is no counter to keep in
 * step. Refresh and CloseOpenPopups share one walk, ForEachOpen, and a click on the dim reaches
 * the latter through the catcher.
 */
#include "client/ui/PopupDim.h"

#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

PopupDim& PopupDim::AddTo(platform::GameObject& root, bool closesOnClick, bool viewsOnRoot) {
  platform::GameObject& object = platform::GameObject::Create("PopupDim", *root.transform());
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  object.transform()->SetAsFirstSibling();
  // The component sits on the root, whose children ForEachOpen walks, while the image and catcher
  // sit on the child that receives the clicks.
  auto* self = root.AddComponent<PopupDim>();
  self->dim = object.AddComponent<platform::Image>();
  self->dim->SetColor(UiPalette::Dim);
  self->dim->SetEnabled(false);
  self->closesOnClick = closesOnClick;
  self->viewsOnRoot = viewsOnRoot;
  object.AddComponent<PopupDimClickCatcher>()->owner = self;
  return *self;
}

namespace {

// A view kept built but faded out (the player popup's read-only will, a closed editor) is not
// open.
bool Shown(const platform::GameObject& view) {
  if (!view.activeSelf()) return false;
  const platform::CanvasGroup* group = view.GetComponent<platform::CanvasGroup>();
  return !(group && group->enabled() && group->alpha() <= 0);
}

}  // namespace

// The visitor returns false to stop the walk. Popups are the root's children when viewsOnRoot is
// set, otherwise the children of each active host; the dim itself is skipped, or it would count as
// a popup.
template <class Visit>
void PopupDim::ForEachOpen(Visit&& visit) {
  platform::Transform* root = transform();
  for (int i = 0; i < root->childCount(); ++i) {
    platform::Transform* host = root->GetChild(i);
    if ((dim && host == dim->transform()) || !host->gameObject()->activeInHierarchy()) continue;
    if (viewsOnRoot) {
      if (Shown(*host->gameObject()) && !visit(*host->gameObject())) return;
      continue;
    }
    for (int j = 0; j < host->childCount(); ++j) {
      platform::GameObject* popup = host->GetChild(j)->gameObject();
      if (Shown(*popup) && !visit(*popup)) return;
    }
  }
}

void PopupDim::Refresh() {
  if (!dim) return;
  bool open = false;
  ForEachOpen([&open](platform::GameObject&) {
    open = true;
    return false;
  });
  if (dim->enabled() != open) dim->SetEnabled(open);
}

void PopupDim::CloseOpenPopups() {
  ForEachOpen([](platform::GameObject& popup) {
    // Out of sight at once; the destroy (which unsubscribes the popup) follows at the frame's end.
    popup.SetActive(false);
    platform::Object::Destroy(popup);
    return true;
  });
  // The closed popups are already inactive, so this finds none of them open even though their
  // destruction is still pending.
  Refresh();
}

void PopupDimClickCatcher::OnPointerClick(platform::PointerEventData&) {
  if (PopupDim* dim = owner.Get(); dim && dim->closesOnClick) dim->CloseOpenPopups();
}
