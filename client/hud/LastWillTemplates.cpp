// The will editor on the last-will canvas, and the shared pieces of the note templates.

#include "client/hud/DeathNoteController.h"
#include "client/hud/LastWillController.h"
#include "client/hud/NotesTemplates.h"
#include "client/ui/ChatPasteSeam.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/UiPalette.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/ui/Button.h"

namespace NotesTemplatesDetail {

using platform::GameObject;
using platform::Vector2;

namespace {
}  // namespace

GameObject& ButtonObject(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption) {
  GameObject& object = Child(parent, name, position, size);
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  Label(object, "Text", Vector2::Zero(), size)->SetText(caption);
  return object;
}

FWK_InputField* Field(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  GameObject& object = Child(parent, name, position, size);
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* field = object.AddComponent<FWK_InputField>();
  field->textComponent = Label(object, "Text", Vector2::Zero(), size);
  return field;
}

template <typename TView>
TView* BuildNoteView(GameObject& parent) {
  GameObject& object = Child(parent, "CommonElementsPanel", Vector2::Zero(), {700, 900});
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* view = object.AddComponent<TView>();
  view->canvasGroup = object.AddComponent<platform::CanvasGroup>();
  // Wills and notes are stored with their mentions as codes and shown with them as links.
  view->SetMentionsProvider(object.AddComponent<LWDNNP_MentionsProvider>());
  FWK_InputField* field = Field(object, "InputField", {0, -20}, {640, 760});
  field->SetLineType(InputFieldModel::LineType::MultiLineNewline);
  field->characterLimit = 400;
  // Reopening goes on writing at the end; it never selects the note for overwriting.
  field->onFocusSelectAll = false;
  view->inputField = field;
  view->readOnlyText = Label(object, "ReadOnlyText", {0, -20}, {640, 760});
  GameObject& close = ButtonObject(object, "CloseButton", {310, 410}, {60, 60}, "X");
  close.AddComponent<platform::Button>();
  view->CloseButtonGO = &close;
  return view;
}

template LastWillCommonElementsPanel* BuildNoteView<LastWillCommonElementsPanel>(GameObject& parent);
template DeathNoteCommonElementsPanel* BuildNoteView<DeathNoteCommonElementsPanel>(GameObject& parent);

}  // namespace NotesTemplatesDetail

void BuildLastWillEditor(platform::GameObject& root) {
  using namespace NotesTemplatesDetail;
  platform::GameObject& object = Child(root, "LastWillPanel", platform::Vector2::Zero(), {700, 900});
  auto* editor = object.AddComponent<LastWillPanel>();
  editor->lastWillCanvas = object.AddComponent<platform::CanvasGroup>();
  auto* view = BuildNoteView<LastWillCommonElementsPanel>(object);
  platform::GameObject& send = ButtonObject(*view->gameObject(), "SendToChatButton", {0, -420}, {240, 60}, "Chat");
  view->SendToChatButton = send.AddComponent<FWK_Button>();
  editor->lastWillCommonElementsPanel = view;
  editor->inputField = view->inputField;
  // "Send to chat" pastes the will into the chat in pieces, its mentions as codes.
  editor->formatAndPasteToChat = [](const std::string& text, IMentionCodecSeam& mentions) {
    IChatPasteSeam::Current().FormatAndPasteToChat(text, mentions);
  };
  // Closed until the flag opens it.
  CanvasGroupExtensions::DisableRenderingAndInteraction(*editor->lastWillCanvas);
}

void BuildNotesPanels(HudCanvas canvas, platform::GameObject& root) {
  if (canvas == HudCanvas::LastWillElementsCanvas) BuildLastWillEditor(root);
  if (canvas == HudCanvas::DeathNoteElementsCanvas) BuildDeathNoteEditor(root);
  if (canvas == HudCanvas::ReportPlayerPopupElementsCanvas) BuildReportPlayerHost(root);
}
