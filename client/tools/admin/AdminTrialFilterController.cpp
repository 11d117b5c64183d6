/*
 * Narrows the rows of the shown game log to one player by outlining or hiding them.
 * PopulateFilterDropdown builds the options from rows that were already read, and a dropdown
 * change goes through SetPositionFilter to ReapplyFilters, which picks ApplyFilter or
 * RemoveFilter. The rows live in AdminTrialController::ReportTextList; the filter changes their
 * active state and outline, not their text. positionFilter_ is the shared state: 0 means
 * unfiltered and n means entry n - 1 of playersInDropdown, so the options have to be rebuilt when
 * the rows change.
 */
#include "client/tools/admin/AdminTrialFilterController.h"

#include "client/shell/audio/Sounds.h"
#include "client/tools/admin/AdminTrialController.h"
#include "client/tools/admin/AdminTrialLogRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/ui/Scrollbar.h"

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

void AdminTrialFilterController::Start() {
  if (ToggleCustomClick* toggle = filterToggle.Get()) {
    KeepSubscription(toggle->onValueChanged.Subscribe([this](bool on) { HandleFilterToggleValueChanged(on); }));
    Listen(toggle->OnToggleClicked, [this](ToggleCustomClick& clicked) { OnToggleClick(clicked); });
  }
}

void AdminTrialFilterController::OnEnable() { ReapplyFilters(); }

// Row order is kept and so decides the option numbers. The rows must have been through
// ProcessMessage first, which fills in the type and name read here.
std::vector<std::string> AdminTrialFilterController::GetPlayersFromItems() const {
  std::vector<std::pair<TrialInfoTypes, std::string>> rows;
  if (const AdminTrialController* trial = adminTrialController.Get())
    for (const auto& item : trial->ReportTextList)
      if (item) rows.emplace_back(item->trialInfoType, item->playerName);
  return AdminTrialLog::FilterPlayers(rows);
}

void AdminTrialFilterController::PopulateFilterDropdown() {
  // The old subscription goes first, so clearing and refilling the dropdown cannot reach
  // SetPositionFilter and change the remembered choice.
  dropdownValue_ = platform::Subscription();
  filterMapper.clear();
  playersInDropdown = GetPlayersFromItems();
  const std::vector<std::string> options =
      AdminTrialLog::FilterOptionTexts(l10n("GUI_CHAT_LOG_FILTER_UNFILTERED"), playersInDropdown);
  for (size_t i = 0; i < options.size(); ++i) filterMapper.push_back({static_cast<int32_t>(i)});
  platform::Dropdown* dropdown = filterDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(options);
  // positionFilter_ itself is left alone. With option 9 chosen and a report of 7 players the
  // options run from 0 to 7, so the dropdown shows 0 while the 9 is kept for a later, longer
  // report.
  int32_t shown = 0;
  for (const FilterDropdownMapper& mapper : filterMapper)
    if (mapper.Index == positionFilter_) shown = mapper.Index;
  dropdown->SetValueWithoutNotify(shown);
  dropdownValue_ = dropdown->onValueChanged.Subscribe([this](int value) { SetPositionFilter(value); });
}

void AdminTrialFilterController::SetPositionFilter(int32_t value) {
  if (value == positionFilter_) return;
  positionFilter_ = value;
  // An out-of-range value is already stored at this point but filters nothing; FilterName and
  // ChosenName check the range again for that reason.
  if (value < 0 || value >= static_cast<int32_t>(filterMapper.size())) return;
  ReapplyFilters();
  UpdateDropdownSelection();
}

std::string AdminTrialFilterController::FilterName() const {
  const platform::Dropdown* dropdown = filterDropdown.Get();
  if (!dropdown || positionFilter_ < 0 || positionFilter_ >= static_cast<int32_t>(dropdown->options().size())) return {};
  return dropdown->options()[static_cast<size_t>(positionFilter_)].text;
}

std::string AdminTrialFilterController::ChosenName() const {
  // Option 0 is the unfiltered entry, so players are shifted by one and the upper bound is
  // inclusive: with 3 players, option 3 reads index 2 and option 4 gives an empty name.
  if (positionFilter_ <= 0 || positionFilter_ > static_cast<int32_t>(playersInDropdown.size())) return {};
  return playersInDropdown[static_cast<size_t>(positionFilter_ - 1)];
}

void AdminTrialFilterController::UpdateDropdownSelection() {
  platform::Dropdown* dropdown = filterDropdown.Get();
  // After a pick in the dropdown the values already agree. Setting it without notifying keeps a
  // change made from code from coming back in through the subscription.
  if (dropdown && dropdown->value() != positionFilter_) dropdown->SetValueWithoutNotify(positionFilter_);
}

void AdminTrialFilterController::ReapplyFilters() {
  if (positionFilter_ != 0) {
    ApplyFilter();
  } else {
    RemoveFilter();
  }
}

void AdminTrialFilterController::ApplyFilter() {
  AdminTrialController* trial = adminTrialController.Get();
  if (!trial) return;
  const bool isolate = filterToggle && filterToggle->isOn();
  // A choice the shown report no longer offers names nobody: every row stays as it is shown
  // unfiltered rather than being hidden for a player the log does not have.
  const std::string name = ChosenName();
  if (positionFilter_ != 0 && name.empty()) {
    RemoveFilter();
    return;
  }
  for (const auto& ref : trial->ReportTextList) {
    AdminTrialTextListItem* item = ref.Get();
    if (!item) {
      platform::PlatformLog(platform::LogLevel::Info, "Encountered a null chat item in the list.");
      continue;
    }
    if (positionFilter_ == 0) {
      item->gameObject()->SetActive(true);
      continue;
    }
    // The NAMES_AND_POSITIONS row carries a player name too; the chat test keeps it from counting
    // as something that player said.
    const bool chosen = AdminTrialLog::IsChatLike(item->trialInfoType) && item->playerName == name;
    if (isolate) {
      item->SetEnableOutline(false);
      if (Blank(item->rawMessage)) {
        platform::PlatformLog(platform::LogLevel::Warning, "AdminTrialFilterController::ApplyFilter - item.rawMessage is empty.");
        continue;
      }
      item->gameObject()->SetActive(chosen);
    } else {
      // Blank rows keep whatever state they had in both modes; showing the others again undoes an
      // earlier isolation.
      if (Blank(item->rawMessage)) continue;
      item->gameObject()->SetActive(true);
      item->SetEnableOutline(chosen);
    }
  }
  ScrollTo(1);
}

void AdminTrialFilterController::RemoveFilter() {
  AdminTrialController* trial = adminTrialController.Get();
  if (!trial) return;
  for (const auto& ref : trial->ReportTextList) {
    AdminTrialTextListItem* item = ref.Get();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    // Clearing chat rows is enough, because ApplyFilter turns the outline on for chat rows alone.
    if (Blank(item->rawMessage) || AdminTrialLog::IsChatLike(item->trialInfoType)) item->SetEnableOutline(false);
  }
  ScrollTo(1);
}

void AdminTrialFilterController::ClearFilter() {
  if (positionFilter_ > 0) SetPositionFilter(0);
  if (ToggleCustomClick* toggle = filterToggle.Get(); toggle && toggle->isOn()) toggle->SetIsOn(false);
}

void AdminTrialFilterController::HandleFilterToggleValueChanged(bool) {
  if (positionFilter_ <= 0) {
    RemoveFilter();
  } else {
    ApplyFilter();
  }
}

void AdminTrialFilterController::OnToggleClick(ToggleCustomClick&) { PlayClickSound(); }

void AdminTrialFilterController::HandleOnRemoveFilterClick() {
  PlayClickSound();
  ClearFilter();
}

// 1 is the top of the log and 0 the bottom.
void AdminTrialFilterController::ScrollTo(float value) const {
  if (const AdminTrialController* trial = adminTrialController.Get())
    if (platform::Scrollbar* bar = trial->ReportScrollBar.Get()) bar->SetValue(value);
}

void AdminTrialFilterController::HandleClickScrollToTop() {
  PlaySound(Sounds::CLICK2);
  ScrollTo(1);
}

void AdminTrialFilterController::HandleClickScrollToBottom() {
  PlaySound(Sounds::CLICK2);
  ScrollTo(0);
}
