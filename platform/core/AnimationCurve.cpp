/*
 * Builds and evaluates curves of time-sorted keys, and moves values towards a target with a damped
 * spring. The factories set tangents and hand their keys to the sorting constructor; evaluation
 * first wraps the time into the keys' range, then blends the two keys around it. The spring
 * functions use no curve: their only state is the velocity that the caller keeps and passes back
 * in on the next step.
 */
#include "platform/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable so that keys sharing a time keep their given order, which decides the
  // values before and after a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero below; one key gives valueStart everywhere.
  if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Polyline(std::vector<Vector2> points) {
  std::stable_sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  std::vector<Keyframe> keys;
  keys.reserve(points.size());
  for (Vector2 p : points) keys.push_back({p.x, p.y, 0, 0});
  // Each pass sets the two tangents facing one segment. For (0,0), (1,2), (3,2) the slopes are 2
  // and 0, so the middle key gets in-tangent 2 and out-tangent 0.
  for (size_t i = 1; i < keys.size(); ++i) {
    const float dt = keys[i].time - keys[i - 1].time;
    // Two keys at one time are a jump: no slope between them.
    const float slope = dt > 0 ? (keys[i].value - keys[i - 1].value) / dt : 0;
    keys[i - 1].outTangent = slope;
    keys[i].inTangent = slope;
  }
  return AnimationCurve(std::move(keys));
}

int32_t AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  // Taken before the insert, which may invalidate the iterator. With keys at 0 and 2, adding one
  // at 1 answers 1.
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int32_t>(index);
}

// Needs at least one key; Evaluate checks that before calling.
float AnimationCurve::WrapTime(float time) const {
  const float start = keys_.front().time, end = keys_.back().time;
  const float span = end - start;
  const bool before = time < start;
  const WrapMode mode = before ? preWrapMode : postWrapMode;
  // A span of zero, with all keys at one time, must stop here because fmod by zero gives NaN.
  if ((!before && time <= end) || span <= 0) return std::clamp(time, start, end);
  switch (mode) {
    case WrapMode::Loop:
      // fmod keeps the sign of its first argument, hence the added span and second fmod. Over
      // 0..4, time -1 gives -1, then 3; time 9 gives 1.
      return start + (std::fmod(std::fmod(time - start, span) + span, span));
    case WrapMode::PingPong: {
      // One period runs there and back. Over 0..4 it is 8 long, so time 5 folds to 3 and time -1
      // becomes 7, then 1.
      const float t = std::fmod(std::fmod(time - start, 2 * span) + 2 * span, 2 * span);
      return start + (t <= span ? t : 2 * span - t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
    default:
      return std::clamp(time, start, end);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN compares false with every key, so the search below would run off the end.
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  time = WrapTime(time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks put a finite time strictly between the first and last keys, so both neighbours
  // exist. At a jump, `a` is the last key with that time.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // An infinite tangent is a step: the segment holds its start value.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float t = (time - a.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. From (0,0) to (2,10)
  // with flat tangents, time 0.5 gives t = 0.25, h01 = 0.15625 and the value 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {
// The spring's decay over a step: 1 / e^x by a cubic fit, close enough for any frame
// length a game has and cheap.
float Decay(float x) { return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Written as a negation so that a NaN step is refused too; the velocity stays untouched.
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float decay = Decay(omega * deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  // Limits the distance the spring sees, and so its speed. With maxSpeed 10 and smoothTime 0.5 the
  // limit is 5: going from 0 to 20, the goal for this step is 5. An infinite maxSpeed limits
  // nothing.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = goal + (change + temp) * decay;
  // Never past the target: land on it and stop.
  if ((target - current > 0) == (output > target)) {
    output = target;
    currentVelocity = (output - target) / deltaTime;
  }
  return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float decay = Decay(omega * deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  Vector3 change = current - target;
  const float length = change.Magnitude();
  // Scaling the whole vector keeps its direction; clamping each component could bend the path.
  if (length > maxChange) change = change * (maxChange / length);
  const Vector3 goal = current - change;
  const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vector3 output = goal + (change + temp) * decay;
  // The product is positive when the output lies beyond the target as seen from the start: from 0
  // to 10 along one axis, 11 gives 10 and 8 gives -20.
  if (Vector3::Dot(target - current, output - target) > 0) {
    output = target;
    currentVelocity = Vector3::Zero();
  }
  return output;
}

}  // namespace platform
