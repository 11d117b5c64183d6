#pragma once
// Named styles of rich text: <style=Name> stands for the style's opening text and the matching
// </style> for its closing text, so a screen can write a mention as one short tag and change its
// look in one place. Names are matched ignoring ASCII case, as texts typed by hand spell them
// loosely. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextStyle {
  std::string name;
  std::string openingDefinition;  // mark-up (and, rarely, text) put where the opening tag stands
  std::string closingDefinition;  // put where the closing tag stands
};

class TextStyleSheet {
 public:
  // A style of a name already present replaces it.
  void Add(TextStyle style);
  const TextStyle* Find(std::string_view name) const;
  const std::vector<TextStyle>& styles() const { return styles_; }
  void Clear() { styles_.clear(); }

  // The sheet labels use when they name none (the shell fills it at start-up).
  static TextStyleSheet& Default();

 private:
  std::vector<TextStyle> styles_;
};

}  // namespace platform
