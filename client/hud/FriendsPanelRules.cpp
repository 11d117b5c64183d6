/*
 * Decides from the trigger, the platform and the open flag alone, and leaves the action to the
 * caller.
 */
#include "client/hud/FriendsPanelRules.h"

#include <algorithm>

namespace FriendsPanelRules {

Action OnTrigger(InterfaceTrigger trigger, bool mobilePlatform, bool isOpen,
                 const std::vector<InterfaceTrigger>& rightSideUIs) {
  if (trigger == InterfaceTrigger::TOGGLE_F_AND_N) return isOpen ? Action::Hide : Action::Show;
  // Tested before the list is searched, so these two triggers never close the panel, even if the
  // list contains them.
  if (!mobilePlatform || trigger == InterfaceTrigger::TOGGLE_FRIENDS || trigger == InterfaceTrigger::TOGGLE_NOTIFICATIONS)
    return Action::None;
  const bool rightSide = std::find(rightSideUIs.begin(), rightSideUIs.end(), trigger) != rightSideUIs.end();
  return rightSide && isOpen ? Action::Hide : Action::None;
}

}  // namespace FriendsPanelRules
