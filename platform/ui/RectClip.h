#pragma once
// RectClip: clips everything under its object to its rect, shrunk by an inset per edge. Nested
// clips intersect. A graphic entirely outside its clip is not drawn and cannot be hit; one
// partly outside is drawn cut to the clip (the draw list carries the clip rect) and is hit only
// inside it.

#include "platform/core/GameObject.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class RectClip final : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(RectClip, Component, detail::kRectClipFamily);
  struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
  };

  void Awake() override;

  // Insets from the rect's edges, in the rect's units.
  Padding padding() const { return padding_; }
  void SetPadding(Padding p) {
    if (p == padding_) return;
    padding_ = p;
    if (GameObject* g = gameObject()) g->NoteSubtreeChange();
  }
  // The clipped area in the rect's local space.
  UiRect clipRect() const;

 private:
  Padding padding_;
};

}  // namespace platform
