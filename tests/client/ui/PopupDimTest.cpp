// The dim under a canvas's popups: behind the popups, over the whole canvas, shown while a
// popup is open and taking the clicks beside it.

#include "client/ui/PopupDim.h"

#include <gtest/gtest.h>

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

}  // namespace
