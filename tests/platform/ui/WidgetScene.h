#pragma once
// A headless screen for the widget tests: an 800x600 screen, one overlay canvas over it (canvas
// units are pixels) and an event system reading its own input queue. Rect helpers place
// objects by their lower left corner in the parent, so a test reads screen positions off its
// own numbers.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace testsupport {

class WidgetScene {
 public:
  WidgetScene() : inputScope(input) {
    input.SetScreen(800, 600);
    canvasObject = &platform::GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::RectTransform>();
    canvas = canvasObject->AddComponent<platform::Canvas>();
    platform::GameObject& es = platform::GameObject::Create("EventSystem");
    events = es.AddComponent<platform::EventSystem>();
    events->SetInputQueue(&queue);
  }

  platform::Transform& root() { return *canvasObject->transform(); }

  // An object whose rect has its lower left corner at (x, y) of the parent's rect, w by h.
  static platform::RectTransform& Place(platform::GameObject& object, float x, float y, float w, float h) {
    auto* rect = object.GetOrAddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return *rect;
  }
  static platform::RectTransform& Child(const std::string& name, platform::Transform& parent, float x, float y, float w,
                                        float h) {
    return Place(platform::GameObject::Create(name, parent), x, y, w, h);
  }
  // An object stretched over its parent.
  static platform::RectTransform& Fill(const std::string& name, platform::Transform& parent) {
    auto* rect = platform::GameObject::Create(name, parent).AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return *rect;
  }

  // Runs one frame: the event system takes the queued input in its update.
  void Frame() { env.engine.Step(); }
  void Click(platform::Vector2 p) {
    queue.PointerMove(p);
    queue.Click(p);
    Frame();
  }
  // Press at `from`, move through `to` in one step per frame, release there.
  void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 4) {
    queue.PointerMove(from);
    queue.PointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      queue.PointerMove(from + (to - from) * t);
      Frame();
    }
    queue.PointerUp(to);
    Frame();
  }

  PlatformLogCapture logs;
  EngineScope env;
  platform::input::ScriptedInputSource input;
  platform::input::CurrentInputScope inputScope;
  platform::UiInputQueue queue;
  platform::GameObject* canvasObject = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::EventSystem* events = nullptr;
};

}  // namespace testsupport
