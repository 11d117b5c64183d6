/*
 * Builds the key table from the catalogue lists and answers lookups between numbers, keys and
 * names. The static_asserts run over the same lists and stop the build when a group of numbers
 * moves. At run time the two arrays are only read: a number is checked with IsKnown and then used
 * as an index, while a key is found by a search from the front. Only TryGetKey logs.
 */
#include "rules/roles/AchievementData.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "rules/roles/RoleEnums.h"
#include "rules/RulesLog.h"

namespace {

using Achievements = AchievementData::Achievements;
constexpr int32_t kCount = AchievementData::kAchievementCount;

struct Row {
  Achievements value;
  std::string_view key;
};

#define ZIRE_ACHIEVEMENT_ROW(member, key) Row{Achievements::member, key},
#define ZIRE_ACHIEVEMENT_WIN(role, word) ZIRE_ACHIEVEMENT_WIN_ROWS(ZIRE_ACHIEVEMENT_ROW, role, word)
// Rows come out in enum order because both are made from ZIRE_ACHIEVEMENTS: row 0 is
// WIN_ONE_GAME_AS_ADMIRER with the key Win1GameAsAdmirer.
constexpr Row kRows[] = {ZIRE_ACHIEVEMENTS(ZIRE_ACHIEVEMENT_WIN, ZIRE_ACHIEVEMENT_ROW)};
#undef ZIRE_ACHIEVEMENT_WIN
#undef ZIRE_ACHIEVEMENT_ROW

// A row lost or added in a list shifts every number after it; the first member of each group
// pins the groups to the numbers both servers use.
static_assert(std::size(kRows) == static_cast<size_t>(kCount));
// 51 roles with four rows each fill 0 to 203. These pins hold the edges of the groups; inside a
// group of feats the order comes from the list alone.
static_assert(static_cast<int32_t>(Achievements::WIN_TWENTY_FIVE_GAMES_AS_WEREWOLF) == 203);
static_assert(static_cast<int32_t>(Achievements::WIN_ONE_GAME) == 204);
static_assert(static_cast<int32_t>(Achievements::ADMIRER_PROPOSE_TO_SOMEONE) == 222);
static_assert(static_cast<int32_t>(Achievements::WIN_ONE_GAME_AS_SOCIALITE) == 426);
static_assert(static_cast<int32_t>(Achievements::SOCIALITE_THROW_A_PARTY) == 434);
static_assert(static_cast<int32_t>(Achievements::MARSHAL_LYNCH_DEATH) == kCount - 1);

// The win-count roles are the resolved roles from ADMIRER to WEREWOLF in Role order; the two
// later roles are Role members too.
#define ZIRE_ACHIEVEMENT_ROLE(role, word) Role::role,
constexpr Role kWinRoles[] = {ZIRE_ACHIEVEMENT_WIN_ROLES(ZIRE_ACHIEVEMENT_ROLE)};
constexpr Role kLaterWinRoles[] = {ZIRE_ACHIEVEMENT_LATER_WIN_ROLES(ZIRE_ACHIEVEMENT_ROLE)};
#undef ZIRE_ACHIEVEMENT_ROLE

constexpr bool WinRolesInRoleOrder() {
  for (size_t i = 0; i < std::size(kWinRoles); ++i) {
    // Entry i must be the role i places after ADMIRER, so a role left out, added or swapped in the
    // middle fails here.
    if (static_cast<size_t>(kWinRoles[i]) != i + static_cast<size_t>(Role::ADMIRER)) return false;
  }
  // The loop alone would accept a list cut short at its end, so the last entry is checked too.
  return kWinRoles[std::size(kWinRoles) - 1] == Role::WEREWOLF;
}
static_assert(WinRolesInRoleOrder());
static_assert(std::size(kLaterWinRoles) == 2);

// Distinct keys (the platform grants by key) are checked by the tests: a compile-time pairwise
// check of 440 keys runs past clang's constant-evaluation limit.

constexpr std::array<std::string_view, kCount> KeysByValue() {
  std::array<std::string_view, kCount> keys{};
  // Stored by the row's number, not by its position. The row count and the pins above mean that 0
  // to 439 are all filled.
  for (const Row& row : kRows) keys[static_cast<size_t>(row.value)] = row.key;
  return keys;
}

}  // namespace

// The initializer is a constant expression, so the table is ready before any code that runs at
// start-up.
const std::array<std::string_view, kCount> AchievementData::achievements = KeysByValue();

const std::array<Achievements, AchievementData::kHiddenCount> AchievementData::achievementsToHide = {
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

bool AchievementData::IsKnown(int32_t value) { return platform::IsKnownEnumNumber<Achievements>(value); }

std::string_view AchievementData::GetKey(Achievements value) {
  const int32_t number = static_cast<int32_t>(value);
  // An enum variable can hold a number that no member has, through a cast. The check keeps such a
  // number, or a negative one turned into a huge size_t, from being used as an index.
  return IsKnown(number) ? achievements[static_cast<size_t>(number)] : std::string_view{};
}

// An unknown number is an expected case here, so it ends in a warning and an empty optional, and
// the caller carries on without a key.
std::optional<std::string_view> AchievementData::TryGetKey(int32_t value, ILogger* logger) {
  if (IsKnown(value)) return achievements[static_cast<size_t>(value)];
  const std::string line = "Achievement number " + std::to_string(value) + " is outside the catalogue (0 to " +
                           std::to_string(kCount - 1) + "); ignored.";
  rules_log::Warning(logger, line);
  return std::nullopt;
}

int32_t AchievementData::GetValue(std::string_view key) {
  const auto found = std::find(achievements.begin(), achievements.end(), key);
  // The offset from the front is the number itself. Whole keys are compared, so Win1Game passes
  // over Win1GameAsAdmirer at 0 and gives 204.
  return found == achievements.end() ? -1 : static_cast<int32_t>(found - achievements.begin());
}

bool AchievementData::IsHidden(Achievements value) {
  // The order of the list has no effect on the answer.
  return std::find(achievementsToHide.begin(), achievementsToHide.end(), value) != achievementsToHide.end();
}

std::string_view AchievementData::GetName(Achievements value) { return platform::EnumName(value); }

std::string AchievementData::ToString(Achievements value) { return platform::EnumToString(value); }
