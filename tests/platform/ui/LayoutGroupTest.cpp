/*
 * Rebuilds small layout trees and compares the places and sizes the groups and fitters give their
 * children with sums worked out by hand. Leaves report sizes through layout elements, groups
 * combine them with padding and spacing, and a fitter turns the result into the size of its own
 * rect. Most checks force a rebuild at once; the nested test also covers changes that queue a
 * rebuild by themselves. Children end up anchored at the group's upper left, which the edge
 * helpers depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroups.h"
#include "tests/platform/ui/WidgetScene.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::ContentSizeFitter;
using platform::DrivenTransformProperties;
using platform::GameObject;
using platform::HorizontalLayoutGroup;
using platform::LayoutElement;
using platform::LayoutRebuilder;
using platform::RectOffset;
using platform::RectTransform;
using platform::TextAnchor;
using platform::VerticalLayoutGroup;

struct LayoutFixture : ::testing::Test {
  // Members are destroyed in reverse order, so the engine scope goes first and this one last; keep
  // the order when adding members.
  testsupport::LayoutQueueDrain drain;
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;

  // Has no parent, so its size delta is its size and no outer layout can alter it.
  static RectTransform& Root(const std::string& name, float w, float h) {
    auto* rect = GameObject::Create(name).AddComponent<RectTransform>();
    rect->SetSizeDelta({w, h});
    return *rect;
  }
  // A child reporting its sizes through a layout element (-1: unset).
  static RectTransform& Element(RectTransform& parent, const std::string& name, float minW, float prefW, float prefH,
                                float flexW = -1) {
    GameObject& go = GameObject::Create(name, parent);
    auto* rect = go.AddComponent<RectTransform>();
    auto* e = go.AddComponent<LayoutElement>();
    e->SetMinWidth(minW);
    e->SetPreferredWidth(prefW);
    e->SetPreferredHeight(prefH);
    e->SetFlexibleWidth(flexW);
    return *rect;
  }
  // Left edge of a child placed by a group (children are anchored at the group's upper left).
  static float Left(const RectTransform& r) { return r.anchoredPosition().x - r.sizeDelta().x * r.pivot().x; }
  // Top edge, measured down from the group's top.
  static float Top(const RectTransform& r) { return -(r.anchoredPosition().y + r.sizeDelta().y * (1 - r.pivot().y)); }
};

// The centred case traced: 50 + 60 + 70 and two gaps of 5 make 190, the padding leaves 280, and
// half of the 90 to spare plus 10 on the left gives 55. Down, 5 + (90 - 30) / 2 gives 35.
TEST_F(LayoutFixture, HorizontalGroupPlacesChildrenByPreferredSizes) {
  struct Case {
    const char* name;
    float groupWidth;
    // Given as left, right, top, bottom. In the lower right case 8 and 4 move the row in from the
    // far edges: 300 - 8 - 180 is 112, and 100 - 4 - 30 is 66.
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    // Expanding shares out the surplus evenly: 300 - 180 leaves 120, 40 for each child, so 50, 60
    // and 70 become 90, 100 and 110. Reversing places the children from the last to the first,
    // which puts A at the right end, at 250.
    bool controlWidth, expandWidth, expandHeight, reverse;
    // When the group is too narrow, widths lie between min and preferred at one common ratio: 100
    // is (100 - 60) / (180 - 60), a third of the way, so the first child gets 20 + 30 / 3 = 30.
    std::vector<float> lefts, widths;  // per child, in child order
    float top, height;
  };
  // Children prefer widths 50, 60, 70 (min 20 each) and height 30; the group is 100 high.
  const std::vector<Case> cases = {
      {"packed at the upper left", 300, {}, 0, TextAnchor::UpperLeft, true, false, false, false,
       {0, 50, 110}, {50, 60, 70}, 0, 30},
      {"padding, spacing, centred", 300, {10, 10, 5, 5}, 5, TextAnchor::MiddleCenter, true, false, false, false,
       {55, 110, 175}, {50, 60, 70}, 35, 30},
      {"lower right", 300, {0, 8, 0, 4}, 0, TextAnchor::LowerRight, true, false, false, false,
       {112, 162, 222}, {50, 60, 70}, 66, 30},
      {"expanded share the surplus", 300, {}, 0, TextAnchor::UpperLeft, true, true, true, false,
       {0, 90, 190}, {90, 100, 110}, 0, 100},
      {"reversed from the right", 300, {}, 0, TextAnchor::UpperRight, true, false, false, true,
       {250, 190, 120}, {50, 60, 70}, 0, 30},
      {"squeezed between min and preferred", 100, {}, 0, TextAnchor::UpperLeft, true, false, false, false,
       {0, 30, 30 + 100.0f / 3}, {30, 100.0f / 3, 110.0f / 3}, 0, 30},
      {"sizes left alone without control", 300, {}, 10, TextAnchor::UpperLeft, false, false, false, false,
       {0, 50, 100}, {40, 40, 40}, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& group = Root("Row", c.groupWidth, 100);
    auto* layout = group.gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding(c.padding);
    layout->SetSpacing(c.spacing);
    layout->SetChildAlignment(c.alignment);
    layout->SetChildControlWidth(c.controlWidth);
    layout->SetChildForceExpandWidth(c.expandWidth);
    layout->SetChildForceExpandHeight(c.expandHeight);
    layout->SetReverseArrangement(c.reverse);
    std::vector<RectTransform*> kids = {&Element(group, "A", 20, 50, 30), &Element(group, "B", 20, 60, 30),
                                        &Element(group, "C", 20, 70, 30)};
    // Sizes that match no preferred size. Without width control the 40 must survive, and spacing
    // then counts from it: 0, 50, 100. The height of 10 is replaced in the cases, as height
    // control stays at its default.
    for (RectTransform* k : kids) k->SetSizeDelta({40, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    for (size_t i = 0; i < kids.size(); ++i) {
      SCOPED_TRACE(kids[i]->gameObject()->name());
      EXPECT_NEAR(Left(*kids[i]), c.lefts[i], 1e-3);
      EXPECT_NEAR(kids[i]->sizeDelta().x, c.widths[i], 1e-3);
      EXPECT_NEAR(Top(*kids[i]), c.top, 1e-3);
      EXPECT_NEAR(kids[i]->sizeDelta().y, c.height, 1e-3);
      // Left() and Top() give distances from the group's upper left corner only while this holds.
      EXPECT_EQ(kids[i]->anchorMin(), (platform::Vector2{0, 1}));
      const auto driven = kids[i]->drivenProperties();
      EXPECT_NE(driven & DrivenTransformProperties::AnchoredPositionX, DrivenTransformProperties::None);
      // The width is marked as driven just when the group controls it; the position is driven
      // either way.
      EXPECT_EQ(driven & DrivenTransformProperties::SizeDeltaX,
                c.controlWidth ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::None);
    }
    // Immediate, so the next case starts without this group in the scene.
    GameObject::DestroyImmediate(group.gameObject());
  }
}

TEST_F(LayoutFixture, VerticalGroupStacksDownFromTheTop) {
  RectTransform& group = Root("Column", 200, 300);
  auto* layout = group.gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({4, 6, 20, 0});
  layout->SetSpacing(10);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildForceExpandWidth(true);
  RectTransform& a = Element(group, "A", -1, 80, 40);
  RectTransform& b = Element(group, "B", -1, 80, 50);
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);

  EXPECT_FLOAT_EQ(Top(a), 20);
  EXPECT_FLOAT_EQ(a.sizeDelta().y, 40);
  // 20 of padding, 40 for A and a gap of 10.
  EXPECT_FLOAT_EQ(Top(b), 70);
  EXPECT_FLOAT_EQ(b.sizeDelta().y, 50);
  EXPECT_FLOAT_EQ(Left(a), 4);
  // 200 less the padding of 4 and 6. The preferred 80 gives way because the width is expanded.
  EXPECT_FLOAT_EQ(a.sizeDelta().x, 190) << "expanded over the inner width";
  EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 40 + 10 + 50);
  // Built from the children's preferred 80, not from the 190 they were given, so placing children
  // does not feed back into what the group asks for.
  EXPECT_FLOAT_EQ(layout->preferredWidth(), 4 + 80 + 6);
}

TEST_F(LayoutFixture, NestedGroupsAndAFitterSizeTheContentFromTheLeaves) {
  // A scroll content: a column of rows, sized to its preferred height.
  RectTransform& content = Root("Content", 300, 10);
  auto* column = content.gameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetPadding({0, 0, 10, 10});
  column->SetSpacing(5);
  column->SetChildForceExpandHeight(false);
  auto* fitter = content.gameObject()->AddComponent<ContentSizeFitter>();
  // Fits the height alone: the 10 given above is replaced, the width of 300 stays.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

  // Makes a row inside the column that is both a child to be placed and a group of its own, so its
  // height must be known before the column can stack it.
  auto row = [&](const std::string& name) -> RectTransform& {
    GameObject& go = GameObject::Create(name, content);
    auto* rect = go.AddComponent<RectTransform>();
    auto* h = go.AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandHeight(false);
    return *rect;
  };
  RectTransform& first = row("First");
  Element(first, "Short", -1, 50, 30);
  RectTransform& tall = Element(first, "Tall", -1, 50, 40);
  RectTransform& second = row("Second");
  Element(second, "Only", -1, 50, 25);
  RectTransform& ignored = Element(content, "Overlay", -1, 50, 500);
  // At 500 high this child would dominate the column's height if it were counted.
  ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  ignored.SetAnchoredPosition({7, 7});

  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EXPECT_FLOAT_EQ(first.sizeDelta().y, 40) << "a row is as high as its tallest child";
  EXPECT_FLOAT_EQ(Top(second), 10 + 40 + 5);
  // Two rows of 40 and 25 with one gap of 5 and 10 at either end make 90.
  EXPECT_FLOAT_EQ(content.rect().height, 10 + 40 + 5 + 25 + 10);
  EXPECT_NE(content.drivenProperties() & DrivenTransformProperties::SizeDeltaY, DrivenTransformProperties::None);
  EXPECT_EQ(ignored.anchoredPosition(), (platform::Vector2{7, 7})) << "an ignored child is not placed";
  EXPECT_EQ(ignored.drivenProperties(), DrivenTransformProperties::None);

  // A disabled element no longer counts; the change queues a pass by itself.
  tall.GetComponent<LayoutElement>()->SetEnabled(false);
  EXPECT_GT(LayoutRebuilder::pendingCount(), 0u);
  LayoutRebuilder::RunPending();
  EXPECT_FLOAT_EQ(first.sizeDelta().y, 30);
  // With the tall child out, the first row falls to 30 and the content from 90 to 80: a change in
  // a leaf travels up through both groups.
  EXPECT_FLOAT_EQ(content.rect().height, 10 + 30 + 5 + 25 + 10);

  // So does a row added at run time, once a frame has passed.
  RectTransform& third = row("Third");
  Element(third, "Late", -1, 50, 15);
  env.engine.Step();
  LayoutRebuilder::RunPending();
  // The third row adds a gap of 5 and its own 15, taking 80 to 100.
  EXPECT_FLOAT_EQ(content.rect().height, 10 + 30 + 5 + 25 + 5 + 15 + 10);
}

TEST_F(LayoutFixture, HighestPriorityElementWinsAndMinFitterUsesMinSizes) {
  RectTransform& box = Root("Box", 10, 10);
  // Two elements on one object, so each size has to be settled between them.
  auto* low = box.gameObject()->AddComponent<LayoutElement>();
  auto* high = box.gameObject()->AddComponent<LayoutElement>();
  low->SetPreferredWidth(300);
  low->SetMinWidth(120);
  // Priority settles each size separately. This element sets no min width yet, so the lower one's
  // 120 still stands, and the preferred 80 is raised to it.
  high->SetLayoutPriority(2);
  high->SetPreferredWidth(80);
  auto* fitter = box.gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_FLOAT_EQ(box.rect().width, 120) << "priority 2 sets preferred 80, but never below the min of 120";

  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
  // Now both set a min width, and the higher priority wins with 40, although 120 is larger.
  high->SetMinWidth(40);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_FLOAT_EQ(box.rect().width, 40);
}

}  // namespace
