#pragma once
// The role display table the role screens' templates hand their panels: loaded once per run
// from the content, null (logged by the loader) when the content has none.

#include <memory>

#include "client/game/UIRoleData.h"

std::shared_ptr<const UIRoleData> RoleTable();
