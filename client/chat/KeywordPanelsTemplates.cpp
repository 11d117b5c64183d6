// The keyword menu's and keyword tooltip's HUD panels, each holding an inactive copy of its
// popup that it instantiates on a keyword click. Placeholder art: a dark box with its labels.

#include "client/chat/KeywordPanels.h"
#include "client/chat/KeywordPanelsTemplates.h"
#include "client/ui/InputMasks.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"

namespace {

// Makes the child object under `parent` and gives it a rect of the given size. The reference it
// returns lets callers add further components to the same object.
platform::GameObject& Box(platform::GameObject& parent, const char* name, platform::Vector2 size) {
  platform::GameObject& object = platform::GameObject::Create(name, *parent.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  return object;
}

platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 size) {
  auto* label = Box(parent, name, size).AddComponent<platform::TextLabel>();
  // With raycasts off, the text takes no pointer hits of its own, so a press on a word lands on
  // the box behind it.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void BuildKeywordMenuPanel(platform::GameObject& root) {
  platform::GameObject& panelObject = Box(root, "KeywordMenuPopupElementsPanel", {0, 0});
  auto* panel = panelObject.AddComponent<KeywordMenuPopupElementsPanel>();
  platform::GameObject& menu = Box(panelObject, "KeywordMenuPopup", {320, 140});
  menu.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.13f, 0.95f});
  auto* controller = menu.AddComponent<KeywordMenuPopupController>();
  controller->KeywordLabel = Label(menu, "KeywordLabel", {300, 40});
  // Switched off once its label is wired: the panel copies this object for each popup, and the
  // template itself must not show.
  menu.SetActive(false);
  panel->KeywordMenuPopupTemplate = controller;
}

void BuildKeywordTooltipPanel(platform::GameObject& root) {
  platform::GameObject& panelObject = Box(root, "KeywordTooltipElementsPanel", {0, 0});
  auto* panel = panelObject.AddComponent<KeywordTooltipElementsPanel>();
  platform::GameObject& tip = Box(panelObject, "KeywordTooltip", {420, 160});
  tip.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.13f, 0.95f});
  // A canvas group's alpha covers the box and both labels at once, so the popup can fade as a
  // whole.
  tip.AddComponent<platform::CanvasGroup>();
  auto* controller = tip.AddComponent<KeywordTooltipController>();
  controller->tooltipTitle = Label(tip, "Title", {400, 36});
  controller->tooltipText = Label(tip, "Text", {400, 110});
  // The layout element sits on the text's own object rather than on the box, so it governs the
  // width of the explanation and leaves the title alone.
  controller->layoutElement = controller->tooltipText->gameObject()->AddComponent<platform::LayoutElement>();
  controller->raiseEventIfClickedOutside = tip.AddComponent<RaiseEventIfClickedOutside>();
  // The field defaults to 0, which means no timed hide. With 6 the tooltip goes by itself after
  // six seconds of game time, and the fade is set to half a second.
  controller->TipDuration = 6;
  controller->FadeDuration = 0.5f;
  tip.SetActive(false);
  panel->KeywordTooltipTemplate = controller;
}
