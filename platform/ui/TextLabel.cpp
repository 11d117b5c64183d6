/*
 * Shows styled text by passing settings to a layout cache and copying the resulting glyph quads
 * into the UI mesh. Setters change the cache and mark what is stale; the layout is brought up to
 * date later by Refresh, which runs before text queries and mesh building. Hit tests turn a screen
 * point into the label's own space through ScreenMatrix and then search the refreshed text info.
 */
#include "platform/ui/TextLabel.h"

#include <algorithm>

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace platform {

namespace {
HorizontalAlignment Horizontal(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
      return HorizontalAlignment::Center;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
      return HorizontalAlignment::Right;
    // The three left anchors land here, as the upper ones do in Vertical.
    default:
      return HorizontalAlignment::Left;
  }
}

VerticalAlignment Vertical(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight:
      return VerticalAlignment::Middle;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight:
      return VerticalAlignment::Bottom;
    default:
      return VerticalAlignment::Top;
  }
}

UiMatrix LocalMatrix(const Transform& t) {
  if (auto* rt = AsRectTransform(&t)) (void)rt->pivotPositionInParent();  // settles localPosition
  return UiMatrix::FromLocal(t.localPosition(), t.localRotation(), t.localScale());
}
}  // namespace

TextLabel::TextLabel() {
  SetColor(Color::Black());
  cache_.SetColor(Color::Black());
}

// For changes that can alter the text's size, so that surrounding layout is redone as well.
// Material, alignment, overflow and visible count only need new vertices and skip this.
void TextLabel::TextDirty() {
  SetVerticesDirty();
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void TextLabel::SetText(std::string text) {
  if (text == cache_.text()) return;
  cache_.SetText(text);
  TextDirty();
}

void TextLabel::SetRichText(bool on) {
  if (on == cache_.richText()) return;
  cache_.SetRichText(on);
  TextDirty();
}

void TextLabel::SetStyleSheet(const TextStyleSheet* sheet) {
  // There is no equality test here, so passing the same sheet again still marks the label dirty.
  cache_.SetStyleSheet(sheet);
  TextDirty();
}

void TextLabel::SetFont(std::string_view font) {
  if (font == cache_.settings().font) return;
  cache_.SetFont(font);
  TextDirty();
}

void TextLabel::SetFontSize(float size) {
  // Written as a negated comparison so that NaN is refused along with negative sizes.
  if (!(size >= 0) || size == cache_.settings().fontSize) return;
  cache_.SetFontSize(size);
  TextDirty();
}

void TextLabel::SetMaterial(std::string_view material) {
  if (material == cache_.settings().material) return;
  cache_.SetMaterial(material);
  SetVerticesDirty();
}

void TextLabel::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  cache_.SetAlignment(Horizontal(a), Vertical(a));
  SetVerticesDirty();
}

void TextLabel::SetEnableWordWrapping(bool on) {
  if (on == cache_.settings().wordWrap) return;
  cache_.SetWordWrap(on);
  TextDirty();
}

void TextLabel::SetOverflowMode(TextOverflowMode mode) {
  if (mode == overflow_) return;
  overflow_ = mode;
  // The cache only needs to know about the ellipsis; Truncate is applied to the finished quads in
  // OnPopulateMesh.
  cache_.SetEllipsis(mode == TextOverflowMode::Ellipsis);
  SetVerticesDirty();
}

void TextLabel::SetLineSpacing(float em) {
  if (em == cache_.settings().lineSpacing) return;
  cache_.SetLineSpacing(em);
  TextDirty();
}

void TextLabel::SetMaxVisibleCharacters(int32_t count) {
  // Negative counts become 0, which hides all the text. The limit acts on quads and not on layout,
  // so revealing text bit by bit does not move the lines.
  count = std::max(count, 0);
  if (count == maxVisible_) return;
  maxVisible_ = count;
  SetVerticesDirty();
}

void TextLabel::Refresh() {
  // The rect and colour can change without any setter of this class, so they are passed in again
  // before each update.
  if (RectTransform* rt = rectTransform()) cache_.SetRect(rt->rect());
  cache_.SetColor(color());
  cache_.Update();
  // The layout may also have been redone by a size query at the label's own width.
  if (cache_.layoutCount() != raisedLayout_) {
    // Stored before the event is raised, so a handler that calls textInfo() does not raise it
    // again for the same layout.
    raisedLayout_ = cache_.layoutCount();
    SetVerticesDirty();
    onTextChanged.Raise(*this);
  }
}

const std::string& TextLabel::GetParsedText() {
  Refresh();
  return cache_.textInfo().parsedText;
}

const TextInfo& TextLabel::textInfo() {
  Refresh();
  return cache_.textInfo();
}

void TextLabel::ForceMeshUpdate() {
  Refresh();
  Rebuild();
}

Vector2 TextLabel::GetRenderedValues() {
  Refresh();
  return {cache_.textInfo().renderedWidth, cache_.textInfo().renderedHeight};
}

// The width only affects the height; the first component is the same for any argument.
Vector2 TextLabel::GetPreferredValues(float width) { return {cache_.PreferredWidth(), cache_.PreferredHeight(width)}; }

float TextLabel::preferredWidth() const { return cache_.PreferredWidth(); }

float TextLabel::preferredHeight() const {
  // Without an argument the height is measured at the label's own width, so the cache needs the
  // current rect first.
  if (RectTransform* rt = rectTransform()) cache_.SetRect(rt->rect());
  return cache_.PreferredHeight();
}

const UiTexture* TextLabel::mainTexture() const { return &GlyphAtlas::Shared().texture(); }

void TextLabel::LateUpdate() {
  // The glyph atlas is shared, so other text can move it to a new generation and leave this
  // label's quads out of date. Marking the vertices gets them rebuilt; a label without meshes has
  // nothing to renew.
  if (cache_.textInfo().atlasGeneration != GlyphAtlas::Shared().generation() && !cache_.textInfo().meshInfo.empty())
    SetVerticesDirty();
}

void TextLabel::OnPopulateMesh(UiMesh& mesh) {
  // The layout must be current before UpdateMeshes builds quads from it.
  Refresh();
  cache_.UpdateMeshes(GlyphAtlas::Shared());
  const TextInfo& info = cache_.textInfo();
  // Low enough that nothing is cut off when the label has no rect.
  float bottom = -1e30f;
  if (overflow_ == TextOverflowMode::Truncate)
    if (RectTransform* rt = rectTransform()) bottom = rt->rect().yMin();
  const bool truncates = overflow_ == TextOverflowMode::Truncate;
  DrawQuad quad;
  for (const MeshInfo& m : info.meshInfo) {
    quad.texture = m.texture;
    const UiVertex* vertices = m.vertices.data();
    for (size_t q = 0; q < m.quadCharacter.size(); ++q) {
      // Quads are grouped by mesh, so each one records which character it belongs to; both filters
      // below go by that index.
      const int32_t c = m.quadCharacter[q];
      if (c >= maxVisible_) continue;
      // Half a unit of tolerance keeps a line that just touches the edge: with the bottom at -50,
      // a descender of -50.4 stays and one of -50.6 is dropped.
      if (truncates && info.characterInfo[static_cast<size_t>(c)].descender < bottom - 0.5f) continue;
      // Each quad owns four consecutive vertices, so quad 3 takes 12 to 15.
      std::copy(vertices + q * 4, vertices + q * 4 + 4, quad.vertices);
      mesh.AddQuad(quad);
    }
  }
}

bool TextLabel::ScreenMatrix(const Camera* camera, UiMatrix& out) const {
  Canvas* c = canvas();
  if (!c) {
    // Outside any canvas: world space seen through the camera, or screen space as it is.
    UiMatrix m;
    // Each parent is multiplied on the left, so a point passes through the label's own transform
    // first and the outermost one last.
    for (const Transform* t = transform(); t; t = t->parent()) m = LocalMatrix(*t) * m;
    if (camera) {
      // Three projected points fix the affine matrix: the origin and the tips of both unit axes.
      // If the origin lands at (100, 100) and the x tip at (102, 100), the x column is (2, 0).
      const Vector3 o = camera->WorldToScreenPoint({m.tx, m.ty, 0});
      const Vector3 x = camera->WorldToScreenPoint({m.tx + m.a, m.ty + m.b, 0});
      const Vector3 y = camera->WorldToScreenPoint({m.tx + m.c, m.ty + m.d, 0});
      m = {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
    }
    out = m;
    return true;
  }
  Canvas* root = c->rootCanvas();
  UiMatrix m;
  // Stops below the root canvas, because CanvasToScreen takes over from that canvas's space. The
  // camera argument plays no part on this path.
  for (const Transform* t = transform(); t && t != root->transform(); t = t->parent()) m = LocalMatrix(*t) * m;
  out = root->CanvasToScreen() * m;
  return true;
}

bool TextLabel::ScreenPointToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) {
  UiMatrix toScreen, inverse;
  // A label scaled to zero has no inverse; the call then fails and leaves `local` untouched.
  if (!ScreenMatrix(camera, toScreen) || !toScreen.Invert(inverse)) return false;
  local = inverse.Apply(screenPoint);
  return true;
}

bool TextLabel::LocalPointToScreen(Vector2 local, const Camera* camera, Vector2& screen) {
  UiMatrix toScreen;
  if (!ScreenMatrix(camera, toScreen)) return false;
  screen = toScreen.Apply(local);
  return true;
}

int32_t TextLabel::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
  Vector2 p;
  // textInfo() refreshes first, so the test runs on the current layout and may raise
  // onTextChanged. A point that cannot be converted gives -1, as in the other searches below.
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindIntersectingLink(textInfo(), p) : -1;
}

int32_t TextLabel::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera, CaretSide* side,
                                             bool visibleOnly) {
  Vector2 p;
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindIntersectingCharacter(textInfo(), p, side, visibleOnly)
                                                    : -1;
}

int32_t TextLabel::FindNearestCharacter(Vector2 screenPoint, const Camera* camera, bool visibleOnly) {
  Vector2 p;
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindNearestCharacter(textInfo(), p, visibleOnly) : -1;
}

int32_t TextLabel::FindIntersectingWord(Vector2 screenPoint, const Camera* camera) {
  Vector2 p;
  return ScreenPointToLocal(screenPoint, camera, p) ? TextHitTest::FindIntersectingWord(textInfo(), p) : -1;
}

bool TextLabel::IsPointInRect(Vector2 screenPoint, const Camera* camera) {
  Vector2 p;
  RectTransform* rt = rectTransform();
  // Tests the label's rect and not its glyphs, so no refresh of the text is needed.
  return rt && ScreenPointToLocal(screenPoint, camera, p) && TextHitTest::IsPointInRect(rt->rect(), p);
}

}  // namespace platform
