#pragma once
// Colours as the shared code sees them, and the conversions between a packed 32-bit colour
// (r in bits 0-7, g in 8-15, b in 16-23, a in 24-31, so little-endian bytes r, g, b, a) and
// floating-point or 8-bit colours. These are plain values so that code below the engine can
// use them; the engine's own colour types convert to and from them field by field.

#include <array>
#include <cstdint>

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

class ColorExtensions {
 public:
  ColorExtensions() = delete;

  // Each byte divided by 255.
  static Color ToColor(uint32_t packed);
  // The four bytes as r, g, b, a. Uses one shared scratch buffer: main thread only.
  static Color32 ToColor32(uint32_t packed);
  // Stores the value little-endian into bytes 0 to 3.
  static void GetBytes(uint32_t value, std::array<uint8_t, 4>& bytes);
  // r*255 + g*65280 + b*16711680 + a*4278190080 in 32-bit floats, each product truncated
  // before the unsigned sum. Only channels whose scaled products are whole numbers (0 and 1
  // among them) come back unchanged through ToColor: a fraction of g, b or a spills into the
  // lower bytes. Channels outside 0..1 (and NaN, as 0) are clamped to 0..1 first.
  static uint32_t ToUInt32(const Color& color);

  static Color Zire() { return {1.0f, 0.745f, 0.0f, 1.0f}; }
  static Color Coven() { return {0.765f, 0.376f, 0.996f, 1.0f}; }
};
