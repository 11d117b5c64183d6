#pragma once
// Camera: the least a canvas needs of a camera: a view onto the world that maps world points to
// screen pixels and back. Orthographic for now (the UI and the 2D town view); the render layer
// may grow it. The camera looks down -z from its object's position; orthographicSize is half
// the view's height in world units.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

class Camera final : public Component {
 public:
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
  // The part of the screen the camera draws to, in pixels, as fractions (0..1) of the screen.
  UiRect viewportRect() const { return viewport_; }
  void SetViewportRect(UiRect r) { viewport_ = r; }
  // The viewport in screen pixels (the screen size comes from the input source).
  UiRect pixelRect() const;
  // The vertical field of view in degrees, for a perspective view (the orthographic one ignores it).
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees > 0 && degrees < 180 ? degrees : fieldOfView_; }
  float nearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float n) { nearClip_ = n; }

  // Screen pixels (x, y) and a depth z (world units in front of the camera).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // World units per screen pixel.
  float WorldUnitsPerPixel() const;

 private:
  float orthographicSize_ = 5;
  UiRect viewport_{0, 0, 1, 1};
  float nearClip_ = 0.3f;
  float fieldOfView_ = 60;
};

}  // namespace platform
