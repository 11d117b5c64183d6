#pragma once
// Cutting a UI draw list into draw calls. Quads keep their order (what is on top stays on top);
// neighbours merge into one call when they share the clip rectangle and can share the texture:
// a solid-colour quad samples nothing, so it rides along with whatever texture its batch has.
// A quad whose clip leaves nothing of the screen is dropped.

#include <cstdint>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform::render {

struct UiBatch {
  const UiTexture* texture = nullptr;  // null: every quad of the batch is solid
  UiRect clip;                         // already cut to the screen
  // Indices into the list's quads, in drawing order (dropped quads leave gaps).
  std::vector<uint32_t> quads;
};

std::vector<UiBatch> BuildUiBatches(const DrawList& list);

// The same batches in flat storage a renderer keeps from frame to frame (filling it again
// allocates nothing once it has grown): batch i draws quads[first, first + count) of `quads`.
struct UiBatchList {
  struct Run {
    const UiTexture* texture = nullptr;
    UiRect clip;
    uint32_t first = 0, count = 0;
  };
  std::vector<Run> runs;
  std::vector<uint32_t> quads;
};

// Without `merge` every quad that is drawn is a batch of its own (what the batches are compared
// with).
void BuildUiBatches(const DrawList& list, UiBatchList& out, bool merge = true);

}  // namespace platform::render
