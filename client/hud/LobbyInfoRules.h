#pragma once
// The rules of the lobby's information panels, without a scene: the check of a description, the
// banner's title, the icon index and the host's shown name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/records/GamePhases.h"

namespace LobbyInfoRules {

// The key a description is refused with, or none when it may be sent. Markup and links are
// looked at before emptiness.
std::optional<std::string_view> DescriptionRefusal(std::string_view description);
// The banner title's key of a hosted lobby.
std::string_view BannerKey(GameType gameType);
// `iconIndex` clamped to the table; -1 for an empty table.
int32_t ClampIcon(int32_t iconIndex, size_t count);
// The host's shown name, escaped for rich text: the game name at the host position, else the
// account name there; empty when the position names no seat.
std::string HostName(int32_t hostPosition);

}  // namespace LobbyInfoRules
