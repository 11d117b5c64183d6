#pragma once
// The customer-service tab: a command list, the form each command needs, one submit that sends
// one system command, and the server's reply as a status line, a result grid, generated redeem
// codes (put on the clipboard only when the staff member presses copy) or the options of a
// dropdown. The forms and the payloads are AdminCsrRules; this wires them to the widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/tools/admin/AdminCreatePackageGrid.h"
#include "client/tools/admin/AdminCsrRules.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "protocol/home/HomeData.h"

class AdminCsrGridCellController : public UIController {
 public:
  platform::Ref<platform::TextLabel> CellText;
};

// The status line of a reply.
class ModeratorHelper {
 public:
  ModeratorHelper() = delete;
  static std::string GetModeratorMessage(const Home::Data::ModeratorMessageInfo& info);
  // The localized text, or the key itself while there is no localisation yet.
  static std::string l10n(const std::string& key);
};

class AdminCsrController : public UIController {
 public:
  using SystemCommand = AdminCsrRules::SystemCommand;

  platform::Ref<platform::GameObject> FeedbackPanel;
  platform::Ref<platform::Dropdown> CSRSelectionDropdown;
  platform::Ref<platform::TextLabel> SystemCommandFeedbackText;
  platform::Ref<platform::RectTransform> CSRGrid;
  platform::Ref<AdminCsrGridCellController> CellTemplate;
  platform::Ref<platform::ScrollRect> ResultScroll;
  platform::Ref<platform::Scrollbar> HScrollbar;
  platform::Ref<platform::Scrollbar> VScrollbar;
  platform::Ref<FWK_InputField> CSRInputField;
  platform::Ref<platform::TextLabel> myPlaceholder;
  platform::Ref<FWK_InputField> CSRInputField2;
  platform::Ref<platform::TextLabel> myPlaceholder2;
  platform::Ref<platform::Dropdown> CSRDataDropdown;
  platform::Ref<AdminCreatePackageGrid> CreatePackageGrid;
  platform::Ref<platform::GameObject> CreateProductPanel;
  platform::Ref<platform::Dropdown> CurrencyTypeDropdown;
  platform::Ref<FWK_InputField> PriceInputField;
  platform::Ref<FWK_InputField> DiscountInputField;
  platform::Ref<platform::Dropdown> PackageIDDropdown;
  platform::Ref<platform::Button> CopyCodesButton;

  std::vector<int32_t> CSRDropdownIDsList;
  std::vector<platform::Ref<AdminCsrGridCellController>> CSRQueryDataList;
  int32_t dropdownSelection = 0;
  int32_t currencyTypeDropdownSelection = 0;
  int32_t packageIDDropdownSelection = 0;
  int32_t csrDropdown2Selection = 0;
  std::vector<int32_t> PackageIDsList;
  std::vector<int32_t> CSRCommandEnums;
  // The grid's columns (the reply's column count) and one cell's size.
  int32_t gridColumns = 1;
  platform::Vector2 cellSize{220, 44};

  void Start() override;
  void HandleCSRDropdownSelected(int32_t index);
  void HandleCSRDropdown2Selected(int32_t index) { csrDropdown2Selection = index; }
  void HandleCurrencyTypeDropdownSelected(int32_t index) { currencyTypeDropdownSelection = index; }
  void HandlePackageIDDropdownSelected(int32_t index) { packageIDDropdownSelection = index; }
  void OnSubmitClicked();
  void HandleModeratorMessageReceived(const Home::Data::ModeratorMessageInfo& info);
  // Puts the codes of the last redeem-code reply on the clipboard, one per line.
  void OnClickCopyRedeemCodes();

  bool isSetUp() const { return setUp_; }
  SystemCommand SelectedCommand() const;
  // The text of every live result cell, in order.
  std::vector<std::string> CellTexts() const;
  DialogController* dialog() const { return m_dialogInstance.Get(); }

 private:
  platform::Routine StartScene();
  platform::Routine ScrollToTopLeft();
  void ClearResults();
  void AddCell(const std::string& text);
  void LayoutCells();
  void SetDataOptions(const std::vector<std::string>& texts, const std::vector<int32_t>& ids);
  void SetPackageOptions(const std::vector<AdminCsrRules::IdOption>& options);
  AdminCsrRules::CsrInputs Inputs() const;
  static std::string TextOf(const platform::Ref<FWK_InputField>& field);
  static bool Shown(const platform::GameObject* object);

  std::vector<std::string> pendingRedeemCodes_;
  platform::Ref<DialogController> m_dialogInstance;
  bool setUp_ = false;
};
