/*
 * Checks the achievement catalogue, in which one number from 0 to 439 ties together an enumerator,
 * its printed name and its text key. The number is also the index into the key array, so inserting
 * or moving an entry shifts all those after it and breaks the values written out here. Fixed
 * samples come first, then rules that hold across the whole catalogue, and finally lookups that
 * must miss. The tests share no state and can run in any order.
 */
#include "rules/roles/AchievementData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/text/Utf.h"
#include "rules/roles/RoleEnums.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

namespace {

using Achievements = AchievementData::Achievements;
using testsupport::CapturingLogger;
using testsupport::Level;

// Keys must be distinct because GetValue goes from a key back to one number; with a duplicate, one
// of the two entries could not be found that way.
TEST(AchievementDataTest, CatalogueHasFourHundredFortyDistinctKeys) {
  ASSERT_EQ(AchievementData::achievements.size(), 440u);
  std::set<std::string_view> keys;
  for (std::string_view key : AchievementData::achievements) {
    EXPECT_FALSE(key.empty());
    EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
  }
  EXPECT_EQ(keys.size(), 440u);
}

// States number, name and key as literals, so an error in the macro lists that generate them
// cannot cancel itself out. Keys are matched exactly as listed and need not mirror the enumerator:
// number 335 ends in SOULCOLLECTOR, its key in Death.
TEST(AchievementDataTest, SpotValuesOfEveryGroup) {
  struct Case {
    Achievements member;
    int32_t value;
    std::string_view name;
    std::string_view key;
  };
  // Many samples sit where one group meets the next, such as 203 and 204, 221 and 222, or 425 and
  // 426, because an entry added or lost inside a group shows up first at its border.
  const Case cases[] = {
      {Achievements::WIN_ONE_GAME_AS_ADMIRER, 0, "WIN_ONE_GAME_AS_ADMIRER", "Win1GameAsAdmirer"},
      {Achievements::WIN_FIVE_GAMES_AS_ADMIRER, 1, "WIN_FIVE_GAMES_AS_ADMIRER", "Win5GamesAsAdmirer"},
      {Achievements::WIN_TWENTY_FIVE_GAMES_AS_ADMIRER, 3, "WIN_TWENTY_FIVE_GAMES_AS_ADMIRER", "Win25GamesAsAdmirer"},
      {Achievements::WIN_TEN_GAMES_AS_TAVERNKEEPER, 74, "WIN_TEN_GAMES_AS_TAVERNKEEPER", "Win10GamesAsTavernKeeper"},
      {Achievements::WIN_ONE_GAME_AS_COVENLEADER, 100, "WIN_ONE_GAME_AS_COVENLEADER", "Win1GameAsCovenLeader"},
      {Achievements::WIN_ONE_GAME_AS_SOULCOLLECTOR, 196, "WIN_ONE_GAME_AS_SOULCOLLECTOR", "Win1GameAsSoulcollector"},
      {Achievements::WIN_TWENTY_FIVE_GAMES_AS_WEREWOLF, 203, "WIN_TWENTY_FIVE_GAMES_AS_WEREWOLF", "Win25GamesAsWerewolf"},
      {Achievements::WIN_ONE_GAME, 204, "WIN_ONE_GAME", "Win1Game"},
      {Achievements::WIN_TWO_HUNDRED_AND_FIFTY_GAMES, 210, "WIN_TWO_HUNDRED_AND_FIFTY_GAMES", "Win250Games"},
      {Achievements::GENERAL_BE_LAST_ALIVE, 221, "GENERAL_BE_LAST_ALIVE", "BeLastPlayerAlive"},
      {Achievements::ADMIRER_PROPOSE_TO_SOMEONE, 222, "ADMIRER_PROPOSE_TO_SOMEONE", "AdmirerProposeToSomeone"},
      {Achievements::MAYOR_VOTE_INNOCENT_ON_ZERA_MEMBER_WHILE_REVEALED, 264,
       "MAYOR_VOTE_INNOCENT_ON_ZERA_MEMBER_WHILE_REVEALED", "MayoreVoteInnocentOnZeraWhileRevealed"},
      {Achievements::HEXMASTER_HEX_SOULCOLLECTOR, 335, "HEXMASTER_HEX_SOULCOLLECTOR", "HexMasterHexDeath"},
      {Achievements::SOULCOLLECTOR_BECOME_DEATH, 418, "SOULCOLLECTOR_BECOME_DEATH", "SoulCollectorBecomeDeath"},
      {Achievements::WEREWOLF_KILL_LOVER, 425, "WEREWOLF_KILL_LOVER", "WerewolfKillLover"},
      {Achievements::WIN_ONE_GAME_AS_SOCIALITE, 426, "WIN_ONE_GAME_AS_SOCIALITE", "Win1GameAsSocialite"},
      {Achievements::WIN_TWENTY_FIVE_GAMES_AS_SOCIALITE, 429, "WIN_TWENTY_FIVE_GAMES_AS_SOCIALITE", "Win25GamesAsSocialite"},
      {Achievements::WIN_ONE_GAME_AS_MARSHAL, 430, "WIN_ONE_GAME_AS_MARSHAL", "Win1GameAsMarshal"},
      {Achievements::WIN_TWENTY_FIVE_GAMES_AS_MARSHAL, 433, "WIN_TWENTY_FIVE_GAMES_AS_MARSHAL", "Win25GamesAsMarshal"},
      {Achievements::SOCIALITE_THROW_A_PARTY, 434, "SOCIALITE_THROW_A_PARTY", "SocialiteThrowAParty"},
      {Achievements::MARSHAL_LYNCH_DEATH, 439, "MARSHAL_LYNCH_DEATH", "MarshalLynchDeath"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int32_t>(c.member), c.value);
    // Indexed with the literal number, so the array is checked on its own and not through the
    // enumerator.
    EXPECT_EQ(AchievementData::achievements[static_cast<size_t>(c.value)], c.key);
    EXPECT_EQ(AchievementData::GetKey(c.member), c.key);
    EXPECT_EQ(AchievementData::GetValue(c.key), c.value);
    EXPECT_EQ(AchievementData::GetName(c.member), c.name);
    EXPECT_EQ(AchievementData::ToString(c.member), c.name);
  }
}

// The win-count rows must name the Role member and key the same role (the key's role word is
// the role's name in mixed case), four to a role, in Role order.
TEST(AchievementDataTest, WinCountRowsFollowTheRoles) {
  // A run of win-count rows: the number of its first row and the roles in the order they follow.
  struct Group {
    int32_t first;
    std::vector<Role> roles;
  };
  std::vector<Role> winRoles;
  // Relies on the Role values from ADMIRER to WEREWOLF having no gaps. They fill the numbers 0 to
  // 203, four each, which makes 51 roles.
  for (int r = static_cast<int>(Role::ADMIRER); r <= static_cast<int>(Role::WEREWOLF); ++r) {
    winRoles.push_back(static_cast<Role>(r));
  }
  // SOCIALITE and MARSHAL have their rows after the role-specific achievements, so they need a
  // start of their own at 426.
  const Group groups[] = {{0, winRoles}, {426, {Role::SOCIALITE, Role::MARSHAL}}};
  const std::string_view namePrefixes[] = {"WIN_ONE_GAME_AS_", "WIN_FIVE_GAMES_AS_", "WIN_TEN_GAMES_AS_",
                                           "WIN_TWENTY_FIVE_GAMES_AS_"};
  const std::string_view keyPrefixes[] = {"Win1GameAs", "Win5GamesAs", "Win10GamesAs", "Win25GamesAs"};
  for (const Group& group : groups) {
    for (size_t p = 0; p < group.roles.size(); ++p) {
      const std::string role(RoleName(group.roles[p]));
      for (size_t tier = 0; tier < 4; ++tier) {
        // Four rows per role, with the tier as the offset. MARSHAL is second in its group, so its
        // row for 25 wins is 426 + 4 * 1 + 3 = 433.
        const int32_t value = group.first + static_cast<int32_t>(4 * p + tier);
        SCOPED_TRACE(value);
        const auto member = static_cast<Achievements>(value);
        EXPECT_EQ(AchievementData::GetName(member), std::string(namePrefixes[tier]) + role);
        const std::string_view key = AchievementData::GetKey(member);
        // Must stop the test on a mismatch: the substr below throws if the key is shorter than the
        // prefix.
        ASSERT_TRUE(key.starts_with(keyPrefixes[tier])) << key;
        // Keys write role words in mixed case, as in TavernKeeper against TAVERNKEEPER, so both
        // sides are lowered before comparing.
        EXPECT_EQ(platform::text::AsciiLower(key.substr(keyPrefixes[tier].size())),
                  platform::text::AsciiLower(role));
      }
    }
  }
}

TEST(AchievementDataTest, EveryMemberNameAndKeyRoundTrips) {
  struct Member {
    Achievements member;
    std::string_view name;
  };
// Expands the catalogue's own list a second time, keeping the enumerator and its spelling and
// ignoring the key. The trailing comma lets the rows join into one array initializer.
#define ROUND_TRIP_ROW(member, key) Member{Achievements::member, #member},
#define ROUND_TRIP_WIN(role, word) ZIRE_ACHIEVEMENT_WIN_ROWS(ROUND_TRIP_ROW, role, word)
  const Member members[] = {ZIRE_ACHIEVEMENTS(ROUND_TRIP_WIN, ROUND_TRIP_ROW)};
#undef ROUND_TRIP_WIN
#undef ROUND_TRIP_ROW
  ASSERT_EQ(std::size(members), 440u);
  std::set<std::string_view> names;
  for (size_t i = 0; i < std::size(members); ++i) {
    const Member& m = members[i];
    SCOPED_TRACE(m.name);
    // The position in the list must equal the enumerator's value, which rules out gaps and
    // explicit values out of step.
    EXPECT_EQ(static_cast<size_t>(m.member), i);
    EXPECT_EQ(AchievementData::GetName(m.member), m.name);
    EXPECT_TRUE(names.insert(AchievementData::GetName(static_cast<Achievements>(i))).second);
    EXPECT_EQ(AchievementData::GetValue(AchievementData::achievements[i]), static_cast<int32_t>(i));
  }
}

TEST(AchievementDataTest, NineAchievementsAreHidden) {
  const Achievements expected[] = {
      Achievements::CLERIC_CURE_POISON,
      Achievements::CORONER_FIND_PESTILENCE,
      Achievements::MAYOR_VOTE_GUILTY_ON_COVEN_MEMBER_WHILE_REVEALED,
      Achievements::MAYOR_VOTE_INNOCENT_ON_ZERA_MEMBER_WHILE_REVEALED,
      Achievements::SHERIFF_HAVE_WITCH_CONTROL_YOU_INTO_SUSPICIOUS_PLAYER,
      Achievements::TAVERNKEEPER_ROLEBLOCK_YOURSELF,
      Achievements::VOODOO_MASTER_BLACKMAIL_SHERIFF,
      Achievements::VIGILANTE_SHOOT_THREE_NON_ZERA,
      Achievements::HEXMASTER_HEX_SOULCOLLECTOR,
  };
  // The list is not in numeric order: 368 stands before 315 and 335. The comparison above it goes
  // by position, so reordering the list fails here.
  const int32_t expectedValues[] = {237, 241, 263, 264, 288, 296, 368, 315, 335};
  ASSERT_EQ(AchievementData::achievementsToHide.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(AchievementData::achievementsToHide[i], expected[i]) << i;
    EXPECT_EQ(static_cast<int32_t>(expected[i]), expectedValues[i]);
  }
  std::vector<int32_t> hidden;
  // Asks about each number in the catalogue, which also proves that nothing outside the list is
  // hidden. The result comes out ascending, unlike the list itself.
  for (int32_t v = 0; v < AchievementData::kAchievementCount; ++v) {
    if (AchievementData::IsHidden(static_cast<Achievements>(v))) hidden.push_back(v);
  }
  EXPECT_EQ(hidden, (std::vector<int32_t>{237, 241, 263, 264, 288, 296, 315, 335, 368}));
}

// A miss must give -1 and not 0, because 0 is the valid number of Win1GameAsAdmirer. Two of the
// near misses differ from real keys in one capital: the catalogue has Soulcollector in the win key
// but SoulCollector in SoulCollectorBecomeDeath.
TEST(AchievementDataTest, KeysNotInTheCatalogueGiveMinusOne) {
  // Near misses of real keys: lookups are exact, case and all.
  const std::string_view keys[] = {"",
                                   "win1gameasadmirer",
                                   "Win1GameAsSoulCollector",
                                   "SoulcollectorBecomeDeath",
                                   "MayorVoteInnocentOnZeraWhileRevealed",
                                   "Win1GameAsAdmirer ",
                                   "Win1GameAs"};
  for (std::string_view key : keys) EXPECT_EQ(AchievementData::GetValue(key), -1) << '"' << key << '"';
}

TEST(AchievementDataTest, NumbersOutsideTheCatalogueAreRefusedWithOneWarning) {
  // Includes the direct neighbours of the valid range, -1 and 440, and both ends of the 32-bit
  // range, where careless arithmetic would overflow.
  const int32_t outside[] = {-1, 440, 441, 1000, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max()};
  for (int32_t value : outside) {
    SCOPED_TRACE(value);
    // A new logger for each value, so the count of one line belongs to this lookup alone.
    CapturingLogger logger;
    EXPECT_FALSE(AchievementData::TryGetKey(value, &logger).has_value());
    ASSERT_EQ(logger.lines.size(), 1u) << logger.Dump();
    EXPECT_TRUE(logger.Has(Level::Warning, "Achievement number " + std::to_string(value) +
                                               " is outside the catalogue (0 to 439); ignored."))
        << logger.Dump();
    EXPECT_FALSE(AchievementData::IsKnown(value));
    const auto member = static_cast<Achievements>(value);
    EXPECT_EQ(AchievementData::GetKey(member), "");
    EXPECT_EQ(AchievementData::GetName(member), "");
    // An unknown number has an empty key and name, but ToString falls back to its digits so that
    // it can still be identified in a log.
    EXPECT_EQ(AchievementData::ToString(member), std::to_string(value));
    EXPECT_FALSE(AchievementData::IsHidden(member));
  }

  // The first and last valid numbers must pass without a warning, which pins the limits from the
  // inside.
  CapturingLogger logger;
  EXPECT_EQ(AchievementData::TryGetKey(0, &logger), "Win1GameAsAdmirer");
  EXPECT_EQ(AchievementData::TryGetKey(439, &logger), "MarshalLynchDeath");
  EXPECT_TRUE(logger.lines.empty()) << logger.Dump();
}

// With a null logger the refusal is not lost: the same text goes to the platform log, also as a
// warning.
TEST(AchievementDataTest, RefusalWithoutLoggerGoesToThePlatformLog) {
  testsupport::PlatformLogCapture capture;
  EXPECT_FALSE(AchievementData::TryGetKey(512, nullptr).has_value());
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0].level, platform::LogLevel::Warning);
  EXPECT_EQ(capture.lines[0].text, "Achievement number 512 is outside the catalogue (0 to 439); ignored.");
}

}  // namespace
