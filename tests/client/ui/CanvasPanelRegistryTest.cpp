// The canvas panel registry: a canvas builds the panels added for it (and the families added for
// every canvas) by rising order, those of one order as added, each once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/CanvasPanelRegistry.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"

namespace {

// Shared log of the builders: each appends its letter, so the string reads as the order of
// building. It is global because the builders are plain functions with nothing captured.
std::string built;
template <char Name>
void Single(platform::GameObject&) {
  built += Name;
}
// Adds a second letter for the layout flag it was given: 'l' gives "lP" for phone and "lD"
// otherwise.
template <char Name>
void PerLayout(platform::GameObject&, bool phone) {
  built += Name;
  built += phone ? 'P' : 'D';
}
template <char Name>
void Family(HudCanvas canvas, platform::GameObject&) {
  // A family is called for whichever canvas is being built and has to choose for itself; this one
  // writes on a single canvas.
  if (canvas == HudCanvas::ChatElementsCanvas) built += Name;
}

struct Case {
  const char* name;
  // Fills the registry for the case. A lambda without captures converts to this pointer.
  void (*add)();
  bool phone;
  const char* expected;  // on ChatElementsCanvas
  bool logsDroppedOne = false;
};

TEST(CanvasPanelRegistry, ACanvasBuildsItsPanelsByOrderThenAsAddedAndEachOnce) {
  const std::vector<Case> cases = {
      {"rising order, across the three kinds",
       [] {
         // Added as 300, 100, 200 and built as 100, 200, 300: f, then l with its D, then a.
         AddCanvasPanel(300, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
         AddHudPanelBuilder(100, "f", Family<'f'>);
         AddCanvasPanel(200, HudCanvas::ChatElementsCanvas, "l", PerLayout<'l'>);
       },
       false, "flDa"},
      {"the layout reaches the panels that ask for it",
       [] { AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "l", PerLayout<'l'>); }, true, "lP"},
      {"ties as added",
       [] {
         // All three share order 100, so the sequence of adding decides, and a family takes its
         // turn among the single panels. The result is neither alphabetical nor grouped by kind.
         AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "b", Single<'b'>);
         AddHudPanelBuilder(100, "f", Family<'f'>);
         AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
       },
       false, "bfa"},
      {"another canvas's panel stays off",
       [] {
         AddCanvasPanel(100, HudCanvas::TooltipCanvas, "t", Single<'t'>);
         AddCanvasPanel(200, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
       },
       false, "a"},
      {"a duplicate changes nothing, at any order",
       [] {
         // The first entry keeps its place. Had the repeat of f at 50 moved it, the result would
         // be "fa"; had the repeat of a at 300 counted, "afa".
         AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
         AddHudPanelBuilder(200, "f", Family<'f'>);
         AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
         AddHudPanelBuilder(50, "f", Family<'f'>);
         AddCanvasPanel(300, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
       },
       false, "af"},
      {"the same builder on two canvases is two panels",
       [] {
         AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
         AddCanvasPanel(100, HudCanvas::TooltipCanvas, "a", Single<'a'>);
       },
       false, "a"},
      {"an empty builder is dropped",
       [] {
         // The cast settles which of the builder kinds the null stands for.
         AddCanvasPanel(100, HudCanvas::ChatElementsCanvas, "empty", static_cast<CanvasPanelBuilder>(nullptr));
         AddCanvasPanel(200, HudCanvas::ChatElementsCanvas, "a", Single<'a'>);
       },
       false, "a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set up before the engine scope and the adding, so it catches the registry's message; being
    // declared first, it is also destroyed last.
    testsupport::PlatformLogCapture log;
    testsupport::EngineScope env;
    // The registry outlives a single case, so entries left from earlier would be built as well.
    ClearCanvasPanelsForTests();
    c.add();
    platform::GameObject& root = platform::GameObject::Create("Canvas");
    built.clear();
    BuildCanvasPanels(HudCanvas::ChatElementsCanvas, root, c.phone);
    EXPECT_EQ(built, c.expected);
    EXPECT_EQ(testsupport::HasLine(log, "An empty canvas panel builder was not added."), c.logsDroppedOne);
  }
  ClearCanvasPanelsForTests();
}

TEST(CanvasPanelRegistry, TheListNamesEveryPanelInBuildOrderWithItsCanvas) {
  ClearCanvasPanelsForTests();
  AddCanvasPanel(300, HudCanvas::ChatElementsCanvas, "Window", Single<'a'>);
  AddHudPanelBuilder(100, "Families", Family<'f'>);
  AddCanvasPanel(200, HudCanvas::TooltipCanvas, "Tooltip", PerLayout<'l'>);
  std::vector<std::string> listed;
  // The listing spans all canvases, unlike a build. A family's entry has no canvas, so the
  // optional is tested before it is read and "*" is printed: "100 * Families".
  for (const CanvasPanelEntry& e : ListCanvasPanels())
    listed.push_back(std::to_string(e.order) + " " + (e.canvas ? std::string(HudCanvasInfo(*e.canvas).name) : "*") + " " + e.name);
  EXPECT_EQ(listed, (std::vector<std::string>{"100 * Families", "200 TooltipCanvas Tooltip", "300 ChatElementsCanvas Window"}));
  // Leaves no entries behind for whatever test runs next in this process.
  ClearCanvasPanelsForTests();
}

}  // namespace
