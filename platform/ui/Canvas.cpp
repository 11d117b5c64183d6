/*
 * Works out which canvas governs a piece of UI, which pixels it covers and how many pixels one of
 * its units spans, and answers alpha and input questions for a subtree. A screen-space root takes
 * its pixel rect from the screen or camera and its factor from a scaler on the same object;
 * UpdateRootRect turns both into a layout, which CanvasToScreen then reads as a matrix. A
 * world-space canvas is mapped through its camera instead. The enabled canvases and the sorting
 * layer names are static lists shared by all canvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/ComponentScan.h"

namespace platform {

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}

// Numbers each layer list set, from 1.
uint32_t& LayerList() {
  // Not 0, because a canvas holds 0 until its first lookup and would otherwise trust an index it
  // never searched for.
  static uint32_t list = 1;
  return list;
}

UiRect Screen() {
  const auto& in = input::CurrentInput();
  return {0, 0, static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
}

// The chain of local maps from the object up to its scene root.
UiMatrix WorldMatrix(const Transform& t) {
  UiMatrix m = UiMatrix::FromLocal(t.localPosition(), t.localRotation(), t.localScale());
  // Each parent multiplies from the left, so a point goes through the object's own map first and
  // the scene root's last.
  for (const Transform* p = t.parent(); p; p = p->parent())
    m = UiMatrix::FromLocal(p->localPosition(), p->localRotation(), p->localScale()) * m;
  return m;
}
}  // namespace

// ---- Canvas ----

void Canvas::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
  auto& all = Enabled();
  // Enabling twice must not list a canvas twice. One that was disabled and comes back goes to the
  // end.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Canvas*>& Canvas::AllEnabled() { return Enabled(); }

Canvas* Canvas::rootCanvas() const {
  // Climbs to the top instead of stopping at the first hit, so the outermost active canvas wins.
  // With A over B over C and A disabled, C gets B.
  const Canvas* root = this;
  for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
    detail::ForEachComponent<Canvas>(*t->gameObject(), [&](Canvas& c) {
      if (c.isActiveAndEnabled()) root = &c;
    });
  return const_cast<Canvas*>(root);
}

UiRect Canvas::pixelRect() const { return rootCanvas()->RootPixelRect(); }

UiRect Canvas::RootPixelRect() const {
  Camera* camera = worldCamera();
  switch (renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return Screen();
    case RenderMode::ScreenSpaceCamera: return camera ? camera->pixelRect() : Screen();
    case RenderMode::WorldSpace: {
      auto* rt = AsRectTransform(transform());
      if (!rt) return {};
      // In world mode CanvasToScreen skips UpdateRootRect, which itself reads RootPixelRect;
      // otherwise the two would call each other without end.
      return const_cast<Canvas*>(this)->CanvasToScreen().MapBounds(rt->rect());
    }
  }
  return Screen();
}

float Canvas::scaleFactor() const { return rootCanvas()->RootScaleFactor(); }

float Canvas::RootScaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return scaleFactor_;
  // The scaler by its family bit: the frame pass asks this of every root canvas each frame.
  CanvasScaler* scaler = nullptr;
  detail::ForEachComponent<CanvasScaler>(*gameObject(), [&](CanvasScaler& s) {
    if (!scaler) scaler = &s;
  });
  // Just the first scaler counts: when it is disabled, the canvas's own factor applies even if a
  // second one is enabled.
  if (scaler && scaler->enabled()) return scaler->ComputeScaleFactor(RootPixelRect().size());
  return scaleFactor_;
}

int32_t Canvas::sortingLayerIndex() const {
  if (layerListSeen_ == LayerList()) return layerIndex_;
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), sortingLayerName_);
  // SetSortingLayers keeps "Default" in the list, so this search finds an entry and the index
  // stays in range.
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  layerIndex_ = static_cast<int32_t>(it - layers.begin());
  layerListSeen_ = LayerList();
  return layerIndex_;
}

void Canvas::SetSortingLayers(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Layers() = std::move(names);
  // Makes the index cached in each canvas stale without visiting any of them.
  ++LayerList();
}

const std::vector<std::string>& Canvas::SortingLayers() { return Layers(); }

void Canvas::UpdateRootRect() {
  if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  auto* rt = AsRectTransform(transform());
  if (!rt) return;
  const UiRect px = RootPixelRect();
  const float f = RootScaleFactor();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 1920x1080 pixel rect at factor 1.5 becomes 1280x720 units, centred at pixel (960, 540); the
  // local scale of 1.5 set below brings it back to full size.
  rt->SetSizeDelta({px.width / f, px.height / f});
  rt->SetAnchoredPosition(px.center());
  if (rt->localScale() != Vector3{f, f, 1}) rt->SetLocalScale({f, f, 1});
  if (rt->localRotation() != Quaternion::Identity()) rt->SetLocalRotation(Quaternion::Identity());
}

UiMatrix Canvas::CanvasToScreen() {
  auto* rt = AsRectTransform(transform());
  if (!rt) return {};
  if (renderMode_ != RenderMode::WorldSpace) {
    // The layout has to come before rect(), which derives the localPosition that the matrix is
    // built from.
    UpdateRootRect();
    (void)rt->rect();  // writes the pivot's position into localPosition
    return UiMatrix::FromLocal(rt->localPosition(), rt->localRotation(), rt->localScale());
  }
  (void)rt->rect();
  const UiMatrix world = WorldMatrix(*rt);
  Camera* camera = worldCamera();
  const float unit = camera ? camera->WorldUnitsPerPixel() : 0;
  // With no camera, or no usable pixel size to divide by, world units count as pixels.
  if (!camera || unit <= 0) return world;
  const Vector3 eye = camera->transform()->position();
  const Vector2 c = camera->pixelRect().center();
  // Puts the camera's position at the centre of its viewport. With 0.01 units per pixel, eye x 2
  // and centre x 960, world x 3 lands on 300 + 960 - 200 = 1060, 100 pixels right of the centre.
  const UiMatrix view{1 / unit, 0, 0, 1 / unit, c.x - eye.x / unit, c.y - eye.y / unit};
  return view * world;
}

// ---- CanvasScaler ----

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  // Written as a negated test so that NaN is refused too. The earlier resolution stays in force.
  if (!(r.x > 0) || !(r.y > 0)) {
    PlatformLog(LogLevel::Warning, "CanvasScaler on " + name() + ": reference resolution " + std::to_string(r.x) + "x" +
                                       std::to_string(r.y) + " refused; it must be positive.");
    return;
  }
  reference_ = r;
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  switch (mode_) {
    case ScaleMode::ConstantPixelSize: return constantFactor_;
    case ScaleMode::ConstantPhysicalSize: {
      const float dpi = input::CurrentInput().Dpi();
      return (dpi > 0 ? dpi : fallbackDpi_) / spriteDpi_;
    }
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // Catches a screen without a size before the logarithms, where a zero ratio would give minus
  // infinity.
  if (!(screen.x > 0) || !(screen.y > 0)) return 1;
  const float wx = screen.x / reference_.x, hy = screen.y / reference_.y;
  switch (match_) {
    // For 800x600 on a 1600x900 screen the ratios are 2 and 1.5. Expand takes 1.5, so the whole
    // reference fits; Shrink takes 2, leaving 800x450 units.
    case ScreenMatchMode::Expand: return std::max(std::min(wx, hy), minFactor_);
    case ScreenMatchMode::Shrink: return std::max(std::max(wx, hy), minFactor_);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blend in log space, so that a screen twice as wide and half as high gives 1 at 0.5.
  const float logW = std::log2(wx), logH = std::log2(hy);
  // With ratios 2 and 1.5 and a match of 0.5, the logs 1 and 0.585 blend to 0.792, a factor of
  // about 1.73.
  return std::max(std::exp2(logW + (logH - logW) * matchWidthOrHeight_), minFactor_);
}

// ---- CanvasGroup ----

namespace {
// Passes the enabled groups to the gate from the object upwards and gives false at the first
// refusal. A group that ignores its parents still counts itself, and the climb ends after the
// other groups on its object.
template <typename Gate>
bool WalkGroups(const GameObject& object, Gate gate) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    bool stop = false, open = true;
    detail::ForEachComponent<CanvasGroup>(*t->gameObject(), [&](CanvasGroup& g) {
      if (!g.enabled() || !open) return;
      open = gate(g);
      stop = stop || g.ignoreParentGroups();
    });
    if (!open) return false;
    if (stop) break;
  }
  return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return WalkGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  return WalkGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  WalkGroups(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    // Never refuses, so the product runs on to the top or to a group that ignores its parents: 0.5
    // under 0.5 gives 0.25.
    return true;
  });
  return alpha;
}

}  // namespace platform
