#pragma once
// The camera that stands for the scene's main one: the first camera in the loaded scenes,
// until the render layer names a main camera of its own. Null when there is none.

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"

inline platform::Camera* MainCamera() { return platform::Object::FindObjectOfType<platform::Camera>(); }
