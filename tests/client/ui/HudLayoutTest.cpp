// The layout tables' placing: each hold puts a panel's corner or edge at its inset from the
// canvas's, and the safe area moves the held edges in.

#include "client/ui/HudLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/LayoutAudit.h"
#include "client/ui/PopupDim.h"
#include "platform/ui/Canvas.h"
#include "tests/client/ui/ScreenCanvas.h"

namespace {

using HudLayout::Hold;
using HudLayout::Place;
using platform::GameObject;
using platform::UiRect;

struct HudLayoutTest : uitest::ScreenCanvasFixture {
  HudLayoutTest() {
    input.SetScreen(800, 600);
    input.SetSafeArea({0, 0, 800, 600});
  }
  // Where the panel called `name` is drawn (pixels, origin lower left).
  UiRect Drawn(const std::string& name) {
    std::vector<LayoutPanel> panels;
    AuditLayout({}, &panels);
    for (const LayoutPanel& p : panels)
      if (p.name == "Canvas/" + name) return p.extent;
    return {};
  }
};

TEST_F(HudLayoutTest, EachHoldPutsThePanelAtItsInsetFromTheCanvasEdges) {
  struct Case {
    Hold hold;
    platform::Vector2 inset;
    float scale;
    UiRect drawn;
  };
  for (const Case& c : {Case{Hold::TopLeft, {10, 20}, 1, {10, 480, 200, 100}},
                        Case{Hold::TopRight, {10, 20}, 1, {590, 480, 200, 100}},
                        Case{Hold::BottomLeft, {10, 20}, 0.5f, {10, 20, 100, 50}},
                        Case{Hold::Bottom, {40, 20}, 1, {340, 20, 200, 100}},
                        Case{Hold::Right, {10, 0}, 1, {590, 250, 200, 100}},
                        Case{Hold::Center, {0, -40}, 1, {300, 210, 200, 100}}}) {
    GameObject& panel = Box("Panel", {123, 45}, {50, 50});
    HudLayout::ApplyPlace(Place{"Panel", c.hold, c.inset, {200, 100}, c.scale}, panel);
    EXPECT_EQ(Drawn("Panel"), c.drawn) << static_cast<int>(c.hold);
    GameObject::DestroyImmediate(&panel);
  }
}

TEST_F(HudLayoutTest, TheSafeAreaMovesTheHeldEdgesIn) {
  GameObject& corner = Box("Corner", {0, 0}, {50, 50});
  GameObject& bottom = Box("Bottom", {0, 0}, {50, 50});
  auto* safe = canvas->gameObject()->AddComponent<HudLayout::HudSafeArea>();
  safe->placed.push_back({&corner, Place{"Corner", Hold::TopLeft, {10, 10}, {100, 100}}});
  safe->placed.push_back({&bottom, Place{"Bottom", Hold::Bottom, {0, 10}, {100, 100}}});
  safe->Refresh();
  EXPECT_EQ(Drawn("Corner"), (UiRect{10, 490, 100, 100}));

  // A notch on the left and a rounded top: 30 pixels off the left and right, 20 off the top.
  input.SetSafeArea({30, 0, 740, 580});
  safe->Refresh();
  EXPECT_EQ(Drawn("Corner"), (UiRect{40, 470, 100, 100}));
  EXPECT_EQ(Drawn("Bottom"), (UiRect{350, 10, 100, 100})) << "a bottom-middle panel keeps its place";

  // An unknown area moves nothing.
  input.SetSafeArea({0, 0, 0, 0});
  safe->Refresh();
  EXPECT_EQ(Drawn("Corner"), (UiRect{10, 490, 100, 100}));
}

// Which popup canvases open over a dimmed screen, and which of those close their menu on a click
// on the dim; the role-list popup stays undimmed so the role cards opened from it stay in reach.
TEST_F(HudLayoutTest, ThePopupsThatCoverTheScreenDimItBehindThem) {
  struct Case {
    HudCanvas canvas;
    bool dimmed;
    bool closesOnClick;
    bool viewsOnRoot = false;  // an editor canvas: its views sit right on the root
  };
  const Case cases[] = {
      {HudCanvas::ReportPlayerPopupElementsCanvas, true, false},
      {HudCanvas::RoleCardPopupElementsCanvas, true, false},
      {HudCanvas::GameModifierPopupElementsCanvas, true, false},
      {HudCanvas::PlayerPopupElementsCanvas, true, false},
      {HudCanvas::KeywordMenuPopupElementsCanvas, true, true},
      {HudCanvas::LastWillElementsCanvas, true, false, true},
      {HudCanvas::DeathNoteElementsCanvas, true, false, true},
      {HudCanvas::NotepadElementsCanvas, true, false, true},
      {HudCanvas::RoleListPopupElementsCanvas, false, false},
      {HudCanvas::KeywordTooltipElementsCanvas, false, false},
      {HudCanvas::ChatElementsCanvas, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.canvas));
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<platform::RectTransform>();
    HudLayout::ApplyHudLayout(c.canvas, root);
    const PopupDim* dim = root.GetComponent<PopupDim>();
    EXPECT_EQ(dim != nullptr, c.dimmed);
    if (dim) {
      EXPECT_EQ(dim->closesOnClick, c.closesOnClick);
      EXPECT_EQ(dim->viewsOnRoot, c.viewsOnRoot);
    }
    platform::Object::DestroyImmediate(root);
  }
}

// An open will or notes editor covers the phase's panels (the chat, the clock, the lists), and
// the popups and menus opened from it, and the tooltips, come over it.
TEST_F(HudLayoutTest, TheEditorsDrawOverThePhasesPanelsAndUnderThePopups) {
  auto orderOf = [](HudCanvas canvas) {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<platform::RectTransform>();
    auto* own = root.AddComponent<platform::Canvas>();
    HudLayout::ApplyHudLayout(canvas, root);
    const int32_t order = own->sortingOrder();
    platform::Object::DestroyImmediate(root);
    return order;
  };
  const HudCanvas under[] = {HudCanvas::PooledChatElementsCanvas, HudCanvas::ChatElementsCanvas, HudCanvas::TimerElementsCanvas,
                             HudCanvas::AbilityMenuCanvas, HudCanvas::HeaderElementsCanvas, HudCanvas::TrialElementsCanvas};
  const HudCanvas over[] = {HudCanvas::PlayerPopupElementsCanvas, HudCanvas::KeywordMenuPopupElementsCanvas,
                            HudCanvas::RoleCardPopupElementsCanvas, HudCanvas::TooltipCanvas};
  for (HudCanvas editor : {HudCanvas::LastWillElementsCanvas, HudCanvas::DeathNoteElementsCanvas, HudCanvas::NotepadElementsCanvas}) {
    SCOPED_TRACE(HudCanvasInfo(editor).name);
    for (HudCanvas c : under) EXPECT_GT(orderOf(editor), orderOf(c)) << HudCanvasInfo(c).name;
    for (HudCanvas c : over) EXPECT_LT(orderOf(editor), orderOf(c)) << HudCanvasInfo(c).name;
  }
}

}  // namespace
