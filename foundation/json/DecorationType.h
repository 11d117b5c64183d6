#pragma once
// The kinds of decoration a player can own and show. The shop data file writes a value as its
// member name, so the names are part of that format.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

#define ZIRE_DECORATION_TYPES(X) \
  X(None, 0)                     \
  X(Character, 1)                \
  X(Skin, 2)                     \
  X(Pet, 3)                      \
  X(Wallpaper, 4)                \
  X(Trim, 5)                     \
  X(Floor, 6)                    \
  X(Floor_Decoration, 7)         \
  X(Wall_DecorationA, 8)         \
  X(Wall_DecorationB, 9)         \
  X(Wall_DecorationC, 10)        \
  X(CornerA, 11)                 \
  X(CornerB, 12)                 \
  X(CornerC, 13)                 \
  X(CornerD, 14)                 \
  X(House, 15)                   \
  X(Pathway, 16)                 \
  X(Lawn_DecorationA, 17)        \
  X(Lawn_DecorationB, 18)        \
  X(IncreaseScroll1, 19)         \
  X(IncreaseScroll2, 20)         \
  X(IncreaseScroll3, 21)         \
  X(IncreaseScroll4, 22)         \
  X(IncreaseScroll5, 23)         \
  X(DecreaseScroll1, 24)         \
  X(DecreaseScroll2, 25)         \
  X(DecreaseScroll3, 26)         \
  X(DecreaseScroll4, 27)         \
  X(DecreaseScroll5, 28)         \
  X(DeathAnimation, 29)          \
  X(AlternativeDeathAnimation, 30) \
  X(Map, 31)                     \
  X(Trinket, 32)

namespace Game::Decorations {

enum class DecorationType : int32_t { ZIRE_DECORATION_TYPES(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(DecorationType, ZIRE_DECORATION_TYPES)

// The member name, or empty for a number that names none.
ZIRE_ENUM_NAME_FN(DecorationType, DecorationTypeName)
// The name, or the number as text.
ZIRE_ENUM_TO_STRING_FN(DecorationType, DecorationTypeToString)

// Parses a member name (exact spelling).
constexpr std::optional<DecorationType> ParseDecorationType(std::string_view name) {
  return platform::ParseEnum<DecorationType>(name);
}

}  // namespace Game::Decorations
