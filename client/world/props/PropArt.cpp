/*
 * Polls a prop's animator each frame for its int "State" and turns it into a colour, a lamp or a
 * hinge angle; a missing animator counts as state 0.
 */
#include "client/world/props/PropArt.h"

#include <cmath>

#include "client/ui/AnimatorControllerBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"

void PropStateColor::Update() {
  const platform::Animator* a = animator.Get();
  const bool isOn = a && a->GetInteger("State") != 0;
  if (material) material->SetColor(isOn ? on : off);
  if (platform::render::Light* lamp = light.Get()) {
    lamp->SetIntensity(lightIntensity);
    if (lamp->enabled() != isOn) lamp->SetEnabled(isOn);
  }
}

void PropStateTurn::Start() {
  const platform::Animator* a = animator.Get();
  // The hinge starts at its resting angle, so a prop that is already on does not swing when it
  // appears.
  angle = a && a->GetInteger("State") != 0 ? onAngle : offAngle;
  if (platform::Transform* h = hinge.Get()) h->SetLocalRotation(platform::Quaternion::Euler(angle, 0, 0));
}

void PropStateTurn::Update() {
  const platform::Animator* a = animator.Get();
  const float target = a && a->GetInteger("State") != 0 ? onAngle : offAngle;
  // The exact comparison works because the last step assigns the target itself: at 88 with a
  // target of 90 and a frame of 0.1 seconds, the step is 4.5, so the angle becomes 90.
  if (angle == target) return;
  // A slow swing: about two seconds end to end.
  const float step = 45 * static_cast<float>(platform::Time::deltaTime());
  angle = std::abs(target - angle) <= step ? target : angle + (target > angle ? step : -step);
  if (platform::Transform* h = hinge.Get()) h->SetLocalRotation(platform::Quaternion::Euler(angle, 0, 0));
}

platform::Animator* PropAnimator(platform::GameObject& object) {
  return AnimatorControllerBuilder("TownProp").Int("State").Trigger("Enter").Trigger("Exit").State("Idle").AddTo(object);
}
