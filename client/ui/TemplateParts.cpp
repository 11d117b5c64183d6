#include "client/ui/TemplateParts.h"

namespace TemplateParts {

platform::GameObject& Child(platform::GameObject& parent, const char* name, platform::Vector2 position,
                            platform::Vector2 size) {
  platform::GameObject& child = platform::GameObject::Create(name, *parent.transform());
  auto* rect = child.AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return child;
}

platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 position,
                           platform::Vector2 size) {
  auto* label = Child(parent, name, position, size).AddComponent<platform::TextLabel>();
  label->SetColor(kText);
  return label;
}

platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 position,
                           platform::Vector2 size, platform::TextAnchor alignment) {
  platform::TextLabel* label = Label(parent, name, position, size);
  label->SetAlignment(alignment);
  return label;
}

platform::GameObject& Panel(platform::GameObject& parent, const char* name, platform::Vector2 position,
                            platform::Vector2 size, platform::Color color) {
  platform::GameObject& panel = Child(parent, name, position, size);
  panel.AddComponent<platform::Image>()->SetColor(color);
  return panel;
}

}  // namespace TemplateParts
