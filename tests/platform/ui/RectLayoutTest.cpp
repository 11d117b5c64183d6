/*
 * Checks the geometry of RectTransform against numbers worked out by hand, then how changes travel
 * and how CanvasScaler sizes the root. The fixture's panel is the parent for most tests: they add
 * a child, set its anchors, pivot, offsets or size, and read back its local rect or its world
 * corners, which match screen pixels here. Reads are part of what is tested, since a pending
 * change settles, and its event fires, when a rect is read. Only tests that resize the screen need
 * a Draw, to let the canvas fit its root again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace uitest {
namespace {

struct RectLayout : UiScene {
  // A 400x200 panel centred on the 800x600 screen: it spans x 200..600, y 200..400.
  RectTransform* panel = nullptr;
  RectLayout() {
    Canvas& canvas = MakeCanvas("Canvas");
    panel = GameObject::Create("Panel", *canvas.transform()).AddComponent<RectTransform>();
    // Setting only the size relies on the default anchors and pivot being central: half of 400
    // either side of x 400 gives 200 to 600.
    panel->SetSizeDelta({400, 200});
  }
};

// On each axis the size is the anchor span times the parent's size plus the size delta, and the
// local rect starts at minus pivot times size. For the inset case that is 400 - 20 = 380 wide, and
// a pivot of 0.5 puts the left edge at -190.
TEST_F(RectLayout, AnchorsPivotAndSizeGiveTheRectAndItsScreenCorners) {
  struct Case {
    const char* name;
    std::function<void(RectTransform&)> setup;
    // Relative to the child's own pivot, while the two corners below are in screen coordinates.
    UiRect local;
    Vector2 lowerLeft, upperRight;
  };
  const std::vector<Case> cases = {
      {"centred", [](RectTransform& r) { r.SetSizeDelta({100, 50}); }, {-50, -25, 100, 50}, {350, 275}, {450, 325}},
      {"lower left anchor and pivot",
       [](RectTransform& r) {
         r.SetAnchorMin({0, 0}), r.SetAnchorMax({0, 0}), r.SetPivot({0, 0});
         // The pivot sits at the panel's corner (200, 200) plus the offset, so at (210, 220), and
         // the rect grows up and right from there.
         r.SetAnchoredPosition({10, 20}), r.SetSizeDelta({100, 50});
       },
       {0, 0, 100, 50}, {210, 220}, {310, 270}},
      {"upper right anchor and pivot",
       [](RectTransform& r) {
         r.SetAnchorMin({1, 1}), r.SetAnchorMax({1, 1}), r.SetPivot({1, 1});
         // Measured from the panel's upper right corner (600, 400), the pivot lands at (590, 380)
         // and the rect lies wholly below and left of it.
         r.SetAnchoredPosition({-10, -20}), r.SetSizeDelta({100, 50});
       },
       {-100, -50, 100, 50}, {490, 330}, {590, 380}},
      {"stretched, inset by the size delta",
       [](RectTransform& r) { r.SetAnchorMin({0, 0}), r.SetAnchorMax({1, 1}), r.SetSizeDelta({-20, -40}); },
       {-190, -80, 380, 160}, {210, 220}, {590, 380}},
      {"stretched along the top edge",
       [](RectTransform& r) {
         // The anchors span the full width but meet in height, so x takes its size from the parent
         // and y from the delta alone. The top edge is at 400 - 5 = 395 and the bottom one 30
         // below it.
         r.SetAnchorMin({0, 1}), r.SetAnchorMax({1, 1}), r.SetPivot({0.5f, 1});
         r.SetAnchoredPosition({0, -5}), r.SetSizeDelta({0, 30});
       },
       {-200, -30, 400, 30}, {200, 365}, {600, 395}},
      {"stretched with a corner pivot and an offset",
       [](RectTransform& r) {
         r.SetAnchorMin({0, 0}), r.SetAnchorMax({1, 1}), r.SetPivot({0, 0});
         // The anchored position moves the pivot, here the lower left corner, to (205, 205). The
         // size delta of -10 leaves a 5 unit margin on the far sides as well.
         r.SetAnchoredPosition({5, 5}), r.SetSizeDelta({-10, -10});
       },
       {0, 0, 390, 190}, {205, 205}, {595, 395}},
      {"preset StretchAll fills the parent",
       [](RectTransform& r) {
         r.SetAnchorPreset(AnchorPresets::StretchAll);
         r.SetSizeDelta({0, 0});
         r.SetPivotPreset(PivotPresets::MiddleCenter);
       },
       {-200, -100, 400, 200}, {200, 200}, {600, 400}},
      {"preset TopLeft with offsets",
       [](RectTransform& r) {
         // The two extra arguments are the anchored position: from the panel's top left (200, 400)
         // the pivot goes to (212, 397).
         r.SetAnchorPreset(AnchorPresets::TopLeft, 12, -3);
         r.SetPivotPreset(PivotPresets::TopLeft);
         r.SetSizeDelta({50, 50});
       },
       {0, -50, 50, 50}, {212, 347}, {262, 397}},
      {"quarter anchors",
       [](RectTransform& r) {
         // Half of the parent's 400 lies between the anchors, so the width is 200 with a delta of
         // 0, running from x 300 to 500.
         r.SetAnchorMin({0.25f, 0.5f}), r.SetAnchorMax({0.75f, 0.5f});
         r.SetSizeDelta({0, 20});
       },
       {-100, -10, 200, 20}, {300, 290}, {500, 310}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& go = GameObject::Create(c.name, *panel);
    auto* rt = go.AddComponent<RectTransform>();
    c.setup(*rt);
    EXPECT_EQ(rt->rect(), c.local);
    // Corner 0 is the lower left and corner 2 the upper right.
    const auto corners = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, c.lowerLeft.x);
    EXPECT_FLOAT_EQ(corners[0].y, c.lowerLeft.y);
    EXPECT_FLOAT_EQ(corners[2].x, c.upperRight.x);
    EXPECT_FLOAT_EQ(corners[2].y, c.upperRight.y);
    // Each case gets a fresh child, so a setup that leaves out an anchor or the pivot starts from
    // the defaults and not from the previous case.
    Object::DestroyImmediate(go);
  }
}

TEST_F(RectLayout, PresetsSetAnchorsAndPivots) {
  struct AnchorCase {
    AnchorPresets preset;
    Vector2 min, max;
  };
  // A value none of the listed presets sets, so anchors that were left alone can be told from
  // anchors that were written.
  const Vector2 kept{0.2f, 0.3f};
  const std::vector<AnchorCase> anchors = {
      {AnchorPresets::None, kept, kept},
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::BottomStretch, kept, kept},
      {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::HorizStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
      {static_cast<AnchorPresets>(40), kept, kept},
  };
  auto* rt = GameObject::Create("Child", *panel).AddComponent<RectTransform>();
  for (const AnchorCase& c : anchors) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    // Resets both anchors before each preset; otherwise a preset that changes nothing would show
    // the previous case's values.
    rt->SetAnchorMin(kept), rt->SetAnchorMax(kept);
    rt->SetAnchorPreset(c.preset, 7, -2);
    EXPECT_EQ(rt->anchorMin(), c.min);
    EXPECT_EQ(rt->anchorMax(), c.max);
    // Holds for every case, including those that keep the anchors: the offsets are applied even
    // when the preset does not touch them.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{7, -2}));
  }
  struct PivotCase {
    PivotPresets preset;
    Vector2 pivot;
  };
  const std::vector<PivotCase> pivots = {
      {PivotPresets::TopLeft, {0, 1}},        {PivotPresets::TopRight, {1, 1}},
      {PivotPresets::MiddleCenter, {0.5f, 0.5f}}, {PivotPresets::BottomCenter, {0.5f, 0}},
      {PivotPresets::BottomCenterCharacterAndPet, {0.5f, 0.1f}}, {static_cast<PivotPresets>(-3), {0.5f, 0.1f}},
  };
  // The pivot is not reset here, so each case starts from the one before it.
  for (const PivotCase& c : pivots) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    rt->SetPivotPreset(c.preset);
    EXPECT_EQ(rt->pivot(), c.pivot);
  }
}

TEST_F(RectLayout, OffsetsAndEdgeInsetsAreAnotherViewOfTheSameValues) {
  auto* rt = GameObject::Create("Child", *panel).AddComponent<RectTransform>();
  rt->SetAnchorPreset(AnchorPresets::StretchAll);
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // The offsets are distances from the parent's lower left and upper right corners, so the size is
  // 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
  EXPECT_EQ(rt->rect().size(), (Vector2{360, 140}));
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
  EXPECT_EQ(rt->GetWorldCorners()[0], (Vector3{210, 220, 0}));

  // The inset counts inwards from the panel's right edge: 600 - 15 = 585. The 60 is the final
  // width, not a delta.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 60);
  EXPECT_FLOAT_EQ(rt->GetWorldCorners()[2].x, 585);
  EXPECT_FLOAT_EQ(rt->rect().width, 60);
  // The argument is the resulting size. Under anchors that span the panel's 200 units, a height of
  // 50 takes a size delta of -150.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
  EXPECT_FLOAT_EQ(rt->rect().height, 50);
}

TEST_F(RectLayout, AParentChangeReachesItsChildrenOnceAndOnlyWhenTheRectMoves) {
  auto* rt = GameObject::Create("Child", *panel).AddComponent<RectTransform>();
  rt->SetAnchorPreset(AnchorPresets::StretchAll);
  rt->SetSizeDelta({0, 0});
  int changes = 0;
  auto sub = rt->onRectChanged.Subscribe([&](RectTransform&) { ++changes; });
  EXPECT_EQ(rt->rect().width, 400);
  // The first read settles the rect and may itself raise the event, so later counts are relative
  // to this one.
  const int afterFirst = changes;

  panel->SetSizeDelta({300, 200});
  EXPECT_EQ(rt->rect().width, 300);
  EXPECT_EQ(rt->rect().width, 300);
  EXPECT_EQ(changes, afterFirst + 1) << "one change, however often it is read";
  // Equal to the current size, so the read that follows must find nothing to settle.
  panel->SetSizeDelta({300, 200});
  (void)rt->rect();
  EXPECT_EQ(changes, afterFirst + 1) << "writing the same value changes nothing";
  panel->SetAnchoredPosition({0, 0});
  (void)rt->rect();
  EXPECT_EQ(changes, afterFirst + 1) << "the parent moved, the child's local rect did not";
}

TEST_F(RectLayout, ASettledRectFollowsAChangeAnywhereAboveItANewParentAndAHandlersChange) {
  // A settled rect answers without asking its parents again until something that places rects
  // changed: each step below changes one such thing after everything was read.
  auto stretched = [](RectTransform& r) {
    r.SetAnchorPreset(AnchorPresets::StretchAll);
    r.SetSizeDelta({0, 0});
  };
  auto* middle = GameObject::Create("Middle", *panel).AddComponent<RectTransform>();
  stretched(*middle);
  auto* leaf = GameObject::Create("Leaf", *middle).AddComponent<RectTransform>();
  stretched(*leaf);
  auto* other = GameObject::Create("Other", *panel).AddComponent<RectTransform>();
  other->SetSizeDelta({50, 60});
  // Leaf and Middle both fill their parent, so the panel's width comes down through two levels.
  // The second read asks a rect that is already settled.
  EXPECT_EQ(leaf->rect().width, 400);
  EXPECT_EQ(leaf->rect().width, 400);

  // Only the panel is written; Middle is not read in between, so the leaf must notice a change two
  // levels up by itself.
  panel->SetSizeDelta({300, 200});
  EXPECT_EQ(leaf->rect().width, 300) << "the grandparent's new size";
  EXPECT_EQ(leaf->pivotPositionInParent(), (Vector2{0, 0}));

  // The leaf keeps its stretch anchors and zero delta, so its size now comes entirely from Other's
  // 50 by 60.
  leaf->transform()->SetParent(other->transform(), false);
  EXPECT_EQ(leaf->rect().width, 50) << "the new parent's size";
  EXPECT_EQ(leaf->rect().height, 60);

  // A handler of the rect's change that changes it again, inside the read that settles it.
  bool once = true;
  auto sub = other->onRectChanged.Subscribe([&](RectTransform& r) {
    // The exchange lets the handler write just once; its own write changes the rect again and
    // would call it back.
    if (std::exchange(once, false)) r.SetSizeDelta({90, 60});
  });
  // Reading the leaf settles Other at 80, whose handler then writes 90. Both must end at 90, so
  // the result of the settling under way must not be kept as final.
  other->SetSizeDelta({80, 60});
  (void)leaf->rect();
  EXPECT_EQ(other->rect().width, 90) << "the handler's size, not the one it replaced";
  EXPECT_EQ(leaf->rect().width, 90);
  EXPECT_EQ(middle->rect().width, 300) << "a sibling's change leaves it as it was";
}

TEST_F(RectLayout, ScaleAndScreenSizeApplyThroughTheChain) {
  auto* rt = GameObject::Create("Child", *panel).AddComponent<RectTransform>();
  rt->SetSizeDelta({100, 50});
  panel->SetLocalScale({2, 2, 1});
  auto c = rt->GetWorldCorners();
  // The panel scales about its pivot at (400, 300), so the centred 100x50 child covers 200x100 on
  // screen: x 300 to 500 and y 250 to 350.
  EXPECT_EQ(c[0], (Vector3{300, 250, 0}));
  EXPECT_EQ(c[2], (Vector3{500, 350, 0}));

  // A stretched panel follows the screen when the canvas lays itself over it again.
  panel->SetLocalScale({1, 1, 1});
  panel->SetAnchorPreset(AnchorPresets::StretchAll);
  panel->SetSizeDelta({0, 0});
  screen.SetScreen(1000, 500);
  (void)Draw();
  c = panel->GetWorldCorners();
  EXPECT_EQ(c[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(c[2], (Vector3{1000, 500, 0}));
}

TEST_F(RectLayout, AReplacedTransformKeepsItsPlaceUnlessTheAnchoredPositionIsSet) {
  GameObject& go = GameObject::Create("Moved", *panel);
  go.transform()->SetLocalPosition({30, -10, 2});
  auto* rt = go.AddComponent<RectTransform>();
  // The order of these reads matters: the anchored position stays at zero until the next line
  // settles the rect, and only then shows the place taken over from the old transform.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0})) << "read before any layout";
  EXPECT_EQ(rt->pivotPositionInParent(), (Vector2{30, -10}));
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, -10}));
  EXPECT_EQ(rt->localPosition().z, 2);
  // With centred anchors the local and the anchored position are the same numbers, so the write
  // shows up unchanged.
  rt->SetLocalPosition({5, 6, 2});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{5, 6}));
}

// The factor comes from two ratios, screen over reference in width and in height. For 1600x600
// against 1600x1200 they are 1 and 0.5: matching blends them, Expand takes the smaller and Shrink
// the larger. Halfway in log space gives the square root of 1 * 0.5, about 0.7071, not the mean
// 0.75.
TEST_F(RectLayout, TheScalerSizesTheRootToTheReferenceResolution) {
  struct Case {
    const char* name;
    Vector2 screenSize, reference;
    float match;
    CanvasScaler::ScreenMatchMode mode;
    float factor;
    // Applied after the mode has picked its factor. At 1024x640 Expand gets 640 / 1200 = 0.533,
    // which is raised to 0.625; at 1280x800 it gets 0.667, which stays. The default of 0 never
    // takes effect.
    float floor = 0;  // the least factor
  };
  const std::vector<Case> cases = {
      {"double the reference", {3200, 2400}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2},
      {"match the width", {1600, 600}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1},
      {"match the height", {1600, 600}, {1600, 1200}, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f},
      {"halfway, in log space", {1600, 600}, {1600, 1200}, 0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       0.70710678f},
      {"expand", {1600, 600}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::Expand, 0.5f},
      {"shrink", {1600, 600}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::Shrink, 1},
      // A small window keeps its text readable: the canvas gets fewer units than the reference.
      {"expand below the floor", {1024, 640}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::Expand, 0.625f, 0.625f},
      {"expand above the floor", {1280, 800}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::Expand, 800.0f / 1200, 0.625f},
      {"match below the floor", {1600, 600}, {1600, 1200}, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.6f, 0.6f},
      {"shrink below the floor", {800, 300}, {1600, 1200}, 0, CanvasScaler::ScreenMatchMode::Shrink, 0.75f, 0.75f},
  };
  Canvas& canvas = MakeCanvas("Scaled");
  auto* scaler = canvas.gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen.SetScreen(static_cast<int32_t>(c.screenSize.x), static_cast<int32_t>(c.screenSize.y));
    scaler->SetReferenceResolution(c.reference);
    scaler->SetMatchWidthOrHeight(c.match);
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMinScaleFactor(c.floor);
    // Read before the Draw, so the factor already reflects the new settings while the root's rect
    // still needs the frame.
    EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5);
    (void)Draw();
    auto* root = dynamic_cast<RectTransform*>(canvas.transform());
    // The root is measured in canvas units: 1600 pixels at a factor of 0.5 make it 3200 wide, and
    // its scale brings the corners back to the screen's edge.
    EXPECT_NEAR(root->rect().width, c.screenSize.x / c.factor, 1e-2);
    const auto corners = root->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, c.screenSize.x, 1e-2) << "the root still covers the screen";
  }
  // A reference with a zero side is refused: the last valid one stays and a line is logged.
  scaler->SetReferenceResolution({0, 1200});
  EXPECT_EQ(scaler->referenceResolution(), (Vector2{1600, 1200}));
  EXPECT_TRUE(testsupport::HasLine(logs, "reference resolution"));
}

}  // namespace
}  // namespace uitest
