#pragma once
// Property setters that tell whether anything changed, so a caller redraws only then.

#include "platform/core/Math.h"

namespace SetPropertyUtility {

// False, target untouched, when all four channels already match.
inline bool SetColor(platform::Color& current, const platform::Color& value) {
  if (current.r == value.r && current.g == value.g && current.b == value.b && current.a == value.a) return false;
  current = value;
  return true;
}

template <typename T>
bool SetStruct(T& current, const T& value) {
  if (current == value) return false;
  current = value;
  return true;
}

// References: both empty, or the same object, is no change.
template <typename T>
bool SetClass(T*& current, T* value) {
  if (current == value) return false;
  current = value;
  return true;
}

}  // namespace SetPropertyUtility
