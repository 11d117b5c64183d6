/*
 * Turns a fraction into an inset on one side: with leftToRight set, width 200 at 0.25 gives 50 on
 * the left, or 150 on the right when inverted.
 */
#include "client/hud/HudTimerMaskRules.h"

namespace HudTimerMaskRules {

platform::RectClip::Padding Insets(float width, float percentFull, bool leftToRight, bool invertPercentage) {
  const float amount = width * (invertPercentage ? 1 - percentFull : percentFull);
  platform::RectClip::Padding padding;
  if (leftToRight != invertPercentage)
    padding.left = amount;
  else
    padding.right = amount;
  return padding;
}

}  // namespace HudTimerMaskRules
