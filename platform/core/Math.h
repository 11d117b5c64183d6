#pragma once
// The small vector, rotation and colour types of the engine layer. Plain values with the
// operations the scene graph and the UI state need; nothing here allocates.

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Vector2 {
  float x = 0, y = 0;

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  friend constexpr bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }

  // Component-wise product and quotient (scales); a zero divisor component gives zero.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 InverseScale(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  friend constexpr bool operator==(Vector3, Vector3) = default;
};

// Unit quaternion rotation.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  // Rotation of `degrees` around `axis`.
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    const float half = degrees * 0.5f * 3.14159265358979f / 180.0f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }
  // Euler angles in degrees, applied around z, then x, then y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
  }
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  friend constexpr bool operator==(Vector4, Vector4) = default;
};

// A 4x4 matrix of column vectors (m[column * 4 + row]), laid out as OpenGL takes it. Points are
// columns multiplied on the right: (A * B) * p applies B first.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 Identity() { return {}; }
  static constexpr Matrix4x4 Zero() {
    Matrix4x4 r;
    for (float& v : r.m) v = 0;
    return r;
  }
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }

  constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 r = Zero();
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
        r(row, c) = sum;
      }
    return r;
  }
  constexpr Vector4 operator*(Vector4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
  }
  // A point through the whole matrix, divided by w (a projection's result lands in -1..1).
  Vector3 MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    const float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
  }
  // A point through an affine matrix (no projection): faster, and no w to divide by.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // A direction: rotation and scale, no translation.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  constexpr Matrix4x4 Transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
    return r;
  }
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  static constexpr Matrix4x4 Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z;
    return r;
  }
  static constexpr Matrix4x4 Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x, r.m[5] = s.y, r.m[10] = s.z;
    return r;
  }
  static constexpr Matrix4x4 Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = 1 - 2 * (yy + zz), r(0, 1) = 2 * (xy - wz), r(0, 2) = 2 * (xz + wy);
    r(1, 0) = 2 * (xy + wz), r(1, 1) = 1 - 2 * (xx + zz), r(1, 2) = 2 * (yz - wx);
    r(2, 0) = 2 * (xz - wy), r(2, 1) = 2 * (yz + wx), r(2, 2) = 1 - 2 * (xx + yy);
    return r;
  }
  // Scale first, then rotation, then translation: a transform's local matrix.
  static constexpr Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) r(row, 0) *= s.x, r(row, 1) *= s.y, r(row, 2) *= s.z;
    r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z;
    return r;
  }
  // The view from `eye` towards `target`: world to camera space, the camera looking down its -z
  // with `up` as near its +y as the direction allows. An eye on its target, or an up along the
  // view, gives the best it can (the identity rotation at worst) rather than NaNs.
  static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    Vector3 f = (target - eye).Normalized();
    if (f == Vector3::Zero()) f = {0, 0, -1};
    Vector3 s = Vector3::Cross(f, up).Normalized();
    if (s == Vector3::Zero()) s = Vector3::Cross(f, std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Right()).Normalized();
    const Vector3 u = Vector3::Cross(s, f);
    Matrix4x4 r;
    r(0, 0) = s.x, r(0, 1) = s.y, r(0, 2) = s.z, r(0, 3) = -Vector3::Dot(s, eye);
    r(1, 0) = u.x, r(1, 1) = u.y, r(1, 2) = u.z, r(1, 3) = -Vector3::Dot(u, eye);
    r(2, 0) = -f.x, r(2, 1) = -f.y, r(2, 2) = -f.z, r(2, 3) = Vector3::Dot(f, eye);
    return r;
  }
  // Camera space (looking down -z) to clip space; depth -1 at `zNear`, 1 at `zFar`.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * 3.14159265358979f / 360.0f);
    Matrix4x4 r = Zero();
    r(0, 0) = aspect != 0 ? f / aspect : f;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    r(3, 2) = -1;
    return r;
  }
  static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2 / (right - left), r(0, 3) = -(right + left) / (right - left);
    r(1, 1) = 2 / (top - bottom), r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 2) = -2 / (zFar - zNear), r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
  }

  constexpr float Determinant() const {
    const Matrix4x4& a = *this;
    float det = 0;
    for (int c = 0; c < 4; ++c) det += a(0, c) * Cofactor(0, c);
    return det;
  }
  // The inverse; a singular matrix (a zero scale) gives the zero matrix, which the callers see
  // as "no mapping" rather than infinities.
  constexpr Matrix4x4 Inverse() const {
    const float det = Determinant();
    if (det == 0 || !(std::fabs(det) > std::numeric_limits<float>::min())) return Zero();
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
      for (int c = 0; c < 4; ++c) r(c, row) = Cofactor(row, c) / det;
    return r;
  }
  friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

 private:
  constexpr float Cofactor(int row, int column) const {
    float sub[9] = {};
    int k = 0;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        if (r != row && c != column) sub[k++] = (*this)(r, c);
    const float d = sub[0] * (sub[4] * sub[8] - sub[5] * sub[7]) - sub[1] * (sub[3] * sub[8] - sub[5] * sub[6]) +
                    sub[2] * (sub[3] * sub[7] - sub[4] * sub[6]);
    return ((row + column) % 2 ? -d : d);
  }
};

// A half line: an origin and a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, -1};
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box by centre and half size. A default box is empty: encapsulating into it
// takes the other box whole.
struct Bounds {
  Vector3 center;
  Vector3 extents;
  bool empty = true;

  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f, false}; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr Vector3 size() const { return extents * 2.0f; }
  void Encapsulate(Vector3 p) {
    if (empty) {
      *this = {p, Vector3::Zero(), false};
      return;
    }
    const Vector3 lo = min(), hi = max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  void Encapsulate(const Bounds& b) {
    if (b.empty) return;
    Encapsulate(b.min());
    Encapsulate(b.max());
  }
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return !empty && p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  // The box around this one carried through `m` (its eight corners).
  Bounds Transformed(const Matrix4x4& m) const {
    if (empty) return *this;
    Bounds out;
    const Vector3 lo = min(), hi = max();
    for (int i = 0; i < 8; ++i)
      out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
  }
};

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace platform
