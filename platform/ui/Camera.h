#pragma once
// Camera: a view onto the world that maps world points to screen pixels and back, and what the
// world pass draws with. The camera looks down its object's -z (its up is the object's +y), in
// either projection: orthographic, where orthographicSize is half the view's height in world
// units (canvases and the 2D town view), or perspective with a vertical field of view.
//
// A base camera draws the layers its culling mask lets through into the screen (or its target
// texture), clearing as its clear flags say; the overlay cameras on its stack draw after it
// into the same pixels, clearing depth only, so their items lie on top. Cameras draw in depth
// order, lowest first.

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraRenderType : int32_t { Base = 0, Overlay = 1 };

class Camera final : public Component {
 public:
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
  // Vertical, in degrees; kept inside (0, 180).
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f); }
  // The part of the screen the camera draws to, in pixels, as fractions (0..1) of the screen.
  UiRect viewportRect() const { return viewport_; }
  void SetViewportRect(UiRect r) { viewport_ = r; }
  // The viewport in pixels: of the target texture when there is one, else of the screen (its
  // size comes from the input source).
  UiRect pixelRect() const;
  float aspect() const;
  float nearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float n) { nearClip_ = n; }
  float farClipPlane() const { return farClip_; }
  void SetFarClipPlane(float f) { farClip_ = f; }

  // The layers the camera draws, one bit per layer (bit n for layer n).
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  CameraRenderType renderType() const { return renderType_; }
  void SetRenderType(CameraRenderType t) { renderType_ = t; }
  // The overlays drawn after this base camera, in stack order. Adding one already there, or
  // the camera itself, is refused; the dead ones drop out of the list as it is read.
  const std::vector<Camera*>& cameraStack() const;
  bool AddToStack(Camera* overlay);
  bool RemoveFromStack(Camera* overlay);
  bool StackContains(const Camera* overlay) const;

  // Draws into this texture (of the render-target kind) instead of the screen; null: the screen.
  const std::shared_ptr<UiTexture>& targetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<UiTexture> texture);

  // The direction the camera looks, and its up and right, in the world.
  Vector3 viewForward() const;
  Vector3 viewUp() const;
  Vector3 viewRight() const;
  // World to camera space (camera space looks down -z) and camera to clip space.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // Screen pixels (x, y) and a depth z (world units in front of the camera, along its view).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray from the camera through a screen pixel: from the eye in perspective, from the near
  // plane along the view in orthographic.
  Ray ScreenPointToRay(Vector2 screen) const;
  // World units per screen pixel of the orthographic view.
  float WorldUnitsPerPixel() const;

  // The enabled cameras, in the order they were enabled (the world pass sorts them by depth).
  static const std::vector<Camera*>& AllEnabled();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = true;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  UiRect viewport_{0, 0, 1, 1};
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  uint32_t cullingMask_ = ~0u;
  float depth_ = 0;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_{0.19f, 0.3f, 0.47f, 1};
  CameraRenderType renderType_ = CameraRenderType::Base;
  mutable std::vector<Ref<Camera>> stack_;
  mutable std::vector<Camera*> stackView_;
  std::shared_ptr<UiTexture> target_;
};

}  // namespace platform
