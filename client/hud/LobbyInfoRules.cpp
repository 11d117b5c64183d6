/*
 * Decides what the lobby panels may send and show, returning localization keys rather than
 * finished text. Only HostName reads live game state; the others depend on their arguments alone.
 */
#include "client/hud/LobbyInfoRules.h"

#include <algorithm>
#include <cctype>

#include "client/game/GameObservations.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"

std::optional<std::string_view> LobbyInfoRules::DescriptionRefusal(std::string_view description) {
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(description) || Home::Utils::StringUtils::ContainsLink(description))
    return "GUI_LOBBY_NAME_NO_LINKS";
  // An empty description is blank too, since all_of holds over no characters. The cast keeps
  // isspace defined for bytes above 127, as in UTF-8 text.
  const bool blank = std::all_of(description.begin(), description.end(),
                                 [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  if (blank) return "GUI_LOBBY_NAME_CANNOT_BE_EMPTY";
  return std::nullopt;
}

std::string_view LobbyInfoRules::BannerKey(GameType gameType) {
  if (gameType == GameType::Tutorial) return "GUI_TUTORIAL_BANNER";
  if (gameType == GameType::Custom) return "GUI_CUSTOM_MODE_BANNER";
  // Every other game type shares the classic banner.
  return "GUI_CLASSIC_MODE_BANNER";
}

int32_t LobbyInfoRules::ClampIcon(int32_t iconIndex, size_t count) {
  // Checked first because clamp needs its upper bound not below the lower. With 4 icons, 9 gives 3
  // and -2 gives 0.
  if (count == 0) return -1;
  return std::clamp(iconIndex, 0, static_cast<int32_t>(count) - 1);
}

std::string LobbyInfoRules::HostName(int32_t hostPosition) {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // The bounded lookup: a host position outside the seats names nobody.
  const DiscussionPlayerState* state = sim ? sim->observations->GetDiscussionPlayer(hostPosition) : nullptr;
  if (!state) return {};
  return RichText::EscapeMarkup(state->gameName.empty() ? state->accountName : state->gameName);
}
