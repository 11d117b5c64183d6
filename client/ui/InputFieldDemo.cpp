/*
 * Builds a ready-wired text field as a small object tree: a white box that carries the field, a
 * clipped text area inside it, and in that area the caret, the placeholder and the label. The
 * scene version makes a canvas, and an event system if none is current, then calls the same
 * builder. Children are made in drawing order, and the field gets its references only once they
 * all exist.
 */
#include "client/ui/InputFieldDemo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/UiElements.h"

namespace {

using platform::GameObject;
using platform::RectTransform;

// Stretched over the parent, inset by `inset` on every side.
RectTransform& Stretch(GameObject& object, float inset) {
  auto* rect = object.AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // With the anchors stretched, the size delta is added to the parent's size: an inset of 8 inside
  // the 360 x 48 box leaves an area of 344 x 32.
  rect->SetSizeDelta({-2 * inset, -2 * inset});
  return *rect;
}

platform::TextLabel* Label(GameObject& parent, const char* name, platform::Color color) {
  GameObject& object = GameObject::Create(name, *parent.transform());
  Stretch(object, 0);
  auto* label = object.AddComponent<platform::TextLabel>();
  label->SetFontSize(24);
  label->SetEnableWordWrapping(false);
  label->SetAlignment(platform::TextAnchor::MiddleLeft);
  label->SetColor(color);
  // The label lies over the box, so it must not catch the pointer presses meant for the field.
  label->SetRaycastTarget(false);
  return label;
}

void BuildScene(platform::Scene&) {
  if (!platform::EventSystem::current()) GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  GameObject& root = GameObject::Create("InputFieldDemo");
  root.AddComponent<RectTransform>();
  root.AddComponent<platform::Canvas>();
  BuildInputFieldDemo(*root.transform());
}

}  // namespace

InputFieldDemo BuildInputFieldDemo(platform::Transform& parent) {
  InputFieldDemo demo;
  GameObject& box = GameObject::Create("Demo field", parent);
  box.AddComponent<RectTransform>()->SetSizeDelta({InputFieldDemo::Width, InputFieldDemo::Height});
  box.AddComponent<platform::Image>()->SetColor(platform::Color::White());
  demo.field = box.AddComponent<FWK_InputField>();

  GameObject& area = GameObject::Create("Text Area", *box.transform());
  Stretch(area, 8);
  area.AddComponent<platform::RectClip>();

  // Before the label, so the selection lies under the text.
  GameObject& caret = GameObject::Create("Caret", *area.transform());
  Stretch(caret, 0);
  demo.caret = caret.AddComponent<InputFieldCaretGraphic>();
  demo.caret->SetRaycastTarget(false);
  demo.caret->field = demo.field;

  demo.placeholder = Label(area, "Placeholder", {0.55f, 0.55f, 0.55f, 1});
  demo.placeholder->SetText("Type here...");
  demo.label = Label(area, "Text", {0.1f, 0.1f, 0.1f, 1});

  demo.field->onFocusSelectAll = false;
  demo.field->caretWidth = 2;
  demo.field->textComponent = demo.label;
  demo.field->placeholder = demo.placeholder;
  demo.field->caretGraphic = demo.caret;
  // Comes last, so that this redraw finds the label, the placeholder and the caret already
  // connected.
  demo.field->ForceLabelUpdate();
  return demo;
}

void RegisterInputFieldDemoScene(platform::SceneManager& scenes) { scenes.RegisterScene(InputFieldDemo::SceneName, BuildScene); }
