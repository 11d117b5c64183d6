#pragma once
// The hotkeys view's decisions: which rows the list has and in what order (the bindings a
// player may change first, then the fixed ones, never the staff and slash keys), a row's name,
// which key an armed row takes in a frame, and what pressing it does. The table, its rules
// and its storage stay InputService's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/input/InputService.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"

namespace HotKeyRules {

using HotKeyType = InputService::HotKeyType;

// Rows in list order: every configurable hotkey in table order, then every fixed one but ADMIN
// and SLASH.
std::vector<HotKeyType> RowOrder(const std::vector<InputService::HotKey>& table);

// "LAST_WILL" reads "Last Will".
std::string RowName(HotKeyType type);

// Every key code in ascending order.
const std::vector<platform::input::KeyCode>& AllKeyCodes();
// The key an armed row takes this frame: when some key went down, the lowest held key code.
// None when nothing went down or the key was already up again.
std::optional<platform::input::KeyCode> PressedKey(const platform::input::IInputSource& input);

// What a key pressed on an armed row leads to.
struct KeyOutcome {
  enum class Kind { Cancelled, Refused, Accepted };
  Kind kind = Kind::Cancelled;
  std::string feedbackKey;  // empty for Cancelled
};
// Escape cancels; otherwise InputService decides, and an accepted key is bound.
KeyOutcome PressKey(InputService& input, HotKeyType row, platform::input::KeyCode key);

}  // namespace HotKeyRules
