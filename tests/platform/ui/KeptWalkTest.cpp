// The draw pass keeps each draw root's walk while nothing under the root changed. Every kind of
// change that can alter what is drawn must show in the very next pass: each case changes one
// thing after a clean pass and checks the pass against one that walks everything afresh.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace uitest {
namespace {

// What the walk hands on for one graphic.
struct Seen {
  // Serves as the graphic's identity in comparisons; the order of visits counts too, as whole
  // vectors are compared.
  const Graphic* graphic;
  UiMatrix toScreen;
  UiRect clip;
  float alpha;
  bool blocks;
  uint64_t sortKey;
  // Floats are compared exactly. A kept walk must hand on the very values a full walk computes, so
  // a tolerance would hide stale ones.
  friend bool operator==(const Seen&, const Seen&) = default;
};

// Compares two draw lists in order and without tolerance: texture, clip and sort key, then
// position, texture coordinates and colour of the four corners. Lists of different length differ
// at once, which also keeps the index within both.
bool SameQuads(const std::vector<DrawQuad>& a, const std::vector<DrawQuad>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const DrawQuad &p = a[i], &q = b[i];
    if (p.texture != q.texture || !(p.clip == q.clip) || p.sortKey != q.sortKey) return false;
    for (int v = 0; v < 4; ++v) {
      const UiVertex &x = p.vertices[v], &y = q.vertices[v];
      if (x.x != y.x || x.y != y.y || x.u != y.u || x.v != y.v || x.rgba != y.rgba) return false;
    }
  }
  return true;
}

// Two root canvases; the front one holds a clipped, faded panel of images, a corner badge that
// follows the panel's size, and a shelf whose canvas group sits above a popup canvas that sorts
// on its own.
struct Hud {
  // Plain pointers into the scene, which owns the objects. A case that destroys something leaves
  // its pointer here dangling, so nothing may read that field after the change.
  Canvas* front = nullptr;
  Canvas* back = nullptr;
  CanvasScaler* scaler = nullptr;
  RectTransform* panel = nullptr;
  CanvasGroup* group = nullptr;
  RectClip* clip = nullptr;
  Image* a = nullptr;
  Image* b = nullptr;
  Image* badge = nullptr;
  RectTransform* row = nullptr;
  CanvasGroup* rowGroup = nullptr;
  Image* deep = nullptr;
  RectTransform* shelf = nullptr;
  CanvasGroup* shelfGroup = nullptr;
  Canvas* popup = nullptr;
  Image* popupImage = nullptr;
  Image* backImage = nullptr;
};

struct ChangeCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  // Gets the scene as well as the objects, for changes that need a new object, a frame or another
  // screen size.
  std::function<void(Hud&, UiScene&)> change;
};

struct KeptWalkScene : UiScene {
  Hud hud;

  KeptWalkScene() {
    hud.front = &MakeCanvas("Front", 1);
    hud.scaler = hud.front->gameObject()->AddComponent<CanvasScaler>();
    // A factor other than 1 gives the cases that change or disable the scaler something visible to
    // alter.
    hud.scaler->SetScaleFactor(1.25f);
    hud.panel = &Box(*hud.front, "Panel", {100, 100}, {300, 200});
    hud.group = hud.panel->gameObject()->AddComponent<CanvasGroup>();
    // Kept below 1 on purpose of the cases: disabling this group, or letting the row's group
    // ignore its parents, shows only if there is a fade to lose.
    hud.group->SetAlpha(0.8f);
    hud.clip = hud.panel->gameObject()->AddComponent<RectClip>();
    hud.a = &BoxWith<Image>(*hud.panel, "A", {0, 0}, {50, 50});
    hud.b = &BoxWith<Image>(*hud.panel, "B", {60, 0}, {50, 50});
    hud.badge = Box(*hud.panel, "Badge", {0, 0}, {20, 20}).gameObject()->AddComponent<Image>();
    RectTransform& badgeRect = *hud.badge->rectTransform();
    // Both anchors and the pivot sit at the panel's upper right corner. The badge's own numbers
    // stay the same when the panel is resized, yet it moves, so a check of the badge alone would
    // miss the change.
    badgeRect.SetAnchorMin({1, 1});
    badgeRect.SetAnchorMax({1, 1});
    badgeRect.SetPivot({1, 1});
    badgeRect.SetAnchoredPosition({0, 0});
    hud.row = &Box(*hud.panel, "Row", {0, 100}, {200, 50});
    hud.rowGroup = hud.row->gameObject()->AddComponent<CanvasGroup>();
    hud.deep = &BoxWith<Image>(*hud.row, "Deep", {10, 10}, {30, 30});
    hud.shelf = &Box(*hud.front, "Shelf", {500, 50}, {200, 200});
    hud.shelfGroup = hud.shelf->gameObject()->AddComponent<CanvasGroup>();
    GameObject& popupObject = GameObject::Create("Popup", *hud.shelf);
    popupObject.AddComponent<RectTransform>();
    hud.popup = popupObject.AddComponent<Canvas>();
    // Sorting on its own makes the popup a draw root with a walk of its own, although shelf and
    // front canvas still affect its place and alpha. Changes above it must therefore reach a walk
    // that starts below them.
    hud.popup->SetOverrideSorting(true);
    hud.popup->SetSortingOrder(5);
    hud.popupImage = &BoxWith<Image>(*hud.popup, "PopupImage", {0, 0}, {40, 40});
    hud.back = &MakeCanvas("Back", 0);
    hud.backImage = &BoxWith<Image>(*hud.back, "BackImage", {0, 0}, {800, 600});
  }

  std::vector<Seen> Visits() {
    std::vector<Seen> seen;
    // Goes through the graphics as the walk finds them and copies what it hands on, so the result
    // can be compared after later passes.
    UiFrame::ForEachGraphic([&](const UiFrame::Visit& v) {
      seen.push_back({&v.graphic, v.toScreen, v.clip, v.alpha, v.blocksRaycasts, v.sortKey});
    });
    return seen;
  }
  // Returns a copy, so a list taken before a change is not altered by the next pass.
  std::vector<DrawQuad> Quads() { return Draw().quads(); }
  // Makes the next pass walk every root again.
  static void ForgetKeptWalks() {
    // Marks the canvases as changed at their own objects, without altering anything that is drawn.
    // A pass keeps walks again, so this is needed before each pass that is to be a full one.
    for (Canvas* c : Canvas::AllEnabled()) c->gameObject()->NoteSubtreeChange();
  }
};

struct KeptWalk : KeptWalkScene, ::testing::WithParamInterface<ChangeCase> {};
using KeptNestedWalk = KeptWalkScene;

TEST_P(KeptWalk, TheNextPassShowsTheChange) {
  (void)Quads();
  const std::vector<DrawQuad> before = Quads();  // every walk kept from the pass before
  const std::vector<Seen> seenBefore = Visits();
  // The images A, B, Badge, Deep, PopupImage and BackImage. A wrong count here would mean the
  // scene is not what the cases expect.
  ASSERT_EQ(seenBefore.size(), 6u);

  GetParam().change(hud, *this);
  // The first draw pass after the change, with nothing done in between; a pass before it could
  // pick up a late change and hide the delay.
  const std::vector<DrawQuad> after = Quads();
  const std::vector<Seen> seen = Visits();

  ForgetKeptWalks();
  const std::vector<Seen> fresh = Visits();
  // The visits just made let the walks be kept again, so they are dropped once more before the
  // draw list is built.
  ForgetKeptWalks();
  const std::vector<DrawQuad> freshQuads = Quads();
  EXPECT_EQ(seen, fresh) << "the walk handed on what a full walk finds";
  EXPECT_TRUE(SameQuads(after, freshQuads)) << "the draw list is what a full walk draws";
  // Guards against a case that changes nothing and would pass for that reason. Either side may
  // show it: switching off raycast blocking leaves the quads alike and appears in the visits,
  // while a new colour appears in the quads.
  EXPECT_TRUE(!SameQuads(after, before) || seen != seenBefore) << "the change is visible at all";
  // And it stays right once the walks are kept again.
  EXPECT_TRUE(SameQuads(Quads(), freshQuads));
  // Both ways of reading the scene are repeated without forgetting the walks, so a wrongly kept
  // result would show here.
  EXPECT_EQ(Visits(), fresh);
}

// A new property that affects drawing, hits or order needs an entry here, since the test runs just
// what the table lists.
const ChangeCase kChanges[] = {
    {"MovedGraphic", [](Hud& h, UiScene&) { h.a->rectTransform()->SetAnchoredPosition({5, 7}); }},
    {"ResizedGraphic", [](Hud& h, UiScene&) { h.b->rectTransform()->SetSizeDelta({70, 20}); }},
    {"RotatedObject", [](Hud& h, UiScene&) { h.row->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
    {"ScaledObject", [](Hud& h, UiScene&) { h.row->SetLocalScale({2, 2, 1}); }},
    {"ResizedParentMovesAnchoredChild", [](Hud& h, UiScene&) { h.panel->SetSizeDelta({250, 180}); }},
    {"MovedPanel", [](Hud& h, UiScene&) { h.panel->SetAnchoredPosition({120, 90}); }},
    {"DeactivatedObject", [](Hud& h, UiScene&) { h.row->gameObject()->SetActive(false); }},
    {"DisabledGraphic", [](Hud& h, UiScene&) { h.b->SetEnabled(false); }},
    {"AddedGraphic", [](Hud& h, UiScene&) { h.row->gameObject()->AddComponent<Image>(); }},
    {"DestroyedGraphic", [](Hud& h, UiScene&) { Object::DestroyImmediate(h.a); }},
    {"DestroyedObjectAtFrameEnd",
     [](Hud& h, UiScene& s) {
       // Destroy waits for the end of the frame, so the frame must run before the pass that is
       // checked; DestroyImmediate above needs none.
       Object::Destroy(h.row->gameObject());
       s.Frame();
     }},
    {"NewChildObject",
     [](Hud& h, UiScene& s) { s.BoxWith<Image>(*h.row, "Late", {50, 0}, {10, 10}); }},
    {"ReparentedOutOfTheCanvas", [](Hud& h, UiScene&) { h.b->transform()->SetParent(h.back->transform(), false); }},
    {"ReparentedWithinTheCanvas", [](Hud& h, UiScene&) { h.a->transform()->SetParent(h.row, false); }},
    {"SiblingOrder", [](Hud& h, UiScene&) { h.a->transform()->SetAsLastSibling(); }},
    {"GroupAlpha", [](Hud& h, UiScene&) { h.group->SetAlpha(0.3f); }},
    {"GroupBlocksRaycasts", [](Hud& h, UiScene&) { h.group->SetBlocksRaycasts(false); }},
    {"GroupDisabled", [](Hud& h, UiScene&) { h.group->SetEnabled(false); }},
    {"GroupIgnoresParents", [](Hud& h, UiScene&) { h.rowGroup->SetIgnoreParentGroups(true); }},
    {"ClipPadding", [](Hud& h, UiScene&) { h.clip->SetPadding({0, 0, 200, 0}); }},
    {"ClipDisabled", [](Hud& h, UiScene&) { h.clip->SetEnabled(false); }},
    {"GraphicColour", [](Hud& h, UiScene&) { h.deep->SetColor(Color{0, 1, 0, 1}); }},
    {"GraphicTint", [](Hud& h, UiScene&) { h.deep->CrossFadeAlpha(0.5f, 0, true); }},
    {"GraphicFill",
     [](Hud& h, UiScene&) {
       // The fill amount matters for the filled type, so the type is set first and the two count
       // as one change.
       h.a->SetType(Image::Type::Filled);
       h.a->SetFillAmount(0.5f);
     }},
    {"ScreenSize", [](Hud&, UiScene& s) { s.screen.SetScreen(1024, 768); }},
    {"ScalerMode",
     [](Hud& h, UiScene&) {
       // The mode and its reference size belong together: the scale now follows from screen and
       // reference and no longer from the fixed factor.
       h.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
       h.scaler->SetReferenceResolution({400, 300});
     }},
    {"ScalerDisabled", [](Hud& h, UiScene&) { h.scaler->SetEnabled(false); }},
    {"ScalerFactor", [](Hud& h, UiScene&) { h.scaler->SetScaleFactor(1.5f); }},
    {"NestedCanvasStopsSortingOnItsOwn", [](Hud& h, UiScene&) { h.popup->SetOverrideSorting(false); }},
    {"NestedCanvasDisabled", [](Hud& h, UiScene&) { h.popup->SetEnabled(false); }},
    {"GroupAboveNestedCanvas", [](Hud& h, UiScene&) { h.shelfGroup->SetAlpha(0.25f); }},
    {"ParentOfNestedCanvasMoves", [](Hud& h, UiScene&) { h.shelf->SetAnchoredPosition({450, 20}); }},
    {"RootSortingOrder", [](Hud& h, UiScene&) { h.back->SetSortingOrder(9); }},
    {"RootCanvasDisabled", [](Hud& h, UiScene&) { h.back->SetEnabled(false); }},
    {"NewRootCanvas",
     [](Hud&, UiScene& s) { s.BoxWith<Image>(s.MakeCanvas("Late", 3), "LateImage", {1, 1}, {9, 9}); }},
};

// Makes one test per entry and names it after the entry, so a failure says which kind of change
// was missed.
INSTANTIATE_TEST_SUITE_P(EachChange, KeptWalk, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// A nested draw root stretched over its parent from its lower left corner: the parent, outside
// the root's subtree, changes size, and the root's rect and what is anchored to its far corner
// follow while the root itself stays in place.
TEST_F(KeptNestedWalk, FollowsTheRectOfTheNestedRootsParent) {
  RectTransform& popupRect = *AsRectTransform(hud.popup->transform());
  popupRect.SetAnchorMin({0, 0});
  // Anchors from corner to corner with a size delta of zero make the popup as large as the shelf,
  // 200 by 200 at first.
  popupRect.SetAnchorMax({1, 1});
  popupRect.SetSizeDelta({0, 0});
  popupRect.SetPivot({0, 0});  // the root stays where it is, only its size follows
  // Ties the image to the popup's far corner, so it moves when the popup's size does, though
  // neither object is touched.
  hud.popupImage->rectTransform()->SetAnchorMin({1, 1});
  hud.popupImage->rectTransform()->SetAnchorMax({1, 1});
  (void)Quads();
  (void)Quads();
  const std::vector<Seen> before = Visits();
  // The popup shrinks with the shelf to 100 by 100, and the image's anchor goes from (200, 200) to
  // (100, 100) within it. The change happens outside the popup's subtree, so a kept walk that
  // looked just at its own objects would miss it.
  hud.shelf->SetSizeDelta({100, 100});
  const std::vector<DrawQuad> after = Quads();
  const std::vector<Seen> seen = Visits();
  ForgetKeptWalks();
  const std::vector<Seen> fresh = Visits();
  ForgetKeptWalks();
  EXPECT_TRUE(SameQuads(after, Quads())) << "the first pass after the change draws it";
  EXPECT_EQ(seen, fresh);
  // Without this the test would also pass if the image had not moved at all.
  EXPECT_NE(seen, before);
}

}  // namespace
}  // namespace uitest
