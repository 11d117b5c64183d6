#include "platform/ui/Camera.h"

#include "platform/input/InputSource.h"

namespace platform {

UiRect Camera::pixelRect() const {
  const auto& in = input::CurrentInput();
  const float w = static_cast<float>(in.ScreenWidth()), h = static_cast<float>(in.ScreenHeight());
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::WorldUnitsPerPixel() const {
  const UiRect px = pixelRect();
  return px.height > 0 ? 2 * orthographicSize_ / px.height : 0;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const UiRect px = pixelRect();
  const float unit = WorldUnitsPerPixel();
  const Vector3 eye = transform()->position();
  if (unit <= 0) return {px.center().x, px.center().y, eye.z - world.z};
  const Vector2 c = px.center();
  return {c.x + (world.x - eye.x) / unit, c.y + (world.y - eye.y) / unit, eye.z - world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const UiRect px = pixelRect();
  const float unit = WorldUnitsPerPixel();
  const Vector3 eye = transform()->position();
  const Vector2 c = px.center();
  return {eye.x + (screen.x - c.x) * unit, eye.y + (screen.y - c.y) * unit, eye.z - screen.z};
}

}  // namespace platform
