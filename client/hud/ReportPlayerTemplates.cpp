// The report dialog's template and its host on the report canvas.

#include "client/hud/NotesTemplates.h"
#include "client/hud/ReportPlayerController.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"

namespace {

using namespace NotesTemplatesDetail;
using platform::GameObject;
using platform::Vector2;

platform::Dropdown* MakeDropdown(GameObject& parent, const char* name, Vector2 position) {
  GameObject& object = Child(parent, name, position, {500, 60});
  object.AddComponent<platform::Image>()->SetColor({0.85f, 0.85f, 0.85f, 1});
  auto* dropdown = object.AddComponent<platform::Dropdown>();
  dropdown->SetCaptionText(Label(object, "Label", Vector2::Zero(), {480, 60}));
  return dropdown;
}

// Builder behind the template key. It assigns the Refs that ReportPlayerPanel exposes, so a Ref
// added to that class stays unset until it is assigned here too.
void BuildReportPlayerPanel(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({800, 700});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* dialog = root.AddComponent<ReportPlayerPanel>();
  dialog->TitleText = Label(root, "TitleText", {0, 300}, {760, 60});
  dialog->ReportsProcessedText = Label(root, "ReportsProcessedText", {0, 240}, {760, 40});
  dialog->PunishedText = Label(root, "PunishedText", {0, 200}, {760, 40});
  GameObject& actions = Child(root, "ActionPanel", {0, 130}, {760, 70});
  dialog->ActionPanel = &actions;
  // A child of ActionPanel and not of the root, so switching that one object off takes the
  // dropdown with it.
  dialog->ActionDropdown = MakeDropdown(actions, "ActionDropdown", Vector2::Zero());
  dialog->ReasonDropdown = MakeDropdown(root, "ReasonDropdown", {0, 50});
  dialog->ReasonInputText = Field(root, "ReasonInputText", {0, -90}, {700, 180});
  // CheckReasonText has only a lower bound on the length; the upper bound comes from this limit.
  dialog->ReasonInputText->characterLimit = 200;
  dialog->validationText = Label(root, "ValidationText", {0, -200}, {700, 40});
  // Starts hidden, since no text has been refused yet.
  dialog->validationText->gameObject()->SetActive(false);
  dialog->SubmitButton =
      ButtonObject(root, "SubmitButton", {0, -290}, {260, 70}, "Submit").AddComponent<platform::Button>();
  dialog->CloseButton = ButtonObject(root, "CloseButton", {360, 310}, {60, 60}, "X").AddComponent<platform::Button>();
}

}  // namespace

void BuildReportPlayerHost(GameObject& root) {
  GameObject& object = Child(root, "ReportPlayerPopupElementsPanel", Vector2::Zero(), {1600, 1200});
  auto* host = object.AddComponent<ReportPlayerPopupElementsPanel>();
  // Looks the builder up by key, so RegisterReportPlayerTemplates has to run before this.
  GameObject* templ = platform::Templates::Instantiate(kReportPlayerPanelTemplateKey, object.transform());
  // Without an instance the host still exists, but its reportPlayerPopupTemplate stays unset.
  if (!templ) return;
  // This instance is the pattern the host opens dialogs from, not a dialog itself, so it must not
  // show on the canvas.
  templ->SetActive(false);
  host->reportPlayerPopupTemplate = templ->GetComponent<ReportPlayerPanel>();
}

void RegisterReportPlayerTemplates() {
  platform::Templates::Register(std::string(kReportPlayerPanelTemplateKey), BuildReportPlayerPanel);
}
