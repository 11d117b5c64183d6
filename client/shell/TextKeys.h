#pragma once
// The keys of the texts that the code composes from a stem and a number or a name. Each stem is
// written once here, and `Composed` walks every value a stem can be completed with, so the
// string-table check and the screens can never disagree on what a key looks like.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/roles/RoleEnums.h"

namespace TextKeys {

inline constexpr std::string_view kRoleName = "GUI_ROLENAME_";
inline constexpr std::string_view kBucketName = "GUI_ROLE_LIST_BUCKET_";
inline constexpr std::string_view kRoleDescription = "GUI_ROLE_DESC_";
inline constexpr std::string_view kKilledByReason = "GUI_GAME_KILLED_BY_REASON_ROLE_";
inline constexpr std::string_view kKilledByMention = "GUI_GAME_KILLED_BY_MENTION_";
inline constexpr std::string_view kAlsoKilledByMention = "GUI_GAME_ALSO_KILLED_BY_MENTION_";
inline constexpr std::string_view kFactionWins = "GUI_FACTION_WINS_";
inline constexpr std::string_view kGameTypeDescription = "GUI_GAME_TYPE_DESC_";
inline constexpr std::string_view kGameStartReason = "GUI_GAME_START_REASON_";
inline constexpr std::string_view kRoleTargeting = "GUI_ROLE_TARGETING_";
inline constexpr std::string_view kFactionTargeting = "GUI_FACTION_TARGETING_";
// Appended to a targeting line's key when the pick was taken back or changed.
inline constexpr std::string_view kCancelledPick = "_CANCEL";
inline constexpr std::string_view kChangedPick = "_INSTEAD";
inline constexpr std::string_view kPurchaseFailure = "GUI_FAILURE_PURCHASE_";
inline constexpr std::string_view kReconnectMessage = "GUI_RECONNECT_MESSAGE_";
inline constexpr std::string_view kLoadingTip = "GUI_LOADINGTIP_";
inline constexpr std::string_view kLoadingCutout = "GUI_LOADING_CUTOUT_TEXT_";
inline constexpr std::string_view kConnectReason = "GUI_CONNECT_REASON_";
inline constexpr std::string_view kEffectKeyword = "GUI_ABILITY_EFFECT_KEYWORD_";
inline constexpr std::string_view kEffectTooltip = "GUI_ABILITY_EFFECT_TOOLTIP_";
inline constexpr std::string_view kGameFeedback = "GAME_";
inline constexpr std::string_view kBetFeedback = "BET_";

// stem + the number in decimal, or stem + the name.
std::string Numbered(std::string_view stem, int64_t number);
std::string Named(std::string_view stem, std::string_view name);

// "GUI_ROLENAME_" + the role's number: the one name every screen shows for a role.
inline std::string RoleName(Role role) { return Numbered(kRoleName, static_cast<int64_t>(role)); }

// Every key the shell and the layers below it compose, for every value they compose it from
// (of the loading tips, which count up to the first missing number, only the first).
std::vector<std::string> Composed();

}  // namespace TextKeys
