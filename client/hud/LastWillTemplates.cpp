// The will editor on the last-will canvas.

#include "client/hud/DeathNoteController.h"
#include "client/hud/LastWillController.h"
#include "client/hud/NotesTemplates.h"
#include "client/ui/seams/ChatPasteSeam.h"
#include "client/ui/MentionMenuTemplates.h"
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
  editor->mentionsPanel = &BuildNoteMentionMenuFor(*view, MentionPanelType::LAST_WILL);
  // "Send to chat" pastes the will into the chat in pieces, its mentions as codes.
  editor->formatAndPasteToChat = [](const std::string& text, IMentionCodecSeam& mentions) {
    IChatPasteSeam::Current().FormatAndPasteToChat(text, mentions);
  };
  // Closed until the flag opens it.
  CanvasGroupExtensions::DisableRenderingAndInteraction(*editor->lastWillCanvas);
}

IMentionPanelSeam& BuildNoteMentionMenuFor(BaseLWDNCommonElementsPanel& view, MentionPanelType type) {
  // The menu lists what the view's own engine offers, so what it writes decodes as the view's text.
  platform::GameObject& object = *view.gameObject();
  auto* provider = object.GetComponent<LWDNNP_MentionsProvider>();
  if (!provider) provider = object.AddComponent<LWDNNP_MentionsProvider>();
  return BuildNoteMentionMenu(object, *view.inputField, *provider, type, platform::Vector2::Zero());
}

void BuildNotesPanels(HudCanvas canvas, platform::GameObject& root) {
  if (canvas == HudCanvas::LastWillElementsCanvas) BuildLastWillEditor(root);
  if (canvas == HudCanvas::DeathNoteElementsCanvas) BuildDeathNoteEditor(root);
  if (canvas == HudCanvas::ReportPlayerPopupElementsCanvas) BuildReportPlayerHost(root);
}
