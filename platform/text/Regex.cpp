/*
 * Compiles a UTF-8 pattern once through ICU and tests whole texts against it. The constructor
 * stores the compiled pattern, and Matches creates a fresh matcher from it on each call, so
 * matching changes nothing in the object.
 */
#include "platform/text/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "platform/core/PlatformLog.h"

namespace platform::text {

struct Regex::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parse{};
  const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, 0, parse, status));
  // On failure pattern_ stays null, the one sign of an unusable regex that IsValid and Matches
  // look at.
  if (U_FAILURE(status) || !compiled) {
    PlatformLog(LogLevel::Error, std::string("Regular expression does not compile: ") + u_errorName(status) + " at offset " +
                                     std::to_string(parse.offset));
    return;
  }
  pattern_ = std::make_unique<Compiled>();
  pattern_->pattern = std::move(compiled);
}

// Defined here because destroying or moving the pointer needs Compiled to be a complete type.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::Matches(std::string_view text) const {
  if (!pattern_) return false;
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The matcher refers to the input rather than copying it, so input is declared first and
  // destroyed last.
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->pattern->matcher(input, status));
  if (U_FAILURE(status) || !matcher) return false;
  const bool matched = matcher->matches(status);
  return U_SUCCESS(status) && matched;
}

}  // namespace platform::text
