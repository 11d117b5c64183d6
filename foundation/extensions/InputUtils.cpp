/*
 * Polls for the right button before the middle one, so a frame in which both went down yields 1.
 */
#include "foundation/extensions/InputUtils.h"

using platform::input::MouseButton;

int32_t InputUtils::GetMouseButtonPressed() { return GetMouseButtonPressed(platform::input::CurrentInput()); }

int32_t InputUtils::GetMouseButtonPressed(const platform::input::IInputSource& input) {
  if (input.GetMouseButtonDown(static_cast<int>(MouseButton::Right))) return 1;
  if (input.GetMouseButtonDown(static_cast<int>(MouseButton::Middle))) return 2;
  return 0;
}
