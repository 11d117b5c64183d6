#pragma once
// A character set written as the body of a bracket class ("a-zA-Z0-9 ."): literals, ranges
// "x-y", and backslash escapes ("\-", "\\", "\]"; "\d" is the digits, "\s" the space). A '-'
// at either end is a literal. Only a set, so a match is one pass over its items and cannot
// run away the way a general pattern can. UTF-8 in, one code point per item.

#include <string>
#include <string_view>
#include <vector>

class CharacterClass {
 public:
  enum class Result { Match, NoMatch, Error };

  CharacterClass() = default;
  explicit CharacterClass(std::string_view body);

  // Error when the body could not be read (see error()).
  Result Matches(char32_t c) const;
  bool valid() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  struct Range {
    char32_t first, last;
  };
  std::vector<Range> ranges_;
  std::string error_;
};
