/*
 * Ties a pet to its owner's layer and to the phase of the game. Start warps the pet to its owner,
 * and each FixedUpdate then maps the current phase to a state that SetState sends to the animator.
 * The walking itself is left to the PetMovement component, which is created on first use.
 */
#include "client/world/pets/Pet.h"

#include "client/world/TownServices.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/pets/PetMovement.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"

bool Pet::IsPetPhase(PlayPhase phase) {
  switch (phase) {
    case PlayPhase::NONE:
    case PlayPhase::TRIAL:
    case PlayPhase::DAY_KILL:
    case PlayPhase::PIRATE_SIMPLY_LEAVES:
    case PlayPhase::MAYOR_REVEAL:
      return false;
    // Phases not listed above count as pet phases, so a newly added one shows the pet unless it is
    // listed.
    default:
      return true;
  }
}

PetMovement& Pet::Movement() {
  if (!petMovement) petMovement = gameObject()->GetOrAddComponent<PetMovement>();
  return *petMovement;
}

void Pet::WarpToCharacter() {
  Movement().WarpToCharacter(hxmCharacter.Get());
  ValidatePetLayer();
}

void Pet::ValidatePetLayer() {
  const HxmCharacter* owner = hxmCharacter.Get();
  // Compares with the remembered layer, so the walk over all children runs only when the owner's
  // layer differs.
  if (!owner || owner->gameObject()->layer() == layerMaskLayer) return;
  layerMaskLayer = owner->gameObject()->layer();
  SetLayerRecursively(*gameObject(), layerMaskLayer);
}

void Pet::SetState(State state) {
  // ValidateState asks for a state on every fixed step; the animator is told only of changes.
  if (state == currentState) return;
  currentState = state;
  if (auto* animator = GetComponentInChildren<platform::Animator>()) animator->SetInteger("State", static_cast<int>(state));
}

void Pet::ValidateState() {
  switch (town::GetGamePhase()) {
    case GamePhase::NONE:
    case GamePhase::LOBBY:
      SetState(State::NONE);
      break;
    case GamePhase::PICK_NAMES:
    case GamePhase::ROLE_REVEAL:
    case GamePhase::RESULTS:
      SetState(State::DISAPPEARED);
      break;
    case GamePhase::PLAY:
      // Outside the listed phases (the trial, the mayor's reveal, ...) it keeps its last state.
      if (IsPetPhase(town::GetPlayPhase())) SetState(State::NONE);
      break;
    default:
      break;
  }
}

void Pet::SetNoCharacterMode(NoCharacterMode mode) {
  noCharacterMode = mode;
  ValidateState();
}

void Pet::Destroy() {
  // The mode decides what becomes of the pet: hidden, left standing, or deleted with its whole
  // object.
  switch (noCharacterMode) {
    case NoCharacterMode::DISAPPEAR: SetState(State::DISAPPEARED); break;
    case NoCharacterMode::REMAIN: SetState(State::NONE); break;
    case NoCharacterMode::DELETE: platform::Object::Destroy(gameObject()); break;
  }
}

void Pet::Start() {
  ValidatePetLayer();
  Movement().WarpToCharacter(hxmCharacter.Get());
}

void Pet::FixedUpdate() {
  // Without an owner the phase no longer sets the state here, so a pet hidden by Destroy is not
  // shown again by the next step.
  if (inGameModel && petMovement && hxmCharacter.Get()) ValidateState();
}
