/*
 * Builds the quads that images and plain graphics draw, and runs the tint fades laid over them.
 * Setters compare first and mark the mesh dirty only on a real change; GetMesh then rebuilds on
 * demand through Rebuild, which clears the mesh and calls the virtual OnPopulateMesh. The tint
 * stays out of the mesh, so a fade changes it every frame without a rebuild. Sprites made by name
 * alone get their pixels from the installed source when they are created, so the source must be
 * installed before them.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentScan.h"

namespace platform {

namespace {
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// ---- UiMesh, Sprite ----

void UiMesh::AddRect(const UiRect& rect, Color color, const UiTexture* texture, const UiRect& uv) {
  quads_.push_back(MakeRectQuad(rect, color, texture, uv));
}

namespace {
ISpriteSource* g_spriteSource = nullptr;
}  // namespace

ISpriteSource* CurrentSpriteSource() { return g_spriteSource; }
void SetCurrentSpriteSource(ISpriteSource* source) { g_spriteSource = source; }

// The source is asked only when no texture is passed and the name is not empty. Its frame then
// replaces the caller's uv as well, while the size stays the caller's. This is the only place a
// border is set, so a sprite given its own texture has none and draws as one quad even in a Sliced
// image.
std::shared_ptr<Sprite> Sprite::Create(std::string name, Vector2 size, std::shared_ptr<UiTexture> texture, UiRect uv) {
  auto s = std::make_shared<Sprite>();
  if (!texture && g_spriteSource && !name.empty()) {
    SpriteFrame frame = g_spriteSource->Find(name);
    texture = std::move(frame.texture), uv = frame.uv, s->border_ = frame.border;
  }
  s->name_ = std::move(name), s->size_ = size, s->texture_ = std::move(texture), s->uv_ = uv;
  return s;
}

// ---- Graphic ----

void Graphic::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }

void Graphic::OnEnable() { SetVerticesDirty(); }

void Graphic::OnDisable() {
  // A graphic switched off mid-fade shows the fade's end when it comes back.
  if (fading_) {
    if (fade_.IsRunning()) StopRoutine(fade_);
    tint_ = fadeTarget_;
    fading_ = false;
  }
  fade_.Reset();
}

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
  for (const Transform* t = transform(); t; t = t->parent()) {
    Canvas* found = nullptr;
    // The visitor has no early exit here, so the check on found keeps the first active canvas of
    // the object. An object whose canvases are all inactive is passed over and the walk goes on to
    // its parent.
    detail::ForEachComponent<Canvas>(*t->gameObject(), [&](Canvas& c) {
      if (!found && c.isActiveAndEnabled()) found = &c;
    });
    if (found) return found;
  }
  return nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  Color to = target;
  // Channels that do not fade take their value from the current tint, so the blend leaves them
  // where they are.
  if (!useRGB) to.r = tint_.r, to.g = tint_.g, to.b = tint_.b;
  if (!useAlpha) to.a = tint_.a;
  // The old fade is stopped before the comparison below, so fading to the tint already shown
  // cancels a running fade instead of letting it carry on.
  if (fade_.IsRunning()) StopRoutine(fade_);
  fade_.Reset();
  fading_ = false;
  if (to == tint_) return;
  if (duration <= 0 || !isActiveAndEnabled()) {
    tint_ = to;
    return;
  }
  fadeTarget_ = to;
  fading_ = true;
  fade_ = StartRoutine(Fade(tint_, to, duration, ignoreTimeScale));
  // Without a routine nothing would move the tint, so it takes the target at once.
  if (!fade_) tint_ = to, fading_ = false;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true, false);
}

// Waits a frame before the first step. With a duration of 1 and frames of 0.4 s, the blend is at
// 0.4, then 0.8, and at 1.2 the tint becomes exactly the target, with no overshoot or rounding
// left over.
Routine Graphic::Fade(Color from, Color to, float duration, bool ignoreTimeScale) {
  double elapsed = 0;
  while (elapsed < duration) {
    co_await NextFrame{};
    elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    tint_ = elapsed >= duration ? to : Lerp(from, to, static_cast<float>(elapsed / duration));
  }
  fading_ = false;
}

const UiMesh& Graphic::GetMesh() {
  RectTransform* rt = rectTransform();
  const uint64_t version = rt ? rt->rectVersion() : 0;
  if (meshDirty_ || version != meshRectVersion_) {
    meshRectVersion_ = version;
    Rebuild();
  }
  return mesh_;
}

void Graphic::Rebuild() {
  // Cleared before the mesh is filled, so a SetVerticesDirty made while filling survives and
  // causes another rebuild at the next GetMesh.
  meshDirty_ = false;
  ++meshVersion_;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  mesh.AddRect(rt->rect(), color_, mainTexture(), {0, 0, 1, 1});
}

// ---- Image ----

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
  if (s == overrideSprite_) return;
  overrideSprite_ = std::move(s);
  SetVerticesDirty();
}

void Image::SetType(Type t) {
  if (t == type_) return;
  type_ = t;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int32_t origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float f) {
  // Clamped before the comparison, so 1.5 on a full image changes nothing.
  f = std::clamp(f, 0.0f, 1.0f);
  if (f == fillAmount_) return;
  fillAmount_ = f;
  // Other types do not read the amount, and SetType marks the mesh dirty itself, so a later switch
  // to Filled picks up the stored value.
  if (type_ == Type::Filled) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
  if (v == preserveAspect_) return;
  preserveAspect_ = v;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  const auto& s = activeSprite();
  if (!rt || !s) return;
  // With both anchors at one point the size delta is the whole size, not an addition to a
  // stretched span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(s->size());
}

const UiTexture* Image::mainTexture() const {
  const auto& s = activeSprite();
  return s ? s->texture().get() : nullptr;
}

void Image::OnPopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  UiRect r = rt->rect();
  const auto& s = activeSprite();
  UiRect uv = s ? s->uv() : UiRect{0, 0, 1, 1};
  // The positive-size checks guard the divisions. A square sprite in a 200 by 100 rect has aspect
  // 1 against 2, so the width becomes 100 and x moves by 50.
  if (preserveAspect_ && s && s->size().x > 0 && s->size().y > 0 && r.width > 0 && r.height > 0) {
    const float spriteAspect = s->size().x / s->size().y;
    if (r.width / r.height > spriteAspect) {
      const float w = r.height * spriteAspect;
      r.x += (r.width - w) * 0.5f, r.width = w;
    } else {
      const float h = r.width / spriteAspect;
      r.y += (r.height - h) * 0.5f, r.height = h;
    }
  }
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    const bool horizontal = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Radial90;
    const bool fromEnd = fillOrigin_ == 1;
    const float f = fillAmount_;
    if (horizontal) {
      // The uv is cut by the same fraction as the rect, so the image is uncovered, not squeezed.
      // At 0.25 from the end, a 200 wide rect keeps its last 50 units and the last quarter of its
      // uv.
      const float w = r.width * f, uw = uv.width * f;
      if (fromEnd) r.x += r.width - w, uv.x += uv.width - uw;
      r.width = w, uv.width = uw;
    } else {
      const float h = r.height * f, uh = uv.height * f;
      if (fromEnd) r.y += r.height - h, uv.y += uv.height - uh;
      r.height = h, uv.height = uh;
    }
  }
  if (type_ == Type::Sliced && s && s->texture() && !s->border().Empty()) {
    AddSliced(mesh, r, *s);
    return;
  }
  mesh.AddRect(r, color(), mainTexture(), uv);
}

void Image::AddSliced(UiMesh& mesh, const UiRect& r, const Sprite& s) const {
  // Nine quads: the corners keep their size, the edges stretch one way, the middle both. The
  // border is in the texture's pixels; a rect too small for both edges shrinks them alike.
  const UiTexture& texture = *s.texture();
  const float texW = static_cast<float>(std::max(texture.width(), 1)), texH = static_cast<float>(std::max(texture.height(), 1));
  const SpriteBorder& b = s.border();
  // Borders of 30 and 10 in a rect 20 wide give a scale of 0.5: the edges become 15 and 5, and the
  // middle column has no width and is skipped below.
  const float scaleX = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.0f;
  const float scaleY = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1.0f;
  const float xs[4] = {r.xMin(), r.xMin() + b.left * scaleX, r.xMax() - b.right * scaleX, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b.bottom * scaleY, r.yMax() - b.top * scaleY, r.yMax()};
  const UiRect uv = s.uv();
  // Divided by the full texture's size, not the sprite's region, because uv spans the whole
  // texture. The rect's scale is left out, so shrunken edges still show their whole border.
  const float us[4] = {uv.xMin(), uv.xMin() + b.left / texW, uv.xMax() - b.right / texW, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + b.bottom / texH, uv.yMax() - b.top / texH, uv.yMax()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const UiRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (part.width <= 0 || part.height <= 0) continue;
      mesh.AddRect(part, color(), &texture, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
    }
}

// ---- RawImage ----

void RawImage::SetTexture(std::shared_ptr<UiTexture> t) {
  if (t == texture_) return;
  texture_ = std::move(t);
  SetVerticesDirty();
}

void RawImage::SetUvRect(UiRect r) {
  if (r == uvRect_) return;
  uvRect_ = r;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  mesh.AddRect(rt->rect(), color(), mainTexture(), uvRect_);
}

}  // namespace platform
