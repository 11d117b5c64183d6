/*
 * Create solves for the matrix that carries the unit square onto the four screen corners and keeps
 * it with its inverse, working in double and storing floats. ScreenToLocal applies the inverse and
 * LocalToScreen the forward matrix; both divide by w and use the local rectangle to convert from
 * or to unit coordinates.
 */
#include "platform/ui/text/ScreenMapping.h"

#include <cmath>

namespace platform {

std::optional<ScreenMapping> ScreenMapping::Create(const UiRect& local, const std::array<Vector2, 4>& p) {
  if (local.width <= 0 || local.height <= 0) return std::nullopt;
  ScreenMapping out;
  out.local_ = local;
  const double x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y, x2 = p[2].x, y2 = p[2].y, x3 = p[3].x, y3 = p[3].y;
  const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
  double a, b, c, d, e, f, g = 0, h = 0;
  // Zero sums mean a parallelogram, so g and h stay 0 and w is 1 everywhere. Corners (0,0), (4,0),
  // (3,1), (1,1) give sx = -2, den = -2, g = 0, h = 1: unit (1,1) then has w = 2 and lands on
  // (3,1).
  if (std::abs(sx) < 1e-9 && std::abs(sy) < 1e-9) {
    a = x1 - x0, b = x3 - x0, c = x0, d = y1 - y0, e = y3 - y0, f = y0;
  } else {
    const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
    const double den = dx1 * dy2 - dx2 * dy1;
    if (std::abs(den) < 1e-12) return std::nullopt;
    g = (sx * dy2 - dx2 * sy) / den;
    h = (dx1 * sy - sx * dy1) / den;
    a = x1 - x0 + g * x1, b = x3 - x0 + h * x3, c = x0;
    d = y1 - y0 + g * y1, e = y3 - y0 + h * y3, f = y0;
  }
  // The inverse by the adjugate; its scale does not matter for a projective map.
  const double A = e - f * h, B = c * h - b, C = b * f - c * e;
  const double D = f * g - d, E = a - c * g, F = c * d - a * f;
  const double G = d * h - e * g, H = b * g - a * h, I = a * e - b * d;
  if (std::abs(I) < 1e-12 && std::abs(G) < 1e-12 && std::abs(H) < 1e-12) return std::nullopt;
  const double det = a * A + b * D + c * G;
  // Corners that all fall on one line end here, as their map has no inverse.
  if (std::abs(det) < 1e-12) return std::nullopt;
  const double m[9] = {a, b, c, d, e, f, g, h, 1};
  const double inv[9] = {A, B, C, D, E, F, G, H, I};
  for (int i = 0; i < 9; ++i) out.m_[i] = static_cast<float>(m[i]), out.inverse_[i] = static_cast<float>(inv[i] / det);
  return out;
}

Vector2 ScreenMapping::ScreenToLocal(Vector2 s) const {
  const float* n = inverse_;
  const float w = n[6] * s.x + n[7] * s.y + n[8];
  // The point has no finite local position, so the corner at u = v = 0 stands in.
  if (std::abs(w) < 1e-12f) return {local_.x, local_.y};
  const float u = (n[0] * s.x + n[1] * s.y + n[2]) / w, v = (n[3] * s.x + n[4] * s.y + n[5]) / w;
  return {local_.x + u * local_.width, local_.y + v * local_.height};
}

Vector2 ScreenMapping::LocalToScreen(Vector2 l) const {
  const float u = (l.x - local_.x) / local_.width, v = (l.y - local_.y) / local_.height;
  const float w = m_[6] * u + m_[7] * v + m_[8];
  return {(m_[0] * u + m_[1] * v + m_[2]) / w, (m_[3] * u + m_[4] * v + m_[5]) / w};
}

}  // namespace platform
