#pragma once
// The rules of the name-picking panel, without a scene: the name's length limits by interface
// language and the key that refuses a typed name.

#include <cstdint>
#include <string_view>

namespace PickNamesRules {
struct Limits {
  int32_t minLength;
  int32_t maxLength;  // the field's character limit
};
// By interface language: Chinese, Japanese and Korean names are short, Russian ones middling.
Limits LimitsFor(int32_t uiLanguage);
// The localized key that refuses the trimmed name, or empty when it may be sent. Lengths count
// UTF-16 units, as the field's limit does.
std::string_view Refusal(std::string_view trimmedName, int32_t minLength, bool hasFilteredWord);
}  // namespace PickNamesRules
