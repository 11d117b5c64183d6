#pragma once
// The keys the HUD composes (doom notices for the doomed player and for everyone else, the
// report dialog's reasons), for every value it composes them from; see client/shell/TextKeys.h.

#include <string>
#include <vector>

namespace HudTextKeys {

std::vector<std::string> Composed();

}  // namespace HudTextKeys
