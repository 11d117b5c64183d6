/*
 * Keeps the state behind the world's drawable components: which renderers and lights are enabled,
 * which materials a renderer owns, how large it is, and the graphics quality in force. Enabling a
 * component appends its pointer to a list shared per type and disabling removes it, so the lists
 * keep enabling order. Bounds are computed in the object's space and carried into the world by its
 * transform. Quality sits in one shared state made on first use; neither it nor the lists take a
 * lock.
 */
#include "platform/render/WorldRenderers.h"

#include <algorithm>
#include <cstring>

#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderLayers.h"

namespace platform::render {

namespace {

// One list per T, made on first call. It holds bare pointers and owns nothing, so a component has
// to leave the list before it is destroyed.
template <typename T>
std::vector<T*>& Registry() {
  static std::vector<T*> all;
  return all;
}

template <typename T>
void Register(T* t) {
  auto& all = Registry<T>();
  if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
}

}  // namespace

// Clearing the ownership mark makes the next material() call copy the newly shared material
// instead of handing it out to be changed for its other users.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(m);
  if (!owned_.empty()) owned_[0] = false;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  return materials()[0];
}

// Replaces each shared slot by a copy the first time and returns the same copies afterwards. With
// slots {A, null, B} the first call copies A and B, while the null slot stays null and unowned,
// ready to be copied once it is filled.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
  owned_.resize(materials_.size(), false);
  for (size_t i = 0; i < materials_.size(); ++i)
    if (materials_[i] && !owned_[i]) materials_[i] = Material::Instantiate(*materials_[i]), owned_[i] = true;
  return materials_;
}

std::string Renderer::sortingLayerName() const {
  const std::string n = SortingLayer::IDToName(sortingLayer_);
  return n.empty() ? "Default" : n;
}

void Renderer::SetSortingLayerName(const std::string& name) {
  const int32_t id = SortingLayer::NameToID(name);
  if (id < 0) {
    PlatformLog(LogLevel::Warning, "No sorting layer is named " + name + "; " + this->name() + " keeps its layer.");
    return;
  }
  sortingLayer_ = id;
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }

void Renderer::OnEnable() { Register<Renderer>(this); }
void Renderer::OnDisable() { std::erase(Registry<Renderer>(), this); }
const std::vector<Renderer*>& Renderer::AllEnabled() { return Registry<Renderer>(); }

Bounds BoundsUnder(const GameObject& object, bool includeInactive) {
  std::vector<Renderer*> renderers;
  object.GetComponentsInChildren<Renderer>(renderers, includeInactive);
  Bounds out;
  for (const Renderer* r : renderers)
    if (includeInactive || r->isActiveAndEnabled()) out.Encapsulate(r->bounds());
  return out;
}

// Flips negate the x or y values, so they mirror about the pivot and not the sprite's middle. A
// 200 by 100 sprite at 100 pixels per unit with pivot (0, 0) spans x 0 to 2; flipped in x it spans
// 0 to -2.
void SpriteRenderer::LocalCorners(Vector3 out[4]) const {
  const Vector2 size = sprite_ ? sprite_->size() / pixelsPerUnit_ : Vector2::Zero();
  float x0 = -pivot_.x * size.x, x1 = x0 + size.x, y0 = -pivot_.y * size.y, y1 = y0 + size.y;
  if (flipX_) x0 = -x0, x1 = -x1;
  if (flipY_) y0 = -y0, y1 = -y1;
  out[0] = {x0, y0, 0}, out[1] = {x1, y0, 0}, out[2] = {x1, y1, 0}, out[3] = {x0, y1, 0};
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  Vector3 c[4];
  LocalCorners(c);
  Bounds b;
  for (const Vector3& p : c) b.Encapsulate(p);
  return b;
}

void Light::OnEnable() { Register<Light>(this); }
void Light::OnDisable() { std::erase(Registry<Light>(), this); }
const std::vector<Light*>& Light::AllEnabled() { return Registry<Light>(); }

namespace {

// The client's six levels: the two lowest draw flat, without lights, and with few or no
// particles; from Medium up the world is lit; from High up every particle is born.
std::vector<QualitySettings::Level> DefaultLevels() {
  return {{"Very Low", false, 0, 0.0f}, {"Low", false, 0, 0.25f}, {"Medium", true, 4, 0.5f},
          {"High", true, 8, 1.0f},      {"Very High", true, 8, 1.0f}, {"Ultra", true, 8, 1.0f}};
}

struct Quality {
  std::vector<QualitySettings::Level> levels = DefaultLevels();
  std::vector<std::string> names;
  int32_t level = 3;
  bool unlit = false;
  void Name() {
    names.clear();
    for (const QualitySettings::Level& l : levels) names.push_back(l.name);
  }
};

Quality& QualityState() {
  static Quality q = [] {
    Quality made;
    made.Name();
    return made;
  }();
  return q;
}

}  // namespace

const std::vector<QualitySettings::Level>& QualitySettings::levels() { return QualityState().levels; }
const std::vector<std::string>& QualitySettings::names() { return QualityState().names; }
int32_t QualitySettings::GetQualityLevel() { return QualityState().level; }
// The reference points into the shared levels, so it must not be kept across SetLevels.
const QualitySettings::Level& QualitySettings::current() {
  const Quality& q = QualityState();
  return q.levels[static_cast<size_t>(std::clamp(q.level, 0, static_cast<int32_t>(q.levels.size()) - 1))];
}

bool QualitySettings::SetQualityLevel(int32_t level) {
  Quality& q = QualityState();
  if (level < 0 || level >= levelCount()) {
    PlatformLog(LogLevel::Warning, "There is no quality level " + std::to_string(level) + "; it stays at " +
                                       std::to_string(q.level) + ".");
    return false;
  }
  q.level = level;
  return true;
}

// The new list is in place before the level is limited, because levelCount() reads it. With level
// 3 current, a list of two levels leaves level 1.
void QualitySettings::SetLevels(std::vector<Level> levels) {
  Quality& q = QualityState();
  if (levels.empty()) levels = {Level{"Default"}};
  for (Level& l : levels) l.particleBudget = std::clamp(l.particleBudget, 0.0f, 1.0f), l.pixelLights = std::max(l.pixelLights, 0);
  q.levels = std::move(levels);
  q.Name();
  q.level = std::min(q.level, levelCount() - 1);
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  std::vector<Level> levels;
  for (std::string& name : names) levels.push_back(Level{std::move(name)});
  SetLevels(std::move(levels));
}

bool QualitySettings::unlit() { return QualityState().unlit || !current().lighting; }
void QualitySettings::SetUnlit(bool on) { QualityState().unlit = on; }

void QualitySettings::ApplyLaunchArguments(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] && (std::strcmp(argv[i], "-unlit") == 0 || std::strcmp(argv[i], "--unlit") == 0)) SetUnlit(true);
}

}  // namespace platform::render
