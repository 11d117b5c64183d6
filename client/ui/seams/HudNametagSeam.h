#pragma once
// What a character's nametag in the town needs of the HUD's screen-space tag: the HUD makes
// the tag (GameInterfaceService::CreateNameTag), the town gives it its text, colour and the
// component whose object it hangs over.

#include <cstdint>
#include <string>

#include "platform/core/EnumNames.h"

namespace platform {
class Component;
}

#define ZIRE_NAMETAG_COLORS(X) \
  X(NONE, 0)                   \
  X(TRAITOR, 1)                \
  X(NPC, 2)                    \
  X(WHITE, 3)                  \
  X(DISCONNECTED, 4)           \
  X(TOWNIE_YELLOW, 5)
ZIRE_ENUM(NametagColor, int32_t, ZIRE_NAMETAG_COLORS)

class IHudNametagSeam {
 public:
  virtual ~IHudNametagSeam() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetColor(NametagColor color) = 0;
  // The tag follows this component's object; none leaves it without an owner (it then removes
  // itself on its next late update).
  virtual void SetOwner(platform::Component* owner) = 0;
};
