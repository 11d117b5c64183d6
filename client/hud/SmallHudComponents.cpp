/*
 * Two HUD parts that react to outside state: one plays a sound when the game phase turns, the
 * other switches a canvas group with the on-screen keyboard. Each subscribes in Start and holds
 * the subscription in its own set, which OnDestroy clears so that no callback reaches a dead
 * object.
 */
#include "client/hud/SmallHudComponents.h"

#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/ScreenLayout.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"

void MiscSoundHandler::Start() {
  const GameView game = HudGame().Game();
  // lastPhase_ is still empty here, so starting in the middle of the first day counts as a turn
  // into it.
  OnGameInfoChanged(game.GetCurrentGameInfo());
  if (GameSimulation* sim = game.GetCurrentGameSim(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) OnGameInfoChanged(*info);
    });
}

void MiscSoundHandler::OnGameInfoChanged(const GameInfo& info) {
  const std::pair<GamePhase, PlayPhase> phase{info.gamePhase, info.playPhase};
  const bool firstDay = phase == std::pair{GamePhase::PLAY, PlayPhase::FIRST_DAY};
  // A game information arrives for every change of its fields (the host, the time left), so
  // only the turn into the first day crows.
  const bool wasFirstDay = lastPhase_ == std::pair{GamePhase::PLAY, PlayPhase::FIRST_DAY};
  // Must come after wasFirstDay is read; stored earlier, both flags would be equal and the sound
  // would never play.
  lastPhase_ = phase;
  if (firstDay && !wasFirstDay) PlaySound(RoosterSound);
}

void HideWhenKeyboardUp::Start() {
  subs_ += HudGame().HomeInterface().IsVirtualKeyboardVisible.OnChanged.Subscribe(
      [this](bool open) { HandleOnKeyboardOpenChanged(open); });
}

void HideWhenKeyboardUp::HandleOnKeyboardOpenChanged(bool open) {
  platform::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  // Closing the keyboard restores the group without looking at the focus, which may have moved
  // since the group was hidden.
  if (!open) {
    CanvasGroupExtensions::EnableRenderingAndInteraction(*group);
    return;
  }
  const SafeAreaController* safeArea = safeAreaController.Get();
  // Without a safe-area controller the part counts as unfocused and hides.
  const bool focused = safeArea && safeArea->hasInputFocus;
  if (hideEvenIfIAmFocused || !focused) CanvasGroupExtensions::DisableRenderingAndInteraction(*group);
}
