#pragma once
// Walks the live components of one object that are of type T, without the vector that
// GameObject::GetComponents builds: the frame pass and the hit test run this for every object
// of every canvas each frame.

#include "platform/core/GameObject.h"

namespace platform::detail {

template <typename T, typename F>
void ForEachComponent(const GameObject& object, F&& f) {
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (!c || !c->IsAlive()) continue;
    if (T* t = dynamic_cast<T*>(c)) f(*t);
  }
}

}  // namespace platform::detail
