#include "platform/render/UiBatches.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

struct Box {
  float x0, y0, x1, y1;
};

Box Bounds(const DrawQuad& q) {
  Box b{q.vertices[0].x, q.vertices[0].y, q.vertices[0].x, q.vertices[0].y};
  for (const UiVertex& v : q.vertices) {
    b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
  }
  return b;
}

// The pixels a clip's scissor keeps: its edges rounded as the renderer rounds them.
Box Pixels(const UiRect& clip) {
  return {std::round(clip.xMin()), std::round(clip.yMin()), std::round(clip.xMax()), std::round(clip.yMax())};
}

// A pixel is drawn when its centre lies inside the quad, so a quad inside the scissor's whole
// pixels loses nothing to it, and one past an edge of them draws nothing.
bool Within(const Box& inner, const Box& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}
bool Apart(const Box& a, const Box& b) { return a.x1 <= b.x0 || a.x0 >= b.x1 || a.y1 <= b.y0 || a.y0 >= b.y1; }

bool Clear(const DrawQuad& q) {
  for (const UiVertex& v : q.vertices)
    if ((v.rgba >> 24) != 0) return false;
  return true;
}

}  // namespace

void BuildUiBatches(const DrawList& list, UiBatchList& out, const UiBatchOptions& options) {
  out.runs.clear();
  out.quads.clear();
  out.slots.clear();
  out.textures.clear();
  const uint32_t slots = std::max<uint32_t>(options.textureSlots, 1);
  const UiRect screen{0, 0, static_cast<float>(list.screenWidth()), static_cast<float>(list.screenHeight())};
  // The batch being built: whether a quad it cuts set its clip (else the clip is the screen and
  // only its quads' bounds matter), and those bounds.
  bool runCut = true;
  Box runBounds{};
  const auto& quads = list.quads();
  for (uint32_t i = 0; i < quads.size(); ++i) {
    const DrawQuad& q = quads[i];
    const UiRect clip = UiRect::Intersect(q.clip, screen);
    if (clip.Empty()) continue;
    Box box{};
    bool cut = true;
    if (options.merge) {
      if (Clear(q)) continue;
      box = Bounds(q);
      const Box pixels = Pixels(clip);
      if (Apart(box, pixels)) continue;
      cut = !options.liftClips || !Within(box, pixels);
    }
    if (options.merge && !out.runs.empty()) {
      UiBatchList::Run& last = out.runs.back();
      bool clipFits;
      if (runCut) clipFits = cut ? last.clip == clip : Within(box, Pixels(last.clip));
      else clipFits = cut ? Within(runBounds, Pixels(clip)) : true;
      uint32_t slot = 0;
      bool textureFits = true;
      if (q.texture) {
        const auto begin = out.textures.begin() + last.firstTexture, end = begin + last.textureCount;
        const auto found = std::find(begin, end, q.texture);
        slot = static_cast<uint32_t>(found - begin);
        textureFits = found != end || last.textureCount < slots;
      }
      if (clipFits && textureFits) {
        if (q.texture && slot == last.textureCount) {
          out.textures.push_back(q.texture);
          ++last.textureCount;
          if (!last.texture) last.texture = q.texture;
        }
        if (cut && !runCut) last.clip = clip, runCut = true;
        runBounds = {std::min(runBounds.x0, box.x0), std::min(runBounds.y0, box.y0), std::max(runBounds.x1, box.x1),
                     std::max(runBounds.y1, box.y1)};
        out.quads.push_back(i);
        out.slots.push_back(static_cast<uint8_t>(slot));
        ++last.count;
        continue;
      }
    }
    out.runs.push_back({q.texture, cut ? clip : screen, static_cast<uint32_t>(out.quads.size()), 1,
                        static_cast<uint32_t>(out.textures.size()), q.texture ? 1u : 0u});
    if (q.texture) out.textures.push_back(q.texture);
    runCut = cut, runBounds = box;
    out.quads.push_back(i);
    out.slots.push_back(0);
  }
}

std::vector<UiBatch> BuildUiBatches(const DrawList& list) {
  UiBatchList flat;
  BuildUiBatches(list, flat);
  std::vector<UiBatch> batches;
  batches.reserve(flat.runs.size());
  for (const UiBatchList::Run& run : flat.runs)
    batches.push_back({run.texture, run.clip,
                       std::vector<uint32_t>(flat.quads.begin() + run.first, flat.quads.begin() + run.first + run.count)});
  return batches;
}

}  // namespace platform::render
