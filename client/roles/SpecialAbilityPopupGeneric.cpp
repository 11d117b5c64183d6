/*
 * Builds a list with one row per seat and keeps at most one row marked as the player clicks. A row
 * sends its own choice and then raises OnSelected, on which the list clears the marks of the other
 * rows. A phase change throws the rows away and makes new ones, so row pointers must not be kept
 * across it. AddRow and Reset are counterparts: what one registers, the other has to undo.
 */
#include "client/roles/SpecialAbilityPopupGeneric.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

// ---- rows ----------------------------------------------------------------------------------

void SpecialAbilityPopupGenericListItem::BindChoiceButton() {
  if (FWK_Button* button = choiceButton.Get()) click_ = button->onClick().Subscribe([this] { OnClickChoice1(); });
}

void SpecialAbilityPopupGenericListItem::OnClickChoice1() {
  // The mark is read before it is flipped. For seat 4, the first click sends TargetPosition with 4
  // and marks the row; the second sends Cancel with 4 and unmarks it.
  SpecialAbilityMessages::SendChoice(selected ? MenuChoiceMode::Cancel : MenuChoiceMode::TargetPosition,
                                     characterPosition);
  selected = !selected;
  // Raised only on marking, since a withdrawal leaves no other row to clear.
  if (selected) OnSelected.Raise(characterPosition);
}

// ---- the list ------------------------------------------------------------------------------

void SpecialAbilityTargetListPopup::Start() {
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subs_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState& s) { HandlePlayPhaseChanged(s); });
    CreateListItems();
  }
  if (SpecialAbilityPopupGenericListItem* row = playerListItemTemplate.Get(); row && row->gameObject())
    row->gameObject()->SetActive(false);
}

void SpecialAbilityTargetListPopup::OnDestroy() {
  subs_.Clear();
  rowSubs_.clear();
}

SpecialAbilityPopupGenericListItem* SpecialAbilityTargetListPopup::AddRow(int32_t position, const std::string& name,
                                                                         const std::string& headshot, bool hasChoice1) {
  SpecialAbilityPopupGenericListItem* row = SpecialAbilityRows::CopyRow(playerListItemTemplate);
  if (!row) return nullptr;
  row->BindChoiceButton();
  row->SetData(position, name, headshot, hasChoice1, buttonData);
  // Kept apart from subs_ so that Reset can drop the row handlers while the phase subscription
  // lives on.
  rowSubs_.push_back(row->OnSelected.Subscribe([this](int32_t seat) { HandleOnPlayerSelected(seat); }));
  if (FWK_ButtonGroup* group = RowGroup())
    if (FWK_Button* button = row->choiceButton.Get()) {
      button->buttonGroup = group;
      group->RegisterButtonWithGroup(*button);
    }
  // The row is shown last, once its data and handlers are in place.
  row->gameObject()->SetActive(true);
  playerListPlayers.push_back(row);
  return row;
}

void SpecialAbilityTargetListPopup::CreateListItems() {
  SpecialAbilityRows::ForEachSeat(
      [this](int32_t seat, const std::string& name, const std::string& headshot, bool hasChoice) {
        AddRow(seat, name, headshot, hasChoice);
      });
}

void SpecialAbilityTargetListPopup::Reset() {
  rowSubs_.clear();
  FWK_ButtonGroup* group = RowGroup();
  for (auto& ref : playerListPlayers) {
    SpecialAbilityPopupGenericListItem* row = ref.Get();
    if (!row) continue;
    // Buttons leave the group before their objects are destroyed, so the group keeps no entry for
    // a dead row.
    if (group)
      if (FWK_Button* button = row->choiceButton.Get()) group->UnregisterButtonWithGroup(*button);
    if (row->gameObject()) platform::Object::Destroy(*row->gameObject());
  }
  playerListPlayers.clear();
}

// Writes the marks directly and sends no Cancel. If seat 2 was marked and 5 is clicked, 2 loses
// its mark, and a later click on 2 sends TargetPosition again.
void SpecialAbilityTargetListPopup::HandleOnPlayerSelected(int32_t position) {
  for (auto& ref : playerListPlayers)
    if (SpecialAbilityPopupGenericListItem* row = ref.Get(); row && row->characterPosition != position)
      row->selected = false;
}

bool SpecialAbilityTargetListPopup::SelectedTarget() const {
  return SpecialAbilityRows::AnyMarked(playerListPlayers);
}

void SpecialAbilityTargetListPopup::OnCloseClick() { CloseReporting(SelectedTarget()); }

// ---- Generic's sample fill -----------------------------------------------------------------

void SpecialAbilityPopupGeneric::Update() {
  if (!testMe) return;
  AddTestData();
  // Cleared after the fill, so setting the flag once gives one refill and not one per frame.
  testMe = false;
}

void SpecialAbilityPopupGeneric::AddTestData() {
  Reset();
  for (int32_t seat = 0; seat < 15; ++seat) AddRow(seat, "player " + std::to_string(seat), {}, seat % 5 != 0);
}
