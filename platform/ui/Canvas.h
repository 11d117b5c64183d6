#pragma once
// Canvas, CanvasScaler and CanvasGroup: where a tree of UI is drawn, how big its units are, and
// the show/hide gate of a subtree.
//
// A root canvas in a screen-space mode lays its RectTransform over the whole screen (the pixel
// rect), in units of its scale factor: a 1600x1200 reference on a 3200x2400 screen gives a
// factor of 2 and a 1600x1200 root rect. World-space canvases keep the rect their builder gave
// them and reach the screen through their camera. Canvases are drawn in sort order: sorting
// layer (SetSortingLayers names them, "Default" first), then sorting order, then scene order.
// A nested canvas draws as part of its parent unless it overrides sorting.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Camera.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;

namespace detail {
// A draw root's walk as the frame pass last made it: what each graphic was handed, in order.
// It stands while nothing under the root changed (GameObject::subtreeChange) and the walk
// would start from the same place; the frame pass checks both before it uses it.
struct KeptWalk {
  struct Visit {
    Graphic* graphic;
    UiMatrix toScreen;
    UiRect clip;
    float alpha;
    bool blocks;
  };
  std::vector<Visit> visits;
  uint64_t generation = 0;  // the change generation the walk was made in (0: none kept)
  // Where it started, all of it worked out from outside the root's subtree: the screen
  // mapping, the clip, the groups above, and the root's own rect (which its parent places).
  UiMatrix toScreen;
  UiRect clip;
  float alpha = 1;
  bool blocks = true;
  uint64_t rectVersion = 0;
};
}  // namespace detail

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(Canvas, Component, detail::kCanvasFamily);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The camera of a camera or world-space canvas (none: it draws as an overlay).
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  // Distance of a camera-space canvas in front of its camera.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  // The outermost enabled canvas at or above this one (itself when it is a root).
  Canvas* rootCanvas() const;
  bool isRootCanvas() const { return rootCanvas() == this; }
  // The screen pixels the canvas covers: the screen for an overlay, the camera's viewport for
  // a camera canvas, the world rect's image through the camera for a world canvas.
  UiRect pixelRect() const;
  // Canvas units to pixels: the scaler's factor on a screen-space root, 1 otherwise (a nested
  // canvas uses its root's).
  float scaleFactor() const;
  void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }

  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) {
    if (v == overrideSorting_) return;
    overrideSorting_ = v;
    if (GameObject* g = gameObject()) g->NoteSubtreeChange();  // the canvas above draws this one's objects or not
  }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerListSeen_ = 0;
  }
  int32_t sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  // Whether the canvas sorts on its own (a root, or a nested canvas that overrides sorting).
  bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
  // The position of the sorting layer in the layer list (an unknown name counts as "Default").
  int32_t sortingLayerIndex() const;

  // Sorting layers from back to front; "Default" is always there (first when not named).
  static void SetSortingLayers(std::vector<std::string> names);
  static const std::vector<std::string>& SortingLayers();
  // Every enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& AllEnabled();

  // Screen mapping of the canvas's own rect space (root canvases only; nested ones inherit).
  // Lays a screen-space root over the pixel rect first.
  UiMatrix CanvasToScreen();
  // Lays a screen-space root canvas over its pixel rect in units of its scale factor (done when
  // it is enabled and by every frame pass; call it after changing the screen or the scaler to
  // read rects at once).
  void UpdateRootRect();

 private:
  // pixelRect and scaleFactor of a canvas known to be its own root (one parent walk less each).
  UiRect RootPixelRect() const;
  float RootScaleFactor() const;

  friend class UiFrame;
  detail::KeptWalk keptWalk_;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  float scaleFactor_ = 1;
  bool overrideSorting_ = false;
  std::string sortingLayerName_ = "Default";
  int32_t sortingOrder_ = 0;
  // The layer's index, found by name once per layer list (the frame pass sorts by it).
  mutable int32_t layerIndex_ = 0;
  mutable uint32_t layerListSeen_ = 0;  // the layer list's number when found (0: not yet)
};

// Sizes a screen-space root canvas's units to the screen.
class CanvasScaler final : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(CanvasScaler, Component, detail::kCanvasScalerFamily);
  enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) { mode_ = m; }
  Vector2 referenceResolution() const { return reference_; }
  // Zero or negative sizes are refused (with a log line): they would scale by infinity.
  void SetReferenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return match_; }
  void SetScreenMatchMode(ScreenMatchMode m) { match_ = m; }
  // 0: match the width, 1: match the height, between: a logarithmic blend.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = std::clamp(m, 0.0f, 1.0f); }
  // The factor of ConstantPixelSize.
  float scaleFactor() const { return constantFactor_; }
  void SetScaleFactor(float f) { constantFactor_ = f > 0 ? f : 1; }
  // Screen-size mode never scales below this (0: no floor), so that text set at a readable
  // size stays readable on a small screen; the canvas then has fewer units than its reference.
  float minScaleFactor() const { return minFactor_; }
  void SetMinScaleFactor(float f) { minFactor_ = f > 0 ? f : 0; }
  // Physical size mode: the screen's dpi (0: unknown) over this one.
  float fallbackScreenDPI() const { return fallbackDpi_; }
  float defaultSpriteDPI() const { return spriteDpi_; }

  // The factor for a screen of the given size in pixels.
  float ComputeScaleFactor(Vector2 screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  Vector2 reference_{800, 600};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float constantFactor_ = 1;
  float minFactor_ = 0;
  float fallbackDpi_ = 96, spriteDpi_ = 96;
};

// Fades and gates a whole subtree: alpha multiplies down the tree, a group that does not block
// raycasts lets pointer hits through to what lies beneath, and a group that is not
// interactable makes every selectable below it not interactable. Shown is alpha 1, blocking
// and interactable; hidden is alpha 0, passing hits through and not interactable.
class CanvasGroup final : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(CanvasGroup, Component, detail::kCanvasGroupFamily);
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Note(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { Note(blocksRaycasts_, v); }
  // Stops the effect of the groups above this one.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { Note(ignoreParentGroups_, v); }

  // Whether the enabled groups on `object` and above let its selectables take input.
  static bool AllowsInteraction(const GameObject& object);
  // Whether the enabled groups on `object` and above let pointer hits reach it.
  static bool AllowsRaycasts(const GameObject& object);
  // The product of the enabled groups' alphas on `object` and above.
  static float AlphaOf(const GameObject& object);

 private:
  // Sets a value the draw pass reads, stamping the object when it changed.
  template <typename V>
  void Note(V& field, V value) {
    if (field == value) return;
    field = value;
    if (GameObject* g = gameObject()) g->NoteSubtreeChange();
  }

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace platform
