#pragma once
// The keys the game side composes (the removal notices of the game server, the HUD timers'
// labels), for every value it composes them from; see client/shell/TextKeys.h.

#include <string>
#include <string_view>
#include <vector>

namespace GameTextKeys {

// + the number of the game server's reason for removing the player.
inline constexpr std::string_view kRemovedFromCell = "GUI_DISCONNECT_";

std::vector<std::string> Composed();

}  // namespace GameTextKeys
