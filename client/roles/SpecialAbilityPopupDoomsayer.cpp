/*
 * Fills three slots of seat and role from clicked list rows and keeps the labels, lists and the
 * confirm and cancel buttons in step with them. A slot button sets pickingForIndex and opens a
 * list; its rows are stamped with that slot, and a clicked row hands the slot back together with
 * its own value. The slots and sentSelections are the state the handlers share, and the two
 * buttons are recomputed from them after a pick, a confirm or a cancel. The rules for slots and
 * buttons are free functions that touch no UI. Rows are made in Start; later checks only show,
 * hide and restamp them.
 */
#include "client/roles/SpecialAbilityPopupDoomsayer.h"

#include <memory>
#include <set>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/roles/SpecialAbilityPopupRadialIcon.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/roles/RoleExtensions.h"

namespace {

constexpr const char* kChoosePlayerKey = "GUI_CHOOSE_PLAYER";

// The text sits on a label at or below the control's object; a control without one is left as it
// is.
template <class T>
void SetLabel(const platform::Ref<T>& control, const std::string& text) {
  T* c = control.Get();
  if (!c || !c->gameObject()) return;
  if (auto* label = c->gameObject()->template GetComponentInChildren<platform::TextLabel>(true)) label->SetText(text);
}

template <class T>
void ShowControl(const platform::Ref<T>& control, bool shown) {
  if (T* c = control.Get(); c && c->gameObject()) c->gameObject()->SetActive(shown);
}

// Slots count from 1 and the arrays from 0, so callers check here before they index with slot - 1.
bool ValidSlot(int32_t slot) { return slot >= 1 && slot <= SpecialAbilityDoomsayerRules::kSlots; }

}  // namespace

namespace SpecialAbilityDoomsayerRules {

// One empty seat or one missing role in any slot is enough to fail.
bool Slots::Complete() const {
  for (int i = 0; i < kSlots; ++i)
    if (seat[static_cast<size_t>(i)] < 0 || role[static_cast<size_t>(i)] == Role::NONE) return false;
  return true;
}

// Example: seats {4, 7, 4} after seat 4 went into slot 3. Slots 1 and 2 are looked at, slot 1
// holds 4, so the seats become {-1, 7, 4} and the result is 1. Stopping at the first match is
// enough while a seat stood in one slot at most before the pick. The role of the cleared slot
// stays.
int ClearSeatFromOtherSlots(Slots& slots, int32_t seat, int index) {
  // Slot 1 looks at 2 then 3, slot 2 at 1 then 3, slot 3 at 1 then 2.
  static constexpr std::array<std::array<int, 2>, kSlots> kOthers = {{{2, 3}, {1, 3}, {1, 2}}};
  if (index < 1 || index > kSlots) return 0;
  for (int other : kOthers[static_cast<size_t>(index - 1)]) {
    int32_t& held = slots.seat[static_cast<size_t>(other - 1)];
    if (held != seat) continue;
    held = -1;
    return other;
  }
  return 0;
}

ButtonState ConfirmCancel(const Slots& slots, bool sent, PlayPhase phase, uint16_t daynightNumber) {
  // Sent guesses can be withdrawn whatever the phase or night number.
  if (sent) return {false, true};
  return {slots.Complete() && phase == PlayPhase::NIGHT && daynightNumber >= kFirstNightToGuess, false};
}

}  // namespace SpecialAbilityDoomsayerRules

// ---- rows ----------------------------------------------------------------------------------

void SpecialAbilityPopupDoomsayerListItem::SetData(int32_t position, const std::string& name,
                                                   const std::optional<std::string>& headshot,
                                                   int32_t pickingForPlayer) {
  if (platform::TextLabel* label = playerName.Get()) label->SetText(name);
  // No headshot at all means a role row; an empty key is still a player row and merely keeps the
  // template's picture.
  if (headshot) {
    if (platform::Image* image = playerHeadshot.Get(); image && !headshot->empty())
      image->SetSprite(platform::Sprite::Create(*headshot, {128, 128}));
  } else {
    if (platform::Image* image = playerHeadshot.Get(); image && image->gameObject()) image->gameObject()->SetActive(false);
    if (platform::TextLabel* number = playerNumber.Get(); number && number->gameObject())
      number->gameObject()->SetActive(false);
  }
  playerPosition = position;
  // Seat 0 shows as "1.". On a role row the number is written too, but its label was hidden above.
  if (platform::TextLabel* number = playerNumber.Get()) number->SetText(std::to_string(position + 1) + ".");
  index = pickingForPlayer;
}

void SpecialAbilityPopupDoomsayerListItem::Show(int32_t pickingForPlayer) {
  if (gameObject()) gameObject()->SetActive(true);
  index = pickingForPlayer;
}

void SpecialAbilityPopupDoomsayerListItem::Hide() {
  if (gameObject()) gameObject()->SetActive(false);
}

// The hidden headshot is the only sign of a role row, so SetData must have run first and nothing
// else may hide the image. A row whose image is missing counts as a role row as well.
bool SpecialAbilityPopupDoomsayerListItem::IsRoleRow() const {
  const platform::Image* image = playerHeadshot.Get();
  return !image || !image->gameObject() || !image->gameObject()->activeSelf();
}

void SpecialAbilityPopupDoomsayerListItem::OnClickChoice() {
  if (SpecialAbilityPopupDoomsayer* owner = popup.Get()) owner->OnSelectionPicked(playerPosition, index, IsRoleRow());
}

// ---- the popup -----------------------------------------------------------------------------

void SpecialAbilityPopupDoomsayer::Start() {
  // Set before the rows are made, because AddRow stamps each of them with it.
  pickingForIndex = 1;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    Reset();
    CreatePlayerListItems();
    CreateRoleListItems();
    subs_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState&) { ValidateList(); });
  }
  if (SpecialAbilityPopupDoomsayerListItem* row = playerListItemTemplate.Get(); row && row->gameObject())
    row->gameObject()->SetActive(false);
  SetActive(playerList, false);
  SetActive(roleList, false);
  ShowControl(confirmButton, false);
  ShowControl(cancelButton, false);
  if (FWK_Button* first = choosePlayerButtons[0].Get()) first->Select();
  // Opens the player list for slot 1 at once, and through ValidateList also settles the two
  // buttons. Comes after the lists are hidden, or it would be undone.
  OnClickPlayerChoose(1);
}

void SpecialAbilityPopupDoomsayer::OnDestroy() {
  Reset();
  subs_.Clear();
}

SpecialAbilityPopupDoomsayerListItem* SpecialAbilityPopupDoomsayer::AddRow(platform::GameObject* parent, int32_t value,
                                                                           const std::string& name,
                                                                           const std::optional<std::string>& headshot) {
  const SpecialAbilityPopupDoomsayerListItem* templ = playerListItemTemplate.Get();
  if (!templ || !templ->gameObject()) return nullptr;
  // Without a parent the row goes beside the template, as the player rows do.
  platform::Transform* under = parent ? parent->transform() : templ->gameObject()->transform()->parent();
  platform::GameObject* copy = platform::Templates::InstantiateCopy(*templ->gameObject(), under);
  auto* row = copy ? copy->GetComponent<SpecialAbilityPopupDoomsayerListItem>() : nullptr;
  if (!row) return nullptr;
  // A click reaches the popup only through this reference.
  row->popup = this;
  row->SetData(value, name, headshot, pickingForIndex);
  copy->SetActive(true);
  return row;
}

void SpecialAbilityPopupDoomsayer::CreatePlayerListItems() {
  SpecialAbilityRows::ForEachTarget([this](int32_t seat, const std::string& name, const std::string& headshot) {
    if (auto* row = AddRow(nullptr, seat, name, headshot)) playerListPlayers.emplace_back(row);
  });
}

void SpecialAbilityPopupDoomsayer::CreateRoleListItems() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  for (Role role : SpecialAbilityRoleOrder::DoomsayerRoles()) {
    const std::string label = sim->GetRoleIconAndNameInlineString(role, RoleExtensions::GetFaction(role));
    // The role travels in the row's position field as a number; OnSelectionPicked casts it back.
    if (auto* row = AddRow(roleListContent.Get(), static_cast<int32_t>(role), label, std::nullopt)) roleListItems.emplace_back(row);
  }
}

// Destroys the rows of both lists but keeps the picked seats and roles.
void SpecialAbilityPopupDoomsayer::Reset() {
  sentSelections = false;
  for (auto* rows : {&playerListPlayers, &roleListItems}) {
    for (auto& ref : *rows)
      if (SpecialAbilityPopupDoomsayerListItem* row = ref.Get(); row && row->gameObject())
        platform::Object::Destroy(*row->gameObject());
    rows->clear();
  }
  for (size_t i = 0; i < choosePlayerButtons.size(); ++i)
    if (slots.seat[i] < 0) {
      SetLabel(choosePlayerButtons[i], l10n(kChoosePlayerKey));
      break;
    }
}

void SpecialAbilityPopupDoomsayer::OpenList(const platform::Ref<platform::GameObject>& list,
                                            const platform::Ref<FWK_Button>& at, size_t rows) {
  // The caller has already set pickingForIndex, so this stamps the new slot on the rows before the
  // player can click one. It neither adds nor removes rows, so the count the caller passed still
  // holds.
  ValidateList();
  platform::GameObject* shown = list.Get();
  // An empty list stays closed, which is also the case when no game ran at Start.
  if (!shown || rows == 0) return;
  shown->SetActive(true);
  if (const FWK_Button* button = at.Get())
    shown->transform()->SetPosition(button->gameObject()->transform()->position());
}

void SpecialAbilityPopupDoomsayer::OnClickPlayerChoose(int slot) {
  if (!ValidSlot(slot)) return;
  pickingForIndex = slot;
  OpenList(playerList, choosePlayerButtons[static_cast<size_t>(slot - 1)], playerListPlayers.size());
}

void SpecialAbilityPopupDoomsayer::OnClickRoleChoose(int slot) {
  if (!ValidSlot(slot)) return;
  pickingForIndex = slot;
  OpenList(roleList, roleGuessButtons[static_cast<size_t>(slot - 1)], roleListItems.size());
}

// Brings the rows and slots in line with the current targets. A seat that is no longer a valid
// target loses its row and, if it was picked, its slot, whose button returns to the prompt.
// Without a game the seats are left alone and only the role rows and the buttons are refreshed.
void SpecialAbilityPopupDoomsayer::ValidateList() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  const std::set<int32_t> targets = sim ? SpecialAbilityMessages::TargetSeats(*sim) : std::set<int32_t>{};
  if (sim) {
    const auto& seats = sim->observations->discussionPlayers;
    for (size_t i = 0; i < seats.size(); ++i) {
      const auto seat = static_cast<int32_t>(i);
      SpecialAbilityPopupDoomsayerListItem* row = nullptr;
      for (const auto& ref : playerListPlayers)
        if (ref && ref->playerPosition == seat) row = ref.Get();
      if (seats[i].Data && seats[i].Data->valid && targets.contains(seat)) {
        if (row) row->Show(pickingForIndex);
        continue;
      }
      if (!row) continue;
      for (size_t s = 0; s < slots.seat.size(); ++s)
        if (slots.seat[s] == seat) {
          slots.seat[s] = -1;
          SetLabel(choosePlayerButtons[s], l10n(kChoosePlayerKey));
          // A seat stands in one slot at most, so the search can end here.
          break;
        }
      row->Hide();
    }
  }
  for (const auto& ref : roleListItems)
    if (SpecialAbilityPopupDoomsayerListItem* row = ref.Get()) row->Show(pickingForIndex);
  ValidateConfirmCancelButtonStates();
}

void SpecialAbilityPopupDoomsayer::OnSelectionPicked(int32_t value, int32_t slot, bool roleGuess) {
  // The same number can be a seat or a role; only the kind of row tells which.
  if (roleGuess)
    OnRolePicked(static_cast<Role>(value), slot);
  else
    OnPlayerPicked(value, slot);
  ValidateConfirmCancelButtonStates();
}

void SpecialAbilityPopupDoomsayer::OnRolePicked(Role role, int32_t slot) {
  if (ValidSlot(slot)) {
    const auto at = static_cast<size_t>(slot - 1);
    // Roles are not compared across slots, so the same role may be guessed for several players.
    slots.role[at] = role;
    SetLabel(roleGuessButtons[at], ClientRoleExtensions::ToColorizedDisplayString(role));
    if (FWK_Button* button = roleGuessButtons[at].Get()) button->Select();
  }
  SetActive(roleList, false);
  // The guesses no longer match what was sent, so confirm is offered again in place of cancel.
  sentSelections = false;
}

void SpecialAbilityPopupDoomsayer::OnPlayerPicked(int32_t seat, int32_t slot) {
  if (ValidSlot(slot)) {
    const auto at = static_cast<size_t>(slot - 1);
    slots.seat[at] = seat;
    if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
      SetLabel(choosePlayerButtons[at], sim->GetDisplayName(seat));
    if (FWK_Button* button = choosePlayerButtons[at].Get()) button->Select();
  }
  // Runs after the slot is written and looks only at the other two, so the new pick wins and the
  // older one is emptied.
  CheckPlayerPickedAgainstOtherSelections(seat, slot);
  SetActive(playerList, false);
}

void SpecialAbilityPopupDoomsayer::CheckPlayerPickedAgainstOtherSelections(int32_t seat, int32_t slot) {
  SpecialAbilityDoomsayerRules::ClearSeatFromOtherSlots(slots, seat, slot);
  // Walks all the slots, so the number of the cleared one is not needed.
  LabelEmptySlots();
  sentSelections = false;
}

void SpecialAbilityPopupDoomsayer::LabelEmptySlots() {
  for (size_t s = 0; s < slots.seat.size(); ++s)
    if (slots.seat[s] < 0) SetLabel(choosePlayerButtons[s], l10n(kChoosePlayerKey));
}

void SpecialAbilityPopupDoomsayer::ValidateConfirmCancelButtonStates() {
  const GameView game = RolesGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  // Without daytime data the night counts as 0, below the first night for guessing, which keeps
  // confirm hidden.
  const uint16_t night = sim && sim->observations->daytime.Data ? sim->observations->daytime.Data->daynightNumber : 0;
  const auto state =
      SpecialAbilityDoomsayerRules::ConfirmCancel(slots, sentSelections, game.GetCurrentPlayPhase(), night);
  ShowControl(confirmButton, state.confirm);
  ShowControl(cancelButton, state.cancel);
}

// Expects complete slots, which OnConfirmClicked checks. The seat in slot 1 doubles as the target
// of the choice, while all three pairs go along in slot order as extra data.
void SpecialAbilityPopupDoomsayer::SendRoleGuess() {
  auto guesses = std::make_shared<MenuChoiceThreePlayersRoleGuessData>();
  for (size_t s = 0; s < slots.seat.size(); ++s) guesses->choices[s] = {slots.seat[s], slots.role[s]};
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::TargetPosition, slots.seat[0], guesses);
}

void SpecialAbilityPopupDoomsayer::OnConfirmClicked() {
  // Phase and night are not tested again here; they only govern whether the button shows.
  if (slots.Complete()) {
    SendRoleGuess();
    sentSelections = true;
  }
  ValidateConfirmCancelButtonStates();
}

void SpecialAbilityPopupDoomsayer::OnCancelClicked() {
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::Cancel, 0);
  // The slots keep their picks, so the same guesses can be confirmed again while it is still
  // night.
  sentSelections = false;
  ValidateConfirmCancelButtonStates();
}

void SpecialAbilityPopupDoomsayer::OnCloseClick() {
  // Slots that are filled but not sent count as no choice.
  CloseReporting(sentSelections);
  OnClose();
}

void SpecialAbilityPopupDoomsayer::OnClose() {
  SetShown(false);
  // Otherwise the list would still be open when the popup is next shown.
  SetActive(playerList, false);
}
