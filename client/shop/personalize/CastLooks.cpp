/*
 * Looks up skins and busts in the cast and puts named sprites on images, falling back when the
 * cast is null or a skin is unknown.
 */
#include "client/shop/personalize/CastLooks.h"

#include "client/game/CastService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Personalization {

std::vector<const CharacterAsset*> SkinsOfCharacter(const CastService* cast, int32_t characterId) {
  return cast ? cast->GetSkinsForCharacter(characterId) : std::vector<const CharacterAsset*>{};
}

std::string BustOf(const CastService* cast, int32_t skinId) {
  const CharacterAsset* asset = cast ? cast->GetCharacterWithSkinId(skinId) : nullptr;
  if (asset && !asset->bust.empty()) return asset->bust;
  // A known skin 12 without a bust gives Cast/Skin12; an unknown one gives Cast/Skin0.
  return "Cast/Skin" + std::to_string(asset ? asset->skinId : 0);
}

void ShowPicture(platform::Image* image, const std::string& sprite) {
  if (!image) return;
  // Set both ways, so a later non-empty name shows the image again.
  image->gameObject()->SetActive(!sprite.empty());
  if (sprite.empty()) return;
  const platform::RectTransform* rect = image->rectTransform();
  image->SetSprite(platform::Sprite::Create(sprite, rect ? rect->sizeDelta() : platform::Vector2{64, 64}));
}

}  // namespace Personalization
