#pragma once
// The kinds of scene the client shows; the three town maps share MAP.

#include <cstdint>

#include "platform/core/EnumNames.h"

#define ZIRE_SCENE_TYPES(X) \
  X(ADMIN, 0)               \
  X(LOGIN, 1)               \
  X(HOME, 2)                \
  X(GAME, 3)                \
  X(GAME_BASE, 4)           \
  X(SHOP, 5)                \
  X(CUSTOMIZATION, 6)       \
  X(CAULDRON, 7)            \
  X(MAP, 8)

ZIRE_ENUM(SceneType, int32_t, ZIRE_SCENE_TYPES)
