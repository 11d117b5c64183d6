/*
 * Paints one soft disc into a sprite that the blobs share, and hangs it as a child under character
 * objects, where a late update keeps it on the ground. FigureShadows::Start covers characters
 * created later through its listener and those already standing through its loop. Both paths end
 * in AddFigureShadow, which does nothing for a figure that already carries a blob, so overlap
 * between them is harmless.
 */
#include "client/world/map/FigureShadows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/DrawList.h"

namespace {

// A round blob, dark in the middle and fading to nothing at its rim.
std::shared_ptr<platform::Sprite> BlobSprite() {
  static const std::shared_ptr<platform::Sprite> sprite = [] {
    constexpr int kSize = 64;
    auto texture = std::make_shared<platform::UiTexture>(platform::UiTexture::InMemory(kSize, kSize, platform::UiTexture::Format::Alpha8));
    std::vector<uint8_t>& pixels = texture->mutablePixels();
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // The half-pixel offset samples pixel centres, which keeps the disc symmetric: x = 0 gives
        // -0.984 and x = 63 gives +0.984.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::clamp(1 - r, 0.0f, 1.0f);
        // Squaring softens the rim, while the factor and the cap leave a solid core out to about a
        // third of the radius. Halfway out, a = 0.5 gives 0.55, stored as 140.
        pixels[static_cast<size_t>(y * kSize + x)] = static_cast<uint8_t>(255 * std::min(1.0f, a * a * 2.2f));
      }
    texture->MarkChanged();
    // Drawn here, not taken from the atlas.
    const std::string name = "FigureShadow";
    return platform::Sprite::Create(name, {kSize, kSize}, texture);
  }();
  return sprite;
}

}  // namespace

void FigureShadow::LateUpdate() {
  // Flat on the ground under the feet, whatever the figure's billboard turn.
  const platform::Transform* figure = transform()->parent();
  if (!figure) return;
  const platform::Vector3 feet = figure->position();
  // Feet below ground level still get a visible blob: y = -0.5 ends at 0.06, y = 1.2 at 1.26.
  transform()->SetPosition({feet.x, std::max(feet.y, 0.0f) + 0.06f, feet.z});
  transform()->SetRotation(platform::Quaternion::Euler(90, 0, 0));
}

void AddFigureShadow(platform::GameObject& figure) {
  if (figure.GetComponentInChildren<FigureShadow>(true)) return;
  auto& blob = platform::GameObject::Create("Shadow", *figure.transform());
  blob.SetLayer(figure.layer());
  auto* renderer = blob.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(BlobSprite());
  // 64 is the sprite's width in pixels and has to follow kSize, or the blob no longer measures
  // kDiameter.
  renderer->SetPixelsPerUnit(64 / FigureShadow::kDiameter);
  renderer->SetColor({0.05f, 0.06f, 0.1f, 0.45f});
  // Under everything else drawn flat on the ground among the figures.
  renderer->SetSortingOrder(-100);
  // Called once by hand so that the blob is in place as soon as it exists.
  blob.AddComponent<FigureShadow>()->LateUpdate();
}

void FigureShadows::Start() {
  Listen(Town().Cast().OnCharacterCreated, [](int32_t position) {
    CastWorld* cast = CastWorld::Current();
    if (HxmCharacter* character = cast ? cast->GetCharacterByPosition(position) : nullptr) AddFigureShadow(*character->gameObject());
  });
  if (CastWorld* cast = CastWorld::Current())
    for (int32_t position = 0; position < 15; ++position)
      if (HxmCharacter* character = cast->GetCharacterByPosition(position)) AddFigureShadow(*character->gameObject());
}
