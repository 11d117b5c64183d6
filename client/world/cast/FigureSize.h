#pragma once
// The size of a standing placeholder figure in world units, which the town's framing, the
// names over the heads and the apparatus are measured against. A house front stands 9.4 units
// tall (wall and roof) and 7.6 wide; a person a little over half as tall as that reads on a
// phone beside it. The maps stand the day's circle two and a half units apart and the trial's
// prosecutor two units beside the defendant, so a figure is no wider than two.

namespace FigureSize {

inline constexpr float kHeight = 5.6f;
inline constexpr float kWidth = 2.0f;
// How far above the head a name hangs, so that it sits just clear of the figure.
inline constexpr float kNameAboveHead = 0.5f;
// The figure the apparatus and the trial's stage were drawn around stood 13 units tall; they
// keep their shape at this scale.
inline constexpr float kApparatusScale = kHeight / 13.0f;

}  // namespace FigureSize
