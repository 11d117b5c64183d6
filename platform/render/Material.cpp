/*
 * Stores colours, floats and textures in separate maps keyed by the integer ids that PropertyToID
 * gives out, one per name. Calls that take a property name turn it into an id first and then
 * search the map of the wanted type. Global colours live apart, in a process-wide table keyed by
 * the name itself.
 */
#include "platform/render/Material.h"

#include <unordered_map>

namespace platform::render {

int32_t PropertyToID(const std::string& name) {
  static std::unordered_map<std::string, int32_t> ids;
  // The size is read before the insertion, so the first name gets 1 and the second 2, while a
  // known name keeps its id.
  const auto [it, added] = ids.try_emplace(name, static_cast<int32_t>(ids.size()) + 1);
  return it->second;
}

std::optional<Color> PropertySet::FindColor(int32_t id) const {
  const auto it = colors_.find(id);
  return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
}

std::optional<float> PropertySet::FindFloat(int32_t id) const {
  const auto it = floats_.find(id);
  return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

// Null means no entry, while a pointer to a null texture means one was set to null. It points into
// the map, so it dies with the entry.
const std::shared_ptr<UiTexture>* PropertySet::FindTexture(int32_t id) const {
  const auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

bool PropertySet::HasProperty(const std::string& name) const {
  const int32_t id = PropertyToID(name);
  return colors_.count(id) || floats_.count(id) || textures_.count(id);
}

Material::Material(std::string name, MaterialKind kind)
    : name_(std::move(name)),
      kind_(kind),
      blend_(kind == MaterialKind::Sprite || kind == MaterialKind::Particle ? BlendMode::Transparent : BlendMode::Opaque) {}

// Textures are held by shared pointer, so the copy refers to the same ones until it is given
// others.
std::shared_ptr<Material> Material::Instantiate(const Material& source) {
  auto copy = std::make_shared<Material>(source);
  copy->name_ = source.name_ + " (Instance)";
  return copy;
}

std::shared_ptr<UiTexture> Material::GetTexture(const std::string& name) const {
  const std::shared_ptr<UiTexture>* t = properties_.FindTexture(PropertyToID(name));
  return t ? *t : nullptr;
}

namespace {

std::unordered_map<std::string, Color>& Globals() {
  static std::unordered_map<std::string, Color> globals;
  return globals;
}

}  // namespace

void ShaderGlobals::SetGlobalColor(const std::string& name, Color c) { Globals()[name] = c; }

Color ShaderGlobals::GetGlobalColor(const std::string& name) {
  // A lookup with find adds no entry for a name that is only read.
  const auto it = Globals().find(name);
  return it == Globals().end() ? Color::White() : it->second;
}

void ShaderGlobals::Clear() { Globals().clear(); }

std::shared_ptr<Material> DefaultMaterial(MaterialKind kind) {
  // Indexed by the enum's value, so the order here must follow MaterialKind.
  static const std::shared_ptr<Material> materials[] = {
      std::make_shared<Material>("Default-Lit", MaterialKind::Lit),
      std::make_shared<Material>("Default-Unlit", MaterialKind::Unlit),
      std::make_shared<Material>("Sprites-Default", MaterialKind::Sprite),
      std::make_shared<Material>("Default-Particle", MaterialKind::Particle),
  };
  return materials[static_cast<int32_t>(kind)];
}

}  // namespace platform::render
