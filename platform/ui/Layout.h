#pragma once
// The layout interfaces: elements report sizes, controllers (layout groups, size fitters) set
// rects. The frame pass runs the layout of every root marked for rebuilding, before it draws:
//   1. CalculateLayoutInputHorizontal on every ILayoutElement of the subtree, children first;
//   2. SetLayoutHorizontal on every ILayoutController, parents first;
//   3. and 4. the same for the vertical axis (heights may depend on widths, e.g. wrapped text).
// A rebuild is asked for with LayoutRebuilder::MarkLayoutForRebuild(rect): the root of the
// rebuild is the topmost parent, contiguous from the rect up, that holds a layout group.
// Controllers claim the rect values they drive (RectTransform::SetDrivenProperties) and release
// them at the start of each pass.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  // Among several elements on one object, the highest priority's values count.
  virtual int layoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller that drives its children's rects.
class ILayoutGroup : public ILayoutController {};
// A controller that drives its own rect (a size fitter).
class ILayoutSelfController : public ILayoutController {};
// An element that a parent group skips (a layout element with ignoreLayout).
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

// Size queries over the layout elements of an object: among the elements that set a value
// (a negative one is unset), the highest priority wins, and the largest value among equals;
// 0 when none sets it. The preferred size is never below the min size.
class LayoutUtility {
 public:
  LayoutUtility() = delete;
  static float GetMinWidth(const RectTransform& rect);
  static float GetPreferredWidth(const RectTransform& rect);
  static float GetFlexibleWidth(const RectTransform& rect);
  static float GetMinHeight(const RectTransform& rect);
  static float GetPreferredHeight(const RectTransform& rect);
  static float GetFlexibleHeight(const RectTransform& rect);
  // Axis 0 horizontal, 1 vertical.
  static float GetMinSize(const RectTransform& rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
  static float GetPreferredSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
  }
  static float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
  }
};

class LayoutRebuilder {
 public:
  LayoutRebuilder() = delete;
  // Queues the layout root of `rect` for the next pass.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Runs the layout of `root`'s subtree now.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Runs every queued rebuild (the frame pass calls it); rebuilds queued meanwhile run too.
  static void RunPending();
  static size_t pendingCount();
};

}  // namespace platform
