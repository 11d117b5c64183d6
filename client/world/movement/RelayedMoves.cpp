/*
 * Move stores the newest target and its time, and Step turns them into one placement per frame,
 * updating the run flags before its early return so that a run also times out for a figure already
 * at its target.
 */
#include "client/world/movement/RelayedMoves.h"

#include <algorithm>

void RelayedMoves::Move(platform::Vector3 position, bool moving) {
  moveBuffer.Push({position.x, std::max(position.y, 2.0f), position.z});
  keepMoving = moving;
  lastRemoteMoveTime = platform::CurrentClock().UtcNow();
}

std::optional<platform::Vector3> RelayedMoves::Step(platform::Vector3 current, platform::Vector3 here, float deltaTime) {
  const platform::Vector3 target = moveBuffer.Length() > 0 ? moveBuffer.Newest() : here;
  const float dist = (target - current).Magnitude();
  shouldRun = keepMoving;
  if (platform::CurrentClock().UtcNow().SecondsSince(lastRemoteMoveTime) > kStopAfterSeconds) {
    shouldRun = false;
    keepMoving = false;
  }
  if (dist <= SMALL_AMOUNT) return std::nullopt;
  const float factor = movementSmoothingCurve ? movementSmoothingCurve->Evaluate(dist) : 1.0f;
  if (dist <= PLAYER_SNAP_DISTANCE) {
    // At factor 1 and 0.02 s the step is 0.6, so a target 6 away is approached by a tenth.
    const float step = factor * kSpeed * deltaTime;
    if (dist >= step && keepMoving) return current + (target - current) * (step / dist);
  }
  return target;
}
