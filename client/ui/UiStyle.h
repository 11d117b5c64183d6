#pragma once
// The one style of the game's screens: the palette (UiPalette.h), one type scale and the
// spacing steps, in canvas units of the 1600 x 1200 reference the game canvases scale from.
// Templates name these; a literal size in a builder is a size no other screen agrees with.

#include "client/ui/UiPalette.h"

namespace UiStyle {

// The type scale. Chat lines read at body size: they are what a player reads most.
namespace Type {
inline constexpr float Title = 36;
inline constexpr float Heading = 30;
inline constexpr float Body = 24;
inline constexpr float Small = 20;
inline constexpr float Chat = Body;
// The fewest pixels a body text may have on the screen: below it a window is too small to read.
inline constexpr float MinBodyPixels = 12;
}  // namespace Type

// Spacing steps: between a panel and the screen's edge (Edge), between panels (Gap), inside a
// panel (Inset), between rows (Row).
namespace Space {
inline constexpr float Row = 4;
inline constexpr float Gap = 8;
inline constexpr float Inset = 12;
inline constexpr float Edge = 16;
}  // namespace Space

}  // namespace UiStyle
