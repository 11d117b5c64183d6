/*
 * Drives the customer-service tab: a command is picked, its form is laid out, the inputs are
 * turned into a message, and the server's replies are shown. AdminCsrRules decides which fields a
 * command needs and whether its inputs make a payload; this code moves values between those rules
 * and the widgets. Each dropdown has a parallel id list, and the stored index is resolved against
 * that list only when inputs are read. Replies carry no target, so HandleModeratorMessageReceived
 * routes them by which panel is on display. StartScene must finish first, as it fills the command
 * list and subscribes to the replies.
 */
#include "client/tools/admin/AdminCsrController.h"

#include <string>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/tools/admin/AdminResultGrid.h"
#include "client/ui/FWK_Clipboard.h"
#include "foundation/extensions/WaitConditions.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/OutgoingStaffMessages.h"

namespace {

using AdminCsrRules::CsrForm;
using AdminCsrRules::DataDropdown;
using AdminCsrRules::Extra;
using ModStatus = Home::Shared::Enums::ModStatus;

void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// Always the first cell of a redeem-code result, which lets OnClickCopyRedeemCodes find and
// replace it after copying.
constexpr const char* kRedeemCodesHeader = "<b><color=yellow>Redeem Codes</color></b>";

}  // namespace

// Without a running service the key itself is returned, so callers still get some text.
std::string ModeratorHelper::l10n(const std::string& key) {
  if (!Service::Exists()) return key;
  return Service::Home().LocalizationService().GetLocalizedString(key);
}

// The lookup answers with nothing for an unknown key, so ModeratorMessageText can tell a missing
// line from a translated one.
std::string ModeratorHelper::GetModeratorMessage(const Home::Data::ModeratorMessageInfo& info) {
  return AdminCsrRules::ModeratorMessageText(info, [](const std::string& key) -> std::optional<std::string> {
    if (!Service::Exists() || !Service::Home().LocalizationService().StringExists(key)) return std::nullopt;
    return l10n(key);
  });
}

void AdminCsrController::Start() { StartRoutine(StartScene()); }

// Everything after the wait relies on Service::Home(), including the subscription near the end, so
// nothing that needs it may move above the wait.
platform::Routine AdminCsrController::StartScene() {
  Log("AdminCSRController 1");
  co_await WaitForServiceInitialization{};
  Log("AdminCSRController 2");
  // Filled in step with the labels: position n in the dropdown is position n here, which is how
  // SelectedCommand turns an index back into a command.
  CSRCommandEnums.clear();
  std::vector<std::string> labels;
  for (const AdminCsrRules::CommandEntry& entry : AdminCsrRules::CommandList()) {
    labels.emplace_back(entry.label);
    CSRCommandEnums.push_back(static_cast<int32_t>(entry.command));
  }
  if (platform::Dropdown* commands = CSRSelectionDropdown.Get()) {
    commands->ClearOptions();
    commands->AddOptions(labels);
    commands->SetValueWithoutNotify(0);
  }
  // The opening state is set by hand, because SetValueWithoutNotify does not run
  // HandleCSRDropdownSelected for the first entry.
  SetActive(FeedbackPanel, false);
  if (CreatePackageGrid) SetActive(CreatePackageGrid->gameObject(), false);
  SetActive(CSRInputField2, false);
  SetActive(CSRDataDropdown, false);
  SetActive(CreateProductPanel, false);
  SetActive(CopyCodesButton, false);
  if (platform::TextLabel* placeholder = myPlaceholder.Get()) placeholder->SetText("Password");
  // The first command takes the staff password: masked like every password field.
  if (FWK_InputField* field = CSRInputField.Get()) field->SetContentType(FWK_InputField::ContentType::Password);
  if (platform::Dropdown* currency = CurrencyTypeDropdown.Get()) {
    currency->ClearOptions();
    currency->AddOptions(std::vector<std::string>{"Zire Points"});
  }
  Listen(Service::Home().UserService().OnModeratorMessageReceived,
         [this](const Home::Data::ModeratorMessageInfo& info) { HandleModeratorMessageReceived(info); });
  setUp_ = true;
}

// Falls back to the first listed command when the index has no entry, as before StartScene has
// filled the list. CommandList must therefore never be empty.
AdminCsrRules::SystemCommand AdminCsrController::SelectedCommand() const {
  if (dropdownSelection < 0 || dropdownSelection >= static_cast<int32_t>(CSRCommandEnums.size()))
    return AdminCsrRules::CommandList().front().command;
  return static_cast<SystemCommand>(CSRCommandEnums[static_cast<size_t>(dropdownSelection)]);
}

// Clears and hides what the previous command left, then lays out the new form from FormFor. A bad
// index returns before any of this, so the current command and its form stay.
void AdminCsrController::HandleCSRDropdownSelected(int32_t index) {
  Log("Entered HandleCSRDropdownSelected. Selection: " + std::to_string(index));
  if (index < 0 || index >= static_cast<int32_t>(CSRCommandEnums.size())) {
    Warn("Customer service: no command at " + std::to_string(index));
    return;
  }
  dropdownSelection = index;
  if (SystemCommandFeedbackText) SystemCommandFeedbackText->SetText("");
  SetActive(FeedbackPanel, false);
  if (CreatePackageGrid) SetActive(CreatePackageGrid->gameObject(), false);
  SetActive(CreateProductPanel, false);
  SetActive(CSRDataDropdown, false);
  if (CSRInputField) CSRInputField->SetText("");
  if (CSRInputField2) CSRInputField2->SetText("");
  currencyTypeDropdownSelection = packageIDDropdownSelection = csrDropdown2Selection = 0;

  const SystemCommand command = SelectedCommand();
  const CsrForm& form = AdminCsrRules::FormFor(command);
  // A field the form does not use is hidden, and a limit or mask set by one form never
  // carries over to the next.
  auto layField = [](FWK_InputField* field, platform::TextLabel* placeholder, const std::optional<std::string>& prompt,
                     int32_t limit) {
    if (!field) return;
    field->gameObject()->SetActive(prompt.has_value());
    field->characterLimit = limit;
    if (placeholder) placeholder->SetText(prompt.value_or(""));
  };
  layField(CSRInputField.Get(), myPlaceholder.Get(), form.field1, form.field1Limit);
  layField(CSRInputField2.Get(), myPlaceholder2.Get(), form.field2, form.field2Limit);
  if (FWK_InputField* field = CSRInputField.Get())
    field->SetContentType(command == SystemCommand::DatabaseAccessPassword ? FWK_InputField::ContentType::Password
                                                                           : FWK_InputField::ContentType::Standard);
  switch (form.dropdown) {
    case DataDropdown::None: break;
    case DataDropdown::Reasons: {
      std::vector<std::string> texts(std::begin(AdminCsrRules::kReasonOptions), std::end(AdminCsrRules::kReasonOptions));
      // The ids pair with kReasonOptions by position, so both need the same length. Picking the
      // third text gives index 2 and id 3.
      SetDataOptions(texts, {1, 2, 3, 4});
      SetActive(CSRDataDropdown, true);
      break;
    }
    case DataDropdown::Tiers: {
      std::vector<std::string> texts;
      std::vector<int32_t> ids;
      // Tiers count from 0, so here the index and the id are equal.
      for (int32_t tier = 0; tier < AdminCsrRules::kTierCount; ++tier) {
        texts.push_back("Tier " + std::to_string(tier));
        ids.push_back(tier);
      }
      SetDataOptions(texts, ids);
      SetActive(CSRDataDropdown, true);
      break;
    }
    case DataDropdown::Query:
      // Emptied until the reply comes: options of an older query must never stand for ids of
      // this one.
      SetDataOptions({}, {});
      SetActive(CSRDataDropdown, true);
      break;
  }
  if (form.extra == Extra::PackageGrid && CreatePackageGrid) SetActive(CreatePackageGrid->gameObject(), true);
  if (form.extra == Extra::ProductPanel) {
    // Emptied until the reply arrives; meanwhile Inputs finds no entry for index 0 and leaves
    // packageId unset.
    SetPackageOptions({});
    if (PriceInputField) PriceInputField->SetText("");
    if (DiscountInputField) DiscountInputField->SetText("");
    SetActive(CreateProductPanel, true);
  }
  // Sent last, once the form is on display, because the reply is routed by the visible panel.
  if (form.queryOnSelect) Service::Home().UserService().SendSystemCommand(*form.queryOnSelect);
}

std::string AdminCsrController::TextOf(const platform::Ref<FWK_InputField>& field) {
  return field ? field->text() : std::string();
}

// Looks at the whole parent chain: a panel that is active itself but sits under a hidden parent
// does not count as shown.
bool AdminCsrController::Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }

// Takes a snapshot of every input, hidden ones included; BuildPayload gets the command along with
// it. An id is set only if its index has an entry: with ids {7, 12} and selection 1, dataIndex is
// 1 and dataId is 12.
AdminCsrRules::CsrInputs AdminCsrController::Inputs() const {
  AdminCsrRules::CsrInputs in;
  in.field1 = TextOf(CSRInputField);
  in.field2 = TextOf(CSRInputField2);
  in.dataIndex = csrDropdown2Selection;
  if (csrDropdown2Selection >= 0 && csrDropdown2Selection < static_cast<int32_t>(CSRDropdownIDsList.size()))
    in.dataId = CSRDropdownIDsList[static_cast<size_t>(csrDropdown2Selection)];
  in.currencyIndex = currencyTypeDropdownSelection;
  if (packageIDDropdownSelection >= 0 && packageIDDropdownSelection < static_cast<int32_t>(PackageIDsList.size()))
    in.packageId = PackageIDsList[static_cast<size_t>(packageIDDropdownSelection)];
  in.price = TextOf(PriceInputField);
  in.discount = TextOf(DiscountInputField);
  if (AdminCreatePackageGrid* grid = CreatePackageGrid.Get())
    for (int32_t i = 0; i < grid->NumProducts(); ++i)
      if (AdminCsrCreatePackagePanel* row = grid->GetProductPanel(i)) in.rows.push_back(row->Input());
  return in;
}

// BuildPayload yields either a refusal or a payload, and nothing is sent on a refusal.
void AdminCsrController::OnSubmitClicked() {
  PlayClickSound();
  const SystemCommand command = SelectedCommand();
  AdminCsrRules::Outcome outcome = AdminCsrRules::BuildPayload(command, Inputs());
  if (const auto* refusal = std::get_if<AdminCsrRules::Refusal>(&outcome)) {
    // A silent refusal leaves a dialog that is already open alone.
    if (!refusal->showDialog) return;
    // The earlier dialog is closed first, so repeated refusals do not stack up. The reference is
    // cleared as well, since ShowDialog may return nothing to replace it.
    if (DialogController* open = m_dialogInstance.Get()) open->Close();
    m_dialogInstance = nullptr;
    if (DialogController* shown = ShowDialog("Customer Service", refusal->message, IconType::ERROR, Preset::OK))
      m_dialogInstance = shown->AutoClose();
    return;
  }
  Home::Messages::Outgoing::SystemCommandMessage message(command);
  message.Data = std::get<AdminCsrRules::Payload>(std::move(outcome));
  Service::Home().NetworkService().SendMessage(message);
}

// Both lists must have the same length and order, because the id is looked up by the dropdown's
// index. The first option counts as chosen after a refill, so submitting without touching the
// dropdown uses ids[0].
void AdminCsrController::SetDataOptions(const std::vector<std::string>& texts, const std::vector<int32_t>& ids) {
  CSRDropdownIDsList = ids;
  csrDropdown2Selection = 0;
  if (platform::Dropdown* dropdown = CSRDataDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(0);
  }
}

// The same pairing as in SetDataOptions, with both lists built from one set of options so they
// cannot drift apart.
void AdminCsrController::SetPackageOptions(const std::vector<AdminCsrRules::IdOption>& options) {
  PackageIDsList.clear();
  std::vector<std::string> texts;
  for (const auto& option : options) {
    PackageIDsList.push_back(option.id);
    texts.push_back(option.text);
  }
  packageIDDropdownSelection = 0;
  if (platform::Dropdown* dropdown = PackageIDDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(0);
  }
}

// The codes kept for copying go together with the cells, so the copy button can never deliver
// codes from an earlier reply.
void AdminCsrController::ClearResults() {
  for (const auto& cell : CSRQueryDataList)
    if (cell) platform::Object::Destroy(cell->gameObject());
  CSRQueryDataList.clear();
  pendingRedeemCodes_.clear();
  SetActive(CopyCodesButton, false);
}

// Only appends; the cell gets its place when LayoutCells runs after the last one. Without a
// template or grid nothing is added, so callers cannot assume that a cell exists.
void AdminCsrController::AddCell(const std::string& text) {
  AdminCsrGridCellController* templ = CellTemplate.Get();
  platform::RectTransform* grid = CSRGrid.Get();
  if (!templ || !grid) return;
  AdminCsrGridCellController* cell = CreateFromTemplate(*templ, *grid);
  if (!cell) return;
  cell->gameObject()->SetActive(true);
  if (platform::TextLabel* label = cell->CellText.Get()) label->SetText(text);
  CSRQueryDataList.emplace_back(cell);
}

// Relies on gridColumns, which has to be set for the current result before this call.
void AdminCsrController::LayoutCells() { LayOutResultGrid(CSRQueryDataList, gridColumns, cellSize, CSRGrid.Get()); }

// Cells that are gone or have no label are skipped, so positions here may differ from those in
// CSRQueryDataList.
std::vector<std::string> AdminCsrController::CellTexts() const {
  std::vector<std::string> texts;
  for (const auto& cell : CSRQueryDataList)
    if (cell && cell->CellText) texts.push_back(cell->CellText->text());
  return texts;
}

// Every reply clears the old result and shows its status line. Redeem codes then fill a one-column
// list, and a query result goes to the first match among package grid, product panel, data
// dropdown and plain result table. Any other status ends with the line.
void AdminCsrController::HandleModeratorMessageReceived(const Home::Data::ModeratorMessageInfo& info) {
  if (SystemCommandFeedbackText) SystemCommandFeedbackText->SetText("");
  ClearResults();
  const std::string line = ModeratorHelper::GetModeratorMessage(info);
  if (SystemCommandFeedbackText) SystemCommandFeedbackText->SetText(line);
  SetActive(FeedbackPanel, !line.empty());

  if (info.Status == ModStatus::RedeemCodes) {
    const std::vector<std::string> codes = info.RedeemCodes.value_or(std::vector<std::string>{});
    gridColumns = 1;
    AddCell(kRedeemCodesHeader);
    for (const std::string& code : codes) AddCell("<b>" + code + "</b>");
    LayoutCells();
    // The codes are worth money: they reach the clipboard only when copy is pressed.
    pendingRedeemCodes_ = codes;
    SetActive(CopyCodesButton, !codes.empty());
    StartRoutine(ScrollToTopLeft());
    return;
  }
  if (info.Status != ModStatus::QueryResult) return;
  const std::vector<std::string> data = info.TableData.value_or(std::vector<std::string>{});
  // Called only by the branches that want id and name pairs, so an ordinary table is never parsed
  // as such. One bad id rejects the whole list, not just its own entry.
  auto pairs = [&]() {
    std::optional<std::vector<AdminCsrRules::IdOption>> options = AdminCsrRules::IdNamePairs(data);
    if (!options) Warn("Customer service: a list reply holds an id that is not a number; the list stays empty.");
    return options.value_or(std::vector<AdminCsrRules::IdOption>{});
  };
  // While the package grid is visible it takes every query result; one that no row waits for is
  // dropped and does not reach the table.
  if (CreatePackageGrid && Shown(CreatePackageGrid->gameObject())) {
    AdminCsrCreatePackagePanel* row = CreatePackageGrid->FirstWaitingRow();
    if (!row) return;
    // A rejected list still ends this row's wait, with no options to choose from.
    row->SetItemOptions(pairs());
    return;
  }
  if (Shown(CreateProductPanel.Get())) {
    SetPackageOptions(pairs());
    return;
  }
  if (CSRDataDropdown && Shown(CSRDataDropdown->gameObject())) {
    std::vector<std::string> texts;
    std::vector<int32_t> ids;
    for (const auto& option : pairs()) {
      texts.push_back(option.text);
      ids.push_back(option.id);
    }
    SetDataOptions(texts, ids);
    return;
  }
  const std::vector<std::string> columns = info.ColumnNames.value_or(std::vector<std::string>{});
  // Headers and values share one flat list, and the column count splits it into rows: 3 names and
  // 6 values make 9 cells, a header row and two data rows. The minimum of 1 covers a reply without
  // column names.
  gridColumns = std::max<int32_t>(static_cast<int32_t>(columns.size()), 1);
  for (const std::string& name : columns) AddCell("<b>" + name + "</b>");
  for (const std::string& value : data) AddCell(value);
  LayoutCells();
  StartRoutine(ScrollToTopLeft());
}

void AdminCsrController::OnClickCopyRedeemCodes() {
  PlayClickSound();
  if (pendingRedeemCodes_.empty()) return;
  std::string joined;
  // The break goes before each code but the first, so codes A and B are copied as two lines with
  // no trailing break. The codes are kept, and a second press copies them again.
  for (size_t i = 0; i < pendingRedeemCodes_.size(); ++i) joined += (i ? "\n" : "") + pendingRedeemCodes_[i];
  FWK_Clipboard::SetClipboard(joined);
  // The front cell is the redeem-code header, since pending codes exist only while that result is
  // shown. It may be absent if AddCell had no template.
  if (!CSRQueryDataList.empty() && CSRQueryDataList.front() && CSRQueryDataList.front()->CellText)
    CSRQueryDataList.front()->CellText->SetText(std::string(AdminCsrRules::kCopiedHeader));
}

// Waits for the end of the frame so that the cells just added are in place before scrolling.
// Vertical position 1 is the top and horizontal 0 the left edge.
platform::Routine AdminCsrController::ScrollToTopLeft() {
  co_await platform::EndOfFrame{};
  if (platform::ScrollRect* scroll = ResultScroll.Get()) scroll->SetNormalizedPosition({0, 1});
  if (platform::Scrollbar* bar = HScrollbar.Get()) bar->SetValue(0);
  if (platform::Scrollbar* bar = VScrollbar.Get()) bar->SetValue(1);
}
