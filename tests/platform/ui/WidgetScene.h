#pragma once
// The toolkit's test scene with what every widget test needs on top: one overlay canvas over
// the 800x600 screen (canvas units are pixels), a current event system reading the scene's
// queue, rect helpers that place objects by their lower left corner in the parent (so a test
// reads screen positions off its own numbers), and pointer gestures that run frames.

#include <string>

#include "tests/platform/ui/UiTestScene.h"

namespace testsupport {

// The layout queue is process-wide, and objects torn down with a test's engine still mark their
// layouts: declared before the engine, this empties the queue after it is gone, so no test
// starts with marks left by another.
struct LayoutQueueDrain {
  ~LayoutQueueDrain() { platform::LayoutRebuilder::RunPending(); }
};

struct WidgetScene : LayoutQueueDrain, uitest::UiScene {
  WidgetScene() {
    canvas = &MakeCanvas("Canvas");
    canvas->gameObject()->GetOrAddComponent<platform::RectTransform>();
    events = &Events();
  }

  platform::Transform& root() { return *canvas->transform(); }

  // An object whose rect has its lower left corner at (x, y) of the parent's rect, w by h.
  static platform::RectTransform& Child(const std::string& name, platform::Transform& parent, float x, float y, float w,
                                        float h) {
    auto* rect = platform::GameObject::Create(name, parent).AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return *rect;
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

  void Click(platform::Vector2 p) {
    queue.PointerMove(p);
    queue.Click(p);
    Frame();
  }
  // Press at `from`, move to `to` in `steps` moves of one frame each, release there.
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

  platform::Canvas* canvas = nullptr;
  platform::EventSystem* events = nullptr;
};

}  // namespace testsupport
