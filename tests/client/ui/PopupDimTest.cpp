// The dim under a canvas's popups: behind the popups, over the whole canvas, shown while a
// popup is open and taking the clicks beside it.

#include "client/ui/PopupDim.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"
#include "tests/client/ui/ScreenCanvas.h"

namespace {

using platform::GameObject;

struct PopupDimTest : uitest::ScreenCanvasFixture {
  PopupDimTest() { input.SetScreen(800, 600); }
};

TEST_F(PopupDimTest, ShowsWhileAPopupIsOpenAndTakesTheClicksBesideIt) {
  GameObject& host = testsupport::PlaceRect("Host", {0, 0}, {800, 600}, *canvas->transform());
  GameObject& hiddenTemplate = testsupport::PlaceRect("Template", {300, 200}, {200, 200}, *host.transform());
  hiddenTemplate.AddComponent<platform::Image>();
  hiddenTemplate.SetActive(false);
  GameObject& under = Box("Under", {0, 0}, {100, 100});
  PopupDim& dim = PopupDim::AddTo(*canvas->gameObject());
  ASSERT_EQ(canvas->transform()->GetChild(0), dim.dim->transform()) << "the dim lies behind every panel";

  dim.Refresh();
  EXPECT_FALSE(dim.shown()) << "only the hidden template: no popup is open";

  GameObject& open = testsupport::PlaceRect("Popup", {300, 200}, {200, 200}, *host.transform());
  open.AddComponent<platform::Image>();
  dim.Refresh();
  EXPECT_TRUE(dim.shown());
  // Over the whole screen, and a raycast target: a click beside the popup stops at the dim.
  platform::UiRect extent{};
  platform::UiFrame::ForEachGraphic([&](const platform::UiFrame::Visit& v) {
    if (&v.graphic == dim.dim.Get()) extent = v.toScreen.MapBounds(v.graphic.rectTransform()->rect());
  });
  EXPECT_EQ(extent, (platform::UiRect{0, 0, 800, 600}));
  EXPECT_TRUE(dim.dim->raycastTarget());
  (void)under;

  open.SetActive(false);
  dim.Refresh();
  EXPECT_FALSE(dim.shown()) << "closed again";
}

// What counts as an open popup on the canvas: an active child of an active host, unless a
// canvas group has faded it out (a view a host keeps built between uses).
TEST_F(PopupDimTest, ShowsOnlyForAPopupThatIsActiveAndInSight) {
  struct Case {
    const char* what;
    bool hostActive;
    bool popupActive;
    float groupAlpha;  // below zero: the popup has no canvas group
    bool shown;
  };
  const Case cases[] = {
      {"an open popup", true, true, -1, true},
      {"a hidden popup", true, false, -1, false},
      {"a view faded out", true, true, 0, false},
      {"a view faded in", true, true, 1, true},
      {"a view half faded", true, true, 0.5f, true},
      {"an open popup of a hidden host", false, true, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& root = testsupport::PlaceRect("Root", {0, 0}, {800, 600}, *canvas->transform());
    GameObject& host = testsupport::PlaceRect("Host", {0, 0}, {800, 600}, *root.transform());
    GameObject& popup = testsupport::PlaceRect("Popup", {300, 200}, {200, 200}, *host.transform());
    popup.AddComponent<platform::Image>();
    if (c.groupAlpha >= 0) popup.AddComponent<platform::CanvasGroup>()->SetAlpha(c.groupAlpha);
    popup.SetActive(c.popupActive);
    host.SetActive(c.hostActive);
    PopupDim& dim = PopupDim::AddTo(root);
    dim.Refresh();
    EXPECT_EQ(dim.shown(), c.shown);
    platform::Object::DestroyImmediate(root);
  }
}

// A click beside a menu lands on its dim: a dim that closes its canvas's menus destroys the open
// one (and the hidden template stays), a plain dim only swallows the click.
TEST_F(PopupDimTest, AClickOnTheDimClosesTheMenusOnlyWhenItIsToldTo) {
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closes on a click" : "swallows the click");
    GameObject& root = testsupport::PlaceRect("Root", {0, 0}, {800, 600}, *canvas->transform());
    GameObject& host = testsupport::PlaceRect("Host", {0, 0}, {800, 600}, *root.transform());
    GameObject& hiddenTemplate = testsupport::PlaceRect("Template", {300, 200}, {200, 200}, *host.transform());
    hiddenTemplate.AddComponent<platform::Image>();
    hiddenTemplate.SetActive(false);
    GameObject& menu = testsupport::PlaceRect("Menu", {300, 200}, {200, 200}, *host.transform());
    menu.AddComponent<platform::Image>();
    platform::Ref<GameObject> open(&menu);
    PopupDim& dim = PopupDim::AddTo(root, closes);
    Frame();
    ASSERT_TRUE(dim.shown());

    Click({400, 300});  // on the menu
    Frame();
    EXPECT_TRUE(open) << "a click on the menu itself does not reach the dim";

    Click({50, 50});  // beside it
    Frame();
    Frame();
    EXPECT_EQ(!open, closes);
    EXPECT_EQ(dim.shown(), !closes);
    EXPECT_TRUE(platform::Ref<GameObject>(&hiddenTemplate)) << "the template is never closed";
    platform::Object::DestroyImmediate(root);
    Frame();
  }
}

// An editor canvas holds its views right on its root and hides a closed one through its canvas
// group: the dim shows while some view is in sight, and a view's own children (its buttons, its
// hidden parts) never count as popups of their own.
TEST_F(PopupDimTest, AnEditorCanvasDimsWhileOneOfItsViewsIsInSight) {
  struct Case {
    const char* what;
    bool viewActive;
    float groupAlpha;
    bool shown;
  };
  const Case cases[] = {
      {"a closed editor", true, 0, false},
      {"an open editor", true, 1, true},
      {"an editor fading in", true, 0.3f, true},
      {"an inactive editor", false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& root = testsupport::PlaceRect("Root", {0, 0}, {800, 600}, *canvas->transform());
    GameObject& view = testsupport::PlaceRect("Editor", {200, 100}, {400, 400}, *root.transform());
    view.AddComponent<platform::Image>();
    view.AddComponent<platform::CanvasGroup>()->SetAlpha(c.groupAlpha);
    // Parts of the view that are always active: under a closed editor they open nothing.
    testsupport::PlaceRect("CloseButton", {560, 460}, {40, 40}, *view.transform()).AddComponent<platform::Image>();
    view.SetActive(c.viewActive);
    PopupDim& dim = PopupDim::AddTo(root, false, true);
    dim.Refresh();
    EXPECT_EQ(dim.shown(), c.shown);
    platform::Object::DestroyImmediate(root);
  }
}

}  // namespace
