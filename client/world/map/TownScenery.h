#pragma once
// The scenery of a map's town around its houses: grass, the square's cobbles and the ring road,
// the map's walls built as stone walls, trees between the houses and the walls and a wood beyond
// them (so no view ends at the edge of the world), lamp posts around the square that light at
// night, and the sun with the town's light by time of day.

#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Transform;
}
struct TownLayout;

// Where the scenery goes, from the map's layout: the ring of houses, the square inside it and the
// walls' box.
struct TownPlan {
  // How far the wood reaches past the walls.
  static constexpr float kWoodDepth = 30;
  float houseRing = 22;
  float square = 10;
  float road = 15.5f;
  // The walls' inner box on the ground (x, z); the ring's box when the map has no walls.
  platform::Vector2 min{-42, -42}, max{42, 42};
  std::vector<platform::Vector3> houses;
  // Trees: where each stands and how tall it is against the usual one.
  struct Tree {
    platform::Vector3 at;
    float scale = 1;
  };
  std::vector<Tree> trees;
  std::vector<platform::Vector3> lamps;
};

// The plan of `layout`: the same map always gives the same trees.
TownPlan PlanTown(const TownLayout& layout);

// Builds the scenery of `plan` under `town` on the outside layer, the sun and the town's light.
void BuildTownScenery(platform::Transform& town, const TownLayout& layout, const TownPlan& plan);
