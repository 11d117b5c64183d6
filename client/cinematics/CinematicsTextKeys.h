#pragma once
// The keys the cinematics compose, for every value they compose them from; see
// client/shell/TextKeys.h.

#include <string>
#include <string_view>
#include <vector>

namespace CinematicsTextKeys {

// + the number of a killed-by reason: the tombstone's line for a death's first reason, and for
// each later one.
inline constexpr std::string_view kKilledByReason = "GUI_GAME_KILLED_BY_REASON_";
inline constexpr std::string_view kAlsoKilledByReason = "GUI_GAME_ALSO_KILLED_BY_REASON_";

// The overlays: + a role's enumeration name, the role reveal's blurb; + a number below
// kMeetingZingers, a meeting's zinger line.
inline constexpr std::string_view kRoleBlurb = "GUI_ROLE_BLURB_";
inline constexpr std::string_view kReportBodyZinger = "GUI_REPORT_BODY_ZINGER_";
inline constexpr std::string_view kRingBellZinger = "GUI_RING_BELL_ZINGER_";
inline constexpr int kMeetingZingers = 3;
// + a faction's number: the victory scene's announcement.
inline constexpr std::string_view kWinnersAre = "GUI_WINNERS_ARE_";
// + a currency source's number: the wrap-ups' line of an award.
inline constexpr std::string_view kCurrencySource = "GUI_SOURCE_";

std::vector<std::string> Composed();

}  // namespace CinematicsTextKeys
