#include "client/ui/PopupDim.h"

#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

PopupDim& PopupDim::AddTo(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("PopupDim", *root.transform());
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  object.transform()->SetAsFirstSibling();
  auto* self = root.AddComponent<PopupDim>();
  self->dim = object.AddComponent<platform::Image>();
  self->dim->SetColor(UiPalette::Dim);
  self->dim->SetEnabled(false);
  return *self;
}

void PopupDim::Refresh() {
  if (!dim) return;
  platform::Transform* root = transform();
  bool open = false;
  for (int i = 0; i < root->childCount() && !open; ++i) {
    platform::Transform* host = root->GetChild(i);
    if (host == dim->transform() || !host->gameObject()->activeInHierarchy()) continue;
    for (int j = 0; j < host->childCount() && !open; ++j) open = host->GetChild(j)->gameObject()->activeSelf();
  }
  if (dim->enabled() != open) dim->SetEnabled(open);
}
