/*
 * Runs layout passes over small trees of stub components and checks the calls they make through
 * one shared string log. The stubs append their object's name and the step to the fixture's log as
 * the pass reaches them. A test builds a tree, marks rects through LayoutRebuilder, reads
 * pendingCount for the queued roots, and then calls Draw, which runs what is queued. The exact
 * sequence in the log is the main result, so a test that runs a second pass clears the log first.
 * Size queries and rect change notifications are checked on the same scene without the rebuild
 * queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// An element with fixed sizes that logs the passes it takes part in.
class Element : public Component, public ILayoutElement {
 public:
  // The log is held by reference and must outlive the component. Priority matters only to the size
  // query test; elsewhere it stays 0.
  Element(Log& log, float preferred, int priority = 0) : log_(log), preferred_(preferred), priority_(priority) {}
  void CalculateLayoutInputHorizontal() override { log_.push_back(name() + " input h"); }
  void CalculateLayoutInputVertical() override { log_.push_back(name() + " input v"); }
  // A negative size means unset: the size query test expects a min width of 0 when every element
  // on the object returns -1.
  float minWidth() const override { return -1; }
  float preferredWidth() const override { return preferred_; }
  float flexibleWidth() const override { return -1; }
  // Together with the unset preferred height below, this makes the preferred height query answer
  // 10, because the min acts as its lower bound.
  float minHeight() const override { return 10; }
  float preferredHeight() const override { return -1; }
  float flexibleHeight() const override { return 1; }
  int layoutPriority() const override { return priority_; }

 protected:
  Log& log_;

 private:
  float preferred_;
  int priority_;
};

// A group that stacks its children's preferred widths along x and claims their positions.
class Row final : public Element, public ILayoutGroup {
 public:
  using Element::Element;
  // Walks the children in order with a running x, so each child starts where the previous one
  // ended. With preferred widths 40 and 25, the first lands at x 0 and the second at x 40. A child
  // whose transform is not a RectTransform is skipped and takes up no room.
  void SetLayoutHorizontal() override {
    log_.push_back(name() + " set h");
    float x = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
      auto* child = dynamic_cast<RectTransform*>(transform()->GetChild(i));
      if (!child) continue;
      // Claims just the x position and the width; the two writes below therefore pass the child's
      // own y and height back unchanged.
      child->SetDrivenProperties(DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX);
      const float w = LayoutUtility::GetPreferredWidth(*child);
      child->SetAnchoredPosition({x, child->anchoredPosition().y});
      child->SetSizeDelta({w, child->sizeDelta().y});
      x += w;
    }
  }
  void SetLayoutVertical() override { log_.push_back(name() + " set v"); }
};

// Stands for a component that sizes its own object. Logging "fit" instead of "set" lets a test
// tell it from a Row on the same object.
class Fitter final : public Component, public ILayoutSelfController {
 public:
  explicit Fitter(Log& log) : log_(log) {}
  void SetLayoutHorizontal() override { log_.push_back(name() + " fit h"); }
  void SetLayoutVertical() override { log_.push_back(name() + " fit v"); }

 private:
  Log& log_;
};

// An element that asks twice for its own root's pass again from inside the pass, in its first
// `times` passes.
class Remarker final : public Element {
 public:
  Remarker(Log& log, int times) : Element(log, 10), times_(times) {}
  void CalculateLayoutInputHorizontal() override {
    Element::CalculateLayoutInputHorizontal();
    // The counter drops on each horizontal input. With times 1 the first pass sees 1 and marks,
    // the second sees 0 and returns, so the rounds come to an end.
    if (times_-- <= 0) return;
    LayoutRebuilder::MarkLayoutForRebuild(*AsRectTransform(transform()));
    LayoutRebuilder::MarkLayoutForRebuild(*AsRectTransform(transform()));
  }

 private:
  int times_;
};

// A separate base so that the log is constructed before the scene and destroyed after it; listed
// the other way round, the log would be gone while the scene and the references into it were still
// being torn down.
struct LogHolder {
  Log log;
};

struct LayoutPass : LogHolder, UiScene {
  Canvas* canvas = nullptr;
  LayoutPass() { canvas = &MakeCanvas("Canvas"); }
};

// Covers a full pass over two nested groups: the whole horizontal axis first, then the vertical
// one, so widths are already set when heights are worked out.
TEST_F(LayoutPass, InputsRiseFromTheChildrenAndLayoutsDescendFromTheRoot) {
  RectTransform& outer = Box(*canvas, "Outer", {0, 0}, {300, 50});
  outer.gameObject()->AddComponent<Row>(log, 0);
  outer.gameObject()->AddComponent<Fitter>(log);
  RectTransform& inner = Box(outer, "Inner", {0, 0}, {100, 50});
  inner.gameObject()->AddComponent<Row>(log, 0);
  // The leaves start 1 wide at x 0, so the widths and positions checked at the end can only come
  // from the groups.
  RectTransform& a = Box(inner, "A", {0, 0}, {1, 50});
  a.gameObject()->AddComponent<Element>(log, 40);
  RectTransform& b = Box(inner, "B", {0, 0}, {1, 50});
  b.gameObject()->AddComponent<Element>(log, 25);

  LayoutRebuilder::MarkLayoutForRebuild(a);
  LayoutRebuilder::MarkLayoutForRebuild(b);
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u) << "both reach the same root, the outer group";
  (void)Draw();
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 0u);
  // Outer's fitter runs before its Row on both axes although it was added after it, so the order
  // follows the kind of controller and not the order of the components.
  EXPECT_EQ(log, (Log{"A input h", "B input h", "Inner input h", "Outer input h", "Outer fit h", "Outer set h",
                      "Inner set h", "A input v", "B input v", "Inner input v", "Outer input v", "Outer fit v",
                      "Outer set v", "Inner set v"}));
  EXPECT_EQ(b.anchoredPosition().x, 40);
  EXPECT_EQ(b.rect().width, 25);
  // Masks out the one flag, since the Row claims the x position as well.
  EXPECT_EQ(b.drivenProperties() & DrivenTransformProperties::SizeDeltaX, DrivenTransformProperties::SizeDeltaX);

  log.clear();
  (void)Draw();
  EXPECT_TRUE(log.empty()) << "nothing queued, no pass";
}

TEST_F(LayoutPass, ARootInsideAnotherRootOfTheSamePassIsLaidOutWithIt) {
  // Outer (a group) > Plain (none) > Inner (a group) > A: A's root is Inner, Outer's is Outer.
  RectTransform& outer = Box(*canvas, "Outer", {0, 0}, {300, 50});
  outer.gameObject()->AddComponent<Row>(log, 0);
  // Plain carries no group, so the climb from A stops at Inner and does not reach Outer.
  RectTransform& plain = Box(outer, "Plain", {0, 0}, {100, 50});
  RectTransform& inner = Box(plain, "Inner", {0, 0}, {100, 50});
  inner.gameObject()->AddComponent<Row>(log, 0);
  RectTransform& a = Box(inner, "A", {0, 0}, {1, 50});
  a.gameObject()->AddComponent<Element>(log, 40);

  // The inner root is queued first on purpose: Outer's pass must still come first and take Inner
  // along, whatever the order of the marks.
  LayoutRebuilder::MarkLayoutForRebuild(a);
  LayoutRebuilder::MarkLayoutForRebuild(outer);
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 2u);
  (void)Draw();
  EXPECT_EQ(log, (Log{"A input h", "Inner input h", "Outer input h", "Outer set h", "Inner set h", "A input v",
                      "Inner input v", "Outer input v", "Outer set v", "Inner set v"}))
      << "one pass over Inner, inside Outer's";
  EXPECT_EQ(a.rect().width, 40);

  // Alone, the inner root still gets its own pass.
  log.clear();
  LayoutRebuilder::MarkLayoutForRebuild(a);
  (void)Draw();
  EXPECT_EQ(log, (Log{"A input h", "Inner input h", "Inner set h", "A input v", "Inner input v", "Inner set v"}));
}

TEST_F(LayoutPass, ARootDestroyedBeforeItsPassIsNoLongerCounted) {
  RectTransform& outer = Box(*canvas, "Outer", {0, 0}, {300, 50});
  outer.gameObject()->AddComponent<Row>(log, 0);
  RectTransform& a = Box(outer, "A", {0, 0}, {1, 50});
  a.gameObject()->AddComponent<Element>(log, 40);
  LayoutRebuilder::MarkLayoutForRebuild(a);
  // Stops here if nothing was queued, as the zero after the destruction would then prove nothing.
  ASSERT_EQ(LayoutRebuilder::pendingCount(), 1u);
  Object::DestroyImmediate(outer.gameObject());
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 0u);
  (void)Draw();
  EXPECT_TRUE(log.empty());
}

// Adds elements to one object step by step and asks after each. The queries read the components
// directly, with no mark and no Draw in between.
TEST_F(LayoutPass, SizeQueriesTakeTheHighestPriorityAndSkipUnsetValues) {
  RectTransform& rt = Box(*canvas, "Sized", {0, 0}, {10, 10});
  rt.gameObject()->AddComponent<Element>(log, 30, 0);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 30);
  rt.gameObject()->AddComponent<Element>(log, 50, 0);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 50) << "equal priority: the larger";
  auto* low = rt.gameObject()->AddComponent<Element>(log, 90, -1);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 50) << "a lower priority does not count";
  EXPECT_EQ(LayoutUtility::GetMinWidth(rt), 0) << "unset everywhere";
  EXPECT_EQ(LayoutUtility::GetPreferredHeight(rt), 10) << "never below the min";
  EXPECT_EQ(LayoutUtility::GetFlexibleHeight(rt), 1);
  low->SetEnabled(false);
  // Priority 2 beats the 50 at priority 0, so the larger priority decides before the larger width
  // does.
  rt.gameObject()->AddComponent<Element>(log, 70, 2);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 70);
}

TEST_F(LayoutPass, ComponentsHearTheirRectChange) {
  struct Watcher final : Component, IRectTransformDimensionsHandler {
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
  };
  RectTransform& panel = Box(*canvas, "Panel", {0, 0}, {100, 100});
  RectTransform& child = Box(panel, "Child", {0, 0}, {10, 10});
  child.SetAnchorPreset(AnchorPresets::StretchAll);
  auto* watcher = child.gameObject()->AddComponent<Watcher>();
  (void)Draw();
  // Settling may already have reported changes, so the test counts from here and not from zero.
  const int settled = watcher->changes;
  // The child is stretched, so the panel growing from 100 to 200 widens it too, without a write to
  // the child itself.
  panel.SetSizeDelta({200, 100});
  (void)Draw();
  EXPECT_EQ(watcher->changes, settled + 1);
  watcher->SetEnabled(false);
  panel.SetSizeDelta({300, 100});
  (void)Draw();
  EXPECT_EQ(watcher->changes, settled + 1) << "a disabled component hears nothing";
}

TEST_F(LayoutPass, ARootMarkedAgainDuringItsPassIsQueuedOnceForTheNextRound) {
  // Marked twice from inside the pass: one more round, not two, and none after that.
  RectTransform& a = Box(*canvas, "A", {0, 0}, {1, 50});
  a.gameObject()->AddComponent<Remarker>(log, 1);
  LayoutRebuilder::MarkLayoutForRebuild(a);
  LayoutRebuilder::MarkLayoutForRebuild(a);
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u);
  (void)Draw();
  // Both rounds happen within the single Draw above, so a mark made during a pass does not wait
  // for the next frame.
  EXPECT_EQ(log, (Log{"A input h", "A input v", "A input h", "A input v"}));
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 0u);

  // Queued again after the pass, it gets a pass of its own.
  log.clear();
  // The remarker has used up its count by now, so this mark gives exactly one round.
  LayoutRebuilder::MarkLayoutForRebuild(a);
  EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u);
  (void)Draw();
  EXPECT_EQ(log, (Log{"A input h", "A input v"}));
}

}  // namespace
}  // namespace uitest
