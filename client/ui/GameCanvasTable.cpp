/*
 * Builds template keys from the table: PickNamesCanvas becomes MobilePickNamesCanvas on phones.
 */
#include "client/ui/GameCanvasTable.h"

std::string HudCanvasKey(HudCanvas canvas, bool phoneLayout) {
  const std::string name = HudCanvasInfo(canvas).name;
  return phoneLayout ? "Mobile" + name : name;
}
