/*
 * Breaks boxes and bounds into single line segments and hands each one to a process-wide drawer.
 * Both drawing methods fetch it through LineDrawer, which falls back to a do-nothing object while
 * the pointer is null, so neither has to test for null. The pointer is neither owned nor locked.
 */
#include "foundation/logging/DebugDraw.h"

#include <array>

#include "platform/core/PlatformLog.h"

namespace {

class NoLines final : public IDebugLineDrawer {
 public:
  void DrawLine(platform::Vector3, platform::Vector3, platform::Color) override {}
};

IDebugLineDrawer* g_drawer = nullptr;

}  // namespace

IDebugLineDrawer& DebugDraw::LineDrawer() {
  static NoLines standIn;
  return g_drawer ? *g_drawer : standIn;
}

void DebugDraw::SetLineDrawer(IDebugLineDrawer* drawer) { g_drawer = drawer; }

void DebugDraw::DrawBox(std::span<const platform::Vector3> corners, platform::Color color) {
  // Must come before any indexing, since corners[3] is read below; corners past the fourth are
  // ignored.
  if (corners.size() < 4) {
    platform::PlatformLog(platform::LogLevel::Warning, "DebugDraw.DrawBox needs four corners.");
    return;
  }
  IDebugLineDrawer& d = LineDrawer();
  d.DrawLine(corners[0], corners[1], color);
  d.DrawLine(corners[1], corners[2], color);
  d.DrawLine(corners[0], corners[2], color);
  d.DrawLine(corners[2], corners[3], color);
  d.DrawLine(corners[3], corners[0], color);
  d.DrawLine(corners[3], corners[1], color);
}

void DebugDraw::DrawBounds(const AxisAlignedBox& bounds, const platform::Transform*, platform::Color color) {
  const platform::Vector3 lo = bounds.min;
  const platform::Vector3 hi = bounds.max;
  // One face's corners, in order round the face, at depth z.
  auto face = [&](float z) {
    // Neighbours in this order differ in one coordinate, so consecutive pairs are edges and not
    // diagonals.
    return std::array<platform::Vector3, 4>{{{lo.x, lo.y, z}, {hi.x, lo.y, z}, {hi.x, hi.y, z}, {lo.x, hi.y, z}}};
  };
  const auto nearFace = face(lo.z);
  const auto farFace = face(hi.z);
  IDebugLineDrawer& d = LineDrawer();
  // The modulo closes the loop: i = 3 joins corner 3 to corner 0.
  for (size_t i = 0; i < 4; ++i) d.DrawLine(nearFace[i], nearFace[(i + 1) % 4], color);
  for (size_t i = 0; i < 4; ++i) d.DrawLine(farFace[i], farFace[(i + 1) % 4], color);
  // Equal indices share x and y, so these lines run along z.
  for (size_t i = 0; i < 4; ++i) d.DrawLine(nearFace[i], farFace[i], color);
}
