/*
 * Measures and places the children of layout groups and fits rects to their own content. A changed
 * setting, child set or rect only queues a rebuild; the pass does the work later, one axis after
 * the other. The horizontal input step gathers the children taking part into a list that the later
 * steps reuse, and CalcAlongAxis stores the totals that SetChildrenAlongAxis then splits among
 * them. Claims on child rects last until the next horizontal placement or until the group is
 * disabled.
 */
#include "platform/ui/LayoutGroups.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

namespace detail {
void MarkLayoutDirty(const Component& component) {
  if (auto* rect = AsRectTransform(component.transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}
}  // namespace detail

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

// A disabled ignorer has no say; the first enabled one that answers true decides.
bool IgnoredByLayout(const GameObject& object) {
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* ig = detail::InterfaceOf<ILayoutIgnorer>(c); ig && ig->ignoreLayout()) return true;
  }
  return false;
}
}  // namespace

// ---- LayoutElement ----

void LayoutElement::Set(float& field, float v) {
  // An unchanged value returns early, so setting the same size every frame queues no rebuild.
  if (field == v) return;
  field = v;
  detail::MarkLayoutDirty(*this);
}

void LayoutElement::SetLayoutPriority(int v) {
  if (layoutPriority_ == v) return;
  layoutPriority_ = v;
  detail::MarkLayoutDirty(*this);
}

void LayoutElement::SetIgnoreLayout(bool v) {
  if (ignoreLayout_ == v) return;
  ignoreLayout_ = v;
  detail::MarkLayoutDirty(*this);
}

// ---- LayoutGroup ----

void LayoutGroup::SetPadding(const RectOffset& p) {
  if (padding_ == p) return;
  padding_ = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
  if (childAlignment_ == a) return;
  childAlignment_ = a;
  SetDirty();
}

// Has to run before the other three steps of a pass, which all read rectChildren_ and do not
// refresh it.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  Transform* t = transform();
  size_t active = 0;
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* child = t->GetChild(i);
    auto* rect = AsRectTransform(child);
    if (!child->gameObject()->activeInHierarchy()) continue;
    // Counted before the rect and ignore tests because LateUpdate counts such children too;
    // counting later would make the two differ and queue a pass every frame.
    ++active;
    if (!rect || IgnoredByLayout(*child->gameObject())) continue;
    rectChildren_.push_back(rect);
  }
  seenChildren_ = static_cast<size_t>(t->childCount());
  seenActive_ = active;
}

void LayoutGroup::LateUpdate() {
  Transform* t = transform();
  size_t active = 0;
  for (int i = 0; i < t->childCount(); ++i) active += t->GetChild(i)->gameObject()->activeSelf();
  if (static_cast<size_t>(t->childCount()) != seenChildren_ || active != seenActive_) SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[static_cast<size_t>(axis)] = totalMin;
  totalPreferred_[static_cast<size_t>(axis)] = totalPreferred;
  totalFlexible_[static_cast<size_t>(axis)] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The anchor values run row by row, three to a row: the remainder is the column, the quotient
  // the row. A value of 5 gives 1 horizontally and 0.5 vertically.
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::rectSize(int axis) const {
  RectTransform* rect = rectTransform();
  return rect ? Axis(rect->rect().size(), axis) : 0.0f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float requiredSpace =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  // With a size of 200, 10 of padding on both sides and a block of 100, the surplus is 80, so a
  // centred block starts at 10 + 40 = 50. A block that is too large makes the surplus negative,
  // and a centred one then sticks out on both sides.
  const float surplusSpace = rectSize(axis) - requiredSpace;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
  child.AddDrivenProperties(DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                                            : DrivenTransformProperties::AnchoredPositionY));
  claimed_.emplace_back(&child);
  // Upper left anchoring: x grows to the right, y down from the group's top edge.
  child.SetAnchorMin({0, 1});
  // With both anchors on one point the parent's size adds nothing, so the size delta read below is
  // the child's full size.
  child.SetAnchorMax({0, 1});
  const float size = Axis(child.sizeDelta(), axis);
  // Only one axis of the position is replaced, which keeps what the other axis's pass wrote. The
  // anchored position is that of the pivot: pos 10, size 40 and pivot 0.5 give x = 30, or y = -30.
  Vector2 p = child.anchoredPosition();
  SetAxis(p, axis,
          axis == 0 ? pos + size * child.pivot().x * scaleFactor : -pos - size * (1 - child.pivot().y) * scaleFactor);
  child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
  child.AddDrivenProperties(DrivenTransformProperties::Anchors |
                            (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                                       : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
  claimed_.emplace_back(&child);
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 s = child.sizeDelta();
  SetAxis(s, axis, size);
  child.SetSizeDelta(s);
  Vector2 p = child.anchoredPosition();
  SetAxis(p, axis,
          axis == 0 ? pos + size * child.pivot().x * scaleFactor : -pos - size * (1 - child.pivot().y) * scaleFactor);
  child.SetAnchoredPosition(p);
}

void LayoutGroup::ReleaseChildren() {
  // A child is listed once for each axis placed, so it may come up twice here; references that
  // give null are skipped.
  for (const auto& r : claimed_)
    if (RectTransform* rt = r.Get()) rt->ClearDrivenProperties();
  claimed_.clear();
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() {
  ReleaseChildren();
  SetDirty();
}

// RectTransform raises this for a moved pivot position as well as for a new size, so moving the
// group queues a pass too.
void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

// ---- HorizontalOrVerticalLayoutGroup ----

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
  ChildSizes s{};
  // A child whose size is not controlled counts as rigid: its current size delta is both min and
  // preferred, whatever its layout elements report.
  if (!control_[static_cast<size_t>(axis)]) {
    s.min = Axis(child.sizeDelta(), axis);
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand_[static_cast<size_t>(axis)]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const bool useScale = scale_[static_cast<size_t>(axis)];
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis measured is not the one the children are lined up on: a vertical group's
  // width or a horizontal group's height.
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    ChildSizes s = GetChildSizes(*child, axis);
    if (useScale) {
      // Flexible is scaled as well because placement advances by size times scale. With scale 2,
      // flexible 1 and a surplus of 100 the total is 2, the child grows by 50 and so takes up
      // exactly 100.
      const float f = Axis(child->localScale(), axis);
      s.min *= f, s.preferred *= f, s.flexible *= f;
    }
    if (alongOtherAxis) {
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // The loop added a spacing after every child, the last included: three children at spacing 10
  // added 30, and 20 remain. An empty group keeps just its padding.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Relies on the totals CalcAlongAxis stored for the same axis, so that step must have run on the
// current children.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  // The horizontal pass comes first: the claims of the last pass are released there.
  if (axis == 0) ReleaseChildren();
  const float size = rectSize(axis);
  const bool controlSize = control_[static_cast<size_t>(axis)];
  const bool useScale = scale_[static_cast<size_t>(axis)];
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const size_t count = rectChildren_.size();
  auto childAt = [&](size_t i) { return rectChildren_[reverse_ ? count - 1 - i : i]; };
  const float axisPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

  if (alongOtherAxis) {
    const float innerSize = size - axisPadding;
    for (size_t i = 0; i < count; ++i) {
      RectTransform& child = *childAt(i);
      const ChildSizes s = GetChildSizes(child, axis);
      const float scaleFactor = useScale ? Axis(child.localScale(), axis) : 1.0f;
      const float upper = s.flexible > 0 ? size : s.preferred;
      // The inner max keeps the upper bound from falling below min, which std::clamp requires.
      // With an inner size of 80, min 20 and preferred 50 a rigid child gets 50 and a flexible one
      // 80.
      const float requiredSpace = std::clamp(innerSize, s.min, std::max(s.min, upper));
      const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, requiredSpace, scaleFactor);
      } else {
        const float offsetInCell = (requiredSpace - Axis(child.sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell, scaleFactor);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float itemFlexibleMultiplier = 0;
  const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  const float totalMin = axis == 0 ? minWidth() : minHeight();
  const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  // The stored totals include the padding, so they compare directly with the full size;
  // GetStartOffset adds padding itself, hence the subtraction in the call below.
  const float surplusSpace = size - totalPreferred;
  if (surplusSpace > 0) {
    if (totalFlexible == 0)
      pos = GetStartOffset(axis, totalPreferred - axisPadding);
    else if (totalFlexible > 0)
      itemFlexibleMultiplier = surplusSpace / totalFlexible;
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero; the factor then stays 0 and children get their min. For two
  // children of min 50 and preferred 100 with spacing 10, the totals are 110 and 210, so a size of
  // 160 gives 0.5 and 75 each.
  if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);

  for (size_t i = 0; i < count; ++i) {
    RectTransform& child = *childAt(i);
    const ChildSizes s = GetChildSizes(child, axis);
    const float scaleFactor = useScale ? Axis(child.localScale(), axis) : 1.0f;
    float childSize = s.min + (s.preferred - s.min) * minMaxLerp;
    childSize += s.flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
    } else {
      // The child keeps its size and is aligned inside the cell it would have filled: 40 wide in a
      // cell of 100, centred, it moves by 30.
      const float offsetInCell = (childSize - Axis(child.sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
    }
    // Advances by the cell rather than the child's own size, so uncontrolled children are spread
    // out when cells expand.
    pos += childSize * scaleFactor + spacing_;
  }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (fit_[0] == m) return;
  fit_[0] = m;
  detail::MarkLayoutDirty(*this);
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (fit_[1] == m) return;
  fit_[1] = m;
  detail::MarkLayoutDirty(*this);
}

// The rect keeps the size last fitted; only the claim on it is given up.
void ContentSizeFitter::OnDisable() {
  if (auto* rect = AsRectTransform(transform())) rect->ClearDrivenProperties();
  detail::MarkLayoutDirty(*this);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  auto* rect = AsRectTransform(transform());
  if (!rect) return;
  const FitMode fit = fit_[static_cast<size_t>(axis)];
  const auto sizeBit = axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY;
  if (fit == FitMode::Unconstrained) {
    // Clears this axis's size bit alone, leaving the other axis and any position claims of a
    // parent group in place.
    rect->SetDrivenProperties(static_cast<DrivenTransformProperties>(static_cast<uint32_t>(rect->drivenProperties()) &
                                                                     ~static_cast<uint32_t>(sizeBit)));
    return;
  }
  rect->AddDrivenProperties(sizeBit);
  const float size =
      fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
  // The size delta is worked out from the anchors: to be 250 wide while stretched across a parent
  // of 200, it becomes 50.
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace platform
