#pragma once
// UiFrame: the per-frame UI pass. The application calls UiFrame::BuildDrawList once after each
// engine frame (after LateUpdate, routines and destroys: Engine::RunFrame has returned), and
// hands the list to the window:
//   1. selectables re-show states that canvas groups changed;
//   2. the layout pass runs every queued rebuild (see Layout.h);
//   3. every draw root (an enabled root canvas, or a nested canvas that overrides sorting) is
//      walked in sort order (sorting layer, then sorting order, then the order the canvases were
//      enabled, which is scene order for a built scene), its objects depth first in sibling
//      order; each active, enabled graphic adds its cached quads mapped to the screen, with the
//      alpha of its canvas groups and its clip rect. Quads entirely outside their clip, and
//      graphics at zero alpha, add nothing.
// The same walk serves the event system's raycast, so what is hit is what is drawn on top.
// In steady state (nothing dirty) the pass allocates nothing: meshes are cached per graphic and
// the lists keep their capacity.

#include <cstdint>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class UiFrame {
 public:
  UiFrame() = delete;

  // Brings the UI up to date and fills `out` (cleared first) with this frame's quads.
  static void BuildDrawList(DrawList& out);
  // Steps 1 and 2 alone (the raycast runs them before it walks).
  static void Prepare();

  // One graphic met by the walk.
  struct Visit {
    Graphic& graphic;
    const UiMatrix& toScreen;  // the graphic's local rect space to screen pixels
    const UiRect& clip;        // screen pixels
    float alpha;               // the product of the canvas groups above
    bool blocksRaycasts;       // every canvas group above blocks raycasts
    uint64_t sortKey;          // canvas position in the high 32 bits, the graphic's below
  };
  // Calls `visit(const Visit&)` for every active, enabled graphic in draw order (back to front).
  template <typename F>
  static void ForEachGraphic(F&& visit) {
    Walk(&Thunk<F>, &visit);
  }

  // The draw roots in sort order (valid until the next walk).
  static const std::vector<Canvas*>& SortedDrawRoots();

  using Visitor = void (*)(void* context, const Visit& visit);

 private:
  template <typename F>
  static void Thunk(void* context, const Visit& v) {
    (*static_cast<std::remove_reference_t<F>*>(context))(v);
  }
  static void Walk(Visitor visitor, void* context);
};

}  // namespace platform
