#pragma once
// The package builder of the customer-service tab: rows of (item type, item, quantity,
// ownership limit). Choosing a catalogue type asks the server for that catalogue and marks the
// row as waiting; the tab hands each list reply to the first waiting row. The last row's
// button adds a row, every other row's button removes its own.

#include <cstdint>
#include <optional>
#include <vector>

#include "client/tools/admin/AdminCsrRules.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextLabel.h"

class AdminCreatePackageGrid;

class AdminCsrCreatePackagePanel : public UIController {
 public:
  platform::Ref<platform::Dropdown> ItemTypeDropdown;
  platform::Ref<platform::Dropdown> ItemIDDropdown;
  platform::Ref<FWK_InputField> PackageInputField;
  platform::Ref<FWK_InputField> PackageInputField2;
  platform::Ref<platform::Button> PlusMinusButton;
  platform::Ref<platform::TextLabel> PlusMinusLabel;
  platform::Ref<AdminCreatePackageGrid> parentGrid;

  int32_t itemTypeDropdownSelection = 0;
  int32_t itemIDDropdownSelection = 0;
  std::vector<int32_t> ItemIDsList;
  std::vector<int32_t> ItemTypesList;
  bool IsItemIDDropdownDirty = false;

  void Init(AdminCreatePackageGrid& grid);
  void OnClickPlusMinus();
  void HandlePackageItemTypeDropdownSelected(int32_t index);
  void HandlePackageItemIDDropdownSelected(int32_t index);
  int32_t GetItemType() const;
  // Nothing while the row's item list is empty.
  std::optional<int32_t> GetItemID() const;
  // A catalogue reply for this row: its (id, name) options replace the row's list.
  void SetItemOptions(const std::vector<AdminCsrRules::IdOption>& options);
  AdminCsrRules::PackageRowInput Input() const;

 private:
  void SetZeraPointsItem();
};

class AdminCreatePackageGrid : public UIController {
 public:
  platform::Ref<AdminCsrCreatePackagePanel> PanelTemplate;
  std::vector<platform::Ref<AdminCsrCreatePackagePanel>> instances;

  void Start() override;
  int32_t NumProducts() const { return static_cast<int32_t>(instances.size()); }
  AdminCsrCreatePackagePanel* Last() const { return instances.empty() ? nullptr : instances.back().Get(); }
  AdminCsrCreatePackagePanel* GetProductPanel(int32_t index) const;
  AdminCsrCreatePackagePanel* SpawnNewTemplate();
  void OnClickPlusMinus(AdminCsrCreatePackagePanel& onWhichPanel);
  void SetPlusMinusText();
  // The first row waiting for its item list, if any.
  AdminCsrCreatePackagePanel* FirstWaitingRow() const;
  bool started() const { return started_; }

 private:
  bool started_ = false;
};
