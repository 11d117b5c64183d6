#pragma once
// The walk of a pet beside its owner: it trails the owner at a follow offset on the side the
// owner faces, eases towards where it is sent, and jumps when it falls too far behind. The
// owner's movement decides each frame whether the pet follows, is sent somewhere, is put down
// at a point, faces the middle or stops.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class HxmCharacter;

class PetMovement final : public platform::Component {
 public:
  static constexpr float followSmoothTime = 0.15f;
  static constexpr float followMaxSpeed = 40;
  static constexpr float SPRITE_FLIP_THRESHOLD = 0.1f;
  static constexpr float MOVING_THRESHOLD = 0.01f;
  // Farther than this (squared) from its target a following pet jumps there.
  static constexpr float kJumpDistanceSquared = 500;

  platform::Vector3 followVelocity{};
  platform::Vector3 followPosition{};
  platform::Vector3 actualPosition{};
  platform::Vector3 targetPosition{};
  platform::Vector3 customFollowOffsetStandard{-6, 0, -0.5f};
  platform::Vector3 customFollowOffsetFlipped{6, 0, -0.5f};
  // What the animator shows, kept here too so a pet without animator still answers.
  bool isRunning = false;

  void Start() override;

  void WarpToCharacter(const HxmCharacter* character);
  void WarpToPoint(platform::Vector3 point);
  void FollowCharacter(const HxmCharacter* character, float deltaTime);
  void FollowPosition(platform::Vector3 target, bool allowTeleport, float speed, float deltaTime);
  void FaceTheMiddle();
  void SetFacing(bool faceRight);
  void StopRunning() { SetRunning(false); }

 private:
  platform::Vector3 FollowPointOf(const HxmCharacter& character) const;
  void SetRunning(bool running);
  void Place(platform::Vector3 point);
};
