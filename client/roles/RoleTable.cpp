/*
 * Keeps the first load's outcome, even a null one, so a failed load isn't retried.
 */
#include "client/roles/RoleTable.h"

std::shared_ptr<const UIRoleData> RoleTable() {
  static const std::shared_ptr<const UIRoleData> table = [] {
    std::optional<UIRoleData> loaded = UIRoleData::Load();
    return loaded ? std::make_shared<const UIRoleData>(std::move(*loaded)) : nullptr;
  }();
  return table;
}
