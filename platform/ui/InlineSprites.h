#pragma once
// The global inline-sprite assets of rich text: sheets of named sprites that any text can
// name with <sprite="Sheet" name="X">. The shell registers them once at start-up; the rich-text
// component looks sheets up here. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InlineSpriteAsset {
  std::string name;                  // the sheet's name as texts spell it ("PlayerNumbers")
  std::vector<std::string> sprites;  // its sprite names ("PlayerNumbers_1", ...)
};

class InlineSpriteAssets {
 public:
  InlineSpriteAssets() = delete;

  // A sheet of a name already registered replaces it.
  static void AddGlobal(InlineSpriteAsset asset);
  static const InlineSpriteAsset* Find(std::string_view name);
  static const std::vector<InlineSpriteAsset>& Globals();
  static void ClearForTests();
};

}  // namespace platform
