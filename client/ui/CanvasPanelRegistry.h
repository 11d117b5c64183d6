#pragma once
// What the game scene's canvases hold: every screen folder adds its panels here from its
// Install, and a canvas template builds the panels added for it under its root. Panels build
// by rising order, so on one canvas a later panel draws over an earlier one; panels of one
// order build in the order they were added. A builder is added for a canvas (or for every
// canvas) once: adding it again, with any order, changes nothing, so a folder's Install may run
// once per engine.

#include "client/ui/GameCanvasTable.h"

namespace platform {
class GameObject;
}

// A family's panels across the canvases: it looks at the canvas and adds what belongs there.
using HudPanelBuilder = void (*)(HudCanvas canvas, platform::GameObject& root);
// The panel of one canvas; the second form is told the layout (true for the phone one).
using CanvasPanelBuilder = void (*)(platform::GameObject& root);
using LayoutPanelBuilder = void (*)(platform::GameObject& root, bool phoneLayout);

void AddHudPanelBuilder(int order, HudPanelBuilder builder);
void AddCanvasPanel(int order, HudCanvas canvas, CanvasPanelBuilder builder);
void AddCanvasPanel(int order, HudCanvas canvas, LayoutPanelBuilder builder);

// Every panel added for the canvas, under its root, in the order above.
void BuildCanvasPanels(HudCanvas canvas, platform::GameObject& root, bool phoneLayout);

// Forgets every added panel, for tests that add their own.
void ClearCanvasPanelsForTests();
