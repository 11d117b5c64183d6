#include "platform/ui/InlineSprites.h"

namespace platform {
namespace {
std::vector<InlineSpriteAsset>& Sheets() {
  static std::vector<InlineSpriteAsset> sheets;
  return sheets;
}
}  // namespace

int32_t InlineSpriteAsset::IndexOf(std::string_view spriteName) const {
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i] == spriteName) return static_cast<int32_t>(i);
  return -1;
}

InlineSpriteFrame InlineSpriteAsset::FrameAt(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= frames.size()) return {};
  return frames[static_cast<size_t>(index)];
}

void InlineSpriteAssets::AddGlobal(InlineSpriteAsset asset) {
  for (InlineSpriteAsset& s : Sheets())
    if (s.name == asset.name) {
      s = std::move(asset);
      return;
    }
  Sheets().push_back(std::move(asset));
}

const InlineSpriteAsset* InlineSpriteAssets::Find(std::string_view name) {
  for (const InlineSpriteAsset& s : Sheets())
    if (s.name == name) return &s;
  return nullptr;
}

const std::vector<InlineSpriteAsset>& InlineSpriteAssets::Globals() { return Sheets(); }
void InlineSpriteAssets::ClearForTests() { Sheets().clear(); }

}  // namespace platform
