#pragma once
// TextLabel: the rich-text label of every screen (richText off shows the text as it stands).
// One parse of its text feeds the layout, the glyph quads, the hit tests and the per-character
// table the input field moves its caret over (textInfo()). The work is cached: shaping when
// the text, font or size change, layout when the rect, wrapping or alignment change, quads
// when the layout or the visible count change; a frame with nothing changed costs nothing.
//
// Quads sample the shared glyph atlas (GlyphAtlas::Shared) with the run's colour as vertex
// colour; inline sprites sample their sheet's texture. onTextChanged is raised after every
// new layout, so listeners see the new textInfo().

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/text/TextHitTest.h"
#include "platform/ui/text/TextLayoutCache.h"

namespace platform {

class Camera;
class TextStyleSheet;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// What happens to text past the rect: drawn anyway, lines past the bottom left out, or the
// last line that fits ends with an ellipsis (a one-line label's long name, say).
enum class TextOverflowMode : int32_t { Overflow = 0, Truncate = 1, Ellipsis = 2 };

class TextLabel : public Graphic, public ILayoutElement {
 public:
  TextLabel();

  const std::string& text() const { return cache_.text(); }
  void SetText(std::string text);
  bool richText() const { return cache_.richText(); }
  void SetRichText(bool on);
  // Null: the default sheet.
  void SetStyleSheet(const TextStyleSheet* sheet);
  // A font by its registered name (FontLibrary); an unknown name draws with the default font.
  const std::string& font() const { return cache_.settings().font; }
  void SetFont(std::string_view font);
  float fontSize() const { return cache_.settings().fontSize; }
  void SetFontSize(float size);
  // The material the glyphs are drawn with (empty: the font's own).
  const std::string& material() const { return cache_.settings().material; }
  void SetMaterial(std::string_view material);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  bool enableWordWrapping() const { return cache_.settings().wordWrap; }
  void SetEnableWordWrapping(bool on);
  TextOverflowMode overflowMode() const { return overflow_; }
  void SetOverflowMode(TextOverflowMode mode);
  float lineSpacing() const { return cache_.settings().lineSpacing; }
  void SetLineSpacing(float em);
  // Characters past this count are not drawn (the typewriter's reveal).
  int32_t maxVisibleCharacters() const { return maxVisible_; }
  void SetMaxVisibleCharacters(int32_t count);

  // The text without mark-up.
  const std::string& GetParsedText();
  // The layout for the current text and rect.
  const TextInfo& textInfo();
  // Lays out and rebuilds the quads now.
  void ForceMeshUpdate();
  // For effects that move or recolour vertices of textInfo().meshInfo in place; call
  // UpdateVertexData after editing to draw them. A new layout replaces the edits.
  TextInfo& mutableTextInfo() { return cache_.mutableTextInfo(); }
  void UpdateVertexData() { SetVerticesDirty(); }
  // Width and height of the laid-out text (the height a list row sizes itself to).
  Vector2 GetRenderedValues();
  float renderedHeight() { return GetRenderedValues().y; }
  // The text's size unwrapped (x) and wrapped in `width` (y).
  Vector2 GetPreferredValues(float width);

  // Hit tests from a screen point. The label reaches the screen through its canvas (and the
  // canvas's camera); `camera` is for labels outside any canvas (null: screen = local space).
  int32_t FindIntersectingLink(Vector2 screenPoint, const Camera* camera = nullptr);
  int32_t FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera, CaretSide* side = nullptr,
                                    bool visibleOnly = true);
  int32_t FindNearestCharacter(Vector2 screenPoint, const Camera* camera = nullptr, bool visibleOnly = false);
  int32_t FindIntersectingWord(Vector2 screenPoint, const Camera* camera = nullptr);
  bool IsPointInRect(Vector2 screenPoint, const Camera* camera = nullptr);
  // The point in the label's local space; false when the label is not on screen.
  bool ScreenPointToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local);
  // Where a local point is on screen.
  bool LocalPointToScreen(Vector2 local, const Camera* camera, Vector2& screen);

  // ILayoutElement: the text's preferred size; no minimum, not flexible. The sizes are worked
  // out when something asks for them (a layout group above, a fitter on the label), from the
  // text, shaping and rect as they are then: a label nothing sizes measures nothing beyond
  // the layout it draws.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  const UiTexture* mainTexture() const override;

  // Raised after each new layout.
  Event<TextLabel&> onTextChanged;

  // Stage counters of the cache (tests and benchmarks).
  const TextLayoutCache& layoutCache() const { return cache_; }

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;
  // A full atlas starts over; the quads built against it must be rebuilt.
  void LateUpdate() override;

 private:
  // Brings the layout up to date with the rect and colour; raises onTextChanged when it was redone.
  void Refresh();
  void TextDirty();
  bool ScreenMatrix(const Camera* camera, UiMatrix& out) const;

  // Mutable for the size queries, which bring it up to date as a draw would.
  mutable TextLayoutCache cache_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  TextOverflowMode overflow_ = TextOverflowMode::Overflow;
  int32_t maxVisible_ = INT32_MAX;
  uint32_t raisedLayout_ = 0;  // the cache's layout count when onTextChanged was last raised
};

}  // namespace platform
