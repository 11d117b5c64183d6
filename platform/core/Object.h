#pragma once
// Object: the base of everything that lives in a scene (game objects and their components),
// and Ref<T>: the weak handle through which code that may outlive an object refers to it.
//
// Lifetime rules (the engine's "a destroyed object compares to null"):
// - Object::Destroy is deferred: the object keeps working until the end of the current frame
//   (or of the next frame, when called between frames), then it is torn down.
// - Object::DestroyImmediate tears the object down at once: its OnDisable/OnDestroy callbacks run
//   and every Ref to it reads empty before the call returns. Its memory is reclaimed later
//   (inside a frame once no callback is running, otherwise at the end of the next frame), so an
//   object may destroy itself from its own callback.
// - Raw pointers are for use within one call, or inside one owner's own tree; anything kept
//   longer is a Ref.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Object;

namespace detail {
// Shared between an object and its Refs; the pointer is cleared when the object is destroyed.
struct ObjectLife {
  Object* object = nullptr;
};
}  // namespace detail

// The class name of a type without its namespaces ("Image" for platform::Image), for logs.
std::string TypeName(const std::type_info& type);

namespace detail {
// The message of a caught exception, for log lines.
std::string ExceptionText(std::exception_ptr error);
}  // namespace detail

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the run of the process.
  int64_t GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const = 0;
  // The object's class name without namespaces.
  std::string GetTypeName() const { return TypeName(typeid(*this)); }
  // False once the object has been torn down.
  bool IsAlive() const { return !destroyed_; }

  // Deferred destroy of a game object (with its children) or of one component. Null is ignored.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }
  // Destroy at once (see the rules above).
  static void DestroyImmediate(Object* object);
  static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }
  // Keeps a root game object (or the object of a component) across single scene loads.
  static void DontDestroyOnLoad(Object* object);
  static void DontDestroyOnLoad(Object& object) { DontDestroyOnLoad(&object); }

  // Every live component of type T in the persistent objects and the loaded scenes, in hierarchy
  // order (defined in GameObject.h).
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);

 protected:
  Object();

 private:
  template <typename T>
  friend class Ref;
  friend class Engine;
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class RoutineScheduler;

  const std::shared_ptr<detail::ObjectLife>& Life();
  // Clears every Ref; the object is dead from here on.
  void MarkDestroyed();

  std::shared_ptr<detail::ObjectLife> life_;  // made on the first Ref
  int64_t instanceId_;
  bool destroyed_ = false;         // torn down: Refs read empty
  bool destroying_ = false;        // teardown has started
  bool destroyRequested_ = false;  // a deferred Destroy is queued
};

// Weak handle to an object: reads as empty once the object is destroyed. Copyable; holding one
// never keeps the object alive.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object && object->IsAlive()) {
      life_ = static_cast<Object*>(object)->Life();
      ptr_ = object;
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <typename U>
  friend class Ref;
  std::shared_ptr<detail::ObjectLife> life_;
  T* ptr_ = nullptr;
};

}  // namespace platform
