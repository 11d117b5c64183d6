/*
 * Converts screen and world points into a rect's pivot-relative space by linear interpolation
 * between its lower left and upper right corners. Both the screen conversion and the hit test go
 * through ToScreen, so they agree on where the rect appears.
 */
#include "platform/ui/WidgetGeometry.h"

#include <cmath>

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace platform::detail {

namespace {
Vector2 ToScreen(const RectTransform& rect, Vector3 world) {
  Canvas* canvas = rect.GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  // An overlay canvas, no canvas, or a root without a camera leaves the world position to serve
  // directly as screen pixels.
  Camera* camera = root && root->renderMode() != RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
  if (camera) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  return {world.x, world.y};
}
}  // namespace

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
  const auto corners = rect.GetWorldCorners();
  const Vector2 lo = ToScreen(rect, corners[0]);
  const Vector2 hi = ToScreen(rect, corners[2]);
  const float w = hi.x - lo.x, h = hi.y - lo.y;
  // Both spans are divisors below; on false, localPoint keeps the caller's value.
  if (std::fabs(w) < 1e-6f || std::fabs(h) < 1e-6f) return false;
  const UiRect r = rect.rect();
  // With a rect x of -50 and width 100 shown from pixel 200 to 400, pixel 250 is a quarter across
  // and gives -25.
  localPoint = {r.x + (screenPoint.x - lo.x) / w * r.width, r.y + (screenPoint.y - lo.y) / h * r.height};
  return true;
}

Vector2 WorldToLocalPointInRectangle(const RectTransform& rect, Vector3 worldPoint) {
  const auto corners = rect.GetWorldCorners();
  const float w = corners[2].x - corners[0].x, h = corners[2].y - corners[0].y;
  const UiRect r = rect.rect();
  // A collapsed axis yields the rect's lower edge on that axis instead of dividing by zero.
  const float fx = std::fabs(w) < 1e-6f ? 0.0f : (worldPoint.x - corners[0].x) / w;
  const float fy = std::fabs(h) < 1e-6f ? 0.0f : (worldPoint.y - corners[0].y) / h;
  return {r.x + fx * r.width, r.y + fy * r.height};
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  const UiRect r = rect.rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform::detail
