#pragma once
// The virtual-camera rig: virtual cameras are poses (position, rotation, lens) with a priority,
// and a CameraBrain moves the real camera to the live one.
//
// The live camera is the highest-priority virtual camera that is on (enabled on an active
// object); among equal priorities the one switched on last wins. When the live camera changes,
// the brain blends from where the view was to the new camera: cut, eased, linear or along a
// custom curve, over the blend's time. The blend is the brain's default unless the global
// override hook picks another for that pair. onCameraActivated tells of each change (new,
// previous). A state-driven camera is one virtual camera to the brain whose pose is one of its
// children's, picked by an animator's current state; a change of child blends too but is not a
// new activation.
//
// The brain does nothing by itself: its owner calls ManualUpdate once per frame, after the
// movers that place the cameras and their targets, so the view uses this frame's positions.
// Virtual cameras with follow or look-at targets are moved to them in that update first.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Animator;
class Camera;
class CameraBrain;
class StateDrivenCamera;

struct CameraLens {
  float fieldOfView = 60;
  float orthographicSize = 5;
};

struct CameraState {
  Vector3 position;
  Quaternion rotation;
  CameraLens lens;
};
// Position and lens by straight lines, rotation along the great arc; t is clamped to 0..1.
CameraState Lerp(const CameraState& a, const CameraState& b, float t);

struct CameraBlendDefinition {
  enum class Style { Cut, EaseInOut, Linear, Custom };
  Style style = Style::EaseInOut;
  float time = 2;
  // The blend's weight over its fraction of time 0..1 (Custom).
  AnimationCurve customCurve;

  bool IsCut() const { return style == Style::Cut || !(time > 0); }
  // The weight of the new camera at a fraction of the blend time.
  float Weight(float fraction) const;
};

class VirtualCamera : public Component {
 public:
  CameraLens lens;
  // Followed at followOffset, and looked at, when set.
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vector3 followOffset;

  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  // When it was last switched on (higher is later), for ties.
  uint64_t activationOrder() const { return activationOrder_; }
  // The state-driven camera this one is a child of, if any; a child is never live by itself.
  StateDrivenCamera* parentCamera() const;

  // The pose it gives now.
  virtual CameraState State() const;
  // Moves it after its targets; the brain calls it once per update.
  virtual void UpdateCameraState(float deltaTime);
  // The camera whose pose this one gives: a state-driven camera's live child, else itself.
  virtual VirtualCamera* LiveChildOrSelf() { return this; }

  void OnEnable() override;
  void OnDisable() override;

  // Every virtual camera that is on now, in the order they were switched on.
  static std::vector<VirtualCamera*> AllOn();

 private:
  friend class StateDrivenCamera;
  int priority_ = 10;
  uint64_t activationOrder_ = 0;
  Ref<StateDrivenCamera> parent_;
};

class StateDrivenCamera final : public VirtualCamera {
 public:
  // The animator whose current state picks the child.
  Ref<Animator> animatedTarget;

  // Adds a child camera (the first one added is the fallback for states without a camera).
  void AddChild(VirtualCamera& child);
  // The camera a state shows.
  void SetStateCamera(const std::string& state, VirtualCamera& child);

  // The child for the animator's current state, else the first child that is on; none without.
  VirtualCamera* LiveChild() const;
  VirtualCamera* LiveChildOrSelf() override;
  CameraState State() const override;
  void UpdateCameraState(float deltaTime) override;

 private:
  struct Instruction {
    std::string state;
    Ref<VirtualCamera> camera;
  };
  std::vector<Ref<VirtualCamera>> children_;
  std::vector<Instruction> instructions_;
};

class CameraBrain final : public Component {
 public:
  // (from, to, the brain's default, the brain) -> the blend to use; from is none when that camera is gone.
  using BlendOverride = std::function<CameraBlendDefinition(const VirtualCamera* from, const VirtualCamera* to,
                                                            const CameraBlendDefinition& defaultBlend, const CameraBrain& owner)>;
  // The hook every brain asks for its blends; empty for the default.
  static BlendOverride& OnBlendOverride();

  // The camera it drives; none: the Camera on its own object.
  Ref<Camera> outputCamera;
  CameraBlendDefinition defaultBlend;
  // Logs each change of live camera.
  bool showDebugText = false;
  Event<VirtualCamera* /*newCamera*/, VirtualCamera* /*previousCamera*/> onCameraActivated;

  VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
  bool isBlending() const { return blend_.has_value(); }
  // The pose the view has now.
  const CameraState& currentState() const { return state_; }

  void ManualUpdate(float deltaTime);

 private:
  struct Blend {
    Ref<VirtualCamera> from;
    CameraState fromState;  // where `from` was last seen, for when it goes
    CameraBlendDefinition definition;
    float elapsed = 0;
  };
  VirtualCamera* PickLive() const;
  // Starts the blend from the camera shown until now; from and to are the pair the hook is asked about.
  void Switch(VirtualCamera* fromShown, const VirtualCamera* from, const VirtualCamera* to);
  void Apply();

  Ref<VirtualCamera> active_;
  Ref<VirtualCamera> shown_;  // the active one's live child, or the active one
  std::optional<Blend> blend_;
  CameraState state_;
  bool hasState_ = false;
};

}  // namespace platform
