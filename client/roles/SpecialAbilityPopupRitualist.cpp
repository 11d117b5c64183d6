/*
 * Collects a target seat and a guessed role, in either order, and sends both as one menu choice
 * when the player confirms. Row clicks end in OnPlayerPicked and radial clicks in
 * OnClickRoleGuess; both store their pick and call ShowConfirmWhenComplete, which decides from
 * selectedPlayer and roleGuess together. selectedTarget separately records that a guess was sent,
 * and closing reports that flag. Start builds the role buttons, while play-phase changes rebuild
 * the player rows.
 */
#include "client/roles/SpecialAbilityPopupRitualist.h"

#include <memory>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "rules/records/MenuChoiceExtraData.h"

namespace {
}  // namespace

namespace SpecialAbilityButtons {

void Show(const platform::Ref<platform::Button>& button, bool shown) {
  if (platform::Button* b = button.Get(); b && b->gameObject()) b->gameObject()->SetActive(shown);
}

// Reads the object's own active flag, so a hidden parent makes no difference; a missing button
// counts as hidden.
bool Shown(const platform::Ref<platform::Button>& button) {
  const platform::Button* b = button.Get();
  return b && b->gameObject() && b->gameObject()->activeSelf();
}

// Inactive labels are searched too, so a caption can be set while its button is hidden.
void SetLabel(const platform::Ref<platform::Button>& button, const std::string& text) {
  platform::Button* b = button.Get();
  if (!b || !b->gameObject()) return;
  if (auto* label = b->gameObject()->GetComponentInChildren<platform::TextLabel>(true)) label->SetText(text);
}

}  // namespace SpecialAbilityButtons

using SpecialAbilityButtons::SetLabel;
using SpecialAbilityButtons::Show;

// ---- rows ----------------------------------------------------------------------------------

void SpecialAbilityPopupRitualistListItem::SetData(int32_t position, const std::string& name,
                                                   const std::string& headshot) {
  // This row has just a headshot, a name and a number, so the face's other two parts are null.
  SpecialAbilityRowFace{playerHeadshot.Get(), playerName.Get(), playerNumber.Get(), nullptr, nullptr}.Fill(
      *this, position, name, headshot, nullptr);
  characterPosition = position;
}

void SpecialAbilityPopupRitualistListItem::OnClickChoice() {
  if (SpecialAbilityPopupRitualist* owner = popup.Get()) owner->OnPlayerPicked(characterPosition);
}

// ---- the popup -----------------------------------------------------------------------------

void SpecialAbilityPopupRitualist::Start() {
  // With no current simulation there is neither a list nor a subscription, but the role picker
  // below is still built. The direct ValidateList call fills the list now instead of at the next
  // phase change.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subs_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState&) { ValidateList(); });
    ValidateList();
  }
  if (SpecialAbilityPopupRadialIcon* templ = roleButtonTemplate.Get(); templ && templ->gameObject())
    templ->gameObject()->SetActive(false);
  if (SpecialAbilityPopupRitualistListItem* row = playerListItemTemplate.Get(); row && row->gameObject())
    row->gameObject()->SetActive(false);
  SetActive(playerList, false);
  Show(confirmButton, false);
  Show(cancelButton, false);
  SetActive(tooltipGO, false);
  if (FWK_InputField* search = searchInput.Get())
    subs_ += search->onValueChanged.Subscribe([this](const std::string&) { OnSearchChanged(); });
  CreateRoleButtonRadial();
}

// The subscribed handlers capture this, so they must not outlive the popup.
void SpecialAbilityPopupRitualist::OnDestroy() {
  subs_.Clear();
  picker_.Destroy();
}

void SpecialAbilityPopupRitualist::CreateListItems() {
  SpecialAbilityRows::ForEachTarget([this](int32_t seat, const std::string& name, const std::string& headshot) {
    SpecialAbilityPopupRitualistListItem* row = SpecialAbilityRows::CopyRow(playerListItemTemplate);
    if (!row) return;
    row->popup = this;
    row->SetData(seat, name, headshot);
    // Start hides the template, so a copy made from it later has to be switched on.
    row->gameObject()->SetActive(true);
    playerListPlayers.emplace_back(row);
  });
}

// Clearing selectedTarget means that closing after a phase change reports no guess until the next
// confirm. The picked seat and role are kept.
void SpecialAbilityPopupRitualist::Reset() {
  selectedTarget = false;
  for (auto& ref : playerListPlayers)
    if (SpecialAbilityPopupRitualistListItem* row = ref.Get(); row && row->gameObject())
      platform::Object::Destroy(*row->gameObject());
  playerListPlayers.clear();
}

void SpecialAbilityPopupRitualist::CreateRoleButtonRadial() {
  // Build works from these four parts, so they must be handed over first.
  picker_.roleButtonTemplate = roleButtonTemplate;
  picker_.roleButtonRadialContainer = roleButtonRadialContainer;
  picker_.tooltipText = tooltipText;
  picker_.tooltipGO = tooltipGO;
  picker_.Build(SpecialAbilityRoleOrder::Order(SpecialAbilityRoleOrder::RitualistOffers), buttonData,
                [this](SpecialAbilityPopupRadialIcon& icon) { OnClickRoleGuess(icon); }, true);
}

void SpecialAbilityPopupRitualist::OnSearchChanged() {
  const FWK_InputField* search = searchInput.Get();
  // ApplySearch takes a view of a string that may be a temporary, so the view is good only during
  // the call. With no field the text is empty, which enables every role.
  picker_.ApplySearch(search ? search->text() : std::string());
}

// Runs after each pick. With seat 3 picked and no role yet it changes nothing; once a role
// follows, confirm appears. A new pick after a confirm also swaps cancel back to confirm, so the
// changed guess can be sent.
void SpecialAbilityPopupRitualist::ShowConfirmWhenComplete() {
  if (selectedPlayer < 0 || roleGuess == Role::NONE) return;
  Show(confirmButton, true);
  Show(cancelButton, false);
}

void SpecialAbilityPopupRitualist::OnClickPlayerChoose() { SetActive(playerList, true); }

void SpecialAbilityPopupRitualist::OnPlayerPicked(int32_t seat) {
  selectedPlayer = seat;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    SetLabel(choosePlayerButton, sim->GetDisplayName(seat));
  SetActive(playerList, false);
  ShowConfirmWhenComplete();
}

void SpecialAbilityPopupRitualist::OnClickRoleGuess(SpecialAbilityPopupRadialIcon& clicked) {
  roleGuess = Role::NONE;
  // The picker names each button object after its role's display name, and that name is the only
  // link back to the role: renaming the objects would break the lookup. An unknown name leaves
  // NONE, which OnConfirmClicked refuses.
  const std::string& name = clicked.gameObject()->name();
  roleGuess = SpecialAbilityRoleOrder::RoleWithDisplayName(name);
  if (roleGuess == Role::NONE) return;
  SetLabel(roleGuessButton, name);
  ShowConfirmWhenComplete();
}

void SpecialAbilityPopupRitualist::SendRoleGuess() {
  auto guess = std::make_shared<MenuChoicePlayerRoleGuessData>();
  // The seat travels twice, as the choice's target and inside the extra data beside the role.
  guess->targetId = selectedPlayer;
  guess->role = roleGuess;
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::TargetPosition, selectedPlayer, guess);
}

void SpecialAbilityPopupRitualist::OnConfirmClicked() {
  if (selectedPlayer < 0 || roleGuess == Role::NONE) return;
  SendRoleGuess();
  Show(confirmButton, false);
  Show(cancelButton, true);
  selectedTarget = true;
}

void SpecialAbilityPopupRitualist::OnCancelClicked() {
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::Cancel, 0);
  // The picks survive a cancel, so confirm comes back at once and the same guess can be sent
  // again.
  ShowConfirmWhenComplete();
  selectedTarget = false;
}

void SpecialAbilityPopupRitualist::OnCloseClick() {
  // The report comes before the popup is hidden and its search text emptied.
  CloseReporting(selectedTarget);
  OnClose();
}

void SpecialAbilityPopupRitualist::OnClose() {
  SetShown(false);
  SetActive(playerList, false);
  if (FWK_InputField* search = searchInput.Get()) search->SetText("");
}
