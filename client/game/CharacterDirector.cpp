/*
 * Follows the running game's events and passes them on to the spawned characters. Start subscribes
 * to the simulation and to cinematics, and the handlers end in RevalidateAll, which has movement
 * chosen again, or ResetAll, which sets the idle animation. Game info is compared with the
 * remembered phases first, so an update that changes neither phase causes no new movement choice.
 */
#include "client/game/CharacterDirector.h"

#include <memory>

#include "client/game/GameServices.h"
#include "platform/core/PlatformLog.h"
#include "rules/records/TrialRecords.h"

void CharacterDirector::Start() {
  GameServices& services = GameServices::Instance();
  GameSimulation* simulation = services.Sim().simulation();
  if (!simulation) {
    // Cinematics are still followed in this case, since that subscription does not need a
    // simulation.
    platform::PlatformLog(platform::LogLevel::Warning, "CharacterDirector started without a game to follow");
  } else {
    subscriptions_ += simulation->OnPlayersShuffled.Subscribe([this] { RevalidateAll(); });
    subscriptions_ += simulation->observations->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>& info) {
          if (info) HandleOnGameInfoChanged(*info);
        });
    subscriptions_ += simulation->trialData.OnChanged.Subscribe([this](const std::shared_ptr<TrialData>& trial) {
      if (trial) HandleOnTrialDataChanged(*trial);
    });
  }
  subscriptions_ += services.Cinematic().OnCinematic.Subscribe([this](ICinematicPlayerSeam*) { HandleOnCinematic(); });
}

// The handlers capture this component, so they must not outlive it.
void CharacterDirector::OnDestroy() { subscriptions_.Clear(); }

void CharacterDirector::HandleOnGameInfoChanged(const GameInfo& gameInfo) {
  bool changed = false;
  if (gameInfo.gamePhase != currentGamePhase) {
    currentGamePhase = gameInfo.gamePhase;
    // Forgetting the play phase makes a new PLAY count as a change even when it opens with the
    // play phase the last one ended on. The PLAY branch below then revalidates once for both
    // changes.
    currentPlayPhase = PlayPhase::NONE;
    changed = true;
  }
  if (gameInfo.gamePhase == GamePhase::RESULTS) {
    // Runs on each game info received during RESULTS, while movement is chosen again only on the
    // first, after the idle animation is set.
    ResetAll();
    if (changed) RevalidateAll();
  } else if (gameInfo.gamePhase == GamePhase::PLAY && gameInfo.playPhase != currentPlayPhase) {
    currentPlayPhase = gameInfo.playPhase;
    RevalidateAll();
  } else if (changed) {
    RevalidateAll();
  }
}

void CharacterDirector::HandleOnTrialDataChanged(const TrialData& /*trialData*/) { RevalidateAll(); }

void CharacterDirector::HandleOnCinematic() { RevalidateAll(); }

void CharacterDirector::RevalidateAll() {
  // The list is a fresh copy, so a character spawned or removed during the loop does not disturb
  // it.
  for (IHxmCharacterSeam* character : GameServices::Instance().Cast().GetSpawnedCharacters()) {
    ICharacterMovementSeam* movement = character ? character->characterMovement() : nullptr;
    if (!movement) {
      platform::PlatformLog(platform::LogLevel::Warning,
                            "CharacterDirector::RevalidateAll is processing a null character movement, please investigate!");
      continue;
    }
    movement->ValidateMovementDelegate();
  }
}

void CharacterDirector::ResetAll() {
  CastService& cast = GameServices::Instance().Cast();
  for (IHxmCharacterSeam* character : cast.GetSpawnedCharacters()) {
    if (!character) continue;
    // Controllers are looked up by seat; a character whose seat has none is skipped without a
    // warning.
    if (ICharacterAnimationSeam* animation = cast.GetAnimationController(character->position()))
      animation->SetAnimation(CharacterAnimation::IDLE);
  }
}
