#pragma once
// Cutting a UI draw list into draw calls. Quads keep their order (what is on top stays on top);
// neighbours merge into one call when they share the clip rectangle and can share the textures:
// a solid-colour quad samples nothing, so it rides along with whatever textures its batch has,
// and a batch may sample a few textures at once (each quad says which of its batch's slots it
// reads). A quad whose clip leaves nothing of the screen is dropped; so, when merging, is one
// that leaves no pixel: wholly outside its clip or with no alpha at any corner.
//
// The clip becomes the renderer's scissor in whole pixels (each edge rounded to the nearest).
// A quad that lies inside those pixels is not cut by its clip, so with `liftClips` it shares a
// batch whose scissor holds it whatever clip it named: a panel's quads then draw in one call
// with the text beside them even where the panel sits in a scroll view's viewport.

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
// allocates nothing once it has grown): batch i draws quads[first, first + count) of `quads`,
// sampling textures[firstTexture, firstTexture + textureCount); slots[k] is the slot (in its
// batch's textures) that quads[k] samples, 0 for a solid quad.
struct UiBatchList {
  struct Run {
    const UiTexture* texture = nullptr;  // its first texture; null when every quad is solid
    UiRect clip;
    uint32_t first = 0, count = 0;
    uint32_t firstTexture = 0, textureCount = 0;
  };
  std::vector<Run> runs;
  std::vector<uint32_t> quads;
  std::vector<uint8_t> slots;
  std::vector<const UiTexture*> textures;
};

struct UiBatchOptions {
  // Off: every quad that is drawn is a batch of its own (what the batches are compared with).
  bool merge = true;
  // Textures one batch may sample (at least 1).
  uint32_t textureSlots = 1;
  // A quad its clip does not cut may join a batch of another clip that holds it (above).
  bool liftClips = false;
};

void BuildUiBatches(const DrawList& list, UiBatchList& out, const UiBatchOptions& options);
inline void BuildUiBatches(const DrawList& list, UiBatchList& out, bool merge = true) {
  UiBatchOptions options;
  options.merge = merge;
  BuildUiBatches(list, out, options);
}

}  // namespace platform::render
