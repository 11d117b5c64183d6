#pragma once
// What the personalization lists and the wardrobe read of the cast: a character's skins in the
// cast's order, a skin's bust, and a row's picture from the atlas.

#include <cstdint>
#include <string>
#include <vector>

struct CharacterAsset;
class CastService;

namespace platform {
class Image;
}

namespace Personalization {

// The cast's entries of the character's skins, base skin included, in catalog order.
std::vector<const CharacterAsset*> SkinsOfCharacter(const CastService* cast, int32_t characterId);
// A skin's bust: the cast's own picture, else the portrait the atlas keeps for the skin (the
// skin 0 one for a skin the cast does not know).
std::string BustOf(const CastService* cast, int32_t skinId);
// The atlas sprite as the image's picture at the image's size; an empty name hides the image
// rather than drawing the missing-picture placeholder.
void ShowPicture(platform::Image* image, const std::string& sprite);

}  // namespace Personalization
