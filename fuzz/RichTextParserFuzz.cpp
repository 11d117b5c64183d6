// Feeds arbitrary text to the rich-text parser and lays it out: chat lines, names and notes
// reach labels from other players. Nothing may crash or read out of bounds, and the position
// map the input field relies on must hold: every character's raw range lies inside the text,
// ranges never go backwards, and a character's string position maps back to it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/PlatformLog.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/RichTextParser.h"
#include "platform/ui/text/TextHitTest.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextStyleSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    platform::SetPlatformLogSink([](platform::LogLevel, std::string_view) {});
    const char* dir = std::getenv("ZIRE_CONTENT_DIR");
    platform::FontLibrary::Global().RegisterBundledFonts(dir ? dir : "content");
    platform::TextStyleSheet::Default().Add({"Mention", "<font=\"DejaVuSans-Bold\" material=\"M\"><color=#FFBE00>", "</color>"});
    platform::TextStyleSheet::Default().Add({"Nest", "<style=Nest>[", "]"});
    return true;
  }();
  (void)ready;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  for (const bool rich : {true, false}) {
    const platform::ParsedText parsed = platform::RichTextParser::Parse(input, rich);
    int32_t lastIndex = 0;
    for (const platform::ParsedElement& e : parsed.elements) {
      if (e.rawIndex < lastIndex || e.rawLength < 0 || e.rawIndex + e.rawLength > parsed.rawUtf16Length) std::abort();
      if (e.utf8Offset < 0 || e.utf8Length < 0 || static_cast<size_t>(e.utf8Offset + e.utf8Length) > size) std::abort();
      if (e.formatIndex < 0 || static_cast<size_t>(e.formatIndex) >= parsed.formats.size()) std::abort();
      lastIndex = e.rawIndex;
    }
    if (!rich && parsed.elements.size() > size) std::abort();

    platform::TextLayoutSettings settings;
    settings.fontSize = 12;
    settings.rect = {0, 0, static_cast<float>(size % 200), 100};
    platform::TextInfo info = platform::TextLayout::Build(parsed, settings);
    for (int32_t i = 0; i < info.characterCount(); ++i) {
      const platform::CharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
      const int32_t back = info.CharacterAtStringPosition(c.index);
      if (back > i || info.characterInfo[static_cast<size_t>(back)].index != c.index) std::abort();
    }
    for (const platform::LinkInfo& l : info.linkInfo)
      if (l.linkTextfirstCharacterIndex < 0 || l.linkTextfirstCharacterIndex + l.linkTextLength > info.characterCount())
        std::abort();
    if (size < 512) {
      static platform::GlyphAtlas atlas(256);
      platform::TextLayout::BuildMeshes(parsed, info, settings, atlas);
    }
    (void)platform::TextHitTest::FindIntersectingLink(info, {5, 90});
    (void)platform::TextHitTest::FindNearestCharacter(info, {5, 90});
    (void)platform::TextHitTest::FindIntersectingWord(info, {5, 90});
  }
  return 0;
}
