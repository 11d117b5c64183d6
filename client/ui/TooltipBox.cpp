/*
 * Builds a dark box of 360 by 56 with a text child, and hands that child's label and layout
 * element to the box's TooltipView, which needs them to show and wrap its texts.
 */
#include "client/ui/TooltipBox.h"

#include "client/ui/CanvasGroupFader.h"
#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"

void BuildTooltipBox(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("TooltipView", *root.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({360, 56});
  object.AddComponent<platform::Image>()->SetColor({0.08f, 0.08f, 0.1f, 0.92f});
  // Added before TooltipView, whose Awake asks for a CanvasGroup and a CanvasGroupFader with
  // GetOrAddComponent and so finds these two.
  object.AddComponent<platform::CanvasGroup>();
  object.AddComponent<CanvasGroupFader>();
  object.AddComponent<GameTooltipView>();
  auto* view = object.AddComponent<TooltipView>();
  platform::GameObject& text = platform::GameObject::Create("Text", *object.transform());
  text.AddComponent<platform::RectTransform>()->SetSizeDelta({340, 48});
  auto* label = text.AddComponent<platform::TextLabel>();
  label->SetRaycastTarget(false);  // the box must never take the hover from the control under it
  view->tooltipText = label;
  view->layoutElement = text.AddComponent<platform::LayoutElement>();
}
