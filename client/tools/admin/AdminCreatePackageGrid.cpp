/*
 * Runs the rows of the package builder and keeps each row's dropdowns in step with the ids behind
 * them. The grid copies a hidden template for every row and holds the copies in instances, whose
 * order decides which row carries the plus. A row that picks a catalogue type sends a query and
 * marks itself waiting; AdminCsrController later finds it through FirstWaitingRow and fills it
 * with SetItemOptions. On submit the controller reads each row through Input.
 */
#include "client/tools/admin/AdminCreatePackageGrid.h"

#include <algorithm>
#include <string>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"

// Fills ItemTypesList in the same order as the dropdown labels, so one index serves both. The
// indexes are set by hand because SetValueWithoutNotify does not run the selection handler.
void AdminCsrCreatePackagePanel::Init(AdminCreatePackageGrid& grid) {
  parentGrid = &grid;
  ItemTypesList.clear();
  std::vector<std::string> labels;
  for (const AdminCsrRules::PackageItemType& type : AdminCsrRules::PackageItemTypes()) {
    labels.emplace_back(type.label);
    ItemTypesList.push_back(static_cast<int32_t>(type.type));
  }
  if (platform::Dropdown* dropdown = ItemTypeDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(labels);
    dropdown->SetValueWithoutNotify(0);
  }
  itemTypeDropdownSelection = 0;
  SetZeraPointsItem();
}

// One fixed option with id 1, so GetItemID has a value without asking the server.
void AdminCsrCreatePackagePanel::SetZeraPointsItem() { SetItemOptions({{1, "1"}}); }

void AdminCsrCreatePackagePanel::SetItemOptions(const std::vector<AdminCsrRules::IdOption>& options) {
  ItemIDsList.clear();
  std::vector<std::string> texts;
  for (const AdminCsrRules::IdOption& option : options) {
    ItemIDsList.push_back(option.id);
    texts.push_back(option.text);
  }
  if (platform::Dropdown* dropdown = ItemIDDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(0);
  }
  // The option on display after a refill is the first: the chosen index follows it.
  itemIDDropdownSelection = 0;
  // Ends the wait, so FirstWaitingRow passes over this row from here on, even when the options
  // came back empty.
  IsItemIDDropdownDirty = false;
}

void AdminCsrCreatePackagePanel::OnClickPlusMinus() {
  PlayClickSound();
  if (AdminCreatePackageGrid* grid = parentGrid.Get()) grid->OnClickPlusMinus(*this);
}

// An index outside the type list leaves the earlier selection and the typed texts untouched.
void AdminCsrCreatePackagePanel::HandlePackageItemTypeDropdownSelected(int32_t index) {
  const auto& types = AdminCsrRules::PackageItemTypes();
  if (index < 0 || index >= static_cast<int32_t>(types.size())) {
    platform::PlatformLog(platform::LogLevel::Warning, "Package row: no item type " + std::to_string(index));
    return;
  }
  itemTypeDropdownSelection = index;
  if (PackageInputField) PackageInputField->SetText("");
  if (PackageInputField2) PackageInputField2->SetText("");
  const AdminCsrRules::PackageItemType& type = types[static_cast<size_t>(index)];
  if (!type.catalogQuery) {
    SetZeraPointsItem();
    return;
  }
  // The reply does not come back here: it arrives as a moderator message at AdminCsrController,
  // which looks for the flag set below.
  Service::Home().UserService().SendSystemCommand(*type.catalogQuery);
  IsItemIDDropdownDirty = true;
}

// Stored unchecked; GetItemID does the range check when the value is read.
void AdminCsrCreatePackagePanel::HandlePackageItemIDDropdownSelected(int32_t index) { itemIDDropdownSelection = index; }

int32_t AdminCsrCreatePackagePanel::GetItemType() const {
  if (itemTypeDropdownSelection < 0 || itemTypeDropdownSelection >= static_cast<int32_t>(ItemTypesList.size())) return 0;
  return ItemTypesList[static_cast<size_t>(itemTypeDropdownSelection)];
}

std::optional<int32_t> AdminCsrCreatePackagePanel::GetItemID() const {
  if (itemIDDropdownSelection < 0 || itemIDDropdownSelection >= static_cast<int32_t>(ItemIDsList.size())) return std::nullopt;
  return ItemIDsList[static_cast<size_t>(itemIDDropdownSelection)];
}

// Quantity and limit are passed on as typed, without parsing; a missing field leaves its default.
AdminCsrRules::PackageRowInput AdminCsrCreatePackagePanel::Input() const {
  AdminCsrRules::PackageRowInput row;
  row.itemType = GetItemType();
  row.itemId = GetItemID();
  if (PackageInputField) row.quantity = PackageInputField->text();
  if (PackageInputField2) row.ownershipLimit = PackageInputField2->text();
  return row;
}

// The guard matters because a second run would add another row.
void AdminCreatePackageGrid::Start() {
  if (started_) return;
  started_ = true;
  if (AdminCsrCreatePackagePanel* templ = PanelTemplate.Get()) templ->gameObject()->SetActive(false);
  SpawnNewTemplate();
}

AdminCsrCreatePackagePanel* AdminCreatePackageGrid::GetProductPanel(int32_t index) const {
  if (index < 0 || index >= NumProducts()) {
    platform::PlatformLog(platform::LogLevel::Warning, "Bad index " + std::to_string(index));
    return nullptr;
  }
  return instances[static_cast<size_t>(index)].Get();
}

// Returns null, with instances unchanged, when there is no template or the copy fails. Start hides
// the template, so the copy is switched on explicitly.
AdminCsrCreatePackagePanel* AdminCreatePackageGrid::SpawnNewTemplate() {
  AdminCsrCreatePackagePanel* templ = PanelTemplate.Get();
  if (!templ) return nullptr;
  platform::Transform* parent = templ->gameObject()->transform()->parent();
  AdminCsrCreatePackagePanel* row = parent ? CreateFromTemplate(*templ, *parent) : CreateFromTemplateUnparented(*templ);
  if (!row) return nullptr;
  row->gameObject()->SetActive(true);
  row->Init(*this);
  instances.emplace_back(row);
  // Needed after every append: the row that was last still shows a plus and must now show a minus.
  SetPlusMinusText();
  return row;
}

// The last row never removes itself, so clicks alone cannot empty the grid. With rows A, B and C,
// a click on C appends D, while a click on B leaves A and C.
void AdminCreatePackageGrid::OnClickPlusMinus(AdminCsrCreatePackagePanel& row) {
  if (&row == Last()) {
    SpawnNewTemplate();
    return;
  }
  const auto it = std::find_if(instances.begin(), instances.end(), [&](const auto& r) { return r.Get() == &row; });
  if (it == instances.end()) return;
  instances.erase(it);
  platform::Object::Destroy(row.gameObject());
  SetPlusMinusText();
}

void AdminCreatePackageGrid::SetPlusMinusText() {
  for (size_t i = 0; i < instances.size(); ++i)
    if (AdminCsrCreatePackagePanel* row = instances[i].Get())
      if (platform::TextLabel* label = row->PlusMinusLabel.Get()) label->SetText(i + 1 == instances.size() ? "+" : "-");
}

// Null when no row waits; the controller then drops the reply.
AdminCsrCreatePackagePanel* AdminCreatePackageGrid::FirstWaitingRow() const {
  for (const auto& row : instances)
    if (row && row->IsItemIDDropdownDirty) return row.Get();
  return nullptr;
}
