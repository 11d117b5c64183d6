#pragma once
// What a click on a player row broadcasts, the same for every panel that lists players (the
// player list, the graveyard, an ability's target list): which button, the modifier keys held,
// and whether the click asks for a mention instead of the player popup.

#include <optional>

#include "client/game/GameInterfaceService.h"

namespace PlayerRowClick {

// A row click inserts a mention with the left Shift key on a left click, or with the right
// Shift key on any click.
bool IsMentionClick(PointerButton button, bool leftShift, bool rightShift);

struct ModifierKeys {
  bool leftShift = false;
  bool rightShift = false;
  bool leftControl = false;
  bool rightControl = false;
};

// The modifier keys held now.
ModifierKeys HeldKeys();

// The click a player row broadcasts; none for the middle button, which does nothing.
std::optional<PlayerClickData> RowClick(const DiscussionPlayerState& player, PointerButton button, ModifierKeys keys);

}  // namespace PlayerRowClick
