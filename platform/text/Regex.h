#pragma once
// Regular expressions with Unicode categories (\p{L}, \p{N}) and named blocks
// (\p{Block=Cyrillic}), over UTF-8 texts. A pattern that does not compile gives a regex that
// matches nothing (its error is logged once, at construction).

#include <memory>
#include <string>
#include <string_view>

namespace platform::text {

class Regex {
 public:
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  bool IsValid() const { return pattern_ != nullptr; }
  // Whether the pattern matches the whole text.
  bool Matches(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> pattern_;
};

}  // namespace platform::text
