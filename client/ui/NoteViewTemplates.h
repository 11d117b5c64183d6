#pragma once
// The parts the note views are built from: the will, the death note and the notepad share one
// view (field, read-only label and close button on a canvas group), and the role screens put the
// same will view on the trial stand and the special-ability popups. Plain placeholder art in the
// palette's colours.

#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiElements.h"

namespace NotesTemplatesDetail {
using TemplateParts::Child;
using TemplateParts::Label;

// A button with a caption.
platform::GameObject& ButtonObject(platform::GameObject& parent, const char* name, platform::Vector2 position,
                                   platform::Vector2 size, const char* caption);
FWK_InputField* Field(platform::GameObject& parent, const char* name, platform::Vector2 position,
                      platform::Vector2 size);
// Greys `hint` into an empty field, where the typed text goes.
void Hint(FWK_InputField& field, const char* hint);
// A field that says what goes in it: `caption` on a line right above it and `hint` greyed in it
// while it is empty.
FWK_InputField* LabelledField(platform::GameObject& parent, const char* name, platform::Vector2 position,
                              platform::Vector2 size, const char* caption, const char* hint);

// The note's name over its parchment, in the interface language.
void NoteTitle(platform::GameObject& view, const char* titleKey);

// The shared view of a note: its title when given, field, read-only label and close button, on
// a framed canvas group.
template <typename TView>
TView* BuildNoteView(platform::GameObject& parent, const char* titleKey = nullptr) {
  platform::GameObject& object = Child(parent, "CommonElementsPanel", platform::Vector2::Zero(), {700, 900});
  TemplateParts::Frame(*object.AddComponent<platform::Image>(), UiPalette::Panel);
  if (titleKey) NoteTitle(object, titleKey);
  auto* view = object.AddComponent<TView>();
  view->canvasGroup = object.AddComponent<platform::CanvasGroup>();
  // Wills and notes are stored with their mentions as codes and shown with them as links.
  view->SetMentionsProvider(object.AddComponent<LWDNNP_MentionsProvider>());
  FWK_InputField* field = Field(object, "InputField", {0, -10}, {640, 720});
  field->SetLineType(InputFieldModel::LineType::MultiLineNewline);
  field->characterLimit = 400;
  // Reopening goes on writing at the end; it never selects the note for overwriting.
  field->onFocusSelectAll = false;
  // An empty note says it is there to be written in.
  Hint(*field, "Tap here and write");
  view->inputField = field;
  view->readOnlyText = Label(object, "ReadOnlyText", {0, -10}, {616, 704});
  view->readOnlyText->SetColor(UiPalette::Ink);
  platform::GameObject& close = ButtonObject(object, "CloseButton", {310, 410}, {60, 60}, "X");
  close.AddComponent<platform::Button>();
  view->CloseButtonGO = &close;
  return view;
}

}  // namespace NotesTemplatesDetail
