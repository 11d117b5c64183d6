/*
 * Builds the rows of the day-confirm popup and carries a click on one through the question box to
 * the sent choice. A click flips the row's mark and, when it sets it, raises the row's event; the
 * popup then unmarks the other rows, remembers the seat and opens the box. The seat to send lives
 * in selectedPlayer, while the marks on the rows decide what closing reports. A change of play
 * phase destroys the rows and makes new ones. The mayor's box keeps no state and uses only the
 * shared send and close helpers.
 */
#include "client/roles/SpecialAbilityPopupDayConfirm.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace {
}  // namespace

// ---- rows ----------------------------------------------------------------------------------

void SpecialAbilityPopupDayConfirmListItem::BindChoiceButton() {
  if (platform::Button* button = choiceButton.Get()) click_ = button->onClick.Subscribe([this] { OnClickChoice1(); });
}

void SpecialAbilityPopupDayConfirmListItem::OnClickChoice1() {
  // A second click on a marked row takes the mark off and raises nothing, so unmarking does not
  // reach the popup.
  selected = !selected;
  if (selected) OnSelected.Raise(characterPosition);
}

// ---- the popup -----------------------------------------------------------------------------

void SpecialAbilityPopupDayConfirm::Start() {
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subs_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState& s) { HandlePlayPhaseChanged(s); });
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGameInfoChanged(*info);
    });
    CreateListItems();
  }
  // Hidden only after the first rows are copied from it; the template stays in place for later
  // rebuilds.
  if (SpecialAbilityPopupDayConfirmListItem* row = playerListItemTemplate.Get(); row && row->gameObject())
    row->gameObject()->SetActive(false);
  SetActive(confirmPopup, false);
}

void SpecialAbilityPopupDayConfirm::OnDestroy() {
  // The callbacks hold a raw this, so both sets of subscriptions must end with the popup.
  subs_.Clear();
  rowSubs_.clear();
}

void SpecialAbilityPopupDayConfirm::Update() {
  if (!testMe) return;
  AddTestData();
  testMe = false;
}

SpecialAbilityPopupDayConfirmListItem* SpecialAbilityPopupDayConfirm::AddRow(int32_t position, const std::string& name,
                                                                           const std::string& headshot,
                                                                           bool hasChoice1) {
  SpecialAbilityPopupDayConfirmListItem* row = SpecialAbilityRows::CopyRow(playerListItemTemplate);
  if (!row) return nullptr;
  row->BindChoiceButton();
  row->SetData(position, name, headshot, hasChoice1, buttonData);
  rowSubs_.push_back(row->OnSelected.Subscribe([this](int32_t seat) { HandleOnPlayerSelected(seat); }));
  // Rebuilds copy a template that is already hidden, so the copy has to be switched on.
  row->gameObject()->SetActive(true);
  playerListPlayers.push_back(row);
  return row;
}

void SpecialAbilityPopupDayConfirm::CreateListItems() {
  SpecialAbilityRows::ForEachSeat(
      [this](int32_t seat, const std::string& name, const std::string& headshot, bool hasChoice) {
        AddRow(seat, name, headshot, hasChoice);
      });
}

void SpecialAbilityPopupDayConfirm::Reset() {
  // The subscriptions go before the rows whose events they listen to.
  rowSubs_.clear();
  for (auto& ref : playerListPlayers)
    if (SpecialAbilityPopupDayConfirmListItem* row = ref.Get(); row && row->gameObject())
      platform::Object::Destroy(*row->gameObject());
  playerListPlayers.clear();
}

void SpecialAbilityPopupDayConfirm::AddTestData() {
  Reset();
  // Seats 0, 5 and 10 get no button, so both looks of a row appear.
  for (int32_t seat = 0; seat < 15; ++seat) AddRow(seat, "player " + std::to_string(seat), {}, seat % 5 != 0);
}

void SpecialAbilityPopupDayConfirm::HandleGameInfoChanged(const GameInfo& info) {
  // Takes OnClose rather than OnCloseClick, so no click sound plays and no signal reaches the
  // button.
  if (info.playPhase != PlayPhase::NIGHT) OnClose();
}

void SpecialAbilityPopupDayConfirm::HandleOnPlayerSelected(int32_t position) {
  selectedPlayer = position;
  // Stays in the question when the seat has no row or the row has no name label.
  std::string name = "NAME";
  for (auto& ref : playerListPlayers) {
    SpecialAbilityPopupDayConfirmListItem* row = ref.Get();
    if (!row) continue;
    if (row->characterPosition == position) {
      if (const platform::TextLabel* label = row->playerName.Get()) name = label->text();
    } else {
      // Keeps at most one row marked.
      row->selected = false;
    }
  }
  // The text depends on the local player's current role; a row named "player 3" puts "player 3"
  // wherever the text has %name%.
  const std::string question = ReplaceAll(
      l10n(std::string(kConfirmKeyPrefix) + std::string(RoleName(RolesGame().Game().GetMyCurrentIdentity().role))),
      "%name%", name);
  if (platform::TextLabel* label = confirmPopupText.Get()) label->SetText(question);
  SetActive(confirmPopup, true);
}

bool SpecialAbilityPopupDayConfirm::SelectedTarget() const {
  return SpecialAbilityRows::AnyMarked(playerListPlayers);
}

void SpecialAbilityPopupDayConfirm::OnConfirmClick() {
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::TargetPosition, selectedPlayer);
  CloseConfirmPopup();
  // The confirmed row still carries its mark here, so the close reports a standing choice.
  OnCloseClick();
}

void SpecialAbilityPopupDayConfirm::OnCancelClick() {
  PlaySound(kClickSound);
  CloseConfirmPopup();
}

void SpecialAbilityPopupDayConfirm::CloseConfirmPopup() { SetActive(confirmPopup, false); }

void SpecialAbilityPopupDayConfirm::OnCloseClick() { CloseReporting(SelectedTarget()); }

// ---- the mayor's box -----------------------------------------------------------------------

void SpecialAbilityPopupMayor::OnConfirmClick() {
  // The box has no rows to pick from, so the seat is fixed.
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::TargetPosition, 0);
  OnCloseClick();
}

void SpecialAbilityPopupMayor::OnCloseClick() { CloseReporting(false); }
