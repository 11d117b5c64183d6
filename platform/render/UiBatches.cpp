#include "platform/render/UiBatches.h"

namespace platform::render {

void BuildUiBatches(const DrawList& list, UiBatchList& out, bool merge) {
  out.runs.clear();
  out.quads.clear();
  const UiRect screen{0, 0, static_cast<float>(list.screenWidth()), static_cast<float>(list.screenHeight())};
  const auto& quads = list.quads();
  for (uint32_t i = 0; i < quads.size(); ++i) {
    const DrawQuad& q = quads[i];
    const UiRect clip = UiRect::Intersect(q.clip, screen);
    if (clip.Empty()) continue;
    if (merge && !out.runs.empty()) {
      UiBatchList::Run& last = out.runs.back();
      const bool textureFits = !q.texture || !last.texture || q.texture == last.texture;
      if (textureFits && last.clip == clip) {
        if (!last.texture) last.texture = q.texture;
        out.quads.push_back(i);
        ++last.count;
        continue;
      }
    }
    out.runs.push_back({q.texture, clip, static_cast<uint32_t>(out.quads.size()), 1});
    out.quads.push_back(i);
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
