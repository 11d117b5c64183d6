#pragma once
// Walks the live components of one object that are of type T, without the vector that
// GameObject::GetComponents builds: the frame pass and the hit test run this for every object
// of every canvas each frame.

#include "platform/core/GameObject.h"

namespace platform::detail {

// The toolkit's component families (see ZIRE_COMPONENT_FAMILY).
enum UiFamily : uint32_t {
  kGraphicFamily = 1u << 0,
  kCanvasFamily = 1u << 1,
  kCanvasGroupFamily = 1u << 2,
  kRectClipFamily = 1u << 3,
  kRectTransformFamily = 1u << 4,
};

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
