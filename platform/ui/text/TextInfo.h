#pragma once
// What a laid-out text knows about itself: per character (marked-up source positions, line,
// caret positions, baseline, colour, material and first vertex), per line, word and link, the
// text without mark-up, and the quads per material. Coordinates are the label's local space
// (y up). Characters are the parse's elements one for one: character i is element i.
//
// Positions: `index`/`stringLength` count UTF-16 code units of the raw (marked-up) text, the
// input field's string positions; `utf8Offset`/`utf8Length` are the same range in bytes.
// Characters that a style's definition put in have a length of zero and stand at their tag.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/text/RichTextParser.h"

namespace platform {

class FontFace;

struct CharacterInfo {
  char32_t character = 0;
  TextElementKind elementType = TextElementKind::Character;
  int32_t index = 0, stringLength = 0;
  int32_t utf8Offset = 0, utf8Length = 0;
  bool isVisible = false;
  int32_t lineNumber = 0;
  int32_t linkIndex = -1;
  // Caret x before and after the character.
  float origin = 0, xAdvance = 0;
  // Baseline and the line's extent for this character's size.
  float baseLine = 0, ascender = 0, descender = 0;
  // The ink box (glyph or sprite).
  Vector2 bottomLeft, topRight;
  float pointSize = 0;
  Color color = Color::White();
  bool bold = false, italic = false, underline = false;
  // Which meshInfo entry holds its quads and where they start there; -1 when it has none.
  int32_t materialReferenceIndex = -1, vertexIndex = -1;
  int32_t quadCount = 0;

  // Shaping results, for mesh building.
  const FontFace* face = nullptr;
  int32_t firstGlyph = 0, glyphCount = 0;
  int32_t spriteIndex = -1;  // into ParsedText::sprites
};

struct LineInfo {
  int32_t firstCharacterIndex = 0, lastCharacterIndex = -1, characterCount = 0;
  int32_t firstVisibleCharacterIndex = -1, lastVisibleCharacterIndex = -1, visibleCharacterCount = 0;
  float ascender = 0, descender = 0, baseline = 0;
  float lineHeight = 0;
  float width = 0;  // from the first character's origin to the last visible one's advance
};

struct WordInfo {
  int32_t firstCharacterIndex = 0, lastCharacterIndex = 0, characterCount = 0;
};

struct LinkInfo {
  std::string linkId;
  std::string linkText;
  int32_t linkTextfirstCharacterIndex = 0, linkTextLength = 0;
};

// A glyph placed on its line: the pen position on the baseline.
struct PlacedGlyph {
  uint32_t glyph = 0;
  float x = 0, y = 0;
};

// The quads of one material: four vertices each, lower left first, counter-clockwise.
struct MeshInfo {
  std::string material;
  const UiTexture* texture = nullptr;
  std::vector<UiVertex> vertices;
  std::vector<int32_t> quadCharacter;  // the character each quad draws
};

// The ellipsis a layout that did not fit ends with. Characters from `cut` on are hidden; the
// ellipsis's quads count as character `cut`'s, so a reveal shows it after the last kept one.
struct EllipsisInfo {
  int32_t cut = -1;  // -1: the text fits, no ellipsis
  int32_t lineNumber = 0;
  float x = 0, baseLine = 0, pointSize = 0;
  Color color = Color::White();
  const FontFace* face = nullptr;
  int32_t firstGlyph = 0, glyphCount = 0;  // into TextInfo::glyphs

  bool active() const { return cut >= 0; }
};

struct TextInfo {
  std::vector<CharacterInfo> characterInfo;
  std::vector<LineInfo> lineInfo;
  std::vector<WordInfo> wordInfo;
  std::vector<LinkInfo> linkInfo;
  std::vector<MeshInfo> meshInfo;
  std::vector<PlacedGlyph> glyphs;
  std::string parsedText;
  int32_t rawLength = 0;  // UTF-16 code units of the raw text
  float preferredWidth = 0;  // the widest line without wrapping
  float renderedWidth = 0, renderedHeight = 0;
  UiRect textBounds;  // the lines' box
  EllipsisInfo ellipsis;
  uint32_t atlasGeneration = 0;  // of the glyph atlas the meshes were built against

  int32_t characterCount() const { return static_cast<int32_t>(characterInfo.size()); }
  int32_t lineCount() const { return static_cast<int32_t>(lineInfo.size()); }
  int32_t wordCount() const { return static_cast<int32_t>(wordInfo.size()); }
  int32_t linkCount() const { return static_cast<int32_t>(linkInfo.size()); }
  int32_t spriteCount() const;

  // The caret index of a string position: the first character that starts at or after it
  // (characterCount() past the last). A position inside a character's range (the second half
  // of a surrogate pair, the middle of a sprite's tag) answers that character.
  int32_t CharacterAtStringPosition(int32_t position) const;
  // The string position of a caret index: where character `caret` starts; the raw length
  // for characterCount() and past.
  int32_t StringPositionOfCharacter(int32_t caret) const;
  // The string position just after character `c`'s raw range.
  int32_t StringPositionAfterCharacter(int32_t c) const;
  // The word's characters as UTF-8.
  std::string WordText(int32_t wordIndex) const;
};

}  // namespace platform
