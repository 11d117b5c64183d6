#include "client/shell/TextKeys.h"

#include "client/shell/TextKeys.h"

#include "client/shell/navigation/TransitionOverlay.h"
#include "platform/core/EnumNames.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessageEnums.h"
#include "rules/chatlog/ChatLogEnums.h"
#include "rules/decks/HostOptions.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/records/GamePhases.h"
#include "rules/records/KillReasons.h"
#include "rules/roles/RoleExtensions.h"

namespace TextKeys {

std::string Numbered(std::string_view stem, int64_t number) { return std::string(stem) + std::to_string(number); }

std::string Named(std::string_view stem, std::string_view name) { return std::string(stem) + std::string(name); }

namespace {

template <typename E>
int64_t Number(E value) {
  return static_cast<int64_t>(value);
}

// stem + the number of every member of E that `keep` accepts.
template <typename E, typename Keep>
void AddNumbered(std::vector<std::string>& keys, std::string_view stem, Keep keep) {
  for (const auto& entry : platform::kEnumTable<E>)
    if (keep(entry.value)) keys.push_back(Numbered(stem, Number(entry.value)));
}

template <typename E>
void AddNumbered(std::vector<std::string>& keys, std::string_view stem) {
  AddNumbered<E>(keys, stem, [](E) { return true; });
}

#define ZIRE_TEXT_KEYS_VALUE(name, value) value,
// Why the home server could not seat the player in a game.
constexpr int32_t kConnectReasons[] = {ZIRE_HOME_CONNECT_MESSAGE_REASON(ZIRE_TEXT_KEYS_VALUE)};
#undef ZIRE_TEXT_KEYS_VALUE

bool IsDealtOrListed(Role role) {
  return RoleExtensions::IsResolved(role) || RoleExtensions::IsBucket(role) || RoleExtensions::IsModifierCard(role);
}

}  // namespace

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  // Roles: every value a screen can name, the buckets' list names, and the lobby card's
  // explanation of whatever a deck can hold.
  AddNumbered<Role>(keys, kRoleName, [](Role role) { return role != Role::ROLE_COUNT; });
  for (const auto& entry : platform::kEnumTable<Role>) {
    if (RoleExtensions::IsBucket(entry.value)) keys.push_back(Named(kBucketName, entry.name));
    if (IsDealtOrListed(entry.value)) keys.push_back(Named(kRoleDescription, entry.name));
  }
  // The plain line of one's own night pick for every role that can be dealt, and the teammates'
  // lines of the factions that see each other's picks, each also taken back and changed.
  for (const auto& entry : platform::kEnumTable<Role>) {
    const Role role = entry.value;
    for (const std::string_view stem : {kRoleTargeting, kFactionTargeting}) {
      const bool seen = stem == kRoleTargeting ? RoleExtensions::IsResolved(role)
                                               : RoleExtensions::IsCovenAligned(role) || role == Role::VAMPIRE;
      if (!seen) continue;
      const std::string key = Numbered(stem, Number(role));
      for (const std::string_view suffix : {std::string_view(), kCancelledPick, kChangedPick})
        keys.push_back(key + std::string(suffix));
    }
  }

  AddNumbered<KilledByReason>(keys, kKilledByReason);
  AddNumbered<KilledByReason>(keys, kKilledByMention);
  AddNumbered<KilledByReason>(keys, kAlsoKilledByMention);
  AddNumbered<FactionType>(keys, kFactionWins);
  AddNumbered<GameType>(keys, kGameTypeDescription);
  AddNumbered<GameStartBlockedReason>(keys, kGameStartReason);
  for (const auto& entry : platform::kEnumTable<HostOptions::Type>)
    if (entry.value != HostOptions::Type::COUNT) keys.push_back(HostOptions::GetTitle(entry.value));
  AddNumbered<EffectType>(keys, kEffectTooltip, [](EffectType type) { return type != EffectType::NONE; });

  // Chat-log notices of the rules engine and of the ghosts' bets.
  AddNumbered<GameFeedbackMessage>(keys, kGameFeedback, [](GameFeedbackMessage message) {
    return message != GameFeedbackMessage::NONE && message != GameFeedbackMessage::UNKNOWN;
  });
  AddNumbered<BetFeedbackMessage>(keys, kBetFeedback, [](BetFeedbackMessage message) {
    return message != BetFeedbackMessage::NONE && message != BetFeedbackMessage::UNKNOWN;
  });

  // Home: purchases, reconnects, joining, and the loading overlay (whose tips count up from 1
  // and end at the first missing number, so only the first is due).
  AddNumbered<Home::Shop::ResultCode>(keys, kPurchaseFailure);
  AddNumbered<Home::Shared::Enums::ReconnectStatus>(keys, kReconnectMessage);
  keys.push_back(Numbered(kConnectReason, 0));
  for (const int32_t reason : kConnectReasons) keys.push_back(Numbered(kConnectReason, reason));
  keys.push_back(Numbered(kLoadingTip, 1));
  AddNumbered<CutoutTransitionType>(keys, kLoadingCutout,
                                    [](CutoutTransitionType type) { return Number(type) > 0; });
  return keys;
}

}  // namespace TextKeys
