#pragma once
// The preset role lists of the game types: for each game type, the smallest player count it is
// played with, its deck entries, its bans and its modifier cards. They reach the client as JSON
// through the mirror records below.

#include <cstdint>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"

class RoleListData {
 public:
  GameType gameType = GameType::None;
  int32_t minPlayers = 0;
  std::vector<Role> roles;        // deck entries
  std::vector<Role> bans;         // banned roles
  std::vector<Role> hostOptions;  // modifier cards

  friend bool operator==(const RoleListData&, const RoleListData&) = default;
};

class RoleListDataCollection {
 public:
  std::vector<RoleListData> roleLists;

  friend bool operator==(const RoleListDataCollection&, const RoleListDataCollection&) = default;
};

// The JSON form of one preset: every value as its number.
class RoleListDataPod final : public IJsonPod<RoleListData, RoleListDataPod> {
 public:
  int32_t iGameType = 0;
  int32_t iMinPlayers = 0;
  std::vector<int32_t> iRoles;
  std::vector<int32_t> iBans;
  std::vector<int32_t> iHostOptions;
  ZIRE_JSON_FIELDS(iGameType, iMinPlayers, iRoles, iBans, iHostOptions)

  RoleListDataPod& Pod(const RoleListData& roleListData) override;
  // Each role number is taken as the one byte a role travels in elsewhere.
  RoleListData Unpod() const override;
};

class RoleListDataCollectionPod final : public IJsonPod<RoleListDataCollection, RoleListDataCollectionPod> {
 public:
  std::vector<RoleListDataPod> dataPods;
  ZIRE_JSON_FIELDS(dataPods)

  RoleListDataCollectionPod& Pod(const RoleListDataCollection& collection) override;
  RoleListDataCollection Unpod() const override;
};
