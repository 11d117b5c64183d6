#pragma once
// Graphic: a component that draws something in its RectTransform's rect, and the images built
// on it.
//
// A graphic keeps its geometry (a UiMesh of quads in its rect's local space) and rebuilds it
// only when marked dirty (a colour, sprite or fill change: SetVerticesDirty) or when its rect
// changes; the draw pass maps the cached quads to the screen each frame. Subclasses override
// OnPopulateMesh to fill the mesh (an image: one quad; a text label: one quad per glyph).
//
// Colours: the graphic's colour goes into the mesh's vertex colours; a cross-fade tint
// (CrossFadeColor, CrossFadeAlpha, run per frame on the scaled or unscaled clock) and the
// alpha of the canvas groups above multiply into them when drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;

// The quads of one graphic, in its local rect space (sortKey and clip unused).
class UiMesh {
 public:
  void Clear() { quads_.clear(); }
  void AddQuad(const DrawQuad& quad) { quads_.push_back(quad); }
  // An axis-aligned quad over `rect`, one colour, the uv rectangle `uv`.
  void AddRect(const UiRect& rect, Color color, const UiTexture* texture, const UiRect& uv);
  const std::vector<DrawQuad>& quads() const { return quads_; }
  size_t size() const { return quads_.size(); }

 private:
  std::vector<DrawQuad> quads_;
};

// The edges a sliced image keeps at their size, in the texture's pixels (zero: not sliced).
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// Where a named sprite's pixels are: a texture, its region and the slicing border.
struct SpriteFrame {
  std::shared_ptr<UiTexture> texture;
  UiRect uv{0, 0, 1, 1};
  SpriteBorder border;
};

// Finds the pixels of sprites created by name alone. The window installs its atlas; headless
// nothing is installed and a sprite stays a name and a size (drawn as its image's colour).
class ISpriteSource {
 public:
  virtual ~ISpriteSource() = default;
  // The frame for `name`; a source that does not know it answers its placeholder.
  virtual SpriteFrame Find(const std::string& name) = 0;
};
// The installed source (null: none). Main thread only; the caller keeps it alive.
ISpriteSource* CurrentSpriteSource();
void SetCurrentSpriteSource(ISpriteSource* source);

// A named region of a texture, of a size in pixels. The pixels come with the window; headless,
// a sprite is only a name and a size.
class Sprite {
 public:
  // uv: the region of the texture, in 0..1 (the whole texture when not told). Without a texture
  // the installed sprite source, if any, supplies the texture, region and border by name.
  static std::shared_ptr<Sprite> Create(std::string name, Vector2 size, std::shared_ptr<UiTexture> texture = nullptr,
                                        UiRect uv = {0, 0, 1, 1});
  const std::string& name() const { return name_; }
  Vector2 size() const { return size_; }
  const std::shared_ptr<UiTexture>& texture() const { return texture_; }
  UiRect uv() const { return uv_; }
  const SpriteBorder& border() const { return border_; }

 private:
  std::string name_;
  Vector2 size_;
  std::shared_ptr<UiTexture> texture_;
  UiRect uv_{0, 0, 1, 1};
  SpriteBorder border_;
};

class Graphic : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(Graphic, Component, detail::kGraphicFamily);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Color color() const { return color_; }
  void SetColor(Color c);
  // Whether pointer hits stop at this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* rectTransform() const { return AsRectTransform(transform()); }
  // The nearest enabled canvas at or above the object.
  Canvas* canvas() const;
  // The texture the mesh samples (none: solid colour).
  virtual const UiTexture* mainTexture() const { return nullptr; }

  // Fades the tint towards `target` over `duration` seconds of the scaled (or, with
  // ignoreTimeScale, the unscaled) clock. useAlpha: the alpha fades too, else it is kept. A
  // zero duration, or a graphic not active in the hierarchy, takes the target at once.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The tint the fades move (white until a fade runs).
  Color tintColor() const { return tint_; }
  void SetTintColor(Color c) { tint_ = c; }

  // Geometry: marks the mesh for rebuilding; the cached mesh, rebuilt when dirty.
  void SetVerticesDirty() { meshDirty_ = true; }
  void SetAllDirty() { SetVerticesDirty(); }
  bool meshDirty() const { return meshDirty_; }
  const UiMesh& GetMesh();
  // Bumps with every rebuild of the mesh.
  uint64_t meshVersion() const { return meshVersion_; }
  // Rebuilds now (rich text forcing its layout).
  void Rebuild();

  // Whether a local point inside the rect hits (an image may refuse transparent parts).
  virtual bool IsRaycastLocationValid(Vector2 localPoint) const {
    (void)localPoint;
    return true;
  }

 protected:
  Graphic() = default;
  // Fills the mesh for the current rect; the default: one quad of the colour over the rect.
  virtual void OnPopulateMesh(UiMesh& mesh);

 private:
  Routine Fade(Color from, Color to, float duration, bool ignoreTimeScale);

  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool meshDirty_ = true;
  uint64_t meshRectVersion_ = 0;
  uint64_t meshVersion_ = 0;
  UiMesh mesh_;

  // The draw pass's last output for this graphic: the mesh mapped to the screen, tinted and
  // clipped. A frame that finds the mesh, the mapping, the clip and the tint as they were
  // copies it as it is; most graphics of a HUD stand still most frames.
  friend class UiFrame;
  struct ScreenQuads {
    std::vector<DrawQuad> quads;
    uint64_t meshVersion = ~uint64_t{0};
    UiMatrix toScreen;
    UiRect clip;
    Color tint;
    uint64_t sortKey = 0;
    // Where the quads went: the pass's number and their first index in its list.
    uint64_t pass = 0;
    size_t offset = 0;
  };
  ScreenQuads screen_;
  RoutineHandle fade_;
  Color fadeTarget_ = Color::White();
  bool fading_ = false;
};

class Image : public Graphic {
 public:
  enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  // Horizontal and Vertical are drawn; the radial methods draw as the nearest straight fill
  // (Radial90 horizontal, Radial180 and Radial360 vertical) until a renderer needs them.
  enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top.
  enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
  enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s);
  // Drawn in place of the sprite while set (sprite-swap transitions).
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> s);
  // The override when set, else the sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int32_t fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int32_t origin);
  // 0..1, the filled part of the image (progress bars); drawn when the type is Filled.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  // Keeps the sprite's aspect inside the rect (centred).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v);
  // Sizes the rect to the sprite.
  void SetNativeSize();

  const UiTexture* mainTexture() const override;

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  void AddSliced(UiMesh& mesh, const UiRect& rect, const Sprite& sprite) const;

  std::shared_ptr<Sprite> sprite_, overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int32_t fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

// A texture drawn as it is (a video frame, a render target), with its uv rectangle.
class RawImage final : public Graphic {
 public:
  const std::shared_ptr<UiTexture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<UiTexture> t);
  UiRect uvRect() const { return uvRect_; }
  void SetUvRect(UiRect r);
  const UiTexture* mainTexture() const override { return texture_.get(); }

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  std::shared_ptr<UiTexture> texture_;
  UiRect uvRect_{0, 0, 1, 1};
};

}  // namespace platform
