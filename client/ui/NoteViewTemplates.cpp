#include "client/ui/NoteViewTemplates.h"

#include "client/ui/LocalizedLabels.h"
#include "client/ui/UiStyle.h"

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
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Parchment);
  auto* field = object.AddComponent<FWK_InputField>();
  // Ink on the parchment, a little in from its edges.
  platform::TextLabel* text = Label(object, "Text", Vector2::Zero(), {size.x - 24, size.y - 16});
  text->SetColor(UiPalette::Ink);
  field->textComponent = text;
  return field;
}

void NoteTitle(GameObject& view, const char* titleKey) {
  // Beside the close button, over the parchment.
  platform::TextLabel* title = Label(view, "Title", {-30, 405}, {560, 50}, platform::TextAnchor::MiddleLeft);
  title->SetFontSize(UiStyle::Type::Heading);
  title->SetColor(UiPalette::Accent);
  title->gameObject()->AddComponent<NativeLocalizedTextController>()->LocalizationKey = titleKey;
}

}  // namespace NotesTemplatesDetail
