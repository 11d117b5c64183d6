/*
 * Keeps one process-wide list of panel builders, sorted as they are added, and runs the ones that
 * fit when a canvas is built. The public add functions share one template that refuses empty
 * builders and repeats, and the variant in each entry remembers which signature to call.
 */
#include "client/ui/CanvasPanelRegistry.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/PlatformLog.h"

namespace {

struct CanvasPanel {
  int order;
  std::optional<HudCanvas> canvas;  // none: the builder looks at every canvas
  std::string name;
  std::variant<HudPanelBuilder, CanvasPanelBuilder, LayoutPanelBuilder> builder;
};

// Kept sorted by order; a stable insert keeps the panels of one order as they were added.
std::vector<CanvasPanel>& Panels() {
  // Made on first use, so a builder can be added during static initialisation without depending on
  // its order.
  static std::vector<CanvasPanel> panels;
  return panels;
}

template <typename Builder>
void Add(int order, std::optional<HudCanvas> canvas, std::string_view name, Builder builder) {
  if (!builder) {
    platform::PlatformLog(platform::LogLevel::Error, "An empty canvas panel builder was not added.");
    return;
  }
  auto& panels = Panels();
  const CanvasPanel added{order, canvas, std::string(name), builder};
  // A repeat is the same function for the same canvas; the first entry keeps its order and name.
  // One function may still be added for two canvases.
  if (std::any_of(panels.begin(), panels.end(),
                  [&](const CanvasPanel& p) { return p.canvas == added.canvas && p.builder == added.builder; }))
    return;
  // Finds the first panel with a greater order, so a new 20 among 10, 20, 30 goes just before the
  // 30.
  const auto after =
      std::upper_bound(panels.begin(), panels.end(), order, [](int o, const CanvasPanel& p) { return o < p.order; });
  panels.insert(after, added);
}

}  // namespace

void AddHudPanelBuilder(int order, std::string_view name, HudPanelBuilder builder) {
  Add(order, std::nullopt, name, builder);
}
void AddCanvasPanel(int order, HudCanvas canvas, std::string_view name, CanvasPanelBuilder builder) {
  Add(order, canvas, name, builder);
}
void AddCanvasPanel(int order, HudCanvas canvas, std::string_view name, LayoutPanelBuilder builder) {
  Add(order, canvas, name, builder);
}

std::vector<CanvasPanelEntry> ListCanvasPanels() {
  std::vector<CanvasPanelEntry> list;
  for (const CanvasPanel& panel : Panels()) list.push_back({panel.order, panel.canvas, panel.name});
  return list;
}

void BuildCanvasPanels(HudCanvas canvas, platform::GameObject& root, bool phoneLayout) {
  // A copy: a builder may register more while the canvas builds.
  const std::vector<CanvasPanel> panels = Panels();
  for (const CanvasPanel& panel : panels) {
    // An entry without a canvas passes for each canvas, and its builder decides what to add.
    if (panel.canvas && *panel.canvas != canvas) continue;
    if (auto* family = std::get_if<HudPanelBuilder>(&panel.builder))
      (*family)(canvas, root);
    else if (auto* single = std::get_if<CanvasPanelBuilder>(&panel.builder))
      (*single)(root);
    else
      std::get<LayoutPanelBuilder>(panel.builder)(root, phoneLayout);
  }
}

void ClearCanvasPanelsForTests() { Panels().clear(); }
