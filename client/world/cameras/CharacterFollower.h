#pragma once
// A figure that trails a character along the character's own path: CharacterFollowBuffer keeps
// the character's last eight positions snapped to a half-unit grid, and the follower aims a few
// recorded steps behind the newest so it walks the corners the character walked instead of
// cutting across them. The owner calls one walking step of CharacterFollowingBehavior every
// physics step.

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class HxmCharacter;

namespace platform {
class Animator;
}

class CharacterFollowBuffer {
 public:
  static constexpr float kGridSize = 2;
  static constexpr int _max = 8;

  // Snapped to the grid (halves of a cell go to the even neighbour), then pushed.
  void RecordPosition(platform::Vector3 position);
  void Push(platform::Vector3 value);
  // The newest entry until the ring is full; then the mean of the entries 5 to 7 places older.
  platform::Vector3 GetFollowPosition() const;
  platform::Vector3 Front() const { return GetVector(0); }
  // The entry `index` places from the newest (negative is older).
  platform::Vector3 GetVector(int index) const { return _buffer[static_cast<size_t>(NormalizeIndex(index))]; }
  int NormalizeIndex(int index) const { return ((index + _start) % _max + _max) % _max; }
  // The ring holds only this value.
  void Reset(platform::Vector3 newValue);
  int count() const { return _capacity; }

 private:
  int _start = -1;
  int _capacity = 0;
  std::array<platform::Vector3, _max> _buffer{};
};

class CharacterFollowingBehavior final : public platform::Component {
 public:
  static constexpr float followSmoothTime = 0.15f;
  static constexpr float followMaxSpeed = 40;
  static constexpr float followToDiscussionSpeed = 25;
  static constexpr float goHomeSpeed = 25;
  static constexpr float SPRITE_FLIP_THRESHOLD = 0.1f;
  static constexpr float MOVING_THRESHOLD = 0.01f;
  // Beyond this squared distance the follower is put onto the character instead of walking.
  static constexpr float kJumpSqrDistance = 500;

  CharacterFollowBuffer followBuffer;
  platform::Vector3 followVelocity;
  platform::Ref<platform::Animator> animator;
  platform::Vector3 startScale{1, 1, 1};
  platform::Vector3 followPosition;
  platform::Vector3 customFollowOffsetStandard{-6, 0, 0};
  platform::Vector3 customFollowOffsetFlipped{6, 0, 0};

  void Start() override;
  void WarpToCharacter(const HxmCharacter& character);
  void FollowCharacter(const HxmCharacter* character);
  void WalkToDiscussionPoint(const HxmCharacter& character);
  void WalkToHomePoint(const HxmCharacter& character);
  void CheckFlipSprite(platform::Vector3 moved);
  void FaceTheMiddle();
  void SetFacing(bool faceRight);

 private:
  void WalkTowardsRecorded(platform::Vector3 point);
  platform::Vector3 Smoothed(platform::Vector3 target);
  void SetRunning(bool running);
  void PlaceAt(platform::Vector3 position);
};
