#include "platform/render/UiBatches.h"

namespace platform::render {

std::vector<UiBatch> BuildUiBatches(const DrawList& list) {
  std::vector<UiBatch> batches;
  const UiRect screen{0, 0, static_cast<float>(list.screenWidth()), static_cast<float>(list.screenHeight())};
  const auto& quads = list.quads();
  for (uint32_t i = 0; i < quads.size(); ++i) {
    const DrawQuad& q = quads[i];
    const UiRect clip = UiRect::Intersect(q.clip, screen);
    if (clip.Empty()) continue;
    if (!batches.empty()) {
      UiBatch& last = batches.back();
      const bool textureFits = !q.texture || !last.texture || q.texture == last.texture;
      if (textureFits && last.clip == clip) {
        if (!last.texture) last.texture = q.texture;
        last.quads.push_back(i);
        continue;
      }
    }
    UiBatch b;
    b.texture = q.texture, b.clip = clip;
    b.quads.push_back(i);
    batches.push_back(std::move(b));
  }
  return batches;
}

}  // namespace platform::render
