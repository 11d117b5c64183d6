#pragma once
// The lobby's picture tables, filled by the template. The town world owns the lobby scene; this
// is the least the lobby icons and the host option icons need of it until that code lands.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiElements.h"

// The lobby's picture tables: the lobby icons by number, one picture per host option for its
// chosen and its default state, and the chevrons that tell how far a choice lies from the
// option's default (by distance).
class LobbyIcons : public platform::Component {
 public:
  int32_t defaultIndex = 0;
  std::vector<std::shared_ptr<platform::Sprite>> sprites;
  std::vector<std::shared_ptr<platform::Sprite>> hostOptionEnabledSprites;
  std::vector<std::shared_ptr<platform::Sprite>> hostOptionDisabledSprites;
  std::vector<std::shared_ptr<platform::Sprite>> increaseChevrons;
  std::vector<std::shared_ptr<platform::Sprite>> decreaseChevrons;
};
