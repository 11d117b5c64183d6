#pragma once
// Pointer-button helpers of the screens that open context menus. Main thread only.

#include <cstdint>

#include "platform/input/InputSource.h"

class InputUtils {
 public:
  InputUtils() = delete;

  // 1 when the right button went down in this frame, else 2 when the middle one did, else 0.
  // The left button is never reported: it is the ordinary click. Reads the current source.
  static int32_t GetMouseButtonPressed();
  static int32_t GetMouseButtonPressed(const platform::input::IInputSource& input);
};
