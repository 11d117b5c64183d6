#pragma once
// The rules of the party lobby panel, without a scene: a game mode's preview deck, the failure
// dialog's text and the custom games the wire can name.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/shell/TextKeys.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/records/GamePhases.h"

namespace PartyLobbyRules {

// The preview deck of a game mode's preset role list; empty without one.
RoleDeckBuilder PreviewDeck(GameType type);
// The failure dialog's text key for a placement refused with `reason`; `exists` says whether the
// string tables hold a key.
template <typename Exists>
std::string FailureKey(int32_t reason, Exists exists);
// The custom games the wire can name: one byte.
inline bool CustomGameIdFits(int32_t gameId) { return gameId >= 0 && gameId <= 255; }

}  // namespace PartyLobbyRules

template <typename Exists>
std::string PartyLobbyRules::FailureKey(int32_t reason, Exists exists) {
  if (reason == 12) return "GUI_NOTIFICATION_GAME_NO_LONGER_EXISTS";
  std::string key = TextKeys::Numbered(TextKeys::kConnectReason, reason);
  return exists(std::string_view(key)) ? key : TextKeys::Numbered(TextKeys::kConnectReason, 0);
}
