#pragma once
// The layout audit: a walk over what the screen shows now (the same walk that draws it) that
// names what a player would call a broken screen:
// - two panels that cover each other by accident. A panel is the top-level object of a
//   screen-space canvas (a direct child of its root) that draws something; its extent is the
//   union of the on-screen rects of the graphics drawn under it, clipped to the screen. An
//   overlay (a popup, a dialog, a menu, a tooltip, a banner meant to cover what it covers) is no
//   panel: it carries LayoutOverlay on itself or on its canvas, or its own or its canvas's name
//   says Popup, Dialog or Tooltip. A panel drawn wholly inside another panel of its own canvas
//   is a part of that one (a list on its frame). Panels of world-space canvases (name tags over
//   the characters) are not screen panels either;
// - a shown text whose laid-out extent runs out of its rect, unless it is set to truncate,
//   wraps, or sits in a scroll view or a clipped area (which cut it by design);
// - a shown image whose sprite the installed atlas does not hold;
// - a shown text cut inside a word: an ellipsis in the middle of a word, or a wrapped line
//   that breaks a word because the rect is narrower than it;
// - a shown text that is a string-table key ("GUI_PLAY_BUTTON") or carries a language prefix
//   ("en:", "??:"), which a player must never read;
// - a slider or a text field drawn over a text of its own panel (its label);
// - an interactive element partly covered by a panel of a canvas drawn over it (or by an
//   overlay of its own canvas) that does not dim it: the click lands on what covers it while the element still shows. A canvas that
//   draws a graphic over the element's whole rect (a dim, a panel that hides it) covers it;
// - a panel ground (an image that is not a full-screen dim) with an alpha below 0.9 drawn over
//   a text of another panel, which then shows through it. The ground's own colour counts, not
//   its tint or the canvas groups above it, which fade whole panels in and out.
// Only what draws counts: an active, enabled graphic with some alpha, inside its clip, and an
// area something else draws into (a camera's view on the screen, LayoutDrawnArea).
//
// A screen that shows one of several layouts as a stretched group right under its canvas
// marks the group LayoutLayer: its children are then the panels ("Canvas/Layer/Panel").

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

// Marks a panel (or a whole canvas) that is meant to cover the panels under it.
class LayoutOverlay final : public platform::Component {};
// Marks a group right under the canvas whose children are the panels.
class LayoutLayer final : public platform::Component {};
// Marks a clear graphic over a rect the interface leaves to something else to draw (a set's
// camera): the audit counts it as an opaque graphic of its panel.
class LayoutDrawnArea final : public platform::Component {};

struct LayoutFinding {
  enum class Kind { Overlap, TextOverflow, MissingSprite, TextCut, RawKey, ControlOverLabel, CoveredControl, SeeThrough };
  Kind kind;
  // "Canvas/Panel" for overlaps (both, " x " between), the object's path for the others.
  std::string what;
  std::string detail;
  // One line for a report: kind, what, detail.
  std::string Describe() const;
};

struct LayoutAuditOptions {
  // Rects that share less than this many pixels across (either way) only touch.
  float overlapSlack = 2;
  // A text may run this far past its rect (a glyph's side bearing) before it overflows.
  float textSlack = 2;
  // A ground drawn over text must be at least this opaque.
  float groundAlpha = 0.9f;
  // Whether the atlas holds a sprite of this name (none: sprites are not checked).
  std::function<bool(const std::string&)> hasSprite;
};

// A panel as the audit sees it: "Canvas/Panel", its extent on screen (pixels, origin lower
// left) and whether it is an overlay.
struct LayoutPanel {
  std::string name;
  platform::UiRect extent;
  bool overlay = false;
};

// What the screen shows now, audited. Runs the layout pass first.
// `panels`, when given, receives every panel and overlay shown, in draw order.
// Whether a shown text is a string-table key or carries a language prefix.
bool LooksLikeAKey(std::string_view text);

std::vector<LayoutFinding> AuditLayout(const LayoutAuditOptions& options = {}, std::vector<LayoutPanel>* panels = nullptr);
