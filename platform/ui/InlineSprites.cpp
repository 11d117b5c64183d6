#include "platform/ui/InlineSprites.h"

namespace platform {
namespace {
std::vector<InlineSpriteAsset>& Sheets() {
  static std::vector<InlineSpriteAsset> sheets;
  return sheets;
}
}  // namespace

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
