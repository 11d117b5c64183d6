/*
 * Decides the hotkey rows' order and names, and turns the input of a frame into an outcome for an
 * armed row. PressedKey finds the key and PressKey tries it; the binding itself changes through
 * InputService alone.
 */
#include "client/home/settings/HotKeyRules.h"

#include <algorithm>
#include <cctype>

namespace HotKeyRules {

// Two passes over the table put the configurable rows first while keeping the table's order within
// each group.
std::vector<HotKeyType> RowOrder(const std::vector<InputService::HotKey>& table) {
  std::vector<HotKeyType> rows;
  for (const InputService::HotKey& hotKey : table)
    if (hotKey.configurable) rows.push_back(hotKey.type);
  for (const InputService::HotKey& hotKey : table)
    if (!hotKey.configurable && hotKey.type != HotKeyType::ADMIN && hotKey.type != HotKeyType::SLASH)
      rows.push_back(hotKey.type);
  return rows;
}

std::string RowName(HotKeyType type) {
  std::string name(InputService::HotKeyTypeName(type));
  // An underscore becomes a space and marks the next letter as a word start; other letters are
  // lowered.
  bool wordStart = true;
  for (char& c : name) {
    if (c == '_') {
      c = ' ';
      wordStart = true;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
    wordStart = false;
  }
  return name;
}

const std::vector<platform::input::KeyCode>& AllKeyCodes() {
  static const std::vector<platform::input::KeyCode> codes = [] {
    std::vector<platform::input::KeyCode> all;
#define ZIRE_COLLECT_KEY(name, value) all.push_back(platform::input::KeyCode::name);
    ZIRE_KEY_CODES(ZIRE_COLLECT_KEY)
#undef ZIRE_COLLECT_KEY
    std::sort(all.begin(), all.end());
    return all;
  }();
  return codes;
}

std::optional<platform::input::KeyCode> PressedKey(const platform::input::IInputSource& input) {
  if (!input.AnyKeyDown()) return std::nullopt;
  for (platform::input::KeyCode key : AllKeyCodes())
    if (input.GetKey(key)) return key;
  return std::nullopt;
}

KeyOutcome PressKey(InputService& input, HotKeyType row, platform::input::KeyCode key) {
  // The default outcome is Cancelled with no feedback key. As the test comes before InputService
  // is asked, Escape cannot be bound from a row.
  if (key == platform::input::KeyCode::Escape) return {};
  KeyOutcome outcome;
  const int32_t code = static_cast<int32_t>(key);
  // HotKeyIsAllowed gets feedbackKey to fill in, and the same field serves the refused and the
  // accepted outcome.
  if (!input.HotKeyIsAllowed(code, row, outcome.feedbackKey)) {
    outcome.kind = KeyOutcome::Kind::Refused;
    return outcome;
  }
  input.UpdateHotKey(row, code, true);
  outcome.kind = KeyOutcome::Kind::Accepted;
  return outcome;
}

}  // namespace HotKeyRules
