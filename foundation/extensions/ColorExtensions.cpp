/*
 * Unpacks 32-bit colours by shift and mask, ToColor32 by way of GetBytes and a shared buffer, and
 * packs float colours by summing four products from Scaled.
 */
#include "foundation/extensions/ColorExtensions.h"

namespace {

std::array<uint8_t, 4> _byteBuffer{};

// Clamped first: converting a float beyond the unsigned range would be undefined.
uint32_t Scaled(float channel, float scale) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  if (channel > 1.0f) channel = 1.0f;
  return static_cast<uint32_t>(channel * scale);
}

}  // namespace

Color ColorExtensions::ToColor(uint32_t packed) {
  return {static_cast<float>(packed & 0xFFu) / 255.0f, static_cast<float>((packed >> 8) & 0xFFu) / 255.0f,
          static_cast<float>((packed >> 16) & 0xFFu) / 255.0f, static_cast<float>((packed >> 24) & 0xFFu) / 255.0f};
}

Color32 ColorExtensions::ToColor32(uint32_t packed) {
  GetBytes(packed, _byteBuffer);
  return {_byteBuffer[0], _byteBuffer[1], _byteBuffer[2], _byteBuffer[3]};
}

void ColorExtensions::GetBytes(uint32_t value, std::array<uint8_t, 4>& bytes) {
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t ColorExtensions::ToUInt32(const Color& color) {
  // Green 0.5 gives 32640, which is 0x7F80: byte 1 gets 127 and the remaining 128 is added into
  // red's byte. With every channel at 1 the sum is exactly 0xFFFFFFFF, so it cannot wrap.
  return Scaled(color.r, 255.0f) + Scaled(color.g, 65280.0f) + Scaled(color.b, 16711680.0f) +
         Scaled(color.a, 4278190080.0f);
}
