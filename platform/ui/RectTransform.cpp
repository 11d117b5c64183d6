#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

// ---- UiMatrix ----

UiMatrix UiMatrix::FromLocal(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Most of a screen is neither rotated nor scaled.
  if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const Vector3 ex = rotation * Vector3{scale.x, 0, 0};
  const Vector3 ey = rotation * Vector3{0, scale.y, 0};
  return {ex.x, ex.y, ey.x, ey.y, position.x, position.y};
}

bool UiMatrix::Invert(UiMatrix& out) const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  out.a = d * inv, out.b = -b * inv, out.c = -c * inv, out.d = a * inv;
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

UiRect UiMatrix::MapBounds(const UiRect& r) const {
  if (IsAxisAligned()) {
    const float x0 = a * r.xMin() + tx, x1 = a * r.xMax() + tx;
    const float y0 = d * r.yMin() + ty, y1 = d * r.yMax() + ty;
    return UiRect::MinMax(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  }
  const Vector2 p[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMax(), r.yMin()}), Apply({r.xMax(), r.yMax()}),
                        Apply({r.xMin(), r.yMax()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vector2& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  return UiRect::MinMax(x0, y0, x1, y1);
}

// ---- RectTransform: values ----

void RectTransform::SetAnchoredPosition(Vector2 p) {
  takePositionFromTransform_ = false;
  if (p == anchoredPosition_) return;
  anchoredPosition_ = p;
  MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 s) {
  if (s == sizeDelta_) return;
  sizeDelta_ = s;
  MarkDirty();
}

void RectTransform::SetAnchorMin(Vector2 a) {
  if (a == anchorMin_) return;
  anchorMin_ = a;
  MarkDirty();
}

void RectTransform::SetAnchorMax(Vector2 a) {
  if (a == anchorMax_) return;
  anchorMax_ = a;
  MarkDirty();
}

void RectTransform::SetPivot(Vector2 p) {
  if (p == pivot_) return;
  pivot_ = p;
  MarkDirty();
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 delta = v - offsetMin();
  SetSizeDelta(sizeDelta_ - delta);
  SetAnchoredPosition(anchoredPosition_ + Vector2{delta.x * (1 - pivot_.x), delta.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 delta = v - offsetMax();
  SetSizeDelta(sizeDelta_ + delta);
  SetAnchoredPosition(anchoredPosition_ + Vector2{delta.x * pivot_.x, delta.y * pivot_.y});
}

void RectTransform::SetAnchorPreset(AnchorPresets preset, float offsetX, float offsetY) {
  SetAnchoredPosition({offsetX, offsetY});
  // anchorMin x, y, anchorMax x, y by preset value; a negative first entry keeps the anchors.
  static constexpr float kAnchors[18][4] = {
      {-1, 0, 0, 0},      {0, 1, 0, 1},     {0.5f, 1, 0.5f, 1}, {1, 1, 1, 1},     {0, 0.5f, 0, 0.5f},
      {0.5f, 0.5f, 0.5f, 0.5f}, {1, 0.5f, 1, 0.5f}, {0, 0, 0, 0}, {0.5f, 0, 0.5f, 0}, {1, 0, 1, 0},
      {-1, 0, 0, 0},      {0, 0, 0, 1},     {1, 0, 1, 1},       {0.5f, 0, 0.5f, 1}, {0, 1, 1, 1},
      {0, 0.5f, 1, 0.5f}, {0, 0, 1, 0},     {0, 0, 1, 1}};
  const int32_t i = static_cast<int32_t>(preset);
  if (i < 0 || i >= 18 || kAnchors[i][0] < 0) return;
  SetAnchorMin({kAnchors[i][0], kAnchors[i][1]});
  SetAnchorMax({kAnchors[i][2], kAnchors[i][3]});
}

void RectTransform::SetPivotPreset(PivotPresets preset) {
  const int32_t i = static_cast<int32_t>(preset);
  if (preset == PivotPresets::BottomCenterCharacterAndPet) return SetPivot({0.5f, 0.1f});
  if (i < 0 || i > 8) return;
  // Rows top to bottom, columns left to right.
  SetPivot({static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const RectTransform* p = parentRect();
  const Vector2 parentSize = p ? p->rect().size() : Vector2{};
  Vector2 s = sizeDelta_;
  const float parentPart = i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y);
  (i == 0 ? s.x : s.y) = size - parentPart;
  SetSizeDelta(s);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool end = edge == Edge::Right || edge == Edge::Top;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
  if (horizontal) {
    amin.x = amax.x = anchor, sd.x = size;
    ap.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    amin.y = amax.y = anchor, sd.y = size;
    ap.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  SetAnchorMin(amin);
  SetAnchorMax(amax);
  SetSizeDelta(sd);
  SetAnchoredPosition(ap);
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Ensure();
  const Vector2 delta{p.x - pivotPosition_.x, p.y - pivotPosition_.y};
  SetAnchoredPosition(anchoredPosition_ + delta);
  Transform::SetLocalPosition(p);
}

// ---- RectTransform: the computed layout ----

RectTransform* RectTransform::parentRect() const { return AsRectTransform(parent()); }

UiRect RectTransform::rect() const {
  Ensure();
  return rect_;
}

Vector2 RectTransform::pivotPositionInParent() const {
  Ensure();
  return pivotPosition_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const UiRect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();  // brings this transform and its parents up to date
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

void RectTransform::Ensure() const {
  // Nothing that places a rect changed since this one settled: neither it nor any parent moved.
  const uint64_t epoch = HierarchyEpoch::Current();
  if (settledEpoch_ == epoch) return;
  SettleFromParent();
  // A handler of a changed rect may have moved others meanwhile; the next call looks again.
  if (HierarchyEpoch::Current() == epoch) settledEpoch_ = epoch;
}

void RectTransform::SettleFromParent() const {
  const RectTransform* parent = parentRect();
  if (parent) parent->Ensure();
  const int64_t parentId = parent ? parent->GetInstanceID() : 0;
  const uint64_t parentVersion = parent ? parent->version_ : 0;
  if (!dirty_ && parentId == cachedParentId_ && parentVersion == parentVersion_) return;
  cachedParentId_ = parentId, parentVersion_ = parentVersion;
  Recompute(parent);
}

void RectTransform::Recompute(const RectTransform* parent) const {
  dirty_ = false;
  const UiRect pr = parent ? parent->rect_ : UiRect{};
  const Vector2 anchorSpan{anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y};
  const Vector2 size{pr.width * anchorSpan.x + sizeDelta_.x, pr.height * anchorSpan.y + sizeDelta_.y};
  const UiRect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // The point of the anchor region at the pivot's fraction, in the parent's (pivot-relative) space.
  const Vector2 reference{pr.x + pr.width * (anchorMin_.x + anchorSpan.x * pivot_.x),
                          pr.y + pr.height * (anchorMin_.y + anchorSpan.y * pivot_.y)};
  auto* self = const_cast<RectTransform*>(this);
  if (takePositionFromTransform_) {
    // A plain transform replaced by this one had only a local position: keep the object where it was.
    takePositionFromTransform_ = false;
    const Vector3 lp = localPosition();
    if (lp.x != 0 || lp.y != 0) self->anchoredPosition_ = {lp.x - reference.x, lp.y - reference.y};
  }
  const Vector2 position = reference + anchoredPosition_;
  const bool changed = version_ == 0 || !(r == rect_) || !(position == pivotPosition_);
  rect_ = r, pivotPosition_ = position;
  const Vector3 lp = localPosition();
  if (lp.x != position.x || lp.y != position.y) self->Transform::SetLocalPosition({position.x, position.y, lp.z});
  if (changed) {
    ++version_;
    Notify();
  }
}

void RectTransform::Notify() const {
  if (notifying_ || !gameObject()) return;  // a handler that reads the rect again sees it settled
  notifying_ = true;
  auto* self = const_cast<RectTransform*>(this);
  onRectChanged.Raise(*self);
  // By index rather than over a gathered list: this runs for every moved rect of every frame,
  // and a handler that adds a component to the object only moves the list under the index.
  const GameObject* object = gameObject();
  for (size_t i = 0; i < object->componentCount(); ++i) {
    Component* c = object->GetComponentAt(i);
    if (!c || !c->IsAlive()) continue;
    auto* h = detail::InterfaceOf<IRectTransformDimensionsHandler>(c);
    if (h && c->isActiveAndEnabled()) h->OnRectTransformDimensionsChange();
  }
  notifying_ = false;
}

}  // namespace platform
