#pragma once
// The game's languages: the numbers of the interface language and the queue language, and
// the key of the per-language character name lists.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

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

enum class Language : int32_t { ZIRE_LANGUAGES(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(Language, ZIRE_LANGUAGES)

// The enumerator's name; empty for a number that names no language.
ZIRE_ENUM_NAME_FN(Language, LanguageName)
// The name, or the number for a value that names no language.
ZIRE_ENUM_TO_STRING_FN(Language, LanguageToString)
