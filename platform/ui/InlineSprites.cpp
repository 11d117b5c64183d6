/*
 * Keeps the process-wide list of inline-sprite sheets and fills in the pixels of those registered
 * by name alone. AddGlobal asks the current sprite source once, at registration, so a source
 * installed later does not reach sheets already added. Sheets hold plain texture pointers, and a
 * second list owns the textures that came from the source.
 */
#include "platform/ui/InlineSprites.h"

#include <algorithm>
#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {
namespace {
std::vector<InlineSpriteAsset>& Sheets() {
  static std::vector<InlineSpriteAsset> sheets;
  return sheets;
}
// The textures of sheets found through the sprite source, held for as long as the sheets are.
std::vector<std::shared_ptr<UiTexture>>& SourceTextures() {
  static std::vector<std::shared_ptr<UiTexture>> textures;
  return textures;
}
}  // namespace

int32_t InlineSpriteAsset::IndexOf(std::string_view spriteName) const {
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i] == spriteName) return static_cast<int32_t>(i);
  return -1;
}

InlineSpriteFrame InlineSpriteAsset::FrameAt(int32_t index) const {
  // An index of -1 from IndexOf is accepted and gives the default frame.
  if (index < 0 || static_cast<size_t>(index) >= frames.size()) return {};
  return frames[static_cast<size_t>(index)];
}

void InlineSpriteAssets::AddGlobal(InlineSpriteAsset asset) {
  if (!asset.texture && asset.frames.empty() && !asset.sprites.empty()) {
    if (ISpriteSource* source = CurrentSpriteSource()) {
      std::vector<SpriteFrame> found;
      for (const std::string& sprite : asset.sprites) found.push_back(source->Find(asset.name + "/" + sprite));
      // A sheet has a single texture pointer, so one missing or different texture leaves it
      // without any. The names were checked to be non-empty, so front() is valid.
      const bool oneTexture = std::all_of(found.begin(), found.end(), [&](const SpriteFrame& f) {
        return f.texture && f.texture == found.front().texture;
      });
      if (oneTexture) {
        SourceTextures().push_back(found.front().texture);
        asset.texture = found.front().texture.get();
        for (const SpriteFrame& f : found) {
          // The aspect is taken in pixels, since uv fractions ignore the texture's shape: 0.25 by
          // 0.5 of a 256 by 64 texture is 64 by 32, aspect 2.
          const float w = f.uv.width * static_cast<float>(f.texture->width());
          const float h = f.uv.height * static_cast<float>(f.texture->height());
          asset.frames.push_back({f.uv, h > 0 ? w / h : 1.0f});
        }
      }
    }
  }
  for (InlineSpriteAsset& s : Sheets())
    if (s.name == asset.name) {
      s = std::move(asset);
      return;
    }
  // Growing the vector can move the sheets, so a pointer from Find must not be kept across
  // AddGlobal.
  Sheets().push_back(std::move(asset));
}

const InlineSpriteAsset* InlineSpriteAssets::Find(std::string_view name) {
  for (const InlineSpriteAsset& s : Sheets())
    if (s.name == name) return &s;
  return nullptr;
}

const std::vector<InlineSpriteAsset>& InlineSpriteAssets::Globals() { return Sheets(); }
void InlineSpriteAssets::ClearForTests() {
  Sheets().clear();
  SourceTextures().clear();
}

}  // namespace platform
