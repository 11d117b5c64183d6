#pragma once
// The global inline-sprite assets of rich text: sheets of named sprites that any text can
// name with <sprite="Sheet" name="X">. The shell registers them once at start-up; the rich-text
// component looks sheets up here. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

// Where one sprite sits in its sheet's texture, and its shape.
struct InlineSpriteFrame {
  UiRect uv{0, 0, 1, 1};
  float aspect = 1;  // width over height
};

struct InlineSpriteAsset {
  std::string name;                  // the sheet's name as texts spell it ("PlayerNumbers")
  std::vector<std::string> sprites;  // its sprite names ("PlayerNumbers_1", ...)
  // The sheet's image and each sprite's frame, by the index of its name. A sheet without a
  // texture draws its sprites as solid quads of their colour; a missing frame is the whole
  // image, square.
  const UiTexture* texture = nullptr;
  std::vector<InlineSpriteFrame> frames;

  // The index of a sprite name, or -1.
  int32_t IndexOf(std::string_view spriteName) const;
  InlineSpriteFrame FrameAt(int32_t index) const;
};

class InlineSpriteAssets {
 public:
  InlineSpriteAssets() = delete;

  // A sheet of a name already registered replaces it. A sheet without a texture takes its
  // sprites from the installed sprite source, named "<sheet>/<sprite>", when they all sit on
  // one texture there.
  static void AddGlobal(InlineSpriteAsset asset);
  static const InlineSpriteAsset* Find(std::string_view name);
  static const std::vector<InlineSpriteAsset>& Globals();
  static void ClearForTests();
};

}  // namespace platform
