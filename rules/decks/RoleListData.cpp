/*
 * Converts role presets to plain-number records for JSON and back. Pod fills a record from a
 * preset and Unpod builds a fresh preset from it; the collection versions do this preset by
 * preset, keeping their order.
 */
#include "rules/decks/RoleListData.h"

namespace {

std::vector<int32_t> ToNumbers(const std::vector<Role>& roles) {
  std::vector<int32_t> numbers;
  numbers.reserve(roles.size());
  for (Role role : roles) numbers.push_back(static_cast<int32_t>(role));
  return numbers;
}

// Numbers wrap modulo 256: 300 becomes 44 and -1 becomes 255. Those from 0 to 255 come through
// unchanged, so one-byte roles survive the trip through ToNumbers and back.
std::vector<Role> ToRoles(const std::vector<int32_t>& numbers) {
  std::vector<Role> roles;
  roles.reserve(numbers.size());
  // Roles travel as one byte everywhere else; a wider number keeps only that byte.
  for (int32_t number : numbers) roles.push_back(static_cast<Role>(static_cast<uint8_t>(number)));
  return roles;
}

}  // namespace

RoleListDataPod& RoleListDataPod::Pod(const RoleListData& roleListData) {
  iGameType = static_cast<int32_t>(roleListData.gameType);
  iMinPlayers = roleListData.minPlayers;
  iRoles = ToNumbers(roleListData.roles);
  iBans = ToNumbers(roleListData.bans);
  iHostOptions = ToNumbers(roleListData.hostOptions);
  return *this;
}

RoleListData RoleListDataPod::Unpod() const {
  RoleListData data;
  // A number that names no game type is kept as that number.
  data.gameType = static_cast<GameType>(iGameType);
  data.minPlayers = iMinPlayers;
  data.roles = ToRoles(iRoles);
  data.bans = ToRoles(iBans);
  data.hostOptions = ToRoles(iHostOptions);
  return data;
}

RoleListDataCollectionPod& RoleListDataCollectionPod::Pod(const RoleListDataCollection& collection) {
  // Without this, a record filled a second time would still hold the earlier presets in front of
  // the new ones.
  dataPods.clear();
  dataPods.reserve(collection.roleLists.size());
  for (const RoleListData& data : collection.roleLists) dataPods.emplace_back().Pod(data);
  return *this;
}

RoleListDataCollection RoleListDataCollectionPod::Unpod() const {
  RoleListDataCollection collection;
  collection.roleLists.reserve(dataPods.size());
  for (const RoleListDataPod& pod : dataPods) collection.roleLists.push_back(pod.Unpod());
  return collection;
}
