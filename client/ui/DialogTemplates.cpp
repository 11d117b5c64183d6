// The dialog template: our own placeholder art of plain coloured panels. A dark background
// panel holds the title row, the icon, the message, the countdown line, three buttons in a row,
// the close button in its corner and the typed-confirmation row.

#include "client/ui/DialogController.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

using TemplateParts::Child;

platform::TextLabel* Label(GameObject& parent, const char* name, Vector2 position, Vector2 size,
                           platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) {
  return TemplateParts::Label(parent, name, position, size, alignment);
}

platform::Button* MakeButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, Color color,
                             platform::TextLabel** caption) {
  GameObject& object = Child(parent, name, position, size);
  object.AddComponent<platform::Image>()->SetColor(color);
  auto* button = object.AddComponent<platform::Button>();
  *caption = Label(object, "Text", Vector2::Zero(), size);
  return button;
}

void BuildDialog(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  root.AddComponent<platform::CanvasGroup>();
  auto* dialog = root.AddComponent<DialogController>();

  // A dialog is modal: the screen under it dims, and a click beside the panel lands on the dim
  // and reaches nothing under it.
  GameObject& dim = Child(root, "Dim", Vector2::Zero(), Vector2::Zero());
  dim.GetComponent<platform::RectTransform>()->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  dim.AddComponent<platform::Image>()->SetColor(UiPalette::Dim);

  GameObject& panel = Child(root, "Background", Vector2::Zero(), {900, 560});
  // Opaque, unlike a panel beside others: what the dialog covers must not read through it.
  platform::Color ground = UiPalette::Panel;
  ground.a = 1;
  panel.AddComponent<platform::Image>()->SetColor(ground);
  dialog->background = panel.GetComponent<platform::RectTransform>();

  GameObject& titleRow = Child(panel, "TitleRow", {0, 230}, {860, 70});
  dialog->title = Label(titleRow, "Title", Vector2::Zero(), {860, 70});

  GameObject& icon = Child(panel, "Icon", {-360, 90}, {120, 120});
  dialog->iconImage = icon.AddComponent<platform::Image>();
  // Placeholder icons: named, sized sprites without pixels; the image tints them.
  dialog->iconError = platform::Sprite::Create("DialogIconError", {120, 120});
  dialog->iconInfo = platform::Sprite::Create("DialogIconInfo", {120, 120});
  dialog->iconQuestion = platform::Sprite::Create("DialogIconQuestion", {120, 120});
  dialog->iconWarning = platform::Sprite::Create("DialogIconWarning", {120, 120});
  dialog->iconTick = platform::Sprite::Create("DialogIconTick", {120, 120});
  dialog->iconDefault = platform::Sprite::Create("DialogIconDefault", {120, 120});

  dialog->message = Label(panel, "Message", {70, 90}, {700, 200}, platform::TextAnchor::MiddleLeft);

  platform::TextLabel* timerLabel = Label(panel, "Countdown", {0, -40}, {300, 50});
  dialog->TimerDisplay = timerLabel->gameObject()->AddComponent<TextTimer>();
  dialog->FinishTimer = panel.AddComponent<PopupTimer>();

  GameObject& buttons = Child(panel, "Buttons", {0, -200}, {860, 90});
  // The buttons a dialog shows stand centred in their row, one or three alike.
  auto* row = buttons.AddComponent<platform::HorizontalLayoutGroup>();
  row->SetSpacing(30);
  row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
  row->SetChildForceExpandWidth(false);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  platform::TextLabel* caption = nullptr;
  dialog->button1 = MakeButton(buttons, "Button1", {-290, 0}, {260, 80}, UiPalette::Button, &caption);
  dialog->button1Text = caption;
  dialog->button2 = MakeButton(buttons, "Button2", {0, 0}, {260, 80}, UiPalette::Button, &caption);
  dialog->button2Text = caption;
  dialog->button3 = MakeButton(buttons, "Button3", {290, 0}, {260, 80}, UiPalette::Button, &caption);
  dialog->button3Text = caption;

  GameObject& closeCluster = Child(panel, "CloseCluster", {420, 250}, {70, 70});
  dialog->closeButtonClusterGO = &closeCluster;
  dialog->buttonClose = MakeButton(closeCluster, "CloseButton", Vector2::Zero(), {60, 60}, UiPalette::Close, &caption);
  caption->SetText("X");

  GameObject& confirmCluster = Child(panel, "InputConfirm", {0, -110}, {860, 110});
  dialog->inputConfirmClusterGO = &confirmCluster;
  dialog->inputConfirmMessage = Label(confirmCluster, "Instruction", {0, 30}, {860, 40});
  GameObject& field = Child(confirmCluster, "InputField", {0, -25}, {500, 50});
  field.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* input = field.AddComponent<FWK_InputField>();
  input->textComponent = Label(field, "Text", Vector2::Zero(), {480, 40});
  dialog->inputConfirm = input;
  // The field's changes reach the dialog for as long as the dialog lives.
  dialog->KeepSubscription(input->onValueChanged.Subscribe([dialog](const std::string& text) {
    dialog->HandleInputConfirmTextUpdated(text);
  }));
}

}  // namespace

void RegisterDialogTemplates() { platform::Templates::Register(DialogController::TemplateKey, BuildDialog); }
