/*
 * Checks the conversions between float colours, packed 32-bit values and byte colours. They share
 * one layout: red sits in the lowest byte, then green, blue and alpha in the highest. Unpacking
 * divides a byte by 255; packing clamps the channels first, then scales them and drops what is
 * left below a whole number.
 */
#include "foundation/extensions/ColorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ColorExtensionsTest, PackedToFloatAndBack) {
  const uint32_t red = 0xFF0000FFu;  // bytes from the lowest: 255, 0, 0, 255
  EXPECT_EQ(ColorExtensions::ToColor(red), (Color{1, 0, 0, 1}));
  EXPECT_EQ(ColorExtensions::ToUInt32({1, 0, 0, 1}), red);
  EXPECT_EQ(ColorExtensions::ToUInt32({1, 1, 1, 1}), 0xFFFFFFFFu);
  EXPECT_EQ(ColorExtensions::ToUInt32({0, 0, 0, 0}), 0u);

  Color mixed = ColorExtensions::ToColor(0x80402010u);
  EXPECT_FLOAT_EQ(mixed.r, 16 / 255.0f);
  EXPECT_FLOAT_EQ(mixed.g, 32 / 255.0f);
  EXPECT_FLOAT_EQ(mixed.b, 64 / 255.0f);
  EXPECT_FLOAT_EQ(mixed.a, 128 / 255.0f);
}

TEST(ColorExtensionsTest, FractionsOfUpperChannelsSpillDownwards) {
  // g = 0.5 scales to 32640 = 0x7F80: the half spills into the red byte.
  EXPECT_EQ(ColorExtensions::ToUInt32({0, 0.5f, 0, 0}), 0x7F80u);
  // 0.5 * 255 is 127.5. Red is the lowest channel, so its half has no byte to spill into and is
  // lost.
  EXPECT_EQ(ColorExtensions::ToUInt32({0.5f, 0, 0, 0}), 127u);  // truncated
}

TEST(ColorExtensionsTest, ChannelsOutsideTheRangeAreClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 2 and 5 clamp to 1 and give 0xFF, and -1 gives 0. NaN compares false with both limits, yet it
  // must end as 0 too.
  EXPECT_EQ(ColorExtensions::ToUInt32({2, -1, nan, 5}), 0xFF0000FFu);
  EXPECT_EQ(ColorExtensions::ToUInt32({-0.5f, 1e30f, 0, -1e30f}), 0x0000FF00u);
}

TEST(ColorExtensionsTest, BytesAreLittleEndian) {
  EXPECT_EQ(ColorExtensions::ToColor32(0x80402010u), (Color32{16, 32, 64, 128}));
  std::array<uint8_t, 4> bytes{};
  ColorExtensions::GetBytes(0x01020304u, bytes);
  EXPECT_EQ(bytes, (std::array<uint8_t, 4>{4, 3, 2, 1}));
}

TEST(ColorExtensionsTest, FixedFactionColours) {
  EXPECT_EQ(ColorExtensions::Zire(), (Color{1.0f, 0.745f, 0.0f, 1.0f}));
  EXPECT_EQ(ColorExtensions::Coven(), (Color{0.765f, 0.376f, 0.996f, 1.0f}));
}

}  // namespace
