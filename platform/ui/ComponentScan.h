#pragma once
// Walks the live components of one object that are of type T, without the vector that
// GameObject::GetComponents builds: the frame pass and the hit test run this for every object
// of every canvas each frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/core/GameObject.h"

namespace platform::detail {

// The toolkit's component families (see ZIRE_COMPONENT_FAMILY).
enum UiFamily : uint32_t {
  kGraphicFamily = 1u << 0,
  kCanvasFamily = 1u << 1,
  kCanvasGroupFamily = 1u << 2,
  kRectClipFamily = 1u << 3,
  kRectTransformFamily = 1u << 4,
  kCanvasScalerFamily = 1u << 5,
};

// What each class is as an interface I, by its type_info: whether a class derives from an
// interface, and where that base stands in the object, are fixed for the class, so a scan that
// asks every component of every object it passes for one (the layout pass, the rect change
// notice) pays the dynamic_cast once per class. A small table per interface and thread; a
// class that collides with another in it is only asked again.
template <typename I>
struct InterfaceCasts {
  struct Entry {
    const std::type_info* type = nullptr;
    bool is = false;
    std::ptrdiff_t offset = 0;  // from the Component to the I, when it is one
  };
  static constexpr size_t kSlots = 256;
  static size_t Slot(const std::type_info& type) {
    return (reinterpret_cast<uintptr_t>(&type) >> 4) % kSlots;
  }
  static Entry& At(const std::type_info& type) {
    thread_local std::array<Entry, kSlots> known{};
    return known[Slot(type)];
  }
};

// `c` as the interface I, or null: a dynamic_cast the first time a class is asked, then the
// answer it gave.
template <typename I>
I* InterfaceOf(Component* c) {
  if (!c) return nullptr;
  const std::type_info& type = typeid(*c);
  auto& known = InterfaceCasts<I>::At(type);
  if (known.type == &type)
    return known.is ? reinterpret_cast<I*>(reinterpret_cast<char*>(c) + known.offset) : nullptr;
  I* i = dynamic_cast<I*>(c);
  known.type = &type;
  known.is = i != nullptr;
  known.offset = i ? reinterpret_cast<char*>(i) - reinterpret_cast<char*>(c) : 0;
  return i;
}

// `c` as a T, or null: a family root by its bit, any other class by dynamic_cast.
template <typename T>
T* ComponentAs(Component* c) {
  if (!c) return nullptr;
  if constexpr (requires { typename T::FamilyRoot; }) {
    if constexpr (std::is_same_v<T, typename T::FamilyRoot>)
      return (c->families() & T::kFamilyBit) ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  } else {
    return dynamic_cast<T*>(c);
  }
}

template <typename T, typename F>
void ForEachComponent(const GameObject& object, F&& f) {
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (!c || !c->IsAlive()) continue;
    if (T* t = ComponentAs<T>(c)) f(*t);
  }
}

}  // namespace platform::detail
