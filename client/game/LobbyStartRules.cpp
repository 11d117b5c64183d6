/*
 * Turns the state of one moment in the lobby into button flags, texts and sounds. The functions
 * work from their arguments alone and take their texts through the caller's localize function.
 * Only HostAnnouncement remembers anything between calls, in a variable the caller owns. An empty
 * optional means there is no new text, which is not the same as an empty text.
 */
#include "client/game/LobbyStartRules.h"

#include "client/shell/TextKeys.h"
#include "foundation/text/Replace.h"

namespace LobbyStartRules {

namespace {
// Seat positions run from 0 to 14.
constexpr int32_t kSeats = 15;
}

StartControls StartButton(bool amIHost, const std::vector<GameStartBlockedReason>& blockedReasons, bool isStarting) {
  StartControls controls;
  controls.startButtonShown = amIHost;
  // This does not look at amIHost: for a player who is not the host it can be true while the
  // button itself is hidden.
  controls.startButtonInteractable = blockedReasons.empty() && !isStarting;
  controls.blockedMarkerShown = !blockedReasons.empty();
  return controls;
}

bool CanShowSaveLoadDeck(GamePhase phase, GameType gameType, bool hasStartCapability) {
  return phase == GamePhase::LOBBY && !GameTypeExtensions::IsClassicVariant(gameType) && hasStartCapability;
}

std::string NonStartableReason(const std::vector<GameStartBlockedReason>& blockedReasons, int32_t minPlayers,
                               const Localize& localize) {
  std::string text;
  for (size_t i = 0; i < blockedReasons.size(); ++i) {
    const GameStartBlockedReason reason = blockedReasons[i];
    std::string line = localize(TextKeys::Numbered(TextKeys::kGameStartReason, static_cast<int32_t>(reason)));
    if (reason == GameStartBlockedReason::NOT_ENOUGH_PLAYERS) line = ReplaceAll(line, "%num%", std::to_string(minPlayers));
    if (i > 0) text += '\n';
    text += "\xE2\x80\xA2 ";
    text += line;
  }
  return text;
}

std::optional<std::string> HostNotice(const HostNoticeState& state, const Localize& localize,
                                      const std::function<std::string(int32_t position)>& displayName) {
  if (state.phase != GamePhase::LOBBY && state.phase != GamePhase::NONE) return std::nullopt;
  const bool custom = GameTypeExtensions::IsCustomVariant(state.gameType);
  // In a custom game the countdown blanks the line with an empty text, so the two results must
  // stay distinct.
  if (state.isStarting) return custom ? std::optional<std::string>(std::string()) : std::nullopt;
  const auto hostIs = [&] { return ReplaceAll(localize("GUI_GAME_HOST_IS"), "%name%", displayName(state.hostPosition)); };
  if (state.amIHost) {
    // Outside custom games amIHost can be set while hostPosition names another seat; the line then
    // names the player of that seat.
    if (!custom && state.hostPosition != state.myPosition) return hostIs();
    return localize("GUI_GAME_YOU_ARE_HOST");
  }
  if (GameTypeExtensions::IsClassicVariant(state.gameType)) return localize("GUI_GAME_MORE_VOTES_TO_START");
  return localize("GUI_GAME_WAITING_FOR_HOST") + " " + hostIs();
}

std::optional<std::string> HostAnnouncement(const HostAnnouncementState& state, int32_t& lastAnnounced,
                                            const Localize& localize) {
  if (!state.customOrPartyLobby || !state.chatInitialized || !state.lobbyPhase) return std::nullopt;
  // A host who changes during the countdown is not taken, so a later call can still announce them
  // once isStarting is false.
  if (state.hostPosition == lastAnnounced || state.isStarting) return std::nullopt;
  // Stored before the seat check, so a lost host counts as a change: 3, then -1, then 3 again
  // announces seat position 3 twice.
  lastAnnounced = state.hostPosition;
  if (state.hostPosition < 0 || state.hostPosition >= kSeats) return std::nullopt;
  if (state.hostPosition == state.myPosition) return localize("GUI_GAME_YOU_ARE_HOST");
  // Positions count from 0 and the mention from 1, so position 4 becomes [[@5]].
  return ReplaceAll(localize("GUI_GAME_HOST_IS"), "%name%", "[[@" + std::to_string(state.hostPosition + 1) + "]]");
}

std::string_view CountdownSound(int32_t seconds) { return seconds % 2 == 0 ? kTickSound : kTockSound; }

std::string StartingInText(int32_t seconds, const Localize& localize) {
  return ReplaceAll(localize("GUI_GAME_STARTING_IN"), "{NUM_SECS}", std::to_string(seconds));
}

}  // namespace LobbyStartRules
