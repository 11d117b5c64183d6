#pragma once
// One parse of a label's text feeds everything else: layout, drawing, hit tests and the input
// field's caret positions. The parser splits the raw text into elements (characters and inline
// sprites) and the formatting in force at each, and remembers for every element where it came
// from in the raw text, in UTF-16 code units (the input field's positions) and in UTF-8 bytes.
//
// Tags (names ignore ASCII case; values may be quoted):
//   <b> <i> <u>                      bold, italic, underline
//   <color=white> <color=#RRGGBB> <color=#RRGGBBAA> (also #RGB, #RGBA)
//   <size=60%> <size=20> <size=20px> <size=1.5em> <size=+4> <size=-4>
//   <link=ID> or <link="ID">         a link; a new link closes the one before
//   <style=Name>                     the style sheet's opening text; </style> its closing text
//   <font="Name" material="Mat">     another font (and material) until </font>
//   <sprite="Sheet" name="X">, <sprite="Sheet" index=3>, <sprite=3>, <sprite name="X">,
//                                    with color=#... (its colour) or tint=1 (the text colour)
//   <indent=1.5em> (or px)           lines start this far in, until </indent>
//   <space=.3em> (or px)             horizontal space before the next element
// Each opening tag has its closing form (</b>, </color>, ...). A closing tag with nothing open
// is mark-up all the same and is dropped silently: texts are glued from fragments, and a stray
// closer must not show up as text. An unknown tag, a tag that is not closed by '>', or a value
// that does not parse (<color=nonsense>, <size=big>) is not mark-up: it shows as text.
//
// Characters that come from a style's definition have no place in the raw text: they point at
// the tag that produced them, with a length of zero.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class TextStyleSheet;

enum class TextElementKind : uint8_t { Character, Sprite };

// The formatting in force at an element.
struct TextFormat {
  bool bold = false, italic = false, underline = false;
  bool hasColor = false;  // false: the label's colour
  Color color = Color::White();
  // Point size = base size * sizeScale + sizeOffset.
  float sizeScale = 1, sizeOffset = 0;
  int32_t linkIndex = -1;  // into ParsedText::links
  int32_t fontIndex = -1;  // into ParsedText::fonts; -1: the label's font
  float indent = 0;  // em of the base size, or pixels with indentInPixels
  bool indentInPixels = false;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct ParsedElement {
  char32_t codePoint = 0;  // a sprite's is U+FFFC
  TextElementKind kind = TextElementKind::Character;
  int32_t rawIndex = 0, rawLength = 0;     // UTF-16 code units of the raw text
  int32_t utf8Offset = 0, utf8Length = 0;  // bytes of the raw text
  int32_t formatIndex = 0;                 // into ParsedText::formats
  int32_t spriteIndex = -1;                // into ParsedText::sprites
  float spaceBefore = 0;                   // from <space>: em of the base size, or pixels
  bool spaceInPixels = false;
};

struct ParsedSprite {
  std::string sheet;  // empty: the default sheet
  std::string name;   // empty: by index
  int32_t index = -1;
  bool tint = false;  // multiply by the text colour
  bool hasColor = false;
  Color color = Color::White();
};

struct ParsedLink {
  std::string id;
  int32_t firstElement = 0, elementCount = 0;
};

struct ParsedFont {
  std::string name, material;
};

struct ParsedText {
  std::vector<ParsedElement> elements;
  std::vector<TextFormat> formats;
  std::vector<ParsedSprite> sprites;
  std::vector<ParsedLink> links;
  std::vector<ParsedFont> fonts;
  // The characters without any mark-up (sprites left out), as UTF-8.
  std::string parsedText;
  int32_t rawUtf16Length = 0;
  int32_t rawUtf8Length = 0;
};

class RichTextParser {
 public:
  // `richText` off takes every character literally. `styles` null: the default sheet.
  static ParsedText Parse(std::string_view text, bool richText = true, const TextStyleSheet* styles = nullptr);
  // The same into `out`, whose tables keep their capacity: a label that parses its changed
  // text again allocates only when the new text needs more room than the old.
  static void Parse(std::string_view text, ParsedText& out, bool richText = true, const TextStyleSheet* styles = nullptr);

  // Colour by name (black, blue, green, orange, purple, red, white, yellow) or #RGB, #RGBA,
  // #RRGGBB, #RRGGBBAA. False for anything else.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace platform
