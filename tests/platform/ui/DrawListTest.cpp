/*
 * Builds small canvases, draws them into a list of quads and checks the order, screen bounds,
 * colours, clips and textures that come out. Draw() refills the fixture's one list, so a test that
 * compares frames copies the quads or turns them into text first. Several tests draw the same
 * scene repeatedly to check that cached meshes and quads follow changes exactly. Others run the
 * engine clock for colour fades, or go through a camera and the event system. Expected bounds are
 * in screen pixels, which equal canvas units unless a scaler, scale factor, transform or world
 * camera intervenes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace uitest {
namespace {

// A graphic that counts how often it fills its mesh.
class CountingGraphic final : public Graphic {
 public:
  int populated = 0;

 protected:
  // Counts the call, then lets the base fill the mesh, so the graphic still yields a quad whose
  // bounds can be checked. The count follows mesh rebuilds, not frames drawn.
  void OnPopulateMesh(UiMesh& mesh) override {
    ++populated;
    Graphic::OnPopulateMesh(mesh);
  }
};

struct DrawListBuild : UiScene {
  // A canvas whose units are two pixels: a 3200 x 2400 screen over a 1600 x 1200 reference.
  Canvas& DoubledCanvas() {
    screen.SetScreen(3200, 2400);
    Canvas& canvas = MakeCanvas("Canvas");
    auto* scaler = canvas.gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Both axes give the same ratio, 3200 / 1600 = 2400 / 1200 = 2, so the factor is 2 whichever
    // axis the scaler matches.
    scaler->SetReferenceResolution({1600, 1200});
    return canvas;
  }
};

// Front is created first but has the higher order, so creation order alone could not produce the
// expected result.
TEST_F(DrawListBuild, CanvasesDrawBySortingOrderAndChildrenInSiblingOrder) {
  Canvas& front = MakeCanvas("Front", 5);
  Canvas& back = MakeCanvas("Back", -1);
  BoxWith<Image>(front, "F", {0, 0}, {10, 10}).SetColor(Color{1, 0, 0, 1});
  BoxWith<Image>(back, "B1", {20, 0}, {10, 10});
  RectTransform& b2 = Box(back, "B2", {40, 0}, {10, 10});
  b2.gameObject()->AddComponent<Image>();
  BoxWith<Image>(b2, "B2child", {1, 1}, {5, 5});

  const DrawList& d = Draw();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(Bounds(d.quads()[0]).x, 20);
  EXPECT_EQ(Bounds(d.quads()[1]).x, 40);
  EXPECT_EQ(Bounds(d.quads()[2]).x, 41) << "a child draws right after its parent";
  EXPECT_EQ(Bounds(d.quads()[3]).x, 0) << "the higher sorting order draws last";
  // Keys must rise strictly: two equal keys would leave the order of their quads open.
  for (size_t i = 1; i < d.size(); ++i) EXPECT_LT(d.quads()[i - 1].sortKey, d.quads()[i].sortKey);
  EXPECT_EQ(d.quads()[3].vertices[0].rgba, PackColor(Color{1, 0, 0, 1}));
  EXPECT_EQ(d.screenWidth(), 800);

  // A sorting layer further back wins over any order.
  Canvas::SetSortingLayers({"Background", "Default", "Overlay"});
  // Front stays on the default layer with order 5. Overlay is later in the layer list than
  // Default, so Back now draws last despite its order of -1, and the first quad is Front's at x 0.
  back.SetSortingLayerName("Overlay");
  const DrawList& again = Draw();
  EXPECT_EQ(Bounds(again.quads()[0]).x, 0);
  // The layer's place is worked out once and kept; a new name or a new list moves it.
  back.SetSortingLayerName("Default");
  EXPECT_EQ(Bounds(Draw().quads()[0]).x, 20) << "back on the default layer, the lower order first";
  back.SetSortingLayerName("Overlay");
  EXPECT_EQ(Bounds(Draw().quads()[0]).x, 0);
  Canvas::SetSortingLayers({"Overlay", "Default"});
  EXPECT_EQ(Bounds(Draw().quads()[0]).x, 20) << "the overlay layer is now the back one";
  // The layer list is set on Canvas as a whole, not on one canvas, so it is emptied here rather
  // than left to affect tests that run later in the same process.
  Canvas::SetSortingLayers({});
}

TEST_F(DrawListBuild, CanvasGroupAlphaMultipliesIntoTheQuadColours) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& outer = Box(canvas, "Outer", {0, 0}, {100, 100});
  auto* outerGroup = outer.gameObject()->AddComponent<CanvasGroup>();
  RectTransform& inner = Box(outer, "Inner", {0, 0}, {50, 50});
  auto* innerGroup = inner.gameObject()->AddComponent<CanvasGroup>();
  auto& image = *inner.gameObject()->AddComponent<Image>();
  // The image's own alpha of one half is a factor in each case below.
  image.SetColor(Color{1, 1, 1, 0.5f});

  struct Case {
    const char* name;
    float outerAlpha, innerAlpha;
    // Set on the inner group: its own alpha still counts, but the outer group's does not.
    bool ignoreParents;
    size_t quads;
    uint32_t alpha;
  };
  // Expected bytes are the product times 255. Both shown: 0.5 gives 127.5, about 128. Halves: 0.5
  // * 0.5 * 0.5 = 0.125 gives about 32. Ignoring the parent: 0.5 * 0.5 = 0.25 gives about 64, even
  // though the outer alpha is 0.
  const std::vector<Case> cases = {
      {"both shown", 1, 1, false, 1, 128},
      {"halves multiply", 0.5f, 0.5f, false, 1, 32},
      {"ignoring the parent group", 0, 0.5f, true, 1, 64},
      {"hidden group draws nothing", 0, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outerGroup->SetAlpha(c.outerAlpha);
    innerGroup->SetAlpha(c.innerAlpha);
    innerGroup->SetIgnoreParentGroups(c.ignoreParents);
    const DrawList& d = Draw();
    ASSERT_EQ(d.size(), c.quads);
    // The hidden case has no quad to index, so its alpha is not looked at.
    if (c.quads) {
      EXPECT_NEAR(static_cast<double>(AlphaByte(d.quads()[0])), c.alpha, 1.0);
    }
  }
}

TEST_F(DrawListBuild, AClipDropsWhatLiesOutsideAndCutsWhatCrossesIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = Box(canvas, "Viewport", {100, 100}, {200, 100});
  auto* clip = viewport.gameObject()->AddComponent<RectClip>();
  clip->SetPadding({10, 0, 0, 20});  // left, bottom, right, top: the clip is x 110..300, y 100..180
  // On screen the boxes span, in x: Inside 150..170, Outside 400..420, InThePadding 100..110 and
  // Across 280..320. InThePadding lies within the viewport but only touches the padded clip's left
  // edge at 110, so it is dropped too.
  BoxWith<Image>(viewport, "Inside", {50, 10}, {20, 20});
  BoxWith<Image>(viewport, "Outside", {300, 10}, {20, 20});
  BoxWith<Image>(viewport, "InThePadding", {0, 10}, {10, 20});
  BoxWith<Image>(viewport, "Across", {180, 70}, {40, 40});
  BoxWith<Image>(canvas, "Unclipped", {500, 500}, {10, 10});

  const DrawList& d = Draw();
  ASSERT_EQ(d.size(), 3u);
  // A UiRect holds x, y, width and height, so x 110..300 and y 100..180 become 190 by 80.
  const UiRect clipRect{110, 100, 190, 80};
  EXPECT_EQ(Bounds(d.quads()[0]), (UiRect{150, 110, 20, 20}));
  EXPECT_EQ(d.quads()[0].clip, clipRect);
  EXPECT_EQ(Bounds(d.quads()[1]), (UiRect{280, 170, 40, 40})) << "drawn whole; the renderer cuts it";
  EXPECT_EQ(d.quads()[1].clip, clipRect);
  EXPECT_EQ(d.quads()[2].clip, (UiRect{0, 0, 800, 600})) << "outside any clip: the screen";

  // A clip inside a clip is cut to both.
  RectTransform& inner = Box(viewport, "InnerViewport", {150, 50}, {100, 100});
  inner.gameObject()->AddComponent<RectClip>();
  BoxWith<Image>(inner, "Deep", {0, 0}, {100, 100});
  const DrawList& nested = Draw();
  ASSERT_EQ(nested.size(), 4u);
  // The inner viewport spans x 250..350 and y 150..250; cut to the outer clip's 300 and 180 it
  // leaves 50 by 30. Deep is at index 2, after Inside and Across, because it hangs under the
  // viewport, which comes before Unclipped.
  EXPECT_EQ(nested.quads()[2].clip, (UiRect{250, 150, 50, 30}));
}

TEST_F(DrawListBuild, AQuadAtAClipsEdgeIsDroppedOnlyWhenItDoesNotReachInside) {
  // Canvas units are two pixels here. The viewport spans x 200..600 and y 200..400 on screen.
  Canvas& canvas = DoubledCanvas();
  RectTransform& viewport = Box(canvas, "Viewport", {100, 100}, {200, 100});
  viewport.gameObject()->AddComponent<RectClip>();
  struct Case {
    const char* name;
    float x;  // in the viewport, width 20
    bool drawn;
  };
  // On screen a box starts at 200 + 2x and is 40 wide. At -20 it spans 160..200 and only touches
  // the left edge; at -19.75 it reaches 200.5 and counts. At 199.75 it starts at 599.5, half a
  // pixel inside the right edge at 600.
  const Case cases[] = {
      {"TouchesTheLeftEdge", -20, false}, {"HalfAPixelInOnTheLeft", -19.75f, true},
      {"FarOutOnTheLeft", -400, false},   {"TouchesTheRightEdge", 200, false},
      {"HalfAPixelInOnTheRight", 199.75f, true}, {"HalfAPixelOutOnTheRight", 200.25f, false},
  };
  for (const Case& c : cases) BoxWith<Image>(viewport, c.name, {c.x, 10}, {20, 20});
  const DrawList& d = Draw();
  ASSERT_EQ(d.size(), 2u);
  // The fractions survive into the quad: bounds are not rounded to whole pixels, which would hide
  // the half-pixel cases.
  EXPECT_EQ(Bounds(d.quads()[0]), (UiRect{160.5f, 220, 40, 40}));
  EXPECT_EQ(Bounds(d.quads()[1]), (UiRect{599.5f, 220, 40, 40}));
}

TEST_F(DrawListBuild, InactiveDisabledAndClearGraphicsAddNothing) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& hiddenObject = BoxWith<Image>(canvas, "Inactive", {0, 0}, {10, 10});
  Image& disabled = BoxWith<Image>(canvas, "Disabled", {0, 0}, {10, 10});
  Image& faded = BoxWith<Image>(canvas, "Faded", {0, 0}, {10, 10});
  BoxWith<Image>(canvas, "Shown", {0, 0}, {10, 10});
  hiddenObject.gameObject()->SetActive(false);
  disabled.SetEnabled(false);
  // A duration of zero applies the fade at once, so no engine time has to pass before the draw.
  faded.CrossFadeAlpha(0, 0, true);
  // The three images are hidden by an inactive object, a disabled component and a zero alpha; the
  // fourth is the one quad left.
  EXPECT_EQ(Draw().size(), 1u);
  canvas.SetEnabled(false);
  EXPECT_EQ(Draw().size(), 0u) << "a disabled canvas draws nothing";
}

TEST_F(DrawListBuild, MeshesAreRebuiltOnlyWhenSomethingChanged) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& panel = Box(canvas, "Panel", {0, 0}, {100, 100});
  auto& g = BoxWith<CountingGraphic>(panel, "G", {0, 0}, {10, 10});
  (void)Draw();
  (void)Draw();
  // Two draws, one fill: the second frame reuses the mesh from the first.
  EXPECT_EQ(g.populated, 1);
  panel.SetLocalScale({2, 2, 1});  // a move or scale maps the cached quads anew
  (void)Draw();
  EXPECT_EQ(g.populated, 1);
  // Size is part of the mesh, so it costs one refill, and so does the colour set below. The
  // panel's scale did not.
  g.rectTransform()->SetSizeDelta({20, 10});
  (void)Draw();
  EXPECT_EQ(g.populated, 2);
  g.SetColor(Color{0, 1, 0, 1});
  (void)Draw();
  EXPECT_EQ(g.populated, 3);
  EXPECT_EQ(Bounds(list.quads()[0]).width, 40) << "20 units at a scale of 2";
}

// A frame that finds a graphic as it was reuses its screen quads; each change that moves,
// tints, clips or reorders it must show in the next frame exactly as a pass that maps every
// mesh anew draws it.
TEST_F(DrawListBuild, AGraphicsQuadsFollowEveryChangeBetweenFrames) {
  // The clip, the group and the second image are there so that clip, alpha and sort key changes
  // have something to act on.
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = Box(canvas, "Viewport", {100, 100}, {300, 200});
  viewport.gameObject()->AddComponent<RectClip>();
  RectTransform& panel = Box(viewport, "Panel", {10, 10}, {200, 100});
  auto* group = panel.gameObject()->AddComponent<CanvasGroup>();
  Image& image = BoxWith<Image>(panel, "Image", {5, 5}, {50, 50});
  Image& other = BoxWith<Image>(panel, "Other", {80, 5}, {50, 50});
  // Holds the graphics that fresh() must mark dirty. The change that adds an image also appends it
  // here; otherwise its quad could be reused in the comparison pass.
  std::vector<Graphic*> graphics = {&image, &other};

  // Returns a copy, because the next draw rewrites the list and would alter the earlier result
  // along with it.
  const auto quads = [&] { return std::vector<DrawQuad>(Draw().quads()); };
  // The same frame drawn with every mesh rebuilt, so no graphic reuses what it drew before.
  const auto fresh = [&] {
    for (Graphic* g : graphics) g->SetVerticesDirty();
    return quads();
  };
  // Compares floats with no tolerance on purpose: reused quads must equal newly mapped ones
  // exactly, not nearly.
  const auto same = [](const std::vector<DrawQuad>& a, const std::vector<DrawQuad>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      for (int k = 0; k < 4; ++k)
        if (a[i].vertices[k].x != b[i].vertices[k].x || a[i].vertices[k].y != b[i].vertices[k].y ||
            a[i].vertices[k].rgba != b[i].vertices[k].rgba)
          return false;
      if (a[i].clip != b[i].clip || a[i].sortKey != b[i].sortKey || a[i].texture != b[i].texture) return false;
    }
    return true;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up and run in this order; none is undone. The last one depends on the entry
  // before it, since it switches off the image that entry appended to the list.
  const std::vector<Change> changes = {
      {"a parent moves", [&] { panel.SetAnchoredPosition({40, 30}); }},
      {"the panel scales", [&] { panel.SetLocalScale({1.5f, 1.5f, 1}); }},
      {"the canvas scale factor changes", [&] { canvas.SetScaleFactor(2); }},
      {"the tint changes", [&] { image.CrossFadeColor(Color{1, 0, 0, 1}, 0, true, true); }},
      {"a canvas group fades", [&] { group->SetAlpha(0.5f); }},
      {"the clip shrinks", [&] { viewport.SetSizeDelta({120, 200}); }},
      {"the colour changes", [&] { image.SetColor(Color{0, 0, 1, 1}); }},
      {"a graphic comes before it", [&] {
         // Moving the new image to sibling index 0 pushes the existing quads one place along, so
         // reused quads must also take new sort keys.
         Image& first = BoxWith<Image>(panel, "First", {0, 0}, {5, 5});
         first.transform()->SetSiblingIndex(0);
         graphics.push_back(&first);
       }},
      {"the one before it goes", [&] { graphics.back()->gameObject()->SetActive(false); }},
  };
  (void)quads();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // The order of passes matters: first the state before the change, then a frame free to reuse
    // quads, then the full rebuild, and last a frame in which nothing changed. Running fresh()
    // before the reusing frame would leave nothing stale to catch.
    const std::vector<DrawQuad> before = quads();
    change.apply();
    const std::vector<DrawQuad> reused = quads();
    EXPECT_FALSE(same(reused, before)) << "the change shows";
    EXPECT_TRUE(same(reused, fresh())) << "as a pass that maps every mesh anew draws it";
    EXPECT_TRUE(same(quads(), reused)) << "and stays so while nothing changes";
  }
}

// The pass rewrites last frame's list in place and keeps the runs that stood still. Whatever
// else wrote to the list since, and whichever list the graphics went to last, the list ends as
// a new list filled by the same pass.
TEST_F(DrawListBuild, AListRewrittenInPlaceEndsAsANewOne) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = Box(canvas, "Viewport", {0, 0}, {300, 200});
  viewport.gameObject()->AddComponent<RectClip>();
  Image& a = BoxWith<Image>(viewport, "A", {5, 5}, {50, 50});
  BoxWith<Image>(viewport, "B", {80, 5}, {50, 50});
  Image& c = BoxWith<Image>(viewport, "C", {160, 5}, {50, 50});
  // A second list for the pass to fill, so the graphics' most recent output is somewhere other
  // than the fixture's list.
  DrawList other;
  // Flattens a list to text, so one string comparison covers all its quads in order and a failure
  // prints both lists. The screen size goes in too, which tells even two empty lists apart.
  const auto key = [](const DrawList& d) {
    std::string k = std::to_string(d.screenWidth()) + "x" + std::to_string(d.screenHeight()) + ":";
    for (const DrawQuad& q : d.quads())
      k += std::to_string(Bounds(q).x) + "," + std::to_string(Bounds(q).y) + "," + std::to_string(q.sortKey) + "," +
           std::to_string(q.vertices[0].rgba) + " ";
    return k;
  };
  // Fills a list that has never been used, so there is no earlier content to keep; its result is
  // the yardstick.
  const auto fresh = [&] {
    DrawList d;
    UiFrame::BuildDrawList(d);
    return key(d);
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // These run in order and build on each other. The quad added by hand must be gone after the next
  // pass. Moving A to x 400 takes it past the 300-wide viewport, so B and C each move up a place,
  // and bringing it back moves them down again.
  const std::vector<Change> changes = {
      {"another writer adds a quad", [&] { list.AddRect({1, 1, 2, 2}, Color::White(), nullptr, {0, 0, 1, 1}, {0, 0, 800, 600}, 7); }},
      {"another writer clears it", [&] { list.Clear(800, 600); }},
      {"the first graphic leaves the clip", [&] { a.rectTransform()->SetAnchoredPosition({400, 5}); }},
      {"it comes back", [&] { a.rectTransform()->SetAnchoredPosition({5, 5}); }},
      {"the last graphic goes", [&] { c.gameObject()->SetActive(false); }},
      {"the pass fills another list in between", [&] { UiFrame::BuildDrawList(other); }},
      {"the last graphic comes back", [&] { c.gameObject()->SetActive(true); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    (void)Draw();  // the graphics' last pass is this list's (a fresh list below takes them)
    change.apply();
    // The first draw sees the change and the second a still frame. Both come before fresh(), which
    // makes the graphics' last pass belong to another list.
    const std::string changed = key(Draw()), still = key(Draw());
    const std::string expected = fresh();
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(still, expected) << "and the next frame, with nothing changed";
  }
}

TEST_F(DrawListBuild, AFilledImageDrawsItsFilledPart) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto texture = std::make_shared<UiTexture>(UiTexture::FromFile("Images/UI/Bar.png", 64, 16));
  Image& bar = BoxWith<Image>(canvas, "Bar", {0, 0}, {200, 20});
  bar.SetSprite(Sprite::Create("Bar", {64, 16}, texture));
  bar.SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int32_t origin;
    float amount;
    UiRect rect, uv;
  };
  // The bar is 200 by 20. A quarter horizontally is 50 wide: origin 0 starts at the left, origin 1
  // ends at the right edge, so x is 200 - 50 = 150 and u starts at 0.75. Half vertically is 10
  // high, from the bottom or from y 10 up. The texture is cut by the same share, not squeezed.
  const std::vector<Case> cases = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 20}, {0, 0, 0.25f, 1}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 20}, {0.75f, 0, 0.25f, 1}},
      {Image::FillMethod::Vertical, 0, 0.5f, {0, 0, 200, 10}, {0, 0, 1, 0.5f}},
      {Image::FillMethod::Vertical, 1, 0.5f, {0, 10, 200, 10}, {0, 0.5f, 1, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin));
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    bar.SetFillAmount(c.amount);
    const DrawList& d = Draw();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(Bounds(d.quads()[0]), c.rect);
    const UiVertex* v = d.quads()[0].vertices;
    // Vertices 0 and 2 are opposite corners, so together they give the whole uv rect.
    EXPECT_EQ(UiRect::MinMax(v[0].u, v[0].v, v[2].u, v[2].v), c.uv);
    EXPECT_EQ(d.quads()[0].texture, texture.get());
  }
  bar.SetFillAmount(0);
  // An empty fill adds no quad at all, rather than one of zero width.
  EXPECT_EQ(Draw().size(), 0u);
}

TEST_F(DrawListBuild, TheScaleFactorMapsCanvasUnitsToPixels) {
  Canvas& canvas = DoubledCanvas();
  BoxWith<Image>(canvas, "Box", {100, 100}, {100, 50});
  const DrawList& d = Draw();
  ASSERT_EQ(d.size(), 1u);
  // Position and size are both doubled: 100 units become 200 pixels, and the 50-unit height
  // becomes 100.
  EXPECT_EQ(Bounds(d.quads()[0]), (UiRect{200, 200, 200, 100}));
}

TEST_F(DrawListBuild, AColourFadeMovesWithTheChosenClock) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& scaled = BoxWith<Image>(canvas, "Scaled", {0, 0}, {10, 10});
  Image& unscaled = BoxWith<Image>(canvas, "Unscaled", {0, 0}, {10, 10});
  // Stops game time, so just the fade told to ignore the time scale can advance.
  env.engine.SetTimeScale(0);
  scaled.CrossFadeColor(Color::Black(), 1, false, true);
  unscaled.CrossFadeColor(Color::Black(), 1, true, true);
  env.engine.RunFor(0.5);
  EXPECT_EQ(scaled.tintColor(), Color::White()) << "paused game time";
  // Halfway through a one-second fade from white to black; the tolerance allows for the clock
  // moving in whole frames.
  EXPECT_NEAR(unscaled.tintColor().r, 0.5f, 0.02f);
  env.engine.RunFor(0.6);
  // 0.5 + 0.6 seconds is past the end, and the tint is exactly the target with no rounding left
  // over.
  EXPECT_EQ(unscaled.tintColor(), Color::Black());
  EXPECT_EQ(Draw().quads()[1].vertices[0].rgba, PackColor(Color::Black()));

  // Without alpha the fade keeps the tint's alpha.
  unscaled.CrossFadeAlpha(0.5f, 0, true);
  // The target's alpha is 0 but the last argument leaves alpha out, so the 0.5 set just before
  // remains.
  unscaled.CrossFadeColor(Color::White().WithAlpha(0), 0, true, false);
  EXPECT_EQ(unscaled.tintColor(), (Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(DrawListBuild, ANestedCanvasThatOverridesSortingDrawsInItsOwnPlace) {
  Canvas& main = MakeCanvas("Main", 0);
  Canvas& middle = MakeCanvas("Middle", 5);
  BoxWith<Image>(main, "MainImage", {0, 0}, {10, 10});
  BoxWith<Image>(middle, "MiddleImage", {20, 0}, {10, 10});
  RectTransform& popup = Box(main, "Popup", {100, 100}, {50, 50});
  // Until it overrides sorting, this canvas draws as part of Main: after MainImage and before the
  // order-5 canvas.
  auto* nested = popup.gameObject()->AddComponent<Canvas>();
  popup.gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  BoxWith<Image>(popup, "PopupImage", {5, 5}, {10, 10});

  const DrawList& inline_ = Draw();
  ASSERT_EQ(inline_.size(), 3u);
  EXPECT_EQ(Bounds(inline_.quads()[1]).x, 105) << "without an override it draws inside its parent";

  nested->SetOverrideSorting(true);
  // Order 10 puts the popup after Main at 0 and Middle at 5.
  nested->SetSortingOrder(10);
  const DrawList& d = Draw();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(Bounds(d.quads()[0]).x, 0);
  EXPECT_EQ(Bounds(d.quads()[1]).x, 20);
  EXPECT_EQ(Bounds(d.quads()[2]), (UiRect{105, 105, 10, 10})) << "above the order-5 canvas, still where its parent put it";
  // The group's alpha still applies once the canvas sorts on its own: 0.5 * 255 is about 128.
  EXPECT_NEAR(static_cast<double>(AlphaByte(d.quads()[2])), 128, 1);
}

TEST_F(DrawListBuild, WorldAndCameraCanvasesReachTheScreenThroughTheirCamera) {
  GameObject& eye = GameObject::Create("UiCamera");
  auto* camera = eye.AddComponent<Camera>();
  camera->SetOrthographicSize(3);  // 6 world units over 600 pixels: 100 pixels a unit
  eye.transform()->SetLocalPosition({1, 0, -10});

  Canvas& world = MakeCanvas("World");
  world.SetRenderMode(RenderMode::WorldSpace);
  world.SetWorldCamera(camera);
  auto* rt = dynamic_cast<RectTransform*>(world.transform());
  rt->SetSizeDelta({2, 1});
  rt->SetAnchoredPosition({0, 0});  // centred on the world origin (it was laid over the screen)
  Image& image = BoxWith<Image>(world, "Sign", {0, 0}, {1, 1});
  const DrawList& d = Draw();
  ASSERT_EQ(d.size(), 1u);
  // The sign's lower left is at world (-1, -0.5): 2 units left of the camera, half a unit down.
  EXPECT_EQ(Bounds(d.quads()[0]), (UiRect{200, 250, 100, 100}));
  // The canvas is 2 by 1 world units, so at 100 pixels a unit it covers 200 by 100.
  EXPECT_EQ(world.pixelRect(), (UiRect{200, 250, 200, 100}));

  Events();
  // The first point is inside the sign, x 200..300 and y 250..350. The second is still on the
  // canvas, which reaches x 400, but past the sign, so it hits no graphic.
  EXPECT_EQ(EventSystem::current()->Raycast({250, 300}).graphic, &image);
  EXPECT_EQ(EventSystem::current()->Raycast({350, 300}).graphic, nullptr);

  Canvas& cameraCanvas = MakeCanvas("CameraCanvas");
  cameraCanvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
  // The camera now covers the right half of the 800-pixel screen, so a canvas drawn through it
  // starts at x 400 and is 400 wide.
  camera->SetViewportRect({0.5f, 0, 0.5f, 1});
  cameraCanvas.SetWorldCamera(camera);
  EXPECT_EQ(cameraCanvas.pixelRect(), (UiRect{400, 0, 400, 600}));
  auto texture = std::make_shared<UiTexture>(UiTexture::InMemory(4, 4, UiTexture::Format::RGBA8));
  auto& video = BoxWith<RawImage>(cameraCanvas, "Video", {0, 0}, {40, 30});
  video.SetTexture(texture);
  video.SetUvRect({0, 0, 0.5f, 1});
  const DrawList& withVideo = Draw();
  // Taken from the end, as the World canvas is still in the scene.
  const DrawQuad& q = withVideo.quads().back();
  EXPECT_EQ(Bounds(q), (UiRect{400, 0, 40, 30}));
  EXPECT_EQ(q.texture, texture.get());
  // The uv rect is half the texture wide, so the right-hand corner stops at u 0.5 instead of 1.
  EXPECT_EQ(q.vertices[2].u, 0.5f);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(DrawListBuild, AGraphicSwitchedOffMidFadeComesBackAtTheFadesEnd) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = BoxWith<Image>(canvas, "Image", {0, 0}, {10, 10});
  image.CrossFadeColor(Color::Black(), 1, true, true);
  env.engine.RunFor(0.25);
  // A quarter of the way through the fade, switching off must neither freeze the half-faded tint
  // nor let the fade resume later: the target shows at once, and another second changes nothing.
  image.gameObject()->SetActive(false);
  image.gameObject()->SetActive(true);
  EXPECT_EQ(image.tintColor(), Color::Black());
  env.engine.RunFor(1);
  EXPECT_EQ(image.tintColor(), Color::Black());
  image.CrossFadeColor(Color::White(), 1, true, true);
  // Zero duration sets red immediately. If the white fade were still running, the second that
  // follows would finish it and leave white.
  image.CrossFadeColor(Color{1, 0, 0, 1}, 0, true, true);
  env.engine.RunFor(1);
  EXPECT_EQ(image.tintColor(), (Color{1, 0, 0, 1})) << "a new fade replaces the running one";
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(DrawListBuild, AnImageKeepsItsSpritesAspectWhenAskedAndTakesItsNativeSize) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& icon = BoxWith<Image>(canvas, "Icon", {0, 0}, {200, 100});
  icon.SetSprite(Sprite::Create("Square", {32, 32}));
  icon.SetPreserveAspect(true);
  // A square in a 200 by 100 rect is limited by the height: 100 by 100, with (200 - 100) / 2 = 50
  // left free on each side.
  EXPECT_EQ(Bounds(Draw().quads()[0]), (UiRect{50, 0, 100, 100})) << "centred across the wide rect";
  icon.rectTransform()->SetSizeDelta({100, 300});
  // In a 100 by 300 rect the width limits it instead, and y becomes (300 - 100) / 2 = 100.
  EXPECT_EQ(Bounds(Draw().quads()[0]), (UiRect{0, 100, 100, 100})) << "centred along the tall rect";
  icon.SetOverrideSprite(Sprite::Create("Wide", {64, 16}));
  // The size comes from the 64 by 16 override, not from the 32 by 32 sprite that is still set
  // underneath.
  icon.SetNativeSize();
  EXPECT_EQ(icon.rectTransform()->rect().size(), (Vector2{64, 16})) << "the override is what shows";
}

}  // namespace
}  // namespace uitest
