#include "client/ui/NoteViewTemplates.h"

namespace NotesTemplatesDetail {

using platform::GameObject;
using platform::Vector2;

GameObject& ButtonObject(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption) {
  GameObject& object = Child(parent, name, position, size);
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  platform::TextLabel* text = Label(object, "Text", Vector2::Zero(), size);
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  text->SetText(caption);
  return object;
}

FWK_InputField* Field(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  GameObject& object = Child(parent, name, position, size);
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* field = object.AddComponent<FWK_InputField>();
  field->textComponent = Label(object, "Text", Vector2::Zero(), size);
  return field;
}

}  // namespace NotesTemplatesDetail
