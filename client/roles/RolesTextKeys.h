#pragma once
// The keys the role screens compose (the day-confirm question of every role whose special asks
// one, the ghosts' learn-more topics), for every value they compose them from; see
// client/shell/TextKeys.h.

#include <string>
#include <vector>

namespace RolesTextKeys {

std::vector<std::string> Composed();

}  // namespace RolesTextKeys
