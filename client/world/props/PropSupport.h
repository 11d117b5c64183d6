#pragma once
// What the props, the lobby props and the map's components share: log lines, texts by key,
// the reliable send to the game server and the scene's random picks.

#include <cstddef>
#include <string>
#include <string_view>

class GameMessage;

namespace props {

void Info(const std::string& text);
void Warn(const std::string& text);
void Error(const std::string& text);
inline std::string Bool(bool value) { return value ? "True" : "False"; }
// The text of a key in the current language; the key itself without the localization service.
std::string Localized(std::string_view key);
// Sends through the current game's connection; false between games.
bool SendReliable(GameMessage& message);
// A uniform index below `count` (at least 1) from the scene's generator.
size_t PickIndex(size_t count);

}  // namespace props
