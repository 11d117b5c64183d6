/*
 * Builds the list of composed keys by running each stem over the values it can take: the enum
 * tables for reasons, roles, factions and currency sources, and a plain count for the zingers.
 */
#include "client/cinematics/CinematicsTextKeys.h"

#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"
#include "rules/records/KillReasons.h"
#include "protocol/home/HomeMessageEnums.h"
#include "rules/roles/RoleEnums.h"

namespace CinematicsTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  for (const auto& entry : platform::kEnumTable<KilledByReason>)
    for (std::string_view stem : {kKilledByReason, kAlsoKilledByReason})
      keys.push_back(TextKeys::Numbered(stem, static_cast<int64_t>(entry.value)));
  // The bounds NONE and ROLE_COUNT are left out. Blurb keys end in the role's name, not its
  // number.
  for (const auto& entry : platform::kEnumTable<Role>)
    if (entry.value > Role::NONE && entry.value < Role::ROLE_COUNT) keys.push_back(std::string(kRoleBlurb) + std::string(entry.name));
  // Counts from 0, so three zingers under two stems give six keys.
  for (int zinger = 0; zinger < kMeetingZingers; ++zinger)
    for (std::string_view stem : {kReportBodyZinger, kRingBellZinger}) keys.push_back(TextKeys::Numbered(stem, zinger));
  for (const auto& entry : platform::kEnumTable<FactionType>) keys.push_back(TextKeys::Numbered(kWinnersAre, static_cast<int64_t>(entry.value)));
  for (const auto& entry : platform::kEnumTable<Server::Shared::State::CurrencySource>)
    keys.push_back(TextKeys::Numbered(kCurrencySource, static_cast<int64_t>(entry.value)));
  return keys;
}

}  // namespace CinematicsTextKeys
