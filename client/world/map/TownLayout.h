#pragma once
// What a map scene's town is built from, beyond what the map service reads of the same file:
// the house slots of the map's features, the walls and the ground's colour, from
// "Maps/<scene>.json".

#include <string>
#include <utility>
#include <vector>

#include "client/game/MapService.h"
#include "platform/core/Math.h"

struct TownLayout {
  std::vector<HouseSpot> houseSpots;
  // Boxes on the ground: centre (x, z) and size (width along x, depth along z).
  std::vector<std::pair<platform::Vector2, platform::Vector2>> walls;
  // Each map has a ground of its own colour ("groundColor": [r, g, b]), so a swap shows.
  platform::Color ground{0.36f, 0.55f, 0.3f, 1};
};

// The layout in `text`, the file at content key `key` (named in the log lines). What does not
// read is logged and left out: features that do not read give no house slots, a wall that is
// not {center, size} is skipped, a ground colour that is not [r, g, b] keeps the default.
TownLayout ReadTownLayout(const std::string& text, const std::string& key);
// The layout of a map scene from the current content; an empty town (logged) when the map has
// no file.
TownLayout LoadTownLayout(const std::string& sceneName);
