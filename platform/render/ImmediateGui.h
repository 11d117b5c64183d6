#pragma once
// The process's immediate-mode debug GUI frame (Dear ImGui), opened by whoever draws into it
// first in an engine frame and closed by the renderer, which draws it as one more pass over
// the UI. Without a renderer (headless runs, tests) an engine frame nobody drew is closed
// unseen when the next one opens, so windows never pile up across frames.
//
// No settings file is written: debug windows start where their code puts them.

struct ImDrawData;

namespace platform::render {

class ImmediateGui {
 public:
  // The size in pixels frames lay out for (the window's drawable size); no frame opens
  // before one is set.
  static void SetDisplaySize(float width, float height);
  // Where the pointer is, in the same pixels, and whether its main button is held.
  static void SetPointer(float x, float y, bool mainDown);

  // Opens the frame of the current engine frame unless it is open already; false (nothing
  // to draw into) without a display size.
  static bool Frame();
  // Closes the open frame and answers what it drew; null when no frame was open.
  static ImDrawData* Render();

  // Drops the GUI's context and everything it remembers (tests start afresh with it).
  static void Reset();
};

}  // namespace platform::render
