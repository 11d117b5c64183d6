// The chat box on its HUD canvas, in placeholder art: a light field along the bottom with a send
// button at its right, the whisper and elder-tell panels just above it, the validation message
// above those, and the mention menu that opens at the caret.

#include "client/chat/ChatBoxTemplates.h"

#include <string>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatInputController.h"
#include "client/chat/FWK_ChatInputValidator.h"
#include "client/game/GameInterfaceService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionMenuTemplates.h"
#include "client/ui/MentionPanel.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/Tooltips.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElements.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// The parts take their widths and side offsets from this size, so a new width moves field, panels
// and send button together. The vertical offsets 52 and 110 further down are fixed numbers that
// suit a height of 56.
constexpr Vector2 kBoxSize{620, 56};

// A panel naming the target of a private message, with its close button.
GameObject& ModePanel(GameObject& parent, const char* name, platform::TextLabel*& label, platform::Button*& close) {
  // Both mode panels are made at this same spot, so one would cover the other if both were active.
  // Measured from the centre, the label spans -299 to 251 and the close button 266 to 306, so they
  // stay apart.
  GameObject& panel = Panel(parent, name, {0, 52}, {kBoxSize.x, 44}, UiPalette::ChatPanel);
  label = Label(panel, "TellXText", {-24, 0}, {kBoxSize.x - 70, 40}, platform::TextAnchor::MiddleLeft);
  GameObject& button = Panel(panel, "CloseButton", {kBoxSize.x / 2 - 24, 0}, {40, 40}, {0.5f, 0.2f, 0.2f, 1});
  Label(button, "Text", Vector2::Zero(), {40, 40}, platform::TextAnchor::MiddleCenter)->SetText("X");
  close = button.AddComponent<platform::Button>();
  // Built hidden: a panel must be switched on when its mode is entered.
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildChatBoxPanel(GameObject& root) {
  GameObject& box = Child(root, "ChatInputPanel", Vector2::Zero(), kBoxSize);
  auto* rect = box.GetComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::BottomLeft);
  // With the pivot in the lower left corner, the anchored position is the gap between that corner
  // and the canvas corner, 16 on both sides.
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({16, 16});
  auto* controller = box.AddComponent<ChatInputController>();
  auto* provider = box.AddComponent<ChatMentionsProvider>();
  // The controller and the mention menu built at the end share this one provider, so the menu
  // offers mentions from the same source that encodes them.
  controller->mentionsProvider = provider;

  // The background is 548 wide and shifted left by 36, so it spans -310 to 238. The send button
  // spans 248 to 308, which leaves a gap of 10.
  GameObject& background = Panel(box, "Parchment", {-36, 0}, {kBoxSize.x - 72, kBoxSize.y}, UiPalette::Parchment);
  controller->parchmentBackgroundImage = background.GetComponent<platform::Image>();
  GameObject& fieldObject = Child(background, "ChatInput", Vector2::Zero(), {kBoxSize.x - 90, kBoxSize.y - 8});
  auto* field = fieldObject.AddComponent<FWK_InputField>();
  fieldObject.AddComponent<platform::RectClip>();
  // Before the labels, so a selection lies under the text.
  auto* caret = Child(fieldObject, "Caret", Vector2::Zero(), {kBoxSize.x - 90, kBoxSize.y - 8})
                    .AddComponent<InputFieldCaretGraphic>();
  // The caret graphic is as large as the field, so it would catch the clicks meant for the field
  // if it took raycasts.
  caret->SetRaycastTarget(false);
  caret->field = field;
  field->caretGraphic = caret;
  field->caretWidth = 2;
  field->textComponent = Label(fieldObject, "Text", Vector2::Zero(), {kBoxSize.x - 90, kBoxSize.y - 8},
                               platform::TextAnchor::MiddleLeft);
  field->placeholder = Label(fieldObject, "Placeholder", Vector2::Zero(), {kBoxSize.x - 90, kBoxSize.y - 8},
                             platform::TextAnchor::MiddleLeft);
  // The address is taken while building, so the chat game and its interface must exist before this
  // function runs.
  field->gameInterface = &ChatGame().Interface();
  controller->chatInput = field;
  controller->chatInputText = field->textComponent;
  controller->placeholderText = field->placeholder;
  // The checker sits beside its field; it finds the field when it starts.
  auto* checker = fieldObject.AddComponent<FWK_ChatInputValidator>();
  checker->DoWhisperProcessing = true;
  // Centred at 110 and 36 high, the message covers 92 to 128, clear of the mode panels, which
  // cover 30 to 74.
  GameObject& message = Panel(box, "ValidationResults", {0, 110}, {kBoxSize.x, 36}, {0.45f, 0.1f, 0.1f, 0.95f});
  checker->ValidationResultsGO = &message;
  checker->validationResultTextDisplay = Label(message, "Text", Vector2::Zero(), {kBoxSize.x - 10, 34});

  GameObject& send = Panel(box, "SubmitChatButton", {kBoxSize.x / 2 - 32, 0}, {60, kBoxSize.y}, {0.28f, 0.42f, 0.7f, 1});
  Label(send, "Text", Vector2::Zero(), {60, kBoxSize.y}, platform::TextAnchor::MiddleCenter)->SetText(">");
  controller->submitChatButton = send.AddComponent<platform::Button>();
  controller->chatButtonImage = send.GetComponent<platform::Image>();
  controller->tooltip = send.AddComponent<TooltipTrigger>();

  platform::Button* closeWhisper = nullptr;
  platform::Button* closeTell = nullptr;
  // The label goes straight into the controller's field by reference, while the button comes back
  // in a local so its listener can be added afterwards.
  controller->WhisperModePanelGO = &ModePanel(box, "WhisperModePanel", controller->tellXText, closeWhisper);
  controller->ElderTellModePanelGO = &ModePanel(box, "ElderTellModePanel", controller->elderTellXText, closeTell);
  closeWhisper->onClick.AddPersistentListener([controller] { controller->HandleOnClickExitWhisperMode(); });
  closeTell->onClick.AddPersistentListener([controller] { controller->HandleOnClickExitElderTellMode(); });

  // The menu needs the finished field and provider, and the field needs the menu, so the field's
  // link back can only be set after this call.
  MentionPanel& menu = BuildMentionMenu(box, *field, *provider);
  controller->mentionPanel = &menu;
  field->mentionPanel = &menu.fieldSeam();
}

// The box itself is built directly and has no template of its own; only its mention menu needs
// registering.
void RegisterChatBoxTemplates() { RegisterMentionMenuTemplates(); }
