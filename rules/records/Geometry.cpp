/*
 * Implements the distance, hashing, text and intersection work of the geometry types that the
 * header leaves out of line. Results depend only on the operands, with no shared state. Squared
 * distances are the base form, and a square root is taken only where a true length is returned.
 * Hashing goes through HashFloat and CombineHash so that it agrees with the types' equality, and
 * the segment test builds on the cross and dot products of Location2d.
 */
#include "rules/records/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Shortest text that reads back as the same float ("1.5", "3", "-0.25").
std::string FormatFloat(float value) {
  // The shortest form of a float needs about half of these 32 characters. to_chars writes no
  // terminating zero, so the string's end has to come from result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// Equal values hash equally: -0 and +0 compare equal, so both hash as +0.
size_t HashFloat(float value) { return std::hash<float>{}(value == 0.0f ? 0.0f : value); }

// Depends on the order of its arguments, so swapped coordinates such as (1, 2) and (2, 1)
// generally hash differently. Unsigned overflow wraps and is harmless here.
size_t CombineHash(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

// An absolute tolerance, not scaled to the segment lengths: a product of 1e-11 counts as zero
// however long the segments are.
constexpr double kZero = 1e-10;
bool IsZero(float value) { return std::fabs(static_cast<double>(value)) < kZero; }

}  // namespace

// ---- Location

Location::Location(const std::vector<float>& list)
    : x(list.size() > 0 ? list[0] : 0.0f), y(list.size() > 1 ? list[1] : 0.0f), z(list.size() > 2 ? list[2] : 0.0f) {}

float Location::ManhattanDistance(const Location& other) const {
  return std::fabs(x - other.x) + std::fabs(y - other.y) + std::fabs(z - other.z);
}

float Location::ManhattanDistance2D(const Location2d& other) const { return std::fabs(x - other.x) + std::fabs(z - other.y); }

// Height is ignored: from (0, 5, 0) to (3, 0, 4) this gives 9 + 16 = 25, while Get3dSqrDistanceTo
// gives 50. Compare the result with a squared radius.
float Location::GetPlanarSqrDistanceTo(const Location& other) const {
  const float dx = x - other.x;
  const float dz = z - other.z;
  return dx * dx + dz * dz;
}

float Location::Get3dSqrDistanceTo(const Location& other) const {
  const float dx = x - other.x;
  const float dy = y - other.y;
  const float dz = z - other.z;
  return dx * dx + dy * dy + dz * dz;
}

size_t Location::GetHashCode() const { return CombineHash(CombineHash(HashFloat(x), HashFloat(y)), HashFloat(z)); }

std::string Location::ToString() const {
  return "Location: " + FormatFloat(x) + "," + FormatFloat(y) + "," + FormatFloat(z);
}

// ---- Location2d

float Location2d::GetDistanceSqr(const Location2d& other) const {
  const float dx = x - other.x;
  const float dy = y - other.y;
  return dx * dx + dy * dy;
}

float Location2d::GetEuclideanDistance(const Location2d& other) const { return std::sqrt(GetDistanceSqr(other)); }

float Location2d::ManhattanDistance(const Location2d& other) const { return std::fabs(x - other.x) + std::fabs(y - other.y); }

float Location2d::GetMagnitude() const { return std::sqrt(x * x + y * y); }

Location2d Location2d::Normalize() const {
  const float magnitude = GetMagnitude();
  // denorm_min is the smallest positive float, so only a magnitude of exactly 0 returns here,
  // before the division below. (3, 4) has magnitude 5 and becomes (0.6, 0.8).
  if (magnitude < std::numeric_limits<float>::denorm_min()) return {};
  return *this * (1.0f / magnitude);
}

size_t Location2d::GetHashCode() const { return CombineHash(HashFloat(x), HashFloat(y)); }

std::string Location2d::ToString() const { return "Location2D: " + FormatFloat(x) + "," + FormatFloat(y); }

bool Location2d::IsInsideQuad(const std::vector<Location2d>& polygon) const {
  if (polygon.size() < 3) return false;
  bool inside = false;
  // Starting from the last corner makes the first pass test the closing edge. The size check above
  // also keeps back() off an empty list.
  Location2d oldPoint = polygon.back();
  for (const Location2d& newPoint : polygon) {
    const Location2d& p1 = newPoint.x > oldPoint.x ? oldPoint : newPoint;
    const Location2d& p2 = newPoint.x > oldPoint.x ? newPoint : oldPoint;
    // The first test holds when x lies above the edge's smaller x and up to its larger one, so a
    // corner shared by two edges running on in x counts once and vertical edges never count. The
    // second asks whether the point has a smaller y than the edge at that x, multiplied out to
    // avoid a division; ordering p1 and p2 by x keeps the inequality's direction. For (1, 1) in
    // the square from (0, 0) to (2, 2), only the edge at y = 2 toggles, giving inside.
    if ((newPoint.x < x) == (x <= oldPoint.x) && (y - p1.y) * (p2.x - p1.x) < (p2.y - p1.y) * (x - p1.x)) {
      inside = !inside;
    }
    oldPoint = newPoint;
  }
  return inside;
}

// ---- LineSegment2d

bool LineSegment2d::FindIntersection(const LineSegment2d& other, Location2d& intersection,
                                     bool considerCollinearOverlapAsIntersect) const {
  const Location2d p = min;
  const Location2d r = max - p;
  const Location2d q = other.min;
  const Location2d s = other.max - q;
  intersection = {};

  const float rxs = r.Cross(s);
  const float qpxr = (q - p).Cross(r);

  if (IsZero(rxs) && IsZero(qpxr)) {
    if (!considerCollinearOverlapAsIntersect) return false;
    const float qpr = (q - p) * r;
    const float pqs = (p - q) * s;
    return (0.0f <= qpr && qpr <= r * r) || (0.0f <= pqs && pqs <= s * s);
  }
  // Parallel segments on different lines leave here, before rxs is used as a divisor.
  if (IsZero(rxs)) return false;

  // Solves p + t * r = q + u * s. For (0, 0)-(2, 2) and (0, 2)-(2, 0), rxs is -8 and both
  // numerators are -4, so t = u = 0.5 and the crossing is (1, 1). Both ranges include their ends,
  // so touching end points count.
  const float u = qpxr / rxs;
  const float t = (q - p).Cross(s) / rxs;
  if (0.0f <= u && u <= 1.0f && 0.0f <= t && t <= 1.0f) {
    intersection = p + t * r;
    return true;
  }
  return false;
}

// ---- Bounds2d

float Bounds2d::GetDistanceSqr(const Location2d& point) const {
  // At most one outer term is positive when min does not exceed max; between the edges 0 wins.
  // With min 2, max 5 and point 7 the terms are -5, 0 and 2, giving 2.
  const float dx = std::max({min.x - point.x, 0.0f, point.x - max.x});
  const float dy = std::max({min.y - point.y, 0.0f, point.y - max.y});
  return dx * dx + dy * dy;
}
