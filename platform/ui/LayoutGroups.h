#pragma once
// Layout elements and the horizontal and vertical layout groups.
//
// A LayoutElement overrides the sizes an object reports to the group above it (-1 leaves a
// value to the object's other elements). A layout group is both: it reports sizes computed from
// its children (so groups nest and a ContentSizeFitter can size an object to its group), and it
// places its children by those sizes:
// - along its axis, children sit one after another with `spacing` between them, starting after
//   the padding. Each gets its min size, grown towards its preferred size as far as the group's
//   size allows, then a share of the space left beyond the total preferred size in proportion to
//   its flexible size. When no child is flexible the row as a whole is placed by childAlignment;
// - across its axis, each child gets the inner size clamped to its min and (flexible children:
//   the whole size; others: its preferred size), placed by childAlignment.
// childControlWidth/Height make the group set the children's sizes; without them a child keeps
// its size delta and is only placed. childForceExpand makes every child at least flexible 1.
// childScale multiplies a child's sizes by its local scale. reverseArrangement lays the last
// child first. Children are anchored at the group's upper left corner; the group claims the
// anchors, anchored position and (when it controls the size) size delta it drives.
//
// Children that are inactive or carry an enabled ILayoutIgnorer saying ignoreLayout are left out.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace platform {

// Inner spacing of a group, in pixels.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

namespace detail {
// Queues a rebuild of the layout `component` sits in, when it lives in a rect.
void MarkLayoutDirty(const Component& component);
}  // namespace detail

class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  void OnEnable() override { detail::MarkLayoutDirty(*this); }
  void OnDisable() override { detail::MarkLayoutDirty(*this); }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }
  bool ignoreLayout() const override { return ignoreLayout_; }

  void SetMinWidth(float v) { Set(minWidth_, v); }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  void SetLayoutPriority(int v);
  void SetIgnoreLayout(bool v);

 private:
  void Set(float& field, float v);

  float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
  float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
  bool ignoreLayout_ = false;
};

// What the groups share: padding, alignment, the children taking part and the sizes computed
// for the group itself.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public IRectTransformDimensionsHandler {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a);

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  int layoutPriority() const override { return 0; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  // Notices children added, removed, activated or deactivated since the last pass (the engine
  // has no hook for it) and queues a pass before the frame's layout runs.
  void LateUpdate() override;

  // The children taking part in the current pass (valid during the pass only).
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
  // Queues a layout pass for this group.
  void SetDirty() { detail::MarkLayoutDirty(*this); }

 protected:
  LayoutGroup() = default;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // 0 at the start (left, top), 0.5 centred, 1 at the end, from childAlignment.
  float GetAlignmentOnAxis(int axis) const;
  // Where a block of `requiredSpaceWithoutPadding` starts inside the group along the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child (anchored at the upper left) with its own size, or sets the size too.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor);
  float rectSize(int axis) const;
  void ReleaseChildren();

  std::vector<RectTransform*> rectChildren_;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::array<float, 2> totalMin_{0, 0}, totalPreferred_{0, 0}, totalFlexible_{0, 0};
  std::vector<Ref<RectTransform>> claimed_;  // children whose values this group drives
  size_t seenChildren_ = 0;  // children and active ones at the last pass, for LateUpdate
  size_t seenActive_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float v) { Set(spacing_, v); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool v) { Set(forceExpand_[0], v); }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool v) { Set(forceExpand_[1], v); }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { Set(control_[0], v); }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { Set(control_[1], v); }
  bool childScaleWidth() const { return scale_[0]; }
  void SetChildScaleWidth(bool v) { Set(scale_[0], v); }
  bool childScaleHeight() const { return scale_[1]; }
  void SetChildScaleHeight(bool v) { Set(scale_[1], v); }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { Set(reverse_, v); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  template <typename T>
  void Set(T& field, T v) {
    if (field == v) return;
    field = v;
    SetDirty();
  }

  float spacing_ = 0;
  std::array<bool, 2> forceExpand_{true, true};
  std::array<bool, 2> control_{true, true};
  std::array<bool, 2> scale_{false, false};
  bool reverse_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Sizes its own rect to the min or preferred size its layout elements report (a scroll view's
// content sized to its vertical group, a label to its text), keeping the anchors.
class ContentSizeFitter final : public Component, public ILayoutSelfController, public IRectTransformDimensionsHandler {
 public:
  enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m);
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  void OnEnable() override { detail::MarkLayoutDirty(*this); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { detail::MarkLayoutDirty(*this); }

 private:
  void HandleSelfFittingAlongAxis(int axis);
  std::array<FitMode, 2> fit_{FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform
