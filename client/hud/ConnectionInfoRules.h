#pragma once
// The rules of the two small text panels of the game scene: the connection line (lobby code and
// build version, shown outside the play phase and outside the tutorial) and the debug line with
// the game, play and results phases while the debug display is on.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "rules/records/GamePhases.h"

namespace ConnectionInfoRules {

inline bool IsShown(GameType gameType, GamePhase gamePhase) {
  return gameType != GameType::Tutorial && gamePhase != GamePhase::PLAY;
}

// `hiddenText` is the localized stand-in for a hidden code.
inline std::string Text(std::string_view lobbyCode, bool hideLobbyCodes, std::string_view hiddenText,
                        std::string_view buildVersion) {
  return "code: " + std::string(hideLobbyCodes ? hiddenText : lobbyCode) + "\nversion: " + std::string(buildVersion);
}

}  // namespace ConnectionInfoRules

namespace DebugInfoRules {

struct Phases {
  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  ResultsPhase resultsPhase = ResultsPhase::NONE;
  bool operator==(const Phases&) const = default;
};

inline std::string Text(const Phases& p) {
  std::string text =
      "Game phase: " + platform::EnumToString(p.gamePhase) + "\nPlay phase: " + platform::EnumToString(p.playPhase);
  if (p.resultsPhase != ResultsPhase::NONE) text += " \nResults phase: " + platform::EnumToString(p.resultsPhase);
  return text;
}

// The text to write now, or none to leave the label as it is. Off clears the label and keeps
// the remembered phases; on writes when the phases changed or a refresh is forced.
inline std::optional<std::string> Validate(bool debugHudOn, const Phases& now, Phases& remembered, bool forceRefresh) {
  if (!debugHudOn) return std::string();
  if (!forceRefresh && now == remembered) return std::nullopt;
  remembered = now;
  return Text(now);
}

}  // namespace DebugInfoRules
