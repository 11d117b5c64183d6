#pragma once
// Maps screen points onto a flat rectangle that the screen shows as a quadrilateral (its four
// corners projected by whatever camera looks at it). The map is the plane's projective one,
// so it is exact for a flat label under an orthographic or a perspective view, rotated or not,
// and it needs nothing of the camera but where the corners land.

#include <array>
#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

class ScreenMapping {
 public:
  // `screen`: where the local rectangle's corners land, lower left, lower right, upper right,
  // upper left. Empty when the rectangle is seen edge on (or is empty).
  static std::optional<ScreenMapping> Create(const UiRect& local, const std::array<Vector2, 4>& screen);

  Vector2 ScreenToLocal(Vector2 screen) const;
  Vector2 LocalToScreen(Vector2 local) const;

 private:
  UiRect local_;
  // Unit square to screen: x = (a u + b v + c) / w, y = (d u + e v + f) / w, w = g u + h v + 1.
  float m_[9] = {};
  float inverse_[9] = {};
};

}  // namespace platform
