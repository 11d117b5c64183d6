#pragma once
// The root of a shop-side scene's interface: a canvas that scales with the screen from the
// reference size, expanding to keep it whole.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

platform::GameObject& ShopSceneCanvas(const char* name, platform::Vector2 reference);
