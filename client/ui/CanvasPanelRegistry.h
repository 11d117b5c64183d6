#pragma once
// What the game scene's canvases hold: every screen folder adds its panels here from its
// Install, and a canvas template builds the panels added for it under its root. Panels build
// by rising order, so on one canvas a later panel draws over an earlier one; panels of one
// order build in the order they were added. A builder is added for a canvas (or for every
// canvas) once: adding it again, with any order, changes nothing, so a folder's Install may run
// once per engine. Each is added under a name, so the whole list can be printed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/GameCanvasTable.h"

namespace platform {
class GameObject;
}

// A family's panels across the canvases: it looks at the canvas and adds what belongs there.
using HudPanelBuilder = void (*)(HudCanvas canvas, platform::GameObject& root);
// The panel of one canvas; the second form is told the layout (true for the phone one).
using CanvasPanelBuilder = void (*)(platform::GameObject& root);
using LayoutPanelBuilder = void (*)(platform::GameObject& root, bool phoneLayout);

void AddHudPanelBuilder(int order, std::string_view name, HudPanelBuilder builder);
void AddCanvasPanel(int order, HudCanvas canvas, std::string_view name, CanvasPanelBuilder builder);
void AddCanvasPanel(int order, HudCanvas canvas, std::string_view name, LayoutPanelBuilder builder);

// Every panel added for the canvas, under its root, in the order above.
void BuildCanvasPanels(HudCanvas canvas, platform::GameObject& root, bool phoneLayout);

// What has been added, in build order: a family's entry has no canvas (it looks at each).
struct CanvasPanelEntry {
  int order;
  std::optional<HudCanvas> canvas;
  std::string name;
};
std::vector<CanvasPanelEntry> ListCanvasPanels();

// Forgets every added panel, for tests that add their own.
void ClearCanvasPanelsForTests();
