#pragma once
// The rules of the friends and notifications panel, without a scene: what an interface trigger
// does to it.

#include <vector>

#include "client/game/GameInterfaceService.h"

namespace FriendsPanelRules {

enum class Action { None, Show, Hide };

// What a trigger does to the panel: only the friends trigger toggles it; on a phone every other
// right-side trigger (but the friends and notifications tabs) closes an open panel.
Action OnTrigger(InterfaceTrigger trigger, bool mobilePlatform, bool isOpen,
                 const std::vector<InterfaceTrigger>& rightSideUIs);

}  // namespace FriendsPanelRules
