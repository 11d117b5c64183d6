#pragma once
// Templates: what an editor would keep as prefabs. A template is a builder function registered
// by key; instantiating it makes a root object named after the key under a parent, lets the
// builder fill it in, then awakes the whole new tree at once (like a scene). The new root
// remembers its template, so a copy of an object is a fresh build of the same template.
//
//   Templates::Register("LoadingPanel", [](GameObject& root) {
//     root.AddComponent<CanvasGroup>();
//     ...
//   });
//   auto* panel = Templates::Instantiate<LoadingPanel>("LoadingPanel", parent);
//
// The registry belongs to the current Engine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

using TemplateBuilder = std::function<void(GameObject& root)>;

namespace detail {
struct TemplateEntry {
  std::string key;
  TemplateBuilder builder;
};
struct TemplateRegistry {
  std::map<std::string, std::shared_ptr<const TemplateEntry>, std::less<>> entries;
};
}  // namespace detail

// A handle on one registered template (what a controller keeps in a field). Empty when the key
// was not registered; stays usable after the registry replaces the key.
class Template {
 public:
  Template() = default;
  bool IsValid() const { return static_cast<bool>(entry_); }
  const std::string& key() const;

  // The new root under `parent` (a root of the scene being built, else of the active scene,
  // when null), or null with a log line when the handle is empty or the builder threw.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // The new root's component of type T, or null with a log line (the built object is then
  // destroyed again).
  template <typename T>
  T* Instantiate(Transform* parent = nullptr) const {
    GameObject* root = Instantiate(parent);
    if (!root) return nullptr;
    if (T* c = root->GetComponent<T>()) return c;
    MissingComponent(*root, TypeName(typeid(T)));
    return nullptr;
  }

 private:
  friend class Templates;
  explicit Template(std::shared_ptr<const detail::TemplateEntry> entry) : entry_(std::move(entry)) {}
  void MissingComponent(GameObject& root, const std::string& typeName) const;
  std::shared_ptr<const detail::TemplateEntry> entry_;
};

class Templates {
 public:
  static void Register(std::string key, TemplateBuilder builder);
  static bool IsRegistered(std::string_view key);
  // Every registered key, sorted.
  static std::vector<std::string> Keys();
  // An empty handle, with a log line, when the key is not registered.
  static Template Get(std::string_view key);

  static GameObject* Instantiate(std::string_view key, Transform* parent = nullptr) { return Get(key).Instantiate(parent); }
  template <typename T>
  static T* Instantiate(std::string_view key, Transform* parent = nullptr) {
    return Get(key).template Instantiate<T>(parent);
  }
  // A fresh build of the template `original` came from, or null with a log line when it was
  // not made from one.
  static GameObject* InstantiateCopy(const GameObject& original, Transform* parent = nullptr);

 private:
  static detail::TemplateRegistry* Registry(bool quiet);
};

}  // namespace platform
