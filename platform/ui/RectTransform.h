#pragma once
// RectTransform: a transform laid out inside its parent's rectangle, and the small affine map
// the toolkit uses to take a rectangle's local points to the screen.
//
// Layout model: the anchors (anchorMin, anchorMax, fractions of the parent's rect) mark a
// region of the parent; the rect is that region grown by sizeDelta, and the pivot (a fraction
// of the rect) sits at anchoredPosition from the anchors' reference point (the point of the
// anchor region at the pivot's fraction). With equal anchors the size is sizeDelta; with
// anchors 0,0 and 1,1 the rect stretches over the parent and offsetMin/offsetMax are its
// insets.
//
// The rect is computed lazily from the parent chain: a setter marks the transform dirty, and
// the next read recomputes it (and its position in the parent, written to localPosition x and
// y) when its own values or its parent's rect changed. A changed rect raises onRectChanged and
// calls OnRectTransformDimensionsChange on the object's components that implement
// IRectTransformDimensionsHandler. Local scale and rotation of the transform chain apply to
// the world corners (UI is mostly unrotated, but scaled panels are common).
//
// A transform that replaced a plain one keeps its old local position: its anchored position is
// taken from it on the first layout, unless it was set first.

#include <array>
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/HierarchyEpoch.h"
#include "platform/core/Math.h"
#include "platform/ui/ComponentScan.h"
#include "platform/ui/DrawList.h"

namespace platform {

// Screen mapping of a rectangle's local points: p' = (a c; b d) p + (tx, ty). Composed down the
// tree by the draw pass and the hit test.
struct UiMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static UiMatrix Identity() { return {}; }
  // The map of a transform's local space into its parent's: scale, then rotation (about z; a
  // rotation about another axis is projected), then the position.
  static UiMatrix FromLocal(Vector3 position, Quaternion rotation, Vector3 scale);
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after inner: (this * inner)(p) = this(inner(p)).
  UiMatrix operator*(const UiMatrix& inner) const {
    return {a * inner.a + c * inner.b,         b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,         b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx,  b * inner.tx + d * inner.ty + ty};
  }
  // False when the map is singular (a zero scale): such a rectangle has no area to hit.
  bool Invert(UiMatrix& out) const;
  // Axis-aligned bounds of a local rectangle's image.
  UiRect MapBounds(const UiRect& r) const;
  bool IsAxisAligned() const { return b == 0 && c == 0; }
  friend bool operator==(const UiMatrix&, const UiMatrix&) = default;
};

// Anchor presets: where SetAnchorPreset puts the anchors (StretchAll spreads over the parent;
// None and BottomStretch keep them).
enum class AnchorPresets : int32_t {
  None = 0,
  TopLeft = 1,
  TopCenter = 2,
  TopRight = 3,
  MiddleLeft = 4,
  MiddleCenter = 5,
  MiddleRight = 6,
  BottomLeft = 7,
  BottomCenter = 8,
  BottomRight = 9,
  BottomStretch = 10,
  VertStretchLeft = 11,
  VertStretchRight = 12,
  VertStretchCenter = 13,
  HorizStretchTop = 14,
  HorizStretchMiddle = 15,
  HorizStretchBottom = 16,
  StretchAll = 17,
};

enum class PivotPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
  BottomCenterCharacterAndPet = 9,  // a tenth of the way up: characters stand on it
};

// Which values a layout controller drives (bits, so a group can claim several). Driven values
// may still be written (the controller writes them), but tools and tests can see the claim.
enum class DrivenTransformProperties : uint32_t {
  None = 0,
  AnchoredPositionX = 1u << 1,
  AnchoredPositionY = 1u << 2,
  AnchorMinX = 1u << 3,
  AnchorMinY = 1u << 4,
  AnchorMaxX = 1u << 5,
  AnchorMaxY = 1u << 6,
  SizeDeltaX = 1u << 7,
  SizeDeltaY = 1u << 8,
  PivotX = 1u << 9,
  PivotY = 1u << 10,
  Rotation = 1u << 11,
  ScaleX = 1u << 12,
  ScaleY = 1u << 13,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
  Scale = ScaleX | ScaleY,
  All = 0xffffffffu,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// Implemented by components that want to hear that their object's rect changed size or place.
class IRectTransformDimensionsHandler {
 public:
  virtual ~IRectTransformDimensionsHandler() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform final : public Transform {
 public:
  ZIRE_COMPONENT_FAMILY(RectTransform, Transform, detail::kRectTransformFamily);
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s);
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 a);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 a);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p);
  // The lower left corner's and the upper right corner's offsets from their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The anchored position (the offsets), then the anchors of the preset.
  void SetAnchorPreset(AnchorPresets preset, float offsetX = 0, float offsetY = 0);
  void SetPivotPreset(PivotPresets preset);
  // The rect's size along one axis, keeping the anchors (the size delta absorbs the parent's
  // part), and an edge-hugging placement (inset from the parent's edge, with a size).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rect in local space: its lower left corner relative to the pivot, and its size.
  UiRect rect() const;
  // The size without the scale of the chain above (the same as rect().size()).
  Vector2 unscaledSize() const { return rect().size(); }
  // The position of the pivot in the parent's space (what localPosition x and y hold).
  Vector2 pivotPositionInParent() const;
  // Corners in world space through the transform chain: lower left, upper left, upper right,
  // lower right (clockwise from the lower left).
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // Local position writes move the anchored position along (x, y) and keep z.
  void SetLocalPosition(Vector3 p);

  // What layout controllers drive; they claim before and release after each pass.
  DrivenTransformProperties drivenProperties() const { return driven_; }
  void SetDrivenProperties(DrivenTransformProperties p) { driven_ = p; }
  void AddDrivenProperties(DrivenTransformProperties p) { driven_ = driven_ | p; }
  void ClearDrivenProperties() { driven_ = DrivenTransformProperties::None; }

  // Raised when the computed rect or its place in the parent changed.
  Event<RectTransform&> onRectChanged;

  // Marks the rect for recomputation (the parent's rect changed by means the transform cannot
  // see, e.g. the screen size of a canvas).
  void MarkDirty() {
    dirty_ = true;
    HierarchyEpoch::NoteChange();
    if (GameObject* g = gameObject()) g->NoteSubtreeChange();
  }
  // Increases each time the computed rect or position changes; caches compare it.
  uint64_t rectVersion() const {
    Ensure();
    return version_;
  }
  // The nearest RectTransform parent, or null.
  RectTransform* parentRect() const;

 private:
  void Ensure() const;
  void SettleFromParent() const;
  void Recompute(const RectTransform* parent) const;
  void Notify() const;

  Vector2 anchoredPosition_ = Vector2::Zero();
  Vector2 sizeDelta_{100, 100};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  DrivenTransformProperties driven_ = DrivenTransformProperties::None;

  // The lazily computed layout.
  mutable UiRect rect_;
  mutable Vector2 pivotPosition_;
  mutable uint64_t version_ = 0;
  mutable uint64_t parentVersion_ = 0;
  mutable int64_t cachedParentId_ = -1;  // instance id of the parent seen (0: none)
  mutable uint64_t settledEpoch_ = 0;  // HierarchyEpoch::Current() when last found current
  mutable bool dirty_ = true;
  mutable bool takePositionFromTransform_ = true;
  mutable bool notifying_ = false;
  // The layout queue's round this rect was last queued in as a root (see LayoutRebuilder).
  uint64_t layoutQueueRound_ = 0;
  // The stamp of the layout pass round that has this rect among its roots.
  uint64_t layoutBatch_ = 0;

  friend class LayoutRebuilder;
};

// The transform as a RectTransform, or null. A check of the component's family, not a
// dynamic_cast: the draw pass and the rect's own settling ask it for every graphic and each of
// its ancestors every frame.
inline RectTransform* AsRectTransform(Transform* t) {
  return t && (t->families() & detail::kRectTransformFamily) ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRectTransform(const Transform* t) {
  return t && (t->families() & detail::kRectTransformFamily) ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace platform
