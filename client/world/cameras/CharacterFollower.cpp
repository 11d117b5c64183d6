/*
 * Moves a trailing figure one physics step at a time: a point is recorded in the ring, an older
 * averaged point comes out as the target, and SmoothDamp carries the figure towards it. The
 * walking steps share followVelocity, which SmoothDamp updates and which then decides whether the
 * figure runs and may turn. PlaceAt has to close a step, because followPosition must still hold
 * the previous place while the turn is judged.
 */
#include "client/world/cameras/CharacterFollower.h"

#include <algorithm>
#include <cmath>

#include "client/game/CameraService.h"
#include "client/game/MapService.h"
#include "client/game/GameServices.h"
#include "client/world/TownServices.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"

// For example, 3.3 becomes 6.6, rounds to 7 and is stored as 3.5.
void CharacterFollowBuffer::RecordPosition(platform::Vector3 p) {
  // nearbyint rounds halves to the even integer in the default rounding mode.
  const auto snap = [](float v) { return std::nearbyint(v * kGridSize) / kGridSize; };
  Push({snap(p.x), snap(p.y), snap(p.z)});
}

// _start begins at -1, so the first push lands in slot 0. Once eight entries are held, each push
// overwrites the oldest.
void CharacterFollowBuffer::Push(platform::Vector3 value) {
  _start = (_start + 1) % _max;
  _buffer[static_cast<size_t>(_start)] = value;
  _capacity = std::min(_capacity + 1, _max);
}

platform::Vector3 CharacterFollowBuffer::GetFollowPosition() const {
  if (_capacity == 0) return {};
  if (_capacity < _max) return Front();
  // With a full ring and _start at 2, these read slots 5, 4 and 3, slot 3 being the oldest.
  return (GetVector(-5) + GetVector(-6) + GetVector(-7)) / 3.0f;
}

// Seven more pushes are needed before the averaged trail takes over from the newest entry.
void CharacterFollowBuffer::Reset(platform::Vector3 newValue) {
  _start = 0;
  _capacity = 1;
  _buffer[0] = newValue;
}

void CharacterFollowingBehavior::Start() {
  animator = GetComponent<platform::Animator>();
  startScale = transform()->localScale();
}

void CharacterFollowingBehavior::PlaceAt(platform::Vector3 position) {
  followPosition = position;
  transform()->SetPosition(position);
}

void CharacterFollowingBehavior::SetRunning(bool running) {
  if (platform::Animator* a = animator.Get()) a->SetBool("isRunning", running);
}

// The fixed time step ties this to one call per physics step.
platform::Vector3 CharacterFollowingBehavior::Smoothed(platform::Vector3 target) {
  return platform::SmoothDamp(transform()->position(), target, followVelocity, followSmoothTime, followToDiscussionSpeed,
                              static_cast<float>(platform::Time::fixedDeltaTime()));
}

void CharacterFollowingBehavior::WarpToCharacter(const HxmCharacter& character) {
  followBuffer.Reset(character.transform()->position());
  PlaceAt(character.transform()->position());
}

void CharacterFollowingBehavior::FollowCharacter(const HxmCharacter* character) {
  if (!character) {
    // Clearing the velocity lets the next follow start from rest.
    followVelocity = {};
    SetRunning(false);
    return;
  }
  const platform::Vector3 at = character->transform()->position();
  followBuffer.RecordPosition(at);
  const platform::Vector3 target =
      followBuffer.GetFollowPosition() + (character->IsFlipped() ? customFollowOffsetFlipped : customFollowOffsetStandard);
  const platform::Vector3 away = target - transform()->position();
  // The limit is about 22.4 units. A jump lands on the character itself, without the side offset,
  // and leaves the ring as it is.
  const platform::Vector3 next = platform::Vector3::Dot(away, away) > kJumpSqrDistance ? at : Smoothed(target);
  if (platform::Vector3::Dot(followVelocity, followVelocity) > MOVING_THRESHOLD) {
    SetRunning(true);
    CheckFlipSprite(next - followPosition);
  } else {
    SetRunning(false);
  }
  PlaceAt(next);
}

void CharacterFollowingBehavior::WalkTowardsRecorded(platform::Vector3 point) {
  followBuffer.RecordPosition(point);
  const platform::Vector3 next = Smoothed(followBuffer.GetFollowPosition());
  if (platform::Vector3::Dot(followVelocity, followVelocity) > MOVING_THRESHOLD) {
    SetRunning(true);
    CheckFlipSprite(next - followPosition);
  } else {
    SetRunning(false);
    // A figure that has come to rest turns to the middle instead of keeping its last walking
    // direction.
    FaceTheMiddle();
  }
  PlaceAt(next);
}

void CharacterFollowingBehavior::WalkToDiscussionPoint(const HxmCharacter& character) {
  WalkTowardsRecorded(GameServices::Instance().Map().GetPetDiscussionPointLocation(character.position()));
}

void CharacterFollowingBehavior::WalkToHomePoint(const HxmCharacter& character) {
  const WalkingPath* path = GameServices::Instance().Map().GetWalkingPath(character.position());
  WalkTowardsRecorded(path ? path->AtHomePoint : character.transform()->position());
}

// Left and right are judged along the camera's right axis, so the turn fits what is on screen.
// Sideways moves of 0.1 or less keep the present facing, which stops flicker.
void CharacterFollowingBehavior::CheckFlipSprite(platform::Vector3 moved) {
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  const platform::Vector3 right = camera ? camera->transform()->right() : platform::Vector3::Right();
  const float d = platform::Vector3::Dot(moved, right);
  if (std::fabs(d) <= SPRITE_FLIP_THRESHOLD) return;
  transform()->SetLocalScale({d < 0 ? -startScale.x : startScale.x, startScale.y, startScale.z});
}

void CharacterFollowingBehavior::FaceTheMiddle() { SetFacing(transform()->position().x <= 0); }

void CharacterFollowingBehavior::SetFacing(bool faceRight) {
  const float x = std::fabs(startScale.x);
  transform()->SetLocalScale({faceRight ? x : -x, startScale.y, startScale.z});
}
