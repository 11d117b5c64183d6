/*
 * Plays the jail sound and shows or hides the party effects as observations change. Each
 * controller's Start subscribes to the current game's observations, so with no simulation at that
 * moment it hooks up nothing, and OnDestroy drops the subscriptions. The party effects have two
 * inputs: the entertain state can show or hide them, while a phase change can just hide them.
 */
#include "client/roles/RoleHudElements.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/ui/TemplateParts.h"

namespace RoleHudRules {
bool IsPartyPhase(PlayPhase phase) { return phase == PlayPhase::NIGHT_START || phase == PlayPhase::NIGHT; }
}  // namespace RoleHudRules

void JailorElementsController::Start() {
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    subscriptions_ += sim->observations->roleAlteringEffectsObservation.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<RoleAlteringEffectsState>& state) {
          HandleRoleAlteringEffects(state->bIsJailed, state->bIsJailing);
        });
}

void JailorElementsController::HandleRoleAlteringEffects(bool jailed, bool jailing) {
  // Being jailed is tested first, so a state with both flags set plays one sound, not two.
  if (jailed)
    HandleOnBeingJailed();
  else if (jailing)
    HandleOnJailing();
}

void SocaliteElementsController::Start() {
  // Hidden before the simulation check, so the effects start out off even without a game.
  if (partyElements) partyElements->SetActive(false);
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  subscriptions_ += sim->observations->entertainObservation.OnDataChanged.Subscribe(
      [this](const std::shared_ptr<EntertainState>& state) { HandleSocaliteParty(state->bIsEntertaining); });
  subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe(
      [this](const std::shared_ptr<GameInfo>& info) { OnGameInfoChanged(info->playPhase); });
}

void SocaliteElementsController::HandleSocaliteParty(bool partyOngoing) {
  if (!partyOngoing) {
    if (partyElements) partyElements->SetActive(false);
    return;
  }
  // A party reported outside the night phases gets neither sound nor effects.
  if (!RoleHudRules::IsPartyPhase(RolesGame().Game().GetCurrentPlayPhase())) return;
  PlaySound(kPartySound);
  if (partyElements) partyElements->SetActive(true);
}

void SocaliteElementsController::OnGameInfoChanged(PlayPhase playPhase) {
  // Ends the effects when the night does, even if the entertain state still reports a party.
  if (!RoleHudRules::IsPartyPhase(playPhase) && partyElements) partyElements->SetActive(false);
}

void BuildRoleHudElements(HudCanvas canvas, platform::GameObject& root) {
  using TemplateParts::Child;
  if (canvas == HudCanvas::JailorElementsCanvas)
    Child(root, "JailorElements", platform::Vector2::Zero(), {10, 10}).AddComponent<JailorElementsController>();
  if (canvas == HudCanvas::SocialitePartyFXElementsCanvas) {
    platform::GameObject& object = Child(root, "SocialitePartyElements", platform::Vector2::Zero(), {1600, 1200});
    auto* controller = object.AddComponent<SocaliteElementsController>();
    platform::GameObject& party = TemplateParts::Panel(object, "PartyElements", platform::Vector2::Zero(), {1600, 1200},
                                                       {0.9f, 0.5f, 0.9f, 0.15f});
    // Start hides the panel through this reference, so it must be set before Start runs.
    controller->partyElements = &party;
  }
}
