/*
 * Assembles the parts of a note view as child objects under a parent the caller supplies. Field
 * makes the parchment box and its ink label, Hint adds the placeholder to such a box, and
 * LabelledField runs both and puts a caption above. Field alone leaves the placeholder unset, so a
 * caller that wants a hint calls Hint afterwards.
 */
#include "client/ui/NoteViewTemplates.h"

#include "client/ui/LocalizedLabels.h"
#include "client/ui/UiStyle.h"

namespace NotesTemplatesDetail {

using platform::GameObject;
using platform::Vector2;

// Gives the object only its image and caption; the caller adds the Button component, as
// BuildNoteView does for its close button.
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

void Hint(FWK_InputField& field, const char* hint) {
  // Read from the field's own rectangle so that the hint gets the same inset as the typed text: a
  // 640 by 720 field gives 616 by 704 for both.
  const platform::Vector2 size = field.GetComponent<platform::RectTransform>()->sizeDelta();
  // In a faded ink, where the typed text goes.
  platform::TextLabel* placeholder = Label(*field.gameObject(), "Placeholder", Vector2::Zero(), {size.x - 24, size.y - 16});
  placeholder->SetColor({0.42f, 0.38f, 0.32f, 1});
  placeholder->SetEnableWordWrapping(false);
  placeholder->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  placeholder->SetText(hint);
  field.placeholder = placeholder;
}

FWK_InputField* LabelledField(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption,
                              const char* hint) {
  FWK_InputField* field = Field(parent, name, position, size);
  const std::string captionName = std::string(name) + "Caption";
  // The caption's centre lies 18 above the field's top edge, one more than half its height of 34,
  // so the two don't overlap.
  platform::TextLabel* above = Label(parent, captionName.c_str(), {position.x, position.y + size.y / 2 + 18}, {size.x, 34},
                                     platform::TextAnchor::MiddleLeft);
  above->SetFontSize(UiStyle::Type::Small);
  above->SetText(caption);
  Hint(*field, hint);
  return field;
}

void NoteTitle(GameObject& view, const char* titleKey) {
  // Beside the close button, over the parchment.
  platform::TextLabel* title = Label(view, "Title", {-30, 405}, {560, 50}, platform::TextAnchor::MiddleLeft);
  title->SetFontSize(UiStyle::Type::Heading);
  title->SetColor(UiPalette::Accent);
  // The controller gets the key, not a finished text, so no SetText is needed here.
  title->gameObject()->AddComponent<NativeLocalizedTextController>()->LocalizationKey = titleKey;
}

}  // namespace NotesTemplatesDetail
