#pragma once
// A curve of keys (time, value, in- and out-tangent) evaluated by cubic Hermite segments, the
// editor's curve for animations and shape effects. Keys are kept sorted by time. Outside the
// keys' range the wrap modes decide; Once and ClampForever hold the end key's value (the only
// modes in use here), Loop and PingPong repeat the range.

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode : int32_t { Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // One value everywhere.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Straight segments through (time, value) points, given in any order: each key's tangents
  // are the slopes of the segments beside it, so the Hermite segments are the straight lines.
  static AnimationCurve Polyline(std::vector<Vector2> points);

  // The curve's value at `time`; 0 without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int32_t length() const { return static_cast<int32_t>(keys_.size()); }
  // Inserts a key in time order and answers its index; a key at an existing time is refused (-1).
  int32_t AddKey(Keyframe key);

  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

 private:
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
};

// The one follower smoothing of the client: a critically damped spring towards a target that
// gets there in about smoothTime seconds, never faster than maxSpeed, and never overshoots it.
// Pets, the character follower, the game camera, scroll views and heights that ease in all use
// this one, so their motion agrees frame by frame. A step of no time moves nothing.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0);

}  // namespace platform
