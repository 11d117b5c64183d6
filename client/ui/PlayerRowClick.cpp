/*
 * Turns a press on a player row into the click data to broadcast. RowClick reads no keys itself:
 * the caller passes them in, usually from HeldKeys.
 */
#include "client/ui/PlayerRowClick.h"

#include "client/game/UIRoleData.h"

namespace PlayerRowClick {

bool IsMentionClick(PointerButton button, bool leftShift, bool rightShift) {
  return (button == PointerButton::Left && leftShift) || rightShift;
}

ModifierKeys HeldKeys() {
  const RoleClickRouting::Keys keys = RoleClickRouting::CurrentKeys();
  return {keys.leftShift, keys.rightShift, keys.leftControl, keys.rightControl};
}

std::optional<PlayerClickData> RowClick(const DiscussionPlayerState& player, PointerButton button, ModifierKeys keys) {
  if (button == PointerButton::Middle) {
    return std::nullopt;
  }
  PlayerClickData click;
  click.discussionPlayerState = player;
  click.prevPosition = -1;
  click.button = button;
  // Left Shift with a right click sets isShift but not isMention, while right Shift sets both.
  click.isShift = keys.leftShift || keys.rightShift;
  click.isControl = keys.leftControl || keys.rightControl;
  click.isMention = IsMentionClick(button, keys.leftShift, keys.rightShift);
  click.suppressInsertMention = false;
  return click;
}

}  // namespace PlayerRowClick
