#pragma once
// Fakes for UI tests: recorders of played sounds and filed bug reports, and a key script that
// turns a short text into the key events a player would produce.
//
// Key script: every plain character is one key press that types it ('a' is the A key typing
// "a", 'A' the same key with Shift, '\\' the backslash key); "{Name}" is a press of the named
// key without a character ("{Backspace}", "{Return}", "{PageUp}": names as KeyCode's, and the
// arrows as "{Left}", "{Right}", "{Up}", "{Down}"), with
// modifiers before it ("{Shift+Left}", "{Ctrl+C}", "{Ctrl+Shift+Right}", "{Alt+V}"); "{{"
// types a '{'. Return and keypad Enter carry the carriage return, as keyboards send it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/text/Utf.h"
#include "platform/ui/UiInput.h"

namespace testsupport {

struct SoundRecorder {
  std::vector<std::string> played;
  void Play(std::string_view sound) { played.emplace_back(sound); }
  size_t Count(std::string_view sound) const {
    size_t n = 0;
    for (const std::string& s : played) n += s == sound;
    return n;
  }
};

struct BugReportRecorder {
  struct Report {
    std::string title, description;
  };
  std::vector<Report> reports;
  void File(const std::string& title, const std::string& description) { reports.push_back({title, description}); }
};

// The key events of a script, in order; an unknown key name or an unclosed brace yields an
// empty list so a typo fails the test that uses it.
inline std::vector<platform::UiInputEvent> KeyScript(std::string_view script) {
  using platform::input::KeyCode;
  std::vector<platform::UiInputEvent> events;
  auto press = [&events](KeyCode key, uint32_t character, platform::KeyModifiers modifiers) {
    platform::UiInputEvent e;
    e.kind = platform::UiInputEvent::Kind::KeyDown;
    e.key = key, e.character = character, e.modifiers = modifiers;
    events.push_back(e);
  };
  for (size_t pos = 0; pos < script.size();) {
    if (script[pos] == '{' && (pos + 1 >= script.size() || script[pos + 1] != '{')) {
      const size_t close = script.find('}', pos);
      if (close == std::string_view::npos) return {};
      std::string_view name = script.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      platform::KeyModifiers modifiers;
      for (size_t plus = name.find('+'); plus != std::string_view::npos; plus = name.find('+')) {
        const std::string_view modifier = name.substr(0, plus);
        if (modifier == "Shift") modifiers.shift = true;
        else if (modifier == "Ctrl") modifiers.control = true;
        else if (modifier == "Alt") modifiers.alt = true;
        else return {};
        name.remove_prefix(plus + 1);
      }
      // The arrows by their short names.
      if (name == "Left" || name == "Right" || name == "Up" || name == "Down") {
        static const std::string arrows[] = {"LeftArrow", "RightArrow", "UpArrow", "DownArrow"};
        name = name == "Left" ? arrows[0] : name == "Right" ? arrows[1] : name == "Up" ? arrows[2] : arrows[3];
      }
      const auto key = platform::input::KeyFromName(name);
      if (!key) return {};
      const bool enter = *key == KeyCode::Return || *key == KeyCode::KeypadEnter;
      press(*key, enter ? 13 : 0, modifiers);
      continue;
    }
    if (script[pos] == '{') ++pos;  // "{{"
    const char32_t c = platform::text::DecodeUtf8(script, pos);
    platform::KeyModifiers modifiers;
    KeyCode key = KeyCode::None;
    if (c >= U'a' && c <= U'z') {
      key = static_cast<KeyCode>(c);
    } else if (c >= U'A' && c <= U'Z') {
      key = static_cast<KeyCode>(c + 32), modifiers.shift = true;
    } else if (c < 128) {
      // Digits and signs have key codes equal to their character.
      const auto named = static_cast<KeyCode>(c);
      if (platform::input::KeyFromName(platform::input::KeyName(named))) key = named;
    }
    press(key, c, modifiers);
  }
  return events;
}

}  // namespace testsupport
