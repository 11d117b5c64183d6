/*
 * Drives three stage overlays. Two of them add an overlay camera when they start and take it away
 * when destroyed. The demon dog one also waits for the game services, then listens for other
 * full-screen overlays; its ShowCinematic fills the stage and starts a timer that leads to Remove.
 * The jailor panel just pulls an animator trigger and keeps a flag.
 */
#include "client/cinematics/overlays/StagedOverlays.h"

#include <utility>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "foundation/extensions/WaitConditions.h"
#include "client/world/art/ArtComponents.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"

void ProsecutorOverlayController::Start() {
  AddOverlayCamera(ProsecutorCamera.Get());
  if (ProsecutorOverlay) ProsecutorOverlay->SetActive(true);
}

void ProsecutorOverlayController::OnDestroy() {
  RemoveOverlayCamera(ProsecutorCamera.Get());
  RemoveFullscreenUI();
}

void DemonDogSawYouOverlayController::Start() {
  if (Overlay) Overlay->SetActive(false);
  RemoveAllChildren(PlayerSpot.Get());
  AddOverlayCamera(DemonDogCamera.Get());
  StartRoutine(Subscribe());
}

platform::Routine DemonDogSawYouOverlayController::Subscribe() {
  // The interface service is fetched after this wait, because Start can run before the services
  // are ready.
  co_await WaitForServiceInitialization{};
  GameInterfaceService& ui = GameServices::Instance().Interface();
  subscriptions_ += ui.OnFullScreenOverlayAdded.Subscribe([this](BaseCinematicOverlayController* o) { HandleFullScreenUIAdded(o); });
  subscriptions_ += ui.OnFullScreenOverlayRemoved.Subscribe([this](BaseCinematicOverlayController* o) { HandleFullScreenUIRemoved(o); });
}

void DemonDogSawYouOverlayController::Update() {
  if (!testMe) return;
  testMe = false;
  ShowCinematic();
}

void DemonDogSawYouOverlayController::OnDestroy() {
  // Ends a Subscribe still waiting for the services, so it can't add subscriptions that capture
  // this once they have been cleared below.
  StopAllRoutines();
  RemoveFullscreenUI();
  subscriptions_.Clear();
  RemoveOverlayCamera(DemonDogCamera.Get());
}

void DemonDogSawYouOverlayController::CleanupOldScreen() {
  if (YourCharacterAnimation) YourCharacterAnimation->End();
  RemoveAllChildren(PlayerSpot.Get());
}

void DemonDogSawYouOverlayController::ShowCinematic() {
  // Clears a previous showing first, so PlayerSpot doesn't end up holding two player models.
  CleanupOldScreen();
  if (Overlay) Overlay->SetActive(true);
  AddFullscreenUI();
  if (ZingerText) ZingerText->SetText(l10n(zingerKey));
  CharacterModel* model =
      CreateModelOfPlayer(Gamewise::GetMyPosition(), PlayerSpot ? PlayerSpot->transform() : nullptr, "MyCharacterModel");
  platform::Animator* animator = model ? model->GetComponentInChildren<platform::Animator>(true) : nullptr;
  if (animator && YourCharacterAnimation) YourCharacterAnimation->Begin(*animator);
  if (platform::Animator* dog = DemonDogGO ? DemonDogGO->GetComponentInChildren<platform::Animator>(true) : nullptr)
    dog->SetInteger("State", 2);
  timers_.push_back(StartRoutine(RemoveAfter(totalDuration)));
}

platform::Routine DemonDogSawYouOverlayController::RemoveAfter(float seconds) {
  co_await platform::WaitSeconds{seconds};
  Remove();
}

void DemonDogSawYouOverlayController::Remove() {
  for (const platform::RoutineHandle& timer : std::exchange(timers_, {})) StopRoutine(timer);
  CleanupOldScreen();
  if (Overlay) Overlay->SetActive(false);
  RemoveFullscreenUI();
}

void DemonDogSawYouOverlayController::HandleFullScreenUIAdded(BaseCinematicOverlayController* other) {
  // A report about this overlay itself is skipped, since cleaning up here would tear down its own
  // showing.
  if (other == this) return;
  CleanupOldScreen();
  RemoveFullscreenUI();
}

void BaseJailorOverlayController::Show() {
  animator_ = GetComponent<platform::Animator>();
  if (!animator_) return;
  animator_->SetTrigger("Next");
  m_IsShowing = true;
}

// Pulls the same trigger as Show, so the two must alternate to keep the animator and the flag in
// step. Before a Show has found the animator, this does nothing.
void BaseJailorOverlayController::Close() {
  if (!animator_) return;
  animator_->SetTrigger("Next");
  m_IsShowing = false;
}
