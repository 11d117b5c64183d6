#pragma once
// A screen fixture with one overlay canvas over the scripted screen (canvas units are pixels)
// and boxes placed by their lower left corner, so that pointer events hit what a test names.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/UiRects.h"

namespace uitest {

class ScreenCanvasFixture : public testsupport::ScreenFixture {
 public:
  ScreenCanvasFixture() {
    platform::GameObject& object = platform::GameObject::Create("Canvas");
    canvas = object.AddComponent<platform::Canvas>();
    object.GetOrAddComponent<platform::RectTransform>();
  }

  // A raycast-target box with its lower left corner at `corner` of the canvas.
  platform::GameObject& Box(const std::string& name, platform::Vector2 corner, platform::Vector2 size) {
    platform::GameObject& object = testsupport::PlaceRect(name, corner, size, *canvas->transform());
    object.AddComponent<platform::Image>();
    return object;
  }

  platform::Canvas* canvas = nullptr;
};

}  // namespace uitest
