#pragma once
// The root of every skin template: which skin and character it shows.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::render {
class SpriteRenderer;
}
class ChildAnimation;

enum class Gender : int32_t { None = 0, Male = 1, Female = 2, Other = 3 };

class CharacterModel final : public platform::Component {
 public:
  std::string characterName;
  int32_t characterId = 0;
  int32_t skinId = 0;
  Gender gender = Gender::None;
  bool isBaseSkin = false;
  std::string l10nNameKey;
  int32_t priority = 0;
  // The sprite the character is drawn with.
  platform::Ref<platform::render::SpriteRenderer> Character;
  // The child animators the character's animations are forwarded to.
  std::vector<platform::Ref<ChildAnimation>> animationChildren;
  // The noose sprites a hanging apparatus recolours, and the prop it hangs beside the
  // character (a template key; empty for none).
  std::vector<platform::Ref<platform::render::SpriteRenderer>> nooseSpriteRenderers;
  std::string prop;
};
