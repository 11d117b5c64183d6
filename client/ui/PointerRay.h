#pragma once
// The pointer's ray into the scene for the tooltips of scene objects: the world's pointer
// raycasters (the physics raycaster on each scene camera, the one the clicks go through) asked
// for the nearest object under the mouse pointer, once a frame however many triggers ask.

#include <cstdint>

#include "client/ui/Tooltips.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class ScenePointerRay final : public IPointerRaySeam {
 public:
  platform::GameObject* ObjectUnderPointer() const override;
  bool PointerPressed() const override;

  // The one the client installs.
  static ScenePointerRay& Instance();

 private:
  mutable uint64_t frame_ = UINT64_MAX;
  mutable platform::Vector2 at_{};
  mutable platform::Ref<platform::GameObject> hit_;
};
