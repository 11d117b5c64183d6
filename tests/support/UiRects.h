#pragma once
// A UI rect placed by its lower left corner under a parent: anchors and pivot at the lower
// left, so that the corner is where a test's pointer coordinates say (on a canvas whose units
// are screen pixels).

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

inline platform::GameObject& PlaceRect(const std::string& name, platform::Vector2 corner, platform::Vector2 size,
                                       platform::Transform& parent) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(corner);
  return object;
}

}  // namespace testsupport
