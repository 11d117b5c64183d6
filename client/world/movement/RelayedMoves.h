#pragma once
// The positions the server relays for someone else's figure (a living character or a ghost):
// the newest of a small ring is walked towards at the base speed eased by the remaining
// distance, jumped to when farther than 20 or when the walk has stopped, and the run stops
// when no move came for 300 ms.

#include <optional>

#include "foundation/containers/SimpleBuffer.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"

struct RelayedMoves {
  static constexpr float SMALL_AMOUNT = 0.001f;
  static constexpr float PLAYER_SNAP_DISTANCE = 20.0f;
  static constexpr float kSpeed = 30.0f;
  static constexpr double kStopAfterSeconds = 0.3;

  bool keepMoving = false;
  bool shouldRun = false;
  SimpleBuffer<platform::Vector3> moveBuffer{4};
  platform::DateTime lastRemoteMoveTime{};
  // Speed factor by remaining distance; none: 1.
  const platform::AnimationCurve* movementSmoothingCurve = nullptr;

  // A relayed move; never below the walking height.
  void Move(platform::Vector3 position, bool moving);
  // One frame from `current` (where the figure was last put; `here` when nothing came yet):
  // where to put it, or none when it is there.
  std::optional<platform::Vector3> Step(platform::Vector3 current, platform::Vector3 here, float deltaTime);
};
