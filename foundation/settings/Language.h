#pragma once
// The game's languages: the numbers of the interface language and the queue language, and
// the key of the per-language character name lists.

#include <cstdint>
#include <string>
#include <string_view>

#define ZIRE_LANGUAGES(X)   \
  X(ENGLISH, 0)             \
  X(SIMPLIFIED_CHINESE, 1)  \
  X(RUSSIAN, 2)             \
  X(SPANISH, 3)             \
  X(PORTUGUESE, 4)          \
  X(JAPANESE, 5)            \
  X(GERMAN, 6)              \
  X(FRENCH, 7)              \
  X(POLISH, 8)              \
  X(TURKISH, 9)             \
  X(KOREAN, 10)

enum class Language : int32_t {
#define ZIRE_LANGUAGE_ENUMERATOR(name, value) name = value,
  ZIRE_LANGUAGES(ZIRE_LANGUAGE_ENUMERATOR)
#undef ZIRE_LANGUAGE_ENUMERATOR
};

// The enumerator's name; empty for a number that names no language.
constexpr std::string_view LanguageName(Language language) {
  switch (language) {
#define ZIRE_LANGUAGE_CASE(name, value) \
  case Language::name:                  \
    return #name;
    ZIRE_LANGUAGES(ZIRE_LANGUAGE_CASE)
#undef ZIRE_LANGUAGE_CASE
  }
  return {};
}

// The name, or the number for a value that names no language.
inline std::string LanguageToString(Language language) {
  std::string_view name = LanguageName(language);
  return name.empty() ? std::to_string(static_cast<int32_t>(language)) : std::string(name);
}
