// The will editor on the last-will canvas.

#include "client/hud/DeathNoteController.h"
#include "client/hud/LastWillController.h"
#include "client/hud/NotesTemplates.h"
#include "client/ui/seams/ChatPasteSeam.h"
#include "client/ui/MentionsProvider.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/ui/Button.h"

void BuildLastWillEditor(platform::GameObject& root) {
  using namespace NotesTemplatesDetail;
  platform::GameObject& object = Child(root, "LastWillPanel", platform::Vector2::Zero(), {700, 900});
  auto* editor = object.AddComponent<LastWillPanel>();
  editor->lastWillCanvas = object.AddComponent<platform::CanvasGroup>();
  auto* view = BuildNoteView<LastWillCommonElementsPanel>(object, "GUI_DOCK_LAST_WILL");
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
