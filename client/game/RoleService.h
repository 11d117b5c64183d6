#pragma once
// The role card picture and short name of every role, from the catalog "RoleInfo". A role
// without its own entry gets the entry of role NONE.

#include <map>
#include <optional>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/shell/ServiceBase.h"
#include "rules/observations/PlayerObservations.h"

class RoleService : public ServiceBase {
 public:
  static constexpr const char* kCatalogKey = "RoleInfo";

  std::map<Role, RoleInfo> roleInfoLookup;
  std::vector<RoleInfo> roleInfos;  // catalog order, duplicates left out
  std::optional<RoleInfoList> roleInfoList;

  int64_t Preload() override;
  // Builds the lookups anew from the loaded catalog, so a second run leaves the same content.
  void Init() override;
  void Start() {}
  void Shutdown() {}

  RoleInfo GetRoleInfo(Role role) const;
  std::string GetCardBacking(const PlayerIdentityData& identity) const { return GetRoleInfo(identity.role).sprite; }
  int32_t RoleCount() const { return static_cast<int32_t>(roleInfoLookup.size()); }
};
