#pragma once
// The keys the settings popup and the reward-track popups compose (the drop-down labels by
// value, the reward explanations by step), for every value they compose them from; see
// client/shell/TextKeys.h.

#include <string>
#include <vector>

namespace SettingsTextKeys {

std::vector<std::string> Composed();

}  // namespace SettingsTextKeys
