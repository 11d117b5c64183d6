#pragma once
// A role deck kept on the phone: the lobby's description and icon, the host option selections
// and the deck's bans and roles. Its JSON is one compact object with the fields in this order.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/JsonSerialization.h"

class RoleDeckSaveEntry {
 public:
  std::string Description;
  int32_t Icon = 0;
  std::vector<int32_t> HostOptions;  // one selection per host option type, in table order
  std::vector<int32_t> RoleBans;
  std::vector<int32_t> RoleList;  // resolved roles and random-role buckets, in deck order
  ZIRE_JSON_FIELDS(Description, Icon, HostOptions, RoleBans, RoleList)

  bool Equals(const RoleDeckSaveEntry* other) const {
    return other && Icon == other->Icon && Description == other->Description && HostOptions == other->HostOptions &&
           RoleBans == other->RoleBans && RoleList == other->RoleList;
  }
};
