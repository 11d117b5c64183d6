#pragma once
// SplinePath: a path through vertices in order, walked by distance along it. An arc-length
// table (the distance from the start to each vertex) is built once with the path, so a point
// at a distance is a binary search and one interpolation, however long the path.
//
// Two end rules, as walkers need them: a point at a distance stops at the ends (a walk that
// runs past its end stands at the last vertex), a point at a normalised time loops (a crowd
// spread over 0..1 of a closed path; 1.25 is a quarter of the way round again). A path of one
// vertex is that point everywhere; an empty path is the origin.

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SplinePath {
 public:
  SplinePath() = default;
  explicit SplinePath(std::vector<Vector3> vertices);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // The path's length in world units.
  float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

  Vector3 GetPointAtDistance(float distance) const;
  Vector3 GetPointAtTime(float t) const;

  friend bool operator==(const SplinePath& a, const SplinePath& b) { return a.vertices_ == b.vertices_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<float> cumulative_;  // distance from the start to each vertex
};

}  // namespace platform
