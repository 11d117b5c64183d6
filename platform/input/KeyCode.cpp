#include "platform/input/KeyCode.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

namespace platform::input {
namespace {

struct Named {
  KeyCode key;
  std::string_view name;
};

constexpr Named kKeys[] = {
#define ZIRE_KEY_CODE_ROW(name, value) {KeyCode::name, #name},
    ZIRE_KEY_CODES(ZIRE_KEY_CODE_ROW)
#undef ZIRE_KEY_CODE_ROW
};

}  // namespace

std::string_view KeyName(KeyCode key) {
  for (const Named& k : kKeys)
    if (k.key == key) return k.name;
  // Numbers outside the table keep a stable text of their own for the rest of the run.
  static std::deque<std::pair<int32_t, std::string>> unnamed;
  const auto number = static_cast<int32_t>(key);
  for (const auto& [n, text] : unnamed)
    if (n == number) return text;
  return unnamed.emplace_back(number, std::to_string(number)).second;
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (const Named& k : kKeys)
    if (k.name == name) return k.key;
  return std::nullopt;
}

}  // namespace platform::input
