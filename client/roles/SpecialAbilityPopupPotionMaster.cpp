/*
 * Sends the clicked potion as a message and gives the target buttons the matching look. The attack
 * button starts disabled and is enabled by role card data, either already present at Start or
 * arriving later.
 */
#include "client/roles/SpecialAbilityPopupPotionMaster.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/GameObject.h"
#include "protocol/game/ActionMessages.h"

namespace {

using Potion = PotionMasterPotionChoiceMessage::PotionChoiceType;

// The potion's message and the target buttons' look it brings.
void Choose(Potion potion, OverrideAbilityType look) {
  // Without a running simulation the look is left alone, but the message still goes out.
  PotionMasterPotionChoiceMessage message(potion);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->OverrideAbilityIcon(look);
  SpecialAbilityMessages::Send(message);
}

}  // namespace

void SpecialAbilityPopupPotionMaster::Start() {
  if (FWK_Button* kill = killPotion.Get()) kill->SetInteractable(false);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    RoleCardObservation& card = sim->observations->roleCardObservation;
    subs_ += card.OnDataChanged.Subscribe([this](const std::shared_ptr<RoleCardData>& data) {
      if (data) HandleOnRoleCardDataChanged(*data);
    });
    // Data that came before the subscription is handled here, after the lock above, so a
    // Necronomicon already held unlocks the attack at once.
    if (card.Data) HandleOnRoleCardDataChanged(*card.Data);
  }
  DeselectAll();
  started_ = true;
}

void SpecialAbilityPopupPotionMaster::OnEnable() {
  // Start does the first deselect itself; this one clears the old highlight on later openings.
  if (started_) DeselectAll();
}

void SpecialAbilityPopupPotionMaster::OnShieldClicked() { Choose(Potion::Choice1, OverrideAbilityType::POTIONMASTER_HEAL); }
void SpecialAbilityPopupPotionMaster::OnRevealClicked() { Choose(Potion::Choice2, OverrideAbilityType::POTIONMASTER_REVEAL); }
void SpecialAbilityPopupPotionMaster::OnAttackClicked() { Choose(Potion::Choice3, OverrideAbilityType::POTIONMASTER_ATTACK); }

void SpecialAbilityPopupPotionMaster::HandleOnRoleCardDataChanged(const RoleCardData& data) {
  // Other power-ups change nothing, so this handler only unlocks: once enabled, the attack button
  // is not disabled again by later card data.
  if (data.powerUp != POWER_UP_TYPE::NECRONOMICON) return;
  if (FWK_Button* kill = killPotion.Get()) kill->SetInteractable(true);
  if (platform::Image* lock = chains.Get(); lock && lock->gameObject()) lock->gameObject()->SetActive(false);
}

void SpecialAbilityPopupPotionMaster::DeselectAll() {
  for (const auto* potion : {&revealPotion, &shieldPotion, &killPotion})
    if (FWK_Button* button = potion->Get()) button->Deselect();
}
