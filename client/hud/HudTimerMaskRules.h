#pragma once
// The rules of the timer's mask, without a scene: the insets that show the time left.

#include "platform/ui/UiElements.h"

namespace HudTimerMaskRules {
// The insets that mask `width` by the fraction: from the left edge when leftToRight differs
// from invertPercentage, else from the right edge.
platform::RectClip::Padding Insets(float width, float percentFull, bool leftToRight, bool invertPercentage);
}  // namespace HudTimerMaskRules
