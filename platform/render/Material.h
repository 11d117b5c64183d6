#pragma once
// What a surface looks like: a material names its kind of shading (lit, unlit, sprite,
// particle) and holds colours, floats and textures by property name ("_Color", "_MainTex",
// "_Alpha"...). Renderers share materials; one that must differ per object takes an instance
// copy, or sets a property block that overrides properties for that renderer alone and leaves
// the shared material as it is. ShaderGlobals are the colours every material may read by name.
//
// The world pass reads: "_Color" (times the texture), "_MainTex", "_Alpha" (times alpha), the
// property block's "_Tint" (times colour), "_Opacity" (times alpha) and "_Brightness" (times
// rgb), and a material's global tint colour name.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform::render {

enum class MaterialKind : int32_t { Lit = 0, Unlit = 1, Sprite = 2, Particle = 3 };
// How an item meets depth: opaque and cut-out items test and write it (cut-out drops texels
// under the cut-off), transparent ones test it only and blend.
enum class BlendMode : int32_t { Opaque = 0, Cutout = 1, Transparent = 2 };

// One id per property name, for the process's life, so a hot loop need not hash the string.
int32_t PropertyToID(const std::string& name);

class PropertySet {
 public:
  void SetColor(const std::string& name, Color c) { colors_[PropertyToID(name)] = c; }
  void SetFloat(const std::string& name, float f) { floats_[PropertyToID(name)] = f; }
  void SetTexture(const std::string& name, std::shared_ptr<UiTexture> t) { textures_[PropertyToID(name)] = std::move(t); }
  void SetColor(int32_t id, Color c) { colors_[id] = c; }
  void SetFloat(int32_t id, float f) { floats_[id] = f; }
  std::optional<Color> FindColor(int32_t id) const;
  std::optional<float> FindFloat(int32_t id) const;
  const std::shared_ptr<UiTexture>* FindTexture(int32_t id) const;
  bool HasProperty(const std::string& name) const;
  bool isEmpty() const { return colors_.empty() && floats_.empty() && textures_.empty(); }
  void Clear() { colors_.clear(), floats_.clear(), textures_.clear(); }

 private:
  std::map<int32_t, Color> colors_;
  std::map<int32_t, float> floats_;
  std::map<int32_t, std::shared_ptr<UiTexture>> textures_;
};

class Material {
 public:
  Material(std::string name, MaterialKind kind);
  // An instance copy: the same properties, its own from here on, named "<name> (Instance)".
  static std::shared_ptr<Material> Instantiate(const Material& source);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  MaterialKind kind() const { return kind_; }
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode b) { blend_ = b; }
  float alphaCutoff() const { return cutoff_; }
  void SetAlphaCutoff(float c) { cutoff_ = std::clamp(c, 0.0f, 1.0f); }
  // The ShaderGlobals colour this material's colour is multiplied by; empty: none.
  const std::string& globalTintName() const { return globalTint_; }
  void SetGlobalTintName(std::string n) { globalTint_ = std::move(n); }

  // Unset properties read as white, 0 and null.
  Color GetColor(const std::string& name) const { return properties_.FindColor(PropertyToID(name)).value_or(Color::White()); }
  void SetColor(const std::string& name, Color c) { properties_.SetColor(name, c); }
  float GetFloat(const std::string& name) const { return properties_.FindFloat(PropertyToID(name)).value_or(0.0f); }
  void SetFloat(const std::string& name, float f) { properties_.SetFloat(name, f); }
  std::shared_ptr<UiTexture> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<UiTexture> t) { properties_.SetTexture(name, std::move(t)); }
  bool HasProperty(const std::string& name) const { return properties_.HasProperty(name); }
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<UiTexture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<UiTexture> t) { SetTexture("_MainTex", std::move(t)); }
  const PropertySet& properties() const { return properties_; }

 private:
  std::string name_;
  MaterialKind kind_;
  BlendMode blend_;
  float cutoff_ = 0.5f;
  std::string globalTint_;
  PropertySet properties_;
};

// Per-renderer overrides: what a renderer's block holds wins over its materials' values.
class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& name, Color c) { set_.SetColor(name, c); }
  void SetFloat(const std::string& name, float f) { set_.SetFloat(name, f); }
  void SetColor(int32_t id, Color c) { set_.SetColor(id, c); }
  void SetFloat(int32_t id, float f) { set_.SetFloat(id, f); }
  void SetTexture(const std::string& name, std::shared_ptr<UiTexture> t) { set_.SetTexture(name, std::move(t)); }
  std::optional<Color> GetColor(const std::string& name) const { return set_.FindColor(PropertyToID(name)); }
  std::optional<float> GetFloat(const std::string& name) const { return set_.FindFloat(PropertyToID(name)); }
  bool isEmpty() const { return set_.isEmpty(); }
  void Clear() { set_.Clear(); }
  const PropertySet& properties() const { return set_; }

 private:
  PropertySet set_;
};

// Colours every material may read by name ("Color_GlobalTintColor"), white until set.
class ShaderGlobals {
 public:
  static void SetGlobalColor(const std::string& name, Color c);
  static Color GetGlobalColor(const std::string& name);
  static void Clear();
};

// The materials a renderer gets when it is given none: one per kind, shared.
std::shared_ptr<Material> DefaultMaterial(MaterialKind kind);

}  // namespace platform::render
