#pragma once
// Debug lines for boxes and bounds, drawn through the installed line drawer. No renderer draws
// debug lines yet: until one is installed, the lines go nowhere. Main thread only.

#include <span>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

// An axis-aligned box by its minimum and maximum corners.
struct AxisAlignedBox {
  platform::Vector3 min{};
  platform::Vector3 max{};
};

class IDebugLineDrawer {
 public:
  virtual ~IDebugLineDrawer() = default;
  virtual void DrawLine(platform::Vector3 from, platform::Vector3 to, platform::Color color) = 0;
};

class DebugDraw {
 public:
  DebugDraw() = delete;

  // Six lines: corner 0-1, 1-2, 0-2, 2-3, 3-0, 3-1 (the outline and both diagonals). Fewer
  // than four corners draw nothing and log a warning.
  static void DrawBox(std::span<const platform::Vector3> corners, platform::Color color);
  // The twelve edges: the face at the minimum z (min-min, then round), the face at the
  // maximum z, then the four edges joining them. The transform is not used.
  static void DrawBounds(const AxisAlignedBox& bounds, const platform::Transform* transform, platform::Color color);

  // The installed drawer, or the stand-in that draws nothing. The installed object must
  // outlive its use; nullptr puts the stand-in back.
  static IDebugLineDrawer& LineDrawer();
  static void SetLineDrawer(IDebugLineDrawer* drawer);
};
