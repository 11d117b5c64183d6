#pragma once
// GameObject: a named node of a scene. It owns its components (the first is always its
// Transform) and its child objects; its Scene owns it when it is a root.
//
// Active state: activeSelf is the object's own flag; activeInHierarchy also needs every parent
// active. Deactivating an object disables its components (OnDisable) and stops their routines;
// activating it awakes and enables them. Callbacks run only on a real change.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;
class Engine;
namespace detail {
struct TemplateEntry;
}

class GameObject final : public Object {
 public:
  // A new root object in the scene being built (inside a scene builder), else in the active scene.
  static GameObject& Create(std::string name);
  // A new object under a parent, in the parent's scene.
  static GameObject& Create(std::string name, Transform& parent);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  Engine& engine() const;
  // Kept across single scene loads (Object::DontDestroyOnLoad).
  bool IsPersistent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // The template key this object was instantiated from, empty when none.
  const std::string& templateKey() const;

  // Adds a component. Its Awake (and OnEnable) run inside this call when the object is active
  // in the hierarchy and no builder is running. Adding a Transform returns the existing one;
  // adding a class derived from Transform (RectTransform) replaces the plain Transform, keeping
  // its values. Null, with a log line, on an object being destroyed.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetOrAddComponent() {
    if (T* c = GetComponent<T>()) return c;
    return AddComponent<T>();
  }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Depth-first: this object, then its children in order. Inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object, then each parent up to the root.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Change stamps, for passes that keep what they worked out for a subtree (the UI's draw pass).
  // A change that can alter what is drawn under an object (its transform, activity, components
  // and their enabled state, children and their order, or what a component reports through
  // NoteSubtreeChange) stamps the object and each of its parents with the current generation.
  // A pass begins a generation, and what it worked out for a subtree stays right while the
  // subtree root's stamp is older than that generation. Main thread only.
  uint64_t subtreeChange() const { return subtreeChange_; }
  void NoteSubtreeChange();
  static uint64_t BeginChangeGeneration() { return ++changeGeneration_; }

  size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t index) const { return index < components_.size() ? components_[index].get() : nullptr; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Templates;
  friend class Template;

  GameObject(std::string name, Scene* scene);
  // Takes ownership of a new component and runs what its arrival needs.
  Component* Attach(std::unique_ptr<Component> component, uint8_t phases);
  Component* ReplaceTransform(std::unique_ptr<Transform> transform);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  uint64_t subtreeChange_ = 0;
  static inline uint64_t changeGeneration_ = 1;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
  std::vector<std::unique_ptr<GameObject>> children_;
  std::shared_ptr<const detail::TemplateEntry> template_;
};

// ---- templates ----

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else if constexpr (std::is_base_of_v<Transform, T>) {
    if (T* existing = dynamic_cast<T*>(transform_)) return existing;
    T* t = static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
    if (t) t->families_ = T::kFamilies;
    return t;
  } else {
    T* t = static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::PhasesOf<T>()));
    if (t) {
      t->families_ = T::kFamilies;
      // Read when the component joins its scene's per-frame list, after its start.
      t->executionOrder_ = T::kExecutionOrder;
    }
    return t;
  }
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c && c->IsAlive())
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (c && c->IsAlive())
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (child && child->IsAlive())
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (c && c->IsAlive())
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& child : children_)
    if (child && child->IsAlive()) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

namespace detail {
// The persistent objects' scene, then every loaded scene, in order.
std::vector<Scene*> ScenesForSearch();
const std::vector<std::unique_ptr<GameObject>>& SceneRoots(const Scene& scene);
}  // namespace detail

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Scene* scene : detail::ScenesForSearch())
    for (const auto& root : detail::SceneRoots(*scene))
      if (root && root->IsAlive()) root->GetComponentsInChildren<T>(out, includeInactive);
  return out;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace platform
