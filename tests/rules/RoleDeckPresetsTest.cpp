// The preset role lists per game type and their JSON mirror records.

#include <gtest/gtest.h>

#include <string>

#include "foundation/json/JsonSerialization.h"
#include "rules/decks/RoleListData.h"

namespace {

RoleListData Preset(GameType gameType, int32_t minPlayers, std::vector<Role> roles, std::vector<Role> bans,
                    std::vector<Role> hostOptions) {
  RoleListData data;
  data.gameType = gameType;
  data.minPlayers = minPlayers;
  data.roles = std::move(roles);
  data.bans = std::move(bans);
  data.hostOptions = std::move(hostOptions);
  return data;
}

TEST(RoleListData, NewRecordsHoldNothing) {
  const RoleListData data;
  EXPECT_EQ(data.gameType, GameType::None);
  EXPECT_EQ(data.minPlayers, 0);
  EXPECT_TRUE(data.roles.empty() && data.bans.empty() && data.hostOptions.empty());
  EXPECT_TRUE(RoleListDataCollection().roleLists.empty());
}

// Roles go out as their numbers: 9 JAILOR, 100 RANDOM_ZERA, 17 SHERIFF, 201 VIP. Renumbering an
// enum value or renaming a key therefore changes the JSON, and the order of the keys is fixed here
// too.
TEST(RoleListData, PodWritesEveryValueAsItsNumberUnderTheMirrorKeys) {
  const RoleListData data =
      Preset(GameType::Tutorial, 7, {Role::JAILOR, Role::RANDOM_ZERA}, {Role::SHERIFF}, {Role::VIP});
  EXPECT_EQ((JsonSerialization::Serialize<RoleListData, RoleListDataPod>(data)),
            R"({"iGameType":3,"iMinPlayers":7,"iRoles":[9,100],"iBans":[17],"iHostOptions":[201]})");

  RoleListDataPod pod;
  // Pod returns the mirror it was called on, so calls can be chained.
  EXPECT_EQ(&pod.Pod(data), &pod);
  EXPECT_EQ(pod.Unpod(), data);
}

TEST(RoleListData, UnpodTakesEachRoleNumberAsOneByte) {
  // Only the low byte of a role number counts: 265 - 256 is 9, JAILOR, and -1 becomes 255,
  // UNKNOWN. 115 and 206 fit and stay as they are.
  const RoleListData data = JsonSerialization::Deserialize<RoleListData, RoleListDataPod>(
      R"({"iGameType":8,"iMinPlayers":15,"iRoles":[115,265,-1],"iBans":[],"iHostOptions":[206]})");
  EXPECT_EQ(data, Preset(GameType::Party, 15, {Role::ANY, Role::JAILOR, Role::UNKNOWN}, {}, {Role::FAST_MODE}));

  // Members left out keep their defaults.
  EXPECT_EQ((JsonSerialization::Deserialize<RoleListData, RoleListDataPod>(R"({"iMinPlayers":4})")),
            Preset(GameType::None, 4, {}, {}, {}));
}

TEST(RoleListData, CollectionMirrorsKeepTheOrder) {
  RoleListDataCollection collection;
  // The unnamed game type 99 must survive the round trip as a plain number.
  collection.roleLists = {Preset(GameType::Classic, 7, {Role::JAILOR}, {}, {}),
                          Preset(GameType::Custom, 10, {Role::ANY, Role::ANY}, {Role::SPY}, {}),
                          Preset(static_cast<GameType>(99), 12, {}, {}, {Role::VIP, Role::GHOST_ZERA})};
  const std::string json = JsonSerialization::Serialize<RoleListDataCollection, RoleListDataCollectionPod>(collection);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // round trip below covers the rest.
  EXPECT_EQ(json.rfind(R"({"dataPods":[{"iGameType":1,"iMinPlayers":7,)", 0), 0u) << json;
  EXPECT_EQ((JsonSerialization::Deserialize<RoleListDataCollection, RoleListDataCollectionPod>(json)), collection);

  // Filling a mirror again replaces what it held.
  RoleListDataCollectionPod pod;
  pod.Pod(collection);
  // Three entries are overwritten by none; a Pod that appended would leave them in dataPods.
  pod.Pod(RoleListDataCollection());
  EXPECT_TRUE(pod.dataPods.empty());
  EXPECT_TRUE(pod.Unpod().roleLists.empty());
}

}  // namespace
