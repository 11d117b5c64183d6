/*
 * Chooses a name's length limits by interface language and tests a trimmed name, handing back a
 * localization key or an empty view and leaving the display to the caller.
 */
#include "client/hud/PickNamesRules.h"

#include "foundation/settings/Language.h"
#include "foundation/text/SharedUtils.h"
#include "platform/text/Utf.h"

namespace PickNamesRules {

Limits LimitsFor(int32_t uiLanguage) {
  switch (static_cast<Language>(uiLanguage)) {
    case Language::SIMPLIFIED_CHINESE:
    case Language::JAPANESE:
    case Language::KOREAN:
      return {1, 8};
    case Language::RUSSIAN:
      return {3, 10};
    default:
      return {3, 20};
  }
}

// The first failing test decides: with a minimum of 3, a two-letter name that also holds a
// filtered word gets the length key.
std::string_view Refusal(std::string_view trimmedName, int32_t minLength, bool hasFilteredWord) {
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(trimmedName)) return "GUI_INPUT_VALIDATION_INVALID_CHARACTER";
  if (static_cast<int64_t>(platform::text::Utf16Length(trimmedName)) < minLength) return "GUI_INPUT_VALIDATION_MIN_CHARS";
  if (hasFilteredWord) return "GUI_NAME_REJECTED_FOR_VULGARITY";
  return {};
}

}  // namespace PickNamesRules
