#pragma once
// Positions of the shared model. Location is three-dimensional with y as the height; the
// ground plane is (x, z), which Location2d holds as (x, y). LineSegment2d and Bounds2d give
// the intersection and containment tests of movement and zone rules. The navigation records
// describe a map's rooms, portals, warp zones and obstacles as plain lists.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

struct Location2d;

// A plain three-float vector (x, y, z) of the engine side.
using Float3 = std::array<float, 3>;
// A plain two-float vector (x, y).
using Float2 = std::array<float, 2>;

struct Location {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Location() = default;
  constexpr Location(float px, float py, float pz) : x(px), y(py), z(pz) {}
  // (x, 0, y) of the ground-plane position.
  constexpr explicit Location(const Location2d& ground);
  constexpr explicit Location(const Float3& v) : x(v[0]), y(v[1]), z(v[2]) {}
  // The first three elements; missing ones are 0.
  explicit Location(const std::vector<float>& list);

  // (0, 0, 0): a location at the origin counts as no location.
  static constexpr Location Invalid() { return {}; }
  constexpr bool IsInvalid() const { return x == 0.0f && y == 0.0f && z == 0.0f; }

  friend constexpr Location operator+(const Location& a, const Location& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Location operator-(const Location& a, const Location& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

  float ManhattanDistance(const Location& other) const;
  // |x - other.x| + |z - other.y|.
  float ManhattanDistance2D(const Location2d& other) const;
  // dx² + dz².
  float GetPlanarSqrDistanceTo(const Location& other) const;
  float Get3dSqrDistanceTo(const Location& other) const;

  constexpr Location2d ToLocation2d() const;
  constexpr Float3 ToVector3() const { return {x, y, z}; }
  std::vector<float> ToList() const { return {x, y, z}; }

  constexpr bool Equals(const Location& other) const { return x == other.x && y == other.y && z == other.z; }
  friend constexpr bool operator==(const Location& a, const Location& b) { return a.Equals(b); }
  size_t GetHashCode() const;

  // "Location: {0},{1},{2}".
  std::string ToString() const;
};

struct Location2d {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Location2d() = default;
  constexpr Location2d(float px, float py) : x(px), y(py) {}
  constexpr explicit Location2d(const Float2& v) : x(v[0]), y(v[1]) {}

  friend constexpr Location2d operator+(const Location2d& a, const Location2d& b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Location2d operator-(const Location2d& a, const Location2d& b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Location2d operator*(const Location2d& a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Location2d operator*(float s, const Location2d& a) { return {a.x * s, a.y * s}; }
  // The dot product.
  friend constexpr float operator*(const Location2d& a, const Location2d& b) { return a.x * b.x + a.y * b.y; }
  friend constexpr bool operator==(const Location2d& a, const Location2d& b) { return a.x == b.x && a.y == b.y; }

  constexpr float Cross(const Location2d& v) const { return x * v.y - y * v.x; }
  float GetDistanceSqr(const Location2d& other) const;
  float GetEuclideanDistance(const Location2d& other) const;
  float ManhattanDistance(const Location2d& other) const;
  float GetMagnitude() const;
  // The unit vector; (0, 0) for the zero vector.
  Location2d Normalize() const;

  constexpr bool Equals(const Location2d& other) const { return *this == other; }
  // True for the location (x, 0, y).
  constexpr bool Equals(const Location& other) const { return other.x == x && other.y == 0.0f && other.z == y; }
  size_t GetHashCode() const;

  constexpr Float2 ToVector2() const { return {x, y}; }
  // "Location2D: {0},{1}".
  std::string ToString() const;

  // Even-odd crossing test; works for any simple polygon. Fewer than three points contain
  // nothing.
  bool IsInsideQuad(const std::vector<Location2d>& polygon) const;
};

constexpr Location::Location(const Location2d& ground) : x(ground.x), y(0.0f), z(ground.y) {}
constexpr Location2d Location::ToLocation2d() const { return {x, z}; }

struct LineSegment2d {
  Location2d min;
  Location2d max;

  constexpr LineSegment2d() = default;
  constexpr LineSegment2d(Location2d a, Location2d b) : min(a), max(b) {}

  // The same two end points, in either order.
  constexpr bool Equals(const LineSegment2d& other) const {
    return (min == other.min && max == other.max) || (min == other.max && max == other.min);
  }
  friend constexpr bool operator==(const LineSegment2d& a, const LineSegment2d& b) { return a.Equals(b); }

  // Whether the segments meet; `intersection` receives the crossing point (stays (0, 0) for
  // collinear overlaps, which count only when asked to).
  bool FindIntersection(const LineSegment2d& other, Location2d& intersection,
                        bool considerCollinearOverlapAsIntersect) const;
};

struct Bounds2d {
  Location2d min;
  Location2d max;

  constexpr Bounds2d() = default;
  constexpr Bounds2d(Location2d lower, Location2d upper) : min(lower), max(upper) {}

  constexpr Location2d center() const { return (min + max) * 0.5f; }
  // Strictly inside: a point on an edge is outside.
  constexpr bool Contains(const Location2d& point) const {
    return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
  }
  // Squared distance from the point to the rectangle; 0 inside or on the edge.
  float GetDistanceSqr(const Location2d& point) const;

  friend constexpr bool operator==(const Bounds2d& a, const Bounds2d& b) { return a.min == b.min && a.max == b.max; }
};

template <>
struct std::hash<Location> {
  size_t operator()(const Location& l) const noexcept { return l.GetHashCode(); }
};
template <>
struct std::hash<Location2d> {
  size_t operator()(const Location2d& l) const noexcept { return l.GetHashCode(); }
};

// ---- Navigation records

#define ZIRE_NAV_PORTAL_GROUP_TYPES(X) \
  X(None, 0)                           \
  X(GraveyardDrawbridge, 1)            \
  X(HiddenPassage, 2)                  \
  X(Lockout, 3)
ZIRE_ENUM(NavPortalGroupType, uint8_t, ZIRE_NAV_PORTAL_GROUP_TYPES)

#define ZIRE_NAV_WARP_ZONE_TYPES(X) \
  X(None, 0)                        \
  X(GraveyardDrawbridge, 1)         \
  X(HiddenPassage, 2)               \
  X(LockoutSpell, 3)                \
  X(GladeDeath, 4)                  \
  X(BarnyardDeath, 5)
ZIRE_ENUM(NavWarpZoneType, uint8_t, ZIRE_NAV_WARP_ZONE_TYPES)

struct NavPortalData {
  int32_t portalId = 0;
  int32_t otherPortalId = 0;
  Location2d location;
  float travelCost = 0.0f;
};

struct NavObstacle {
  std::vector<Location2d> corners;
};

struct NavRoomData {
  int32_t roomId = 0;
  int32_t zoneId = 0;
  int32_t subzoneId = 0;
  float height = 0.0f;
  bool isInside = false;
  std::string roomName;
  Bounds2d bounds;
  std::vector<Location2d> corners;
  std::vector<NavPortalData> portals;
  std::vector<NavObstacle> obstacles;
};

struct NavPortalGroupData {
  int32_t portalGroupId = 0;
  std::vector<int32_t> portalIds;
  bool startEnabled = false;
};

struct NavWarpZoneData {
  // A NavWarpZoneType number.
  int32_t warpZoneType = 0;
  std::string warpZoneName;
  std::vector<Location2d> corners;
  std::vector<Location2d> warpToLocations;
};

struct NavMapData {
  std::vector<NavRoomData> rooms;
  std::vector<NavPortalGroupData> portals;
  std::vector<NavWarpZoneData> warpZones;
};
