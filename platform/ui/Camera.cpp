/*
 * Converts between world points and pixels for orthographic and perspective views, and keeps the
 * list of enabled cameras. The conversions start from pixelRect, which takes its size from the
 * target texture or the screen, so results follow a resize without any cached state.
 * WorldToScreenPoint and ScreenToWorldPoint are inverses that share one meaning of depth: the
 * distance along the view direction, not the distance from the eye.
 */
#include "platform/ui/Camera.h"

#include <algorithm>

#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"

namespace platform {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> all;
  return all;
}

}  // namespace

void Camera::OnEnable() {
  auto& all = Enabled();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Camera*>& Camera::AllEnabled() { return Enabled(); }

UiRect Camera::pixelRect() const {
  float w = 0, h = 0;
  if (target_) {
    w = static_cast<float>(target_->width()), h = static_cast<float>(target_->height());
  } else {
    const auto& in = input::CurrentInput();
    w = static_cast<float>(in.ScreenWidth()), h = static_cast<float>(in.ScreenHeight());
  }
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

// A viewport without height gives 1, so callers can still divide by the result.
float Camera::aspect() const {
  const UiRect px = pixelRect();
  return px.height > 0 ? px.width / px.height : 1;
}

void Camera::SetTargetTexture(std::shared_ptr<UiTexture> texture) {
  if (texture && !texture->isRenderTarget()) {
    PlatformLog(LogLevel::Warning, "A camera's target must be a render-target texture; " + name() + " keeps drawing to the screen.");
    texture = nullptr;
  }
  target_ = std::move(texture);
}

// The returned list is a member rebuilt on each call, so a reference kept from an earlier call
// changes with the next one.
const std::vector<Camera*>& Camera::cameraStack() const {
  std::erase_if(stack_, [](const Ref<Camera>& r) { return r.Get() == nullptr; });
  stackView_.clear();
  for (const Ref<Camera>& r : stack_) stackView_.push_back(r.Get());
  return stackView_;
}

bool Camera::AddToStack(Camera* overlay) {
  if (!overlay || overlay == this || StackContains(overlay)) return false;
  stack_.emplace_back(overlay);
  return true;
}

bool Camera::RemoveFromStack(Camera* overlay) {
  const auto before = stack_.size();
  std::erase_if(stack_, [&](const Ref<Camera>& r) { return r.Get() == nullptr || r.Get() == overlay; });
  return overlay && stack_.size() != before;
}

bool Camera::StackContains(const Camera* overlay) const {
  return overlay && std::any_of(stack_.begin(), stack_.end(), [&](const Ref<Camera>& r) { return r.Get() == overlay; });
}

Vector3 Camera::viewForward() const { return transform()->rotation() * Vector3{0, 0, -1}; }
Vector3 Camera::viewUp() const { return transform()->rotation() * Vector3::Up(); }
Vector3 Camera::viewRight() const { return transform()->rotation() * Vector3::Right(); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The camera's own scale does not stretch what it sees.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()).Inverse();
}

// The vertical extent is fixed and the aspect widens it: size 5 at aspect 2 spans -10 to 10 across
// and -5 to 5 up.
Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic_)
    return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_,
                            nearClip_, farClip_);
  return Matrix4x4::Perspective(fieldOfView_, a, nearClip_, farClip_);
}

// Size 5 on a viewport 1000 pixels high gives 2 * 5 / 1000 = 0.01. The field of view plays no
// part.
float Camera::WorldUnitsPerPixel() const {
  const UiRect px = pixelRect();
  return px.height > 0 ? 2 * orthographicSize_ / px.height : 0;
}

// Goes from world to camera space, then to -1..1, then to pixels. For an orthographic camera at
// the origin, unrotated, with size 5 and a 1000 by 1000 viewport at 0,0, the point (2.5, 0, -10)
// gives nx 0.5 and ends at (750, 500) with depth 10.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const UiRect px = pixelRect();
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  // Camera space looks down -z, so points in front have a negative z and a positive depth.
  const float depth = -view.z;
  if (px.Empty()) return {px.center().x, px.center().y, depth};
  float nx = 0, ny = 0;  // -1..1 across the viewport
  if (orthographic_) {
    nx = view.x / (orthographicSize_ * aspect()), ny = view.y / orthographicSize_;
  } else {
    // A point on the eye's own plane has no screen position; it goes to the centre.
    const float t = std::tan(fieldOfView_ * 3.14159265358979f / 360.0f);
    if (std::fabs(depth) < 1e-6f) return {px.center().x, px.center().y, depth};
    nx = view.x / (depth * t * aspect()), ny = view.y / (depth * t);
  }
  return {px.x + (nx + 1) * 0.5f * px.width, px.y + (ny + 1) * 0.5f * px.height, depth};
}

// In perspective the offset grows with screen.z, so a depth of 0 gives the eye itself for every
// pixel.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const UiRect px = pixelRect();
  const float nx = px.width > 0 ? (screen.x - px.x) / px.width * 2 - 1 : 0;
  const float ny = px.height > 0 ? (screen.y - px.y) / px.height * 2 - 1 : 0;
  Vector3 view;
  if (orthographic_) {
    view = {nx * orthographicSize_ * aspect(), ny * orthographicSize_, -screen.z};
  } else {
    const float t = std::tan(fieldOfView_ * 3.14159265358979f / 360.0f);
    view = {nx * screen.z * t * aspect(), ny * screen.z * t, -screen.z};
  }
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()).MultiplyPoint3x4(view);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  if (orthographic_) return {ScreenToWorldPoint({screen.x, screen.y, nearClip_}), viewForward()};
  const Vector3 eye = transform()->position();
  // Any positive depth would give the same direction; 1 keeps the point away from the eye.
  const Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1});
  const Vector3 dir = (through - eye).Normalized();
  return {eye, dir == Vector3::Zero() ? viewForward() : dir};
}

}  // namespace platform
