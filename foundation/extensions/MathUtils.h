#pragma once
// Linear rescaling of a value from one range to another.

#include <cmath>

class MathUtils {
 public:
  MathUtils() = delete;

  // (value - inputMin) * (|outputMax - outputMin| / |inputMax - inputMin|) + outputMin, not
  // clamped; the spans are magnitudes, so a reversed output range still counts up from
  // outputMin.
  static float ScaleValue(float inputMin, float inputMax, float outputMin, float outputMax, float value) {
    return (value - inputMin) * (std::fabs(outputMax - outputMin) / std::fabs(inputMax - inputMin)) + outputMin;
  }
};
