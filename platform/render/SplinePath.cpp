#include "platform/render/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace platform {

SplinePath::SplinePath(std::vector<Vector3> vertices) : vertices_(std::move(vertices)) {
  cumulative_.reserve(vertices_.size());
  float run = 0;
  for (size_t i = 0; i < vertices_.size(); ++i) {
    if (i > 0) run += Vector3::Distance(vertices_[i - 1], vertices_[i]);
    cumulative_.push_back(run);
  }
}

Vector3 SplinePath::GetPointAtDistance(float distance) const {
  if (vertices_.empty()) return Vector3::Zero();
  if (!(distance > 0)) return vertices_.front();  // NaN stops at the start too
  if (distance >= length()) return vertices_.back();
  // The first vertex beyond the distance ends the segment it lies on.
  const auto next = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  const size_t i = static_cast<size_t>(next - cumulative_.begin());
  const float span = cumulative_[i] - cumulative_[i - 1];
  const float along = span > 0 ? (distance - cumulative_[i - 1]) / span : 0;
  return Vector3::Lerp(vertices_[i - 1], vertices_[i], along);
}

Vector3 SplinePath::GetPointAtTime(float t) const {
  if (!std::isfinite(t)) return GetPointAtDistance(0);
  float wrapped = std::fmod(t, 1.0f);
  if (wrapped < 0) wrapped += 1;
  // A whole lap past the start is the end, not the start again: 1 is the last vertex.
  if (wrapped == 0 && t > 0) wrapped = 1;
  return GetPointAtDistance(wrapped * length());
}

}  // namespace platform
