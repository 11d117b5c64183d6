#pragma once
// The keys the game side composes (the removal notices of the game server, the HUD timers'
// labels, the achievements' titles and descriptions), for every value it composes them from;
// see client/shell/TextKeys.h.

#include <string>
#include <string_view>
#include <vector>

namespace GameTextKeys {

// + the number of the game server's reason for removing the player.
inline constexpr std::string_view kRemovedFromCell = "GUI_DISCONNECT_";
// + the achievement's number: its title and its description.
inline constexpr std::string_view kAchievementTitle = "GUI_ACHIEVEMENT_TITLE_";
inline constexpr std::string_view kAchievementDescription = "GUI_ACHIEVEMENT_DESC_";

std::vector<std::string> Composed();

}  // namespace GameTextKeys
