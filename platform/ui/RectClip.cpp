/*
 * Makes sure the object has a RectTransform and computes the clipped area by moving each edge
 * inwards by its padding.
 */
#include "platform/ui/RectClip.h"

namespace platform {

void RectClip::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }

UiRect RectClip::clipRect() const {
  auto* rt = AsRectTransform(transform());
  if (!rt) return {};
  const UiRect r = rt->rect();
  return UiRect::MinMax(r.xMin() + padding_.left, r.yMin() + padding_.bottom, r.xMax() - padding_.right,
                        r.yMax() - padding_.top);
}

}  // namespace platform
