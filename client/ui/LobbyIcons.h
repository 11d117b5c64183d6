#pragma once
// The lobby's picture tables, filled by the template: the game browser and the saved role decks
// show lobby icons by number through GetSprite; the host option icons read the other lists.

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

  // The icon of a number; the default one for a number outside the list (none for an empty list).
  std::shared_ptr<platform::Sprite> GetSprite(int32_t index) const {
    if (index >= 0 && index < static_cast<int32_t>(sprites.size())) return sprites[static_cast<size_t>(index)];
    if (defaultIndex >= 0 && defaultIndex < static_cast<int32_t>(sprites.size())) return sprites[static_cast<size_t>(defaultIndex)];
    return nullptr;
  }
};
