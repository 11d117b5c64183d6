#pragma once
// The lobby's road to a started game, as pure rules over the state of one moment: what the
// host's start button and the "cannot start" marker show, the text of the marker's tooltip, the
// notice line about the host, the chat line that announces a new host, and the sound of each
// second of the start countdown. The panels that show them (GameOptionsController.h,
// HostMessageController.h, LobbyTimerController.h) read the game and apply these.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/observations/ObservationEnums.h"
#include "rules/records/GamePhases.h"

namespace LobbyStartRules {

// The text of a localisation key.
using Localize = std::function<std::string(std::string_view key)>;

struct StartControls {
  bool startButtonShown = false;
  bool startButtonInteractable = false;
  bool blockedMarkerShown = false;
};

// The start button is the host's alone; it takes clicks only while nothing blocks the start
// and no countdown runs. The marker shows while anything blocks it.
StartControls StartButton(bool amIHost, const std::vector<GameStartBlockedReason>& blockedReasons, bool isStarting);

// Whether the host may open the saved role decks: in the lobby of a game type that is not a
// classic variant, with the start capability.
bool CanShowSaveLoadDeck(GamePhase phase, GameType gameType, bool hasStartCapability);

// One line per reason, in list order, each "• " and the reason's text, joined by line feeds;
// the empty text for no reasons. "%num%" in the not-enough-players text is the minimum.
std::string NonStartableReason(const std::vector<GameStartBlockedReason>& blockedReasons, int32_t minPlayers,
                               const Localize& localize);

struct HostNoticeState {
  GamePhase phase = GamePhase::NONE;
  GameType gameType = GameType::None;
  bool isStarting = false;
  bool amIHost = false;
  int32_t hostPosition = 0;
  int32_t myPosition = -1;
};

// The notice line about the host, or none when the line is to stay as it is (outside the lobby,
// and during the countdown of any game that is not custom, where it keeps its last text).
std::optional<std::string> HostNotice(const HostNoticeState& state, const Localize& localize,
                                      const std::function<std::string(int32_t position)>& displayName);

struct HostAnnouncementState {
  bool customOrPartyLobby = false;  // a custom variant, or the party lobby
  bool chatInitialized = false;
  bool lobbyPhase = false;
  bool isStarting = false;
  int32_t hostPosition = -1;
  int32_t myPosition = -1;
};

// The chat line that announces the host, or none. `lastAnnounced` is the host position last
// taken (start at -1); it moves to a new host when one is taken, so each host is announced
// once. A position that names no seat (no host) is taken but never announced.
std::optional<std::string> HostAnnouncement(const HostAnnouncementState& state, int32_t& lastAnnounced,
                                            const Localize& localize);

// The countdown's clock sound for the second just reached: a tick on even seconds, a tock on odd.
std::string_view CountdownSound(int32_t seconds);
inline constexpr std::string_view kTickSound = "Audio/Sfx/Tick.wav";
inline constexpr std::string_view kTockSound = "Audio/Sfx/Tock.wav";

// The countdown line for that many seconds.
std::string StartingInText(int32_t seconds, const Localize& localize);

}  // namespace LobbyStartRules
