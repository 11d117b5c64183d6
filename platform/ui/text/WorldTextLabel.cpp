/*
 * Lays out world text on demand and hit tests it by projecting the box's corners to the screen,
 * mapping the point back through them and searching the layout in local space. A hit test brings
 * the layout up to date only once the point has been mapped.
 */
#include "platform/ui/text/WorldTextLabel.h"

#include "platform/ui/Camera.h"
#include "platform/ui/text/ScreenMapping.h"

namespace platform {

const TextInfo& WorldTextLabel::textInfo() {
  // SetSize only stores the size, so the cache must get the rectangle here, before Update, or the
  // layout would miss the change.
  cache_.SetRect(LocalRect());
  if (cache_.Update()) onTextChanged.Raise(*this);
  return cache_.textInfo();
}

void WorldTextLabel::ForceMeshUpdate() {
  (void)textInfo();
  cache_.UpdateMeshes();
}

bool WorldTextLabel::ScreenPointToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) {
  if (!camera) return false;
  const UiRect r = LocalRect();
  // The default size of 20 by 5 gives (-10, -2.5), (10, -2.5), (10, 2.5), (-10, 2.5).
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  std::array<Vector2, 4> screen;
  for (size_t k = 0; k < 4; ++k) {
    const Vector3 s = camera->WorldToScreenPoint(transform()->TransformPoint({corners[k].x, corners[k].y, 0}));
    screen[k] = {s.x, s.y};
  }
  const auto map = ScreenMapping::Create(r, screen);
  // On failure `local` is left as it was.
  if (!map) return false;
  local = map->ScreenToLocal(screenPoint);
  return true;
}

int32_t WorldTextLabel::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
  Vector2 p;
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindIntersectingLink(textInfo(), p) : -1;
}

int32_t WorldTextLabel::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera, CaretSide* side) {
  Vector2 p;
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindIntersectingCharacter(textInfo(), p, side) : -1;
}

int32_t WorldTextLabel::FindIntersectingWord(Vector2 screenPoint, const Camera* camera) {
  Vector2 p;
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindIntersectingWord(textInfo(), p) : -1;
}

}  // namespace platform
