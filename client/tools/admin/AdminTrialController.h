#pragma once
// The report-review tab: a query menu whose requests go to the home server, the result grid of
// each reply, one report with its game log shown row by row (AdminTrialTextListItem) under the
// player filter (AdminTrialFilterController), and the three verdicts that close an open report.
//
// A verdict goes out at most once per shown report: sending one hides the verdict buttons and
// forgets the report, and with no report shown nothing is sent.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/tools/admin/AdminTrialFilterController.h"
#include "client/tools/admin/AdminTrialTextListItem.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessageEnums.h"

class AdminTrialGridCellController : public UIController {
 public:
  platform::Ref<platform::TextLabel> CellText;
  // Set on the cells that open something; the others ignore a click.
  std::function<void(AdminTrialGridCellController&)> onClick;
  void HandleClicked() {
    if (onClick) onClick(*this);
  }
};

class AdminTrialController : public UIController {
 public:
  using TrialCommands = Home::Shared::Enums::TrialCommands;
  using TrialResponse = Home::Shared::Enums::TrialResponse;

  platform::Ref<platform::Dropdown> TrialSelectionDropdown;
  platform::Ref<platform::Dropdown> DataDropdown2;
  platform::Ref<FWK_InputField> InputField;
  platform::Ref<platform::TextLabel> myPlaceholder;
  platform::Ref<FWK_InputField> InputField2;
  platform::Ref<platform::TextLabel> myPlaceholder2;
  platform::Ref<platform::GameObject> TrialGridPanel;
  platform::Ref<platform::RectTransform> TrialGrid;
  platform::Ref<AdminTrialGridCellController> CellTemplate;
  platform::Ref<platform::GameObject> ReportPanel;
  platform::Ref<platform::TextLabel> ReportIDText;
  platform::Ref<platform::TextLabel> ReportedUserText;
  platform::Ref<platform::TextLabel> ReportDateText;
  platform::Ref<platform::TextLabel> ReportReasonText;
  platform::Ref<platform::TextLabel> DetailsText;
  platform::Ref<platform::TextLabel> ReportStatusText;
  platform::Ref<platform::TextLabel> ProcessedByLegendText;
  platform::Ref<platform::TextLabel> ProcessedByEntryText;
  platform::Ref<platform::Button> BanButton;
  platform::Ref<platform::Button> SuspendButton;
  platform::Ref<platform::Button> InnocentButton;
  platform::Ref<platform::GameObject> FeedbackPanel;
  platform::Ref<platform::TextLabel> TrialFeedbackText;
  platform::Ref<platform::GameObject> banConfirmationDialogGO;
  platform::Ref<FWK_InputField> banConfirmationInputField;
  platform::Ref<platform::Scrollbar> HScrollbar;
  platform::Ref<platform::Scrollbar> VScrollbar;
  platform::Ref<AdminTrialFilterController> adminTrialFilterController;
  platform::Ref<AdminTrialTextListItem> textListItemTemplate;
  std::vector<platform::Ref<AdminTrialTextListItem>> ReportTextList;
  platform::Ref<platform::Scrollbar> ReportScrollBar;
  // The grid's columns and one cell's size.
  platform::Vector2 cellSize{300, 44};

  std::vector<platform::Ref<AdminTrialGridCellController>> _trialDataList;
  std::vector<int32_t> _trialCommandEnums;
  std::vector<std::string> _reportReasons;
  std::vector<std::string> _reportStatuses;
  int32_t _dropdownSelection = 0;
  int32_t _currentReportID = 0;

  void Start() override;

  void HandleTrialDropdownSelected(int32_t selection);
  void OnSubmitClicked();
  void OnBanClicked();
  void OnBanOkayClicked();
  void OnBanCancelClicked();
  void OnSuspendClicked();
  void OnInnocentClicked();
  void OnViewReportsClick(const std::string& username);
  void OnViewReportClick(int32_t reportid);
  void OnViewReportClick(const AdminTrialGridCellController& cell);
  void HandleTrialMessageReceived(const Home::Data::TrialMessageInfo& info);

  void PopulateList(const std::string& reportText, const Home::Data::TrialMessageInfo& trialMessageInfo);
  void ClearReport();
  void ProcessItem(const std::string& message, const Home::Data::TrialMessageInfo& info, bool canProcessPlayerMentions);
  void UpdatePlayerMentions();

  bool isSetUp() const { return setUp_; }
  TrialCommands SelectedCommand() const;
  std::vector<std::string> CellTexts() const;
  int32_t gridColumns() const { return gridColumns_; }
  DialogController* dialog() const { return m_dialogInstance.Get(); }
  // A UTC time in seconds since 1970 as "2026-03-01 18:04:05 UTC".
  static std::string FormatReportTime(int64_t seconds);

 private:
  platform::Routine StartScene();
  platform::Routine ScrollToTopLeft();
  void ClearGrid();
  void ShowGrid(int32_t columns);
  AdminTrialGridCellController* AddCell(const std::string& text,
                                        std::function<void(AdminTrialGridCellController&)> onClick = nullptr);
  void LayoutCells();
  void ShowReport(const Home::Data::TrialMessageInfo& info);
  void ShowVerdictButtons(bool shown);
  void SetFeedback(const std::string& text);
  std::string ReasonText(int32_t reason) const;
  std::string StatusText(int32_t status) const;
  // False, with a log line and the error sound, when no report is shown to give a verdict on.
  bool SendVerdict(TrialCommands verdict);
  void ShowError(const std::string& message);
  static std::string TextOf(const platform::Ref<FWK_InputField>& field);

  int32_t gridColumns_ = 1;
  platform::Ref<DialogController> m_dialogInstance;
  bool setUp_ = false;
};
