#pragma once
// What the game-scene and persistent interface components here need of the interface
// framework: localized texts and UI sounds through the home services. Each answers safely
// before the home services exist (an empty text, no sound).

#include <string>
#include <string_view>

// The localized text of a string-table key.
std::string l10n(std::string_view key);
bool l10nStringExists(std::string_view key);
// Plays a UI sound (a content path such as "Audio/UI/ClickSound.wav") through the home audio
// service; a failure is logged, never thrown.
void PlayUISound(std::string_view path);
