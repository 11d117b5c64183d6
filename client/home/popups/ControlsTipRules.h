#pragma once
// The tip that tells a newcomer how to walk, shown once at the first game: whether it shows,
// and its text with the keys the player has bound.

#include <string>

namespace ControlsTipRules {

// Shown once per installation, and only where there is a keyboard to walk with.
bool ShouldShow(bool alreadyShown, bool phone);

// "Walk with W A S D or the arrow keys." with the bound keys (up, left, down, right); a key
// bound to nothing is left out, and with none bound only the arrow keys are named.
std::string Text(const std::string& up, const std::string& left, const std::string& down, const std::string& right);

// Seconds the tip stays on screen.
inline constexpr float kSeconds = 10;

}  // namespace ControlsTipRules
