/*
 * Chooses which virtual camera drives the real one and blends between them. ManualUpdate runs the
 * frame: it updates the cameras that are on, advances the running blend, picks the camera with the
 * highest priority, calls Switch if the view changes, and writes the resulting state to the output
 * camera. Cameras enter and leave one static list as they are enabled and disabled, and its order
 * settles ties in priority. A StateDrivenCamera takes part as one camera and passes on the state
 * of a child chosen by its animator's state.
 */
#include "platform/render/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/AnimationTween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"

namespace platform {

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  float dot = Quaternion::Dot(a, b);
  if (dot < 0) {  // the short way round
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa = 1 - t, wb = t;
  // For nearly equal rotations sin(theta) is close to 0 and would spoil the division, so the plain
  // linear weights stay; the normalising below makes up the length.
  if (dot < 0.9995f) {
    const float theta = std::acos(std::min(dot, 1.0f));
    const float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  const float n = std::sqrt(Quaternion::Dot(q, q));
  return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
}

// The rotation that turns +z to `forward` with `up` kept as near up as it goes.
Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r == Vector3::Zero()) r = Vector3::Right();  // looking straight up or down
  const Vector3 u = Vector3::Cross(f, r);
  const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  // Turns the matrix with columns r, u and f into a quaternion. The branches keep s well above 0,
  // as it is the divisor. Forward +z with up +y gives trace 3, s = 4 and the quaternion (0, 0, 0,
  // 1).
  const float trace = m00 + m11 + m22;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  }
  if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  }
  if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  }
  const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
  return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

std::vector<Ref<VirtualCamera>>& OnCameras() {
  static std::vector<Ref<VirtualCamera>> cameras;
  return cameras;
}

}  // namespace

CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {Vector3::Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t),
          {Mix(a.lens.fieldOfView, b.lens.fieldOfView, t), Mix(a.lens.orthographicSize, b.lens.orthographicSize, t)}};
}

// Turns the elapsed fraction of the blend into the share of the incoming camera: with EaseInOut, a
// quarter of the way gives 0.0625. A fraction that is not finite counts as finished, and a custom
// curve whose length() is 0 falls back to linear.
float CameraBlendDefinition::Weight(float fraction) const {
  if (IsCut()) return 1;
  const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 1.0f;
  switch (style) {
    case Style::Cut: return 1;
    case Style::Linear: return f;
    case Style::EaseInOut: return Evaluate(Ease::InOutCubic, f);
    case Style::Custom: return customCurve.length() > 0 ? std::clamp(customCurve.Evaluate(f), 0.0f, 1.0f) : f;
  }
  return f;
}

StateDrivenCamera* VirtualCamera::parentCamera() const { return parent_.Get(); }

CameraState VirtualCamera::State() const { return {transform()->position(), transform()->rotation(), lens}; }

void VirtualCamera::UpdateCameraState(float) {
  Transform& self = *transform();
  // Moves before it turns, so that the aim is taken from this frame's position.
  if (const Transform* target = follow.Get()) self.SetPosition(target->position() + followOffset);
  if (const Transform* target = lookAt.Get()) {
    const Vector3 towards = target->position() - self.position();
    // The camera looks down its -z, so its +z points away from what it looks at.
    if (towards.Magnitude() > 1e-5f) self.SetRotation(LookRotation(-towards, Vector3::Up()));
  }
}

void VirtualCamera::OnEnable() {
  static uint64_t switchedOn = 0;
  activationOrder_ = ++switchedOn;
  OnCameras().push_back(this);
}

void VirtualCamera::OnDisable() {
  std::erase_if(OnCameras(), [this](const Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}

std::vector<VirtualCamera*> VirtualCamera::AllOn() {
  auto& cameras = OnCameras();
  std::erase_if(cameras, [](const Ref<VirtualCamera>& c) { return !c; });
  std::vector<VirtualCamera*> out;
  for (const auto& c : cameras) out.push_back(c.Get());
  return out;
}

void StateDrivenCamera::AddChild(VirtualCamera& child) {
  for (const auto& c : children_)
    if (c.Get() == &child) return;
  children_.push_back(&child);
  // A camera with a parent is passed over by PickLive and updated by its parent instead of by the
  // brain.
  child.parent_ = this;
}

void StateDrivenCamera::SetStateCamera(const std::string& state, VirtualCamera& child) {
  AddChild(child);
  for (Instruction& i : instructions_)
    if (i.state == state) {
      i.camera = &child;
      return;
    }
  instructions_.push_back({state, &child});
}

// The animator's state decides first; if its camera is missing or off, the first enabled child in
// the order added is taken, and null makes the callers fall back to the parent itself.
VirtualCamera* StateDrivenCamera::LiveChild() const {
  if (const Animator* animator = animatedTarget.Get()) {
    const std::string state = animator->currentStateName();
    for (const Instruction& i : instructions_)
      if (i.state == state && i.camera && i.camera->isActiveAndEnabled()) return i.camera.Get();
  }
  for (const auto& c : children_)
    if (c && c->isActiveAndEnabled()) return c.Get();
  return nullptr;
}

VirtualCamera* StateDrivenCamera::LiveChildOrSelf() {
  VirtualCamera* child = LiveChild();
  return child ? child : this;
}

CameraState StateDrivenCamera::State() const {
  const VirtualCamera* child = LiveChild();
  return child ? child->State() : VirtualCamera::State();
}

// Updates all enabled children, not just the live one, so a child is already in place when the
// state switches to it.
void StateDrivenCamera::UpdateCameraState(float deltaTime) {
  VirtualCamera::UpdateCameraState(deltaTime);
  for (const auto& c : children_)
    if (c && c->isActiveAndEnabled()) c->UpdateCameraState(deltaTime);
}

CameraBrain::BlendOverride& CameraBrain::OnBlendOverride() {
  static BlendOverride hook;
  return hook;
}

VirtualCamera* CameraBrain::PickLive() const {
  VirtualCamera* best = nullptr;
  // In switched-on order, so a later camera of equal priority takes over.
  for (VirtualCamera* c : VirtualCamera::AllOn())
    if (!c->parentCamera() && (!best || c->priority() >= best->priority())) best = c;
  return best;
}

void CameraBrain::Switch(VirtualCamera* fromShown, const VirtualCamera* from, const VirtualCamera* to) {
  if (!hasState_) return;  // the first camera: nothing to blend from
  CameraBlendDefinition blend = defaultBlend;
  if (const BlendOverride& hook = OnBlendOverride()) blend = hook(from, to, defaultBlend, *this);
  if (blend.IsCut()) {
    blend_.reset();
    return;
  }
  Blend next;
  next.definition = std::move(blend);
  // Mid-blend the view is between two cameras: the new blend starts from where it is.
  if (!blend_ && fromShown) next.from = fromShown;
  // With `from` left unset the start stays frozen at the current view; otherwise ManualUpdate
  // keeps refreshing it, so the outgoing camera still moves during the blend.
  next.fromState = blend_ || !fromShown ? state_ : fromShown->State();
  blend_ = std::move(next);
}

void CameraBrain::ManualUpdate(float deltaTime) {
  if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
  for (VirtualCamera* c : VirtualCamera::AllOn())
    if (!c->parentCamera()) c->UpdateCameraState(deltaTime);
  if (blend_) {
    // Comes before Switch, so a blend started in this frame is not advanced until the next one.
    blend_->elapsed += deltaTime;
    if (blend_->elapsed >= blend_->definition.time) blend_.reset();
  }

  VirtualCamera* live = PickLive();
  if (!live) return;  // nothing on: the view stays where it was
  VirtualCamera* shown = live->LiveChildOrSelf();
  VirtualCamera* previous = active_.Get();
  const bool activated = live != previous;
  // When the live camera changes, the override hook is told of the old and new live cameras; when
  // only the child changes, of the two cameras shown. active_ and shown_ must still hold the old
  // cameras here.
  if (shown != shown_.Get())
    Switch(shown_.Get(), activated ? previous : shown_.Get(), activated ? live : shown);
  active_ = live;
  shown_ = shown;

  const CameraState target = shown->State();
  if (blend_) {
    // If the outgoing camera is destroyed mid-blend, its last stored state remains the start.
    if (const VirtualCamera* from = blend_->from.Get()) blend_->fromState = from->State();
    state_ = Lerp(blend_->fromState, target, blend_->definition.Weight(blend_->elapsed / blend_->definition.time));
  } else {
    state_ = target;
  }
  hasState_ = true;
  Apply();

  if (activated) {
    if (showDebugText)
      PlatformLog(LogLevel::Info, "Camera brain on '" + gameObject()->name() + "': live camera '" + live->gameObject()->name() +
                                      "' (was '" + (previous ? previous->gameObject()->name() : std::string("none")) + "')");
    // Raised after Apply, so listeners find the output camera already moved.
    onCameraActivated.Raise(live, previous);
  }
}

void CameraBrain::Apply() {
  // With neither an outputCamera nor a Camera on this object, nothing is written, though state_ is
  // still kept up to date.
  Camera* camera = outputCamera.Get();
  if (!camera) camera = GetComponent<Camera>();
  if (!camera) return;
  camera->transform()->SetPosition(state_.position);
  camera->transform()->SetRotation(state_.rotation);
  camera->SetFieldOfView(state_.lens.fieldOfView);
  camera->SetOrthographicSize(state_.lens.orthographicSize);
}

}  // namespace platform
