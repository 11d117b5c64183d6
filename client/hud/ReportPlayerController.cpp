/*
 * Opens the report dialog for a player, checks what was entered and sends a report, a ban or a
 * suspension. The elements panel hears the simulation's report request, turns away accounts
 * already reported, and otherwise copies the dialog from its template and calls Show. Submitting
 * validates the text first, then sends by the chosen action and closes. The two classes share the
 * IsReportPlayerPopupOpen flag: Show sets it, Close clears it, and clearing it from elsewhere also
 * closes the dialog through the elements panel.
 */
#include "client/hud/ReportPlayerController.h"

#include <algorithm>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameLoggingService.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace {

}  // namespace

// ---- ReportPlayerPanel

void ReportPlayerPanel::Start() {
  if (SubmitButton) subscriptions_ += SubmitButton->onClick.Subscribe([this] { HandleSubmit(); });
  if (CloseButton) subscriptions_ += CloseButton->onClick.Subscribe([this] { OnCloseClick(); });
}

void ReportPlayerPanel::OnDestroy() {
  subscriptions_.Clear();
  // Close removes the mask too; this covers a dialog that is destroyed without going through
  // Close.
  IInputMaskExtentions::RemoveInputMask(*this);
}

void ReportPlayerPanel::Show(const std::string& acctName, const std::string& ingameName) {
  // The dialog is a copy of a template that was switched off, so it has to be activated before it
  // can be seen.
  gameObject()->SetActive(true);
  IInputMaskExtentions::AddInputMask(*this);
  reportedPlayerAcctName = acctName;
  reportedPlayerIngameName = ingameName;
  displayedName = ReportPlayerRules::DisplayedName(acctName, ingameName);
  // The names are the players' own: escaped in every rich text they go into.
  if (TitleText) TitleText->SetText(l10n("GUI_REPORT_PLAYER") + " - " + RichText::EscapeMarkup(displayedName));

  const int32_t processed = HudGame().HasHome() ? HudGame().User().ReportsProcessed : 0;
  if (platform::TextLabel* label = ReportsProcessedText.Get()) {
    // The line is hidden at zero, which is also the value used when there is no home service to
    // ask.
    label->gameObject()->SetActive(processed > 0);
    if (processed > 0)
      label->SetText(
          ReplaceAll(l10n("GUI_REPORT_REPORTS_PROCESSED"), "%num%", std::to_string(processed)));
  }

  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // Without a simulation the user level is unknown and the player counts as an ordinary one, so
  // the action panel stays hidden.
  const bool developer = sim && sim->userLevel.Data() >= ReportPlayerRules::kDeveloperUserLevel;
  if (ActionPanel) ActionPanel->SetActive(developer);
  if (developer && ActionDropdown) {
    ActionDropdown->ClearOptions();
    // The position of an entry is the action number HandleSubmit reads back, so this order has to
    // agree with the kAction constants.
    ActionDropdown->AddOptions(std::vector<std::string>{"Report", "Ban", "Suspend"});
  }

  // optionsList and the dropdown texts are filled side by side and must keep the same order and
  // length. Choosing the entry at index 1 sends optionsList[1], so a text added without its reason
  // would shift the reasons behind it.
  optionsList.clear();
  std::vector<std::string> texts;
  for (const auto& option : ReportPlayerRules::OfferedReasons(
           [this](const std::string&key, std::string&text) { return l10nTryGetString(key, text); })) {
    optionsList.push_back(option.reason);
    texts.push_back(option.text);
  }
  if (ReasonDropdown) {
    ReasonDropdown->ClearOptions();
    ReasonDropdown->AddOptions(texts);
  }
  if (ReasonInputText) ReasonInputText->SetText({});
  HudGame().Interface().IsReportPlayerPopupOpen.Set(true);
}

void ReportPlayerPanel::BeepAndDisplayValidationResultText(const std::string& text) {
  PlaySound(kErrorSound);
  if (platform::TextLabel* label = validationText.Get()) {
    label->SetText(text);
    label->gameObject()->SetActive(true);
  }
}

void ReportPlayerPanel::HudMessage(const std::string& text, bool success) const {
  HudGame().HudMessage().ShowMessage(text, kMessageSeconds, false, false,
                                                    success ? HudMessageType::Success : HudMessageType::Warning);
}

// Text errors keep the dialog open for correction, while every path past the text check ends in
// Close, whether or not something was sent.
void ReportPlayerPanel::HandleSubmit() {
  PlaySound(kClickSound);
  const std::string text = ReasonInputText ? ReasonInputText->text() : std::string();
  switch (ReportPlayerRules::CheckReasonText(text)) {
    case ReportPlayerRules::TextCheck::InvalidCharacter:
      BeepAndDisplayValidationResultText(l10n("GUI_INPUT_VALIDATION_INVALID_CHARACTER"));
      // Puts the cursor back in the field so that the player can correct the text at once.
      SetFocusToInput();
      return;
    case ReportPlayerRules::TextCheck::TooShort:
      BeepAndDisplayValidationResultText(l10n("GUI_INPUT_VALIDATION_MIN_CHARS"));
      SetFocusToInput();
      return;
    case ReportPlayerRules::TextCheck::Ok:
      break;
  }
  // Without an action dropdown the submission is a plain report; without a reason dropdown the
  // first reason is taken.
  const int32_t action = ActionDropdown ? ActionDropdown->value() : kActionReport;
  const int32_t choice = ReasonDropdown ? ReasonDropdown->value() : 0;
  // The negative check comes first because -1 cast to size_t would become a huge number. With no
  // reasons offered even choice 0 fails, since 0 >= 0, and the dialog closes with a log line.
  if (choice < 0 || static_cast<size_t>(choice) >= optionsList.size()) {
    platform::PlatformLog(platform::LogLevel::Warning, "ReportPlayerPanel: no report reason to send (choice " +
                                                           std::to_string(choice) + " of " +
                                                           std::to_string(optionsList.size()) + "); nothing sent.");
    Close();
    return;
  }
  const ReportReason reason = optionsList[static_cast<size_t>(choice)];
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  switch (action) {
    case kActionReport:
      // With no simulation there is nobody to send through, so the dialog closes without a success
      // message.
      if (!sim) break;
      HudGame().Logging().Log("Do report Action | reportedPlayer: " + reportedPlayerAcctName +
                                             " | ingameName: " + reportedPlayerIngameName +
                                             " | selectedReason: " + ToString(reason));
      sim->SendReportPlayer(reportedPlayerAcctName, reason, text);
      // HandleReportPlayer searches this memory, so a later request for the same account is
      // refused.
      sim->RememberReportedPlayer(reportedPlayerAcctName);
      HudMessage(ReplaceAll(l10n("GUI_REPORT_SUBMITTED"), "%name%", RichText::EscapeMarkup(displayedName)), true);
      break;
    case kActionBan:
    case kActionSuspend: {
      // Bans and suspensions go through the home user service instead of the simulation, so they
      // need a home to be present.
      if (!HudGame().HasHome()) break;
      const bool ban = action == kActionBan;
      HudGame().User().SendSystemCommandForUser(
          ban ? HomeUserService::SystemCommand::Ban : HomeUserService::SystemCommand::Suspend, reportedPlayerAcctName,
          static_cast<int32_t>(reason), text);
      HudMessage(ReplaceAll(
                     ban ? "Your ban on %name% has been submitted." : "Your suspension for %name% has been submitted.",
                     "%name%", RichText::EscapeMarkup(displayedName)),
                 true);
      break;
    }
    default:
      break;
  }
  Close();
}

void ReportPlayerPanel::OnCloseClick() {
  PlaySound(kClickSound);
  Close();
}

void ReportPlayerPanel::Close() {
  if (closing_) return;
  // Set before anything else because clearing the flag below calls back into the elements panel,
  // which may ask this same dialog to close again. The guard turns that second call into a no-op.
  closing_ = true;
  IInputMaskExtentions::RemoveInputMask(*this);
  platform::Object::Destroy(gameObject());
  HudGame().Interface().IsReportPlayerPopupOpen.Set(false);
}

void ReportPlayerPanel::SetFocusToInput() {
  FWK_InputField* field = ReasonInputText.Get();
  if (!field) return;
  if (platform::EventSystem* events = platform::EventSystem::current())
    events->SetSelectedGameObject(field->gameObject());
  field->ActivateInputField();
  // Moves the caret behind the existing text without extending a selection, so typing goes on
  // where the player stopped.
  field->MoveToEndOfLine(false, false);
}

// ---- ReportPlayerPopupElementsPanel

void ReportPlayerPopupElementsPanel::Awake() {
  // The template is only copied, so it is hidden before it can show as a dialog of its own.
  if (reportPlayerPopupTemplate) reportPlayerPopupTemplate->gameObject()->SetActive(false);
}

void ReportPlayerPopupElementsPanel::Start() {
  // The simulation is looked up once, at start; with none there, this panel receives no report
  // requests.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    subscriptions_ += sim->onReportPlayer.Subscribe(
        [this](const std::string& acct, const std::string& name) { HandleReportPlayer(acct, name); });
  subscriptions_ += HudGame().Interface().IsReportPlayerPopupOpen.OnChanged.Subscribe(
      [this](const bool& isOpen) { HandleOnIsReportPlayerOpenChanged(isOpen); });
}

void ReportPlayerPopupElementsPanel::HandleReportPlayer(const std::string& acctName, const std::string& ingameName) {
  ReportPlayerPanel* templ = reportPlayerPopupTemplate.Get();
  if (!templ) return;
  // The old dialog closes before the new one opens. In the other order, the cleared flag from the
  // old dialog would reach the handler and close the new one. It also means a refused request
  // still closes a dialog that was open.
  CloseReportPlayerIfOpen();
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (sim &&
      std::find(sim->reportedPlayers.begin(), sim->reportedPlayers.end(), acctName) != sim->reportedPlayers.end()) {
    PlaySound(kErrorSound);
    HudGame().HudMessage().ShowMessage(l10n("GUI_REPORT_PLAYER_REPORTED_ALREADY"),
                                                      ReportPlayerPanel::kMessageSeconds, false, false,
                                                      HudMessageType::Warning);
    return;
  }
  platform::Transform* parent = templ->gameObject()->transform()->parent();
  // A template without a parent is copied without one too.
  ReportPlayerPanel* dialog = parent ? CreateFromTemplate(*templ, *parent) : CreateFromTemplateUnparented(*templ);
  if (!dialog) return;
  // The dialog is recorded before Show raises the open flag, so a later clearing of the flag finds
  // a dialog to close.
  SetOpenPopup(dialog);
  dialog->Show(acctName, ingameName);
}

void ReportPlayerPopupElementsPanel::HandleOnIsReportPlayerOpenChanged(bool isOpen) {
  // Only the change to false matters here; true comes from Show, when the dialog is already
  // recorded.
  if (!isOpen) CloseReportPlayerIfOpen();
}

void ReportPlayerPopupElementsPanel::CloseReportPlayerIfOpen() {
  ForgetThenClose([](ReportPlayerPanel& dialog) { dialog.Close(); });
}
