/*
 * Lets staff query player reports and give verdicts on them. A dropdown choice picks the command,
 * submit sends it through the user service, and the answer arrives later as an event that
 * HandleTrialMessageReceived turns into a feedback line, a grid of cells or a single report. The
 * view cells of a grid send further queries, whose answers take the same path. ShowReport stores
 * the report's id and SendVerdict uses it up, which ties a verdict to the report last shown.
 * StartScene fills the menu, reason and status lists before it listens for answers.
 */
#include "client/tools/admin/AdminTrialController.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "client/game/RichText.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/tools/admin/AdminResultGrid.h"
#include "client/tools/admin/AdminTrialLogRules.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/EventSystem.h"

namespace {

using RichText::EscapeMarkup;
using TrialCommands = Home::Shared::Enums::TrialCommands;
using TrialResponse = Home::Shared::Enums::TrialResponse;

void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// Keeps a label and its command in one row, so the dropdown's options and the command list built
// from them cannot drift apart. A new query that takes an argument also needs its own case in
// HandleTrialDropdownSelected and OnSubmitClicked.
struct MenuEntry {
  const char* label;
  TrialCommands command;
};
constexpr MenuEntry kMenu[] = {
    {"Most Open Reports", TrialCommands::MostOpenReports},
    {"Open Reports Against Player", TrialCommands::OpenReportsAgainstPlayer},
    {"Get Report", TrialCommands::GetReportByID},
    {"Get Reports By Category", TrialCommands::GetReportsByCategory},
    {"Clear Gamethrowing Reports", TrialCommands::ClearGamethrowingReports},
    {"All Reports Against Player", TrialCommands::AllReportsAgainstPlayer},
};
// The position is the number exchanged with the server: the category dropdown's index is sent as
// it is, and a reason in a reply is looked up here. Reordering the entries would therefore
// mislabel reports; 3 must stay "Cheating/Gamethrowing".
constexpr const char* kReasons[] = {"Unknown", "Abusive Chat", "Spam", "Cheating/Gamethrowing", "Offensive Username"};
// Indexed by the status number of a report. ShowReport relies on 0 being the open state, and the
// verdict replies pick 1 for innocent and 2 for suspended.
constexpr const char* kStatuses[] = {"Open", "Closed - Innocent", "Closed - Suspended", "Closed - Banned", "Closed - Automatically"};
constexpr const char* kViewReportPrefix = "View Report: ";

// A whole 32-bit decimal number, white space around it allowed.
std::optional<int32_t> WholeNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "42" gives 42, while "42a" stops early and gives nothing. A
  // number too large for 32 bits is reported through the error code and also gives nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters because std::tolower is undefined for negative values, which
  // a plain char may hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void AdminTrialController::Start() { StartRoutine(StartScene()); }

// Everything up to the wait touches only this component's own widgets and lists, so the tab has
// its menu and hidden panels before the services are ready. The listener has to come after the
// wait because it reaches the user service.
platform::Routine AdminTrialController::StartScene() {
  SetActive(banConfirmationDialogGO, false);
  SetActive(textListItemTemplate, false);
  _trialCommandEnums.clear();
  std::vector<std::string> labels;
  // Label and command are appended in the same pass, so option i of the dropdown is command i of
  // the list. Option 2, "Get Report", thus leads to GetReportByID.
  for (const MenuEntry& entry : kMenu) {
    labels.emplace_back(entry.label);
    _trialCommandEnums.push_back(static_cast<int32_t>(entry.command));
  }
  if (platform::Dropdown* menu = TrialSelectionDropdown.Get()) {
    menu->ClearOptions();
    menu->AddOptions(labels);
    menu->SetValueWithoutNotify(0);
  }
  _reportReasons.assign(std::begin(kReasons), std::end(kReasons));
  _reportStatuses.assign(std::begin(kStatuses), std::end(kStatuses));
  SetActive(FeedbackPanel, false);
  SetActive(DataDropdown2, false);
  SetActive(InputField, false);
  SetActive(InputField2, false);
  SetActive(ReportPanel, false);
  co_await WaitForServiceInitialization{};
  Listen(Service::Home().UserService().OnTrialMessageReceived,
         [this](const Home::Data::TrialMessageInfo& info) { HandleTrialMessageReceived(info); });
  setUp_ = true;
}

// Falls back to the first menu entry when the stored selection is outside the list, which covers
// the time before StartScene has filled it.
AdminTrialController::TrialCommands AdminTrialController::SelectedCommand() const {
  if (_dropdownSelection < 0 || _dropdownSelection >= static_cast<int32_t>(_trialCommandEnums.size())) return kMenu[0].command;
  return static_cast<TrialCommands>(_trialCommandEnums[static_cast<size_t>(_dropdownSelection)]);
}

// An empty text hides the whole panel, so passing "" is how callers clear earlier feedback.
void AdminTrialController::SetFeedback(const std::string& text) {
  if (TrialFeedbackText) TrialFeedbackText->SetText(text);
  SetActive(FeedbackPanel, !text.empty());
}

void AdminTrialController::HandleTrialDropdownSelected(int32_t selection) {
  PlayClickSound();
  // A selection outside the list is refused before it is stored, so the previous choice and its
  // input widgets stay in force.
  if (selection < 0 || selection >= static_cast<int32_t>(_trialCommandEnums.size())) {
    Warn("Report review: no query at " + std::to_string(selection));
    return;
  }
  _dropdownSelection = selection;
  SetFeedback("");
  const auto placeholder = [this](const char* text) {
    if (myPlaceholder) myPlaceholder->SetText(text);
  };
  // Shows just the input the chosen command needs: a text field for a player or a report id, the
  // reason dropdown for a category, and neither for the rest.
  switch (SelectedCommand()) {
    case TrialCommands::OpenReportsAgainstPlayer:
    case TrialCommands::AllReportsAgainstPlayer:
      placeholder("Username/AccountID");
      SetActive(InputField, true);
      break;
    case TrialCommands::GetReportByID:
      placeholder("ReportID");
      SetActive(InputField, true);
      break;
    case TrialCommands::GetReportsByCategory:
      SetActive(InputField, false);
      // The options are cleared before they are added because this runs each time the category
      // query is chosen; otherwise the reasons would pile up.
      if (platform::Dropdown* reasons = DataDropdown2.Get()) {
        reasons->ClearOptions();
        reasons->AddOptions(_reportReasons);
        reasons->SetValueWithoutNotify(0);
      }
      break;
    default: SetActive(InputField, false); break;
  }
  SetActive(DataDropdown2, SelectedCommand() == TrialCommands::GetReportsByCategory);
  SetActive(InputField2, false);
}

std::string AdminTrialController::TextOf(const platform::Ref<FWK_InputField>& field) { return field ? field->text() : std::string(); }

// Closes the error dialog left from an earlier call before opening another, so repeated bad
// submits do not stack dialogs.
void AdminTrialController::ShowError(const std::string& message) {
  PlayErrorSound();
  if (DialogController* open = m_dialogInstance.Get()) open->Close();
  m_dialogInstance = nullptr;
  if (DialogController* shown = ShowDialog("Report review", message, IconType::ERROR, Preset::OK)) m_dialogInstance = shown->AutoClose();
}

void AdminTrialController::OnSubmitClicked() {
  PlayClickSound();
  HomeUserService& user = Service::Home().UserService();
  const TrialCommands command = SelectedCommand();
  const auto kind = static_cast<int32_t>(command);
  const std::string text = TextOf(InputField);
  switch (command) {
    case TrialCommands::OpenReportsAgainstPlayer:
      // Text that is a whole number goes out as an account id, and anything else as a username:
      // "1203" is sent as the integer 1203, "Player7" as text.
      if (const std::optional<int32_t> account = WholeNumber(text)) {
        user.SendTrialRequest(kind, *account);
      } else {
        user.SendTrialRequest(kind, text);
      }
      break;
    case TrialCommands::GetReportByID: {
      const std::optional<int32_t> id = WholeNumber(text);
      // Checked here so that an empty field, a word, zero or a negative number ends in an error
      // dialog and sends no request.
      if (!id || *id <= 0) {
        Warn("Report review: a report id that is not a whole number above 0 was not sent.");
        ShowError("A report id is a whole number above 0.");
        return;
      }
      user.SendTrialRequest(kind, *id);
      break;
    }
    case TrialCommands::GetReportsByCategory:
      user.SendTrialRequest(kind, DataDropdown2 ? DataDropdown2->value() : 0);
      break;
    case TrialCommands::AllReportsAgainstPlayer: user.SendTrialRequest(kind, text); break;
    // The commands left over, most open reports and clearing gamethrowing reports, take no
    // argument.
    default: user.SendTrialRequest(kind); break;
  }
}

void AdminTrialController::OnViewReportsClick(const std::string& username) {
  PlayClickSound();
  Service::Home().UserService().SendTrialRequest(static_cast<int32_t>(TrialCommands::OpenReportsAgainstPlayer), username);
}

void AdminTrialController::OnViewReportClick(int32_t reportid) {
  PlayClickSound();
  Service::Home().UserService().SendTrialRequest(static_cast<int32_t>(TrialCommands::GetReportByID), reportid);
}

// Recovers the id from the cell's own label: in "View Report: 481" the text after the 13-character
// prefix is parsed to 481. The label has to be built with the same prefix constant, as the
// category grid does. A label without the prefix or without a number is only logged.
void AdminTrialController::OnViewReportClick(const AdminTrialGridCellController& cell) {
  const std::string label = cell.CellText ? cell.CellText->text() : std::string();
  const size_t at = label.find(kViewReportPrefix);
  const std::optional<int32_t> id =
      at == std::string::npos ? std::nullopt : WholeNumber(std::string_view(label).substr(at + std::string_view(kViewReportPrefix).size()));
  if (!id) {
    PlayClickSound();
    Warn("Report review: the cell \"" + label + "\" names no report; nothing was sent.");
    return;
  }
  OnViewReportClick(*id);
}

// ---- replies

void AdminTrialController::ClearGrid() {
  for (const auto& cell : _trialDataList)
    if (cell) platform::Object::Destroy(cell->gameObject());
  _trialDataList.clear();
}

// Swaps the single report view for the grid and records the column count that LayoutCells uses
// later. The count is kept at 1 or more.
void AdminTrialController::ShowGrid(int32_t columns) {
  SetActive(ReportPanel, false);
  SetActive(TrialGridPanel, true);
  gridColumns_ = std::max(columns, 1);
}

// Appends one cell to the list, so the order of calls is the order in the grid: callers add the
// headers first, then each row from left to right. Nothing is positioned until LayoutCells runs.
// Headers and plain values pass no click handler.
AdminTrialGridCellController* AdminTrialController::AddCell(const std::string& text,
                                                            std::function<void(AdminTrialGridCellController&)> onClick) {
  AdminTrialGridCellController* templ = CellTemplate.Get();
  platform::RectTransform* grid = TrialGrid.Get();
  if (!templ || !grid) return nullptr;
  AdminTrialGridCellController* cell = CreateFromTemplate(*templ, *grid);
  if (!cell) return nullptr;
  cell->gameObject()->SetActive(true);
  if (platform::TextLabel* label = cell->CellText.Get()) label->SetText(text);
  cell->onClick = std::move(onClick);
  _trialDataList.emplace_back(cell);
  return cell;
}

void AdminTrialController::LayoutCells() { LayOutResultGrid(_trialDataList, gridColumns_, cellSize, TrialGrid.Get()); }

std::vector<std::string> AdminTrialController::CellTexts() const {
  std::vector<std::string> texts;
  for (const auto& cell : _trialDataList)
    if (cell && cell->CellText) texts.push_back(cell->CellText->text());
  return texts;
}

// A number outside the known list is still shown, as "Reason 9" for 9, so a value added on the
// server side stays readable.
std::string AdminTrialController::ReasonText(int32_t reason) const {
  if (reason < 0 || reason >= static_cast<int32_t>(_reportReasons.size())) return "Reason " + std::to_string(reason);
  return _reportReasons[static_cast<size_t>(reason)];
}

std::string AdminTrialController::StatusText(int32_t status) const {
  if (status < 0 || status >= static_cast<int32_t>(_reportStatuses.size())) return "Status " + std::to_string(status);
  return _reportStatuses[static_cast<size_t>(status)];
}

// Reads the value as seconds since the start of 1970 in UTC, so 86400 becomes "1970-01-02 00:00:00
// UTC". If the time cannot be converted or formatted, the plain number is returned instead.
std::string AdminTrialController::FormatReportTime(int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (!gmtime_r(&time, &utc)) return std::to_string(seconds);
  char text[40];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return length ? std::string(text, length) : std::to_string(seconds);
}

// Each reply starts from cleared feedback and an empty grid, whatever its kind. The cases then add
// cells or fill the report view, and the layout runs once after the switch. Cases that only give
// feedback switch the scroll off.
void AdminTrialController::HandleTrialMessageReceived(const Home::Data::TrialMessageInfo& info) {
  SetFeedback("");
  ClearGrid();
  // The parallel lists come from the server: a row is made only where every list it reads has
  // an entry, so a short list ends the rows instead of reading past it.
  const auto rowsOf = [](std::initializer_list<size_t> sizes) { return std::min(sizes); };
  bool scroll = true;
  switch (info.Response) {
    case TrialResponse::Error:
      SetFeedback(EscapeMarkup(info.Error));
      scroll = false;
      break;
    case TrialResponse::MostOpenReports: {
      ShowGrid(3);
      for (const char* header : {"<b>Username</b>", "<b>Number of Reports</b>", ""}) AddCell(header);
      for (size_t i = 0; i < rowsOf({info.Usernames.size(), info.NumberOfReports.size()}); ++i) {
        // The name is copied because the click comes after this handler has returned, when the
        // reply may be gone. The cell shows the escaped form, while the request sends the name as
        // received.
        const std::string name = info.Usernames[i];
        AddCell(EscapeMarkup(name));
        AddCell(std::to_string(info.NumberOfReports[i]));
        AddCell("View Reports", [this, name](AdminTrialGridCellController&) { OnViewReportsClick(name); });
      }
      break;
    }
    case TrialResponse::OpenReportsAgainstPlayer: {
      ShowGrid(3);
      for (const char* header : {"<b>Username</b>", "<b>Reasons</b>", ""}) AddCell(header);
      for (size_t i = 0; i < rowsOf({info.Reasons.size(), info.ReportIDs.size()}); ++i) {
        const int32_t id = info.ReportIDs[i];
        AddCell(EscapeMarkup(info.Username));
        AddCell(ReasonText(info.Reasons[i]));
        AddCell("View Report", [this, id](AdminTrialGridCellController&) { OnViewReportClick(id); });
      }
      break;
    }
    case TrialResponse::Report: ShowReport(info); break;
    case TrialResponse::ReportsByCategory: {
      // The column count has to match the cells added per row, here four headers and four cells.
      // Two reports make 4 + 8 = 12 cells in three lines.
      ShowGrid(4);
      for (const char* header : {"<b>Username</b>", "<b>Reason</b>", "<b>ReportTime</b>", "<b>View Report</b>"}) AddCell(header);
      for (size_t i = 0; i < rowsOf({info.Usernames.size(), info.Reasons.size(), info.ReportTimes.size(), info.ReportIDs.size()}); ++i) {
        AddCell(EscapeMarkup(info.Usernames[i]));
        AddCell(ReasonText(info.Reasons[i]));
        AddCell(FormatReportTime(info.ReportTimes[i]));
        AddCell(kViewReportPrefix + std::to_string(info.ReportIDs[i]),
                [this](AdminTrialGridCellController& cell) { OnViewReportClick(cell); });
      }
      break;
    }
    case TrialResponse::AllReportsAgainstPlayer:
      ShowGrid(1);
      AddCell("");
      for (const int32_t id : info.ReportIDs)
        AddCell("ReportID: " + std::to_string(id), [this, id](AdminTrialGridCellController&) { OnViewReportClick(id); });
      break;
    case TrialResponse::SuccessfulSuspension:
    case TrialResponse::SuccessfulInnocent: {
      // The open report view is updated in place: its status becomes 2, "Closed - Suspended", or
      // 1, "Closed - Innocent", without asking for the report again.
      const bool suspended = info.Response == TrialResponse::SuccessfulSuspension;
      SetFeedback(suspended ? "Report Successfully Processed - SUSPENDED" : "Report Successfully Processed - INNOCENT");
      if (ReportStatusText) ReportStatusText->SetText(StatusText(suspended ? 2 : 1));
      ShowVerdictButtons(false);
      scroll = false;
      break;
    }
    case TrialResponse::ClearedGamethrowingReports:
      SetFeedback("Cleared Gamethrowing reports");
      scroll = false;
      break;
    case TrialResponse::SuccessfulBan: scroll = false; break;
    default: break;
  }
  LayoutCells();
  if (scroll) StartRoutine(ScrollToTopLeft());
}

void AdminTrialController::ShowVerdictButtons(bool shown) {
  SetActive(BanButton, shown);
  SetActive(SuspendButton, shown);
  SetActive(InnocentButton, shown);
}

void AdminTrialController::ShowReport(const Home::Data::TrialMessageInfo& info) {
  SetActive(ReportPanel, true);
  SetActive(TrialGridPanel, false);
  // From here on a verdict applies to this report; SendVerdict reads the id and resets it to 0.
  _currentReportID = info.ReportID;
  if (ReportIDText) ReportIDText->SetText(std::to_string(info.ReportID));
  if (ReportedUserText) ReportedUserText->SetText(EscapeMarkup(info.Username));
  if (ReportDateText) ReportDateText->SetText(FormatReportTime(info.ReportTime));
  if (ReportReasonText) ReportReasonText->SetText(ReasonText(info.Reason));
  if (DetailsText) DetailsText->SetText(EscapeMarkup(info.ReportDetails));
  PopulateList(info.Report, info);
  if (ReportStatusText) ReportStatusText->SetText(StatusText(info.Status));
  // Status 0 is an open report: it offers the verdict buttons and hides who processed it. For a
  // closed one it is the other way round.
  const bool open = info.Status == 0;
  SetActive(ProcessedByLegendText, !open);
  SetActive(ProcessedByEntryText, !open);
  if (ProcessedByEntryText) ProcessedByEntryText->SetText(open ? std::string() : EscapeMarkup(info.ProcessorUsername));
  ShowVerdictButtons(open);
}

// Waits for the end of the frame so the bars are set after the new content is laid out. Horizontal
// 0 is the left edge and vertical 1 is the top.
platform::Routine AdminTrialController::ScrollToTopLeft() {
  co_await platform::EndOfFrame{};
  if (platform::Scrollbar* bar = HScrollbar.Get()) bar->SetValue(0);
  if (platform::Scrollbar* bar = VScrollbar.Get()) bar->SetValue(1);
}

// ---- verdicts

bool AdminTrialController::SendVerdict(TrialCommands verdict) {
  // The id is 0 once a verdict has been sent, so a second click is refused with an error sound
  // until another report is shown. A true result means the request was sent; the server's answer
  // comes as a separate reply.
  if (_currentReportID <= 0) {
    Warn("Report review: no report is shown; the verdict was not sent.");
    PlayErrorSound();
    return false;
  }
  Service::Home().UserService().SendTrialRequest(static_cast<int32_t>(verdict), _currentReportID);
  _currentReportID = 0;
  // One verdict per report: the buttons come back with the next report shown.
  ShowVerdictButtons(false);
  return true;
}

void AdminTrialController::OnBanClicked() {
  PlayClickSound();
  SetActive(banConfirmationDialogGO, true);
  if (FWK_InputField* field = banConfirmationInputField.Get()) {
    // Gives the confirmation field the keyboard focus, so the word can be typed without clicking
    // into it first.
    if (platform::EventSystem* events = platform::EventSystem::current()) events->SetSelectedGameObject(field->gameObject());
    field->ActivateInputField();
  }
}

void AdminTrialController::OnBanOkayClicked() {
  PlayClickSound();
  // The word is compared without regard to case but is not trimmed: "BAN" passes, "ban " does not.
  // A mismatch leaves the dialog open with the typed text still in it.
  if (Lower(TextOf(banConfirmationInputField)) != "ban") {
    PlayErrorSound();
    return;
  }
  if (SendVerdict(TrialCommands::ReportGuiltyBan)) Log("User successfully banned!");
  if (banConfirmationInputField) banConfirmationInputField->SetText("");
  SetActive(banConfirmationDialogGO, false);
}

void AdminTrialController::OnBanCancelClicked() {
  PlayClickSound();
  // The field is emptied so that the next ban has to be confirmed by typing the word again.
  if (banConfirmationInputField) banConfirmationInputField->SetText("");
  SetActive(banConfirmationDialogGO, false);
}

void AdminTrialController::OnSuspendClicked() {
  PlayClickSound();
  SendVerdict(TrialCommands::ReportGuiltySuspend);
}

void AdminTrialController::OnInnocentClicked() {
  PlayClickSound();
  SendVerdict(TrialCommands::ReportInnocent);
}

// ---- the log

void AdminTrialController::ClearReport() {
  for (const auto& row : ReportTextList)
    if (row) platform::Object::Destroy(row->gameObject());
  ReportTextList.clear();
}

// The order matters: old rows go first, new ones are built from the planned lines, the filter's
// dropdown is refreshed, and only then are the mentions updated, since that step reads the
// filter's player names.
void AdminTrialController::PopulateList(const std::string& reportText, const Home::Data::TrialMessageInfo& trialMessageInfo) {
  Log("Clearing admin trial reports.");
  ClearReport();
  for (const AdminTrialLog::PlannedLine& line : AdminTrialLog::PlanRows(reportText))
    ProcessItem(line.text, trialMessageInfo, line.canProcessPlayerMentions);
  if (AdminTrialFilterController* filter = adminTrialFilterController.Get()) filter->PopulateFilterDropdown();
  UpdatePlayerMentions();
}

void AdminTrialController::ProcessItem(const std::string& message, const Home::Data::TrialMessageInfo& info,
                                       bool canProcessPlayerMentions) {
  AdminTrialTextListItem* templ = textListItemTemplate.Get();
  // New rows go beside the template, under the same parent. StartScene hides the template, so each
  // row is switched on explicitly, after its message is set.
  platform::Transform* parent = templ ? templ->gameObject()->transform()->parent() : nullptr;
  if (!templ || !parent) return;
  AdminTrialTextListItem* row = CreateFromTemplate(*templ, *parent);
  if (!row) return;
  row->SetMessage(message, info, canProcessPlayerMentions);
  ReportTextList.emplace_back(row);
  row->gameObject()->SetActive(true);
}

// Without a filter the rows get an empty list of names, so they are still updated.
void AdminTrialController::UpdatePlayerMentions() {
  const AdminTrialFilterController* filter = adminTrialFilterController.Get();
  const std::vector<std::string> names = filter ? filter->playersInDropdown : std::vector<std::string>{};
  for (const auto& row : ReportTextList)
    if (row) row->UpdatePlayerMentions(names);
}
