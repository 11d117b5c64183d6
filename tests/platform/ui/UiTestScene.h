#pragma once
// A headless UI scene for toolkit tests: an 800x600 screen, a manual engine, an input queue the
// event system reads, and builders for canvases and boxes placed by their lower left corner.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace uitest {

using namespace platform;

struct UiScene : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  input::ScriptedInputSource screen;
  input::CurrentInputScope inputScope{screen};
  UiInputQueue queue;
  DrawList list;

  UiScene() { screen.SetScreen(800, 600); }

  Canvas& MakeCanvas(const std::string& name, int32_t sortingOrder = 0) {
    GameObject& go = GameObject::Create(name);
    Canvas* c = go.AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    return *c;
  }
  // A child rect anchored and pivoted at its parent's lower left corner, so `corner` is where
  // its lower left corner sits in the parent.
  RectTransform& Box(Component& parent, const std::string& name, Vector2 corner, Vector2 size) {
    GameObject& go = GameObject::Create(name, *parent.transform());
    auto* rt = go.AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(corner);
    rt->SetSizeDelta(size);
    return *rt;
  }
  template <typename T>
  T& BoxWith(Component& parent, const std::string& name, Vector2 corner, Vector2 size) {
    return *Box(parent, name, corner, size).gameObject()->AddComponent<T>();
  }
  EventSystem& Events() {
    auto* es = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    es->SetInputQueue(&queue);
    return *es;
  }
  void Frame() { env.engine.Step(); }
  const DrawList& Draw() {
    UiFrame::BuildDrawList(list);
    return list;
  }
};

// The screen rectangle a quad covers.
inline UiRect Bounds(const DrawQuad& q) {
  return UiRect::MinMax(q.vertices[0].x, q.vertices[0].y, q.vertices[2].x, q.vertices[2].y);
}
inline uint32_t AlphaByte(const DrawQuad& q) { return q.vertices[0].rgba >> 24; }

}  // namespace uitest
