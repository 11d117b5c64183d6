#pragma once
// What the scenes ask of the town's cast: a player's shown name and skin by position, and a
// character's figure tinted (the same sprite tint the base's all-character tints use, so that
// their restore undoes it).

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

class HxmCharacter;

namespace CinematicCast {

// The game name, without the account-name fallback.
std::string NameOf(int32_t position);
int32_t SkinOf(int32_t position);
HxmCharacter* CharacterAt(int32_t position);
void Tint(HxmCharacter* character, platform::Color color);
void TintAt(int32_t position, platform::Color color);
// `text` (rich text) with every "%name%" replaced by the name of the player at `position`, its
// markup characters escaped.
std::string Named(std::string text, int32_t position);

}  // namespace CinematicCast

class CinematicPlayer;

namespace CinematicTiming {

// Counts the player's length down by the frame time and ends it at 0 unless a developer preview
// still runs (the preview's end then ends it on the next frame).
void CountDownUnlessPreviewing(CinematicPlayer& player);

}  // namespace CinematicTiming
