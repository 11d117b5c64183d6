/*
 * Shows the local player's role for a limited time. An identity change during the reveal phase, a
 * direct ShowCinematic call or the testMe switch all end in ShowCinematic_Internal, which fills
 * the labels, takes the full screen, stages the character and starts a timer. The timer, or Update
 * once the reveal phase is over, leads to Remove, which undoes all of it. The flag shownForReveal_
 * decides whether the phase can end a showing.
 */
#include "client/cinematics/overlays/RoleRevealOverlayController.h"

#include <string>
#include <utility>

#include "client/cinematics/CinematicsTextKeys.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/WaitConditions.h"
#include "client/world/art/ArtComponents.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Timers.h"
#include "rules/records/Tuning.h"

namespace {

void SetText(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void RoleRevealOverlayController::Start() {
  SetActive(Overlay.Get(), false);
  RemoveAllChildren(PlayerSpot.Get());
  AddOverlayCamera(OverlayCamera.Get());
  // The interface service may not be ready yet, so the subscriptions are made in a routine that
  // waits for it.
  StartRoutine(Subscribe());
}

platform::Routine RoleRevealOverlayController::Subscribe() {
  co_await WaitForServiceInitialization{};
  GameInterfaceService& ui = GameServices::Instance().Interface();
  subscriptions_ += ui.OnFullScreenOverlayAdded.Subscribe([this](BaseCinematicOverlayController* o) { HandleFullScreenUIAdded(o); });
  subscriptions_ += ui.OnFullScreenOverlayRemoved.Subscribe([this](BaseCinematicOverlayController* o) { HandleFullScreenUIRemoved(o); });
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim())
    subscriptions_ += sim->myIdentity.OnChanged.Subscribe([this](const std::shared_ptr<PlayerIdentityData>& identity) {
      if (identity) HandleOnMyIdentityChanged(*identity);
    });
}

void RoleRevealOverlayController::Update() {
  // The reveal ends with its phase: a short reveal phase must not leave the overlay over the
  // first day's chat.
  if (shownForReveal_ && IsShowing() && Gamewise::IsGameInfoAvailable() && !Gamewise::IsRoleRevealPhase()) Remove();
  // A one-shot switch that shows whatever the fields hold; untouched, they give Role::NONE, skin 1
  // and 5 seconds.
  if (!testMe) return;
  testMe = false;
  ShowCinematic_Internal();
}

void RoleRevealOverlayController::OnDestroy() {
  subscriptions_.Clear();
  RemoveFullscreenUI();
  RemoveOverlayCamera(OverlayCamera.Get());
}

void RoleRevealOverlayController::HandleOnMyIdentityChanged(const PlayerIdentityData& identity) {
  // Identity changes outside the reveal phase are ignored, so a later change of role does not
  // bring the overlay back.
  if (!Gamewise::IsRoleRevealPhase()) return;
  role = identity.role;
  factionType = identity.faction;
  characterSkinId = Gamewise::GetSkinIdByPosition(Gamewise::GetMyPosition());
  totalDuration = Tuning::ROLE_REVEAL_TIME;
  ShowCinematic_Internal();
  shownForReveal_ = true;
}

void RoleRevealOverlayController::ShowCinematic() {
  characterSkinId = Gamewise::GetSkinIdByPosition(Gamewise::GetMyPosition());
  totalDuration = Tuning::WRAPUP_TIME;
  ShowCinematic_Internal();
  // Update would otherwise remove this showing at once when the game is not in the reveal phase.
  shownForReveal_ = false;
}

void RoleRevealOverlayController::ShowCinematic_Internal() {
  CleanupOldScreen();
  const std::string title = ClientRoleExtensions::ToDisplayString(role);
  SetText(RoleTitleTextZera, title);
  SetText(RoleTitleTextTraitor, title);
  // The traitor dressing stays for a scene of its own; every role reads on the town's.
  SetActive(TownieElements.Get(), true);
  SetActive(TraitorElements.Get(), false);
  // The text key ends in the enumerator's name, so renaming a Role value also changes the key its
  // blurb is looked up by.
  const std::string blurb = l10n(std::string(CinematicsTextKeys::kRoleBlurb) + platform::EnumToString(role));
  SetText(RoleBlurbTextZera, blurb);
  SetText(RoleBlurbTextTraitor, blurb);
  AddFullscreenUI();
  CreatePlayer();
  updateRoutine = StartRoutine(TimeOut(totalDuration));
  // updateRoutine keeps only the newest timer, so a repeated showing would lose the handle of the
  // one before; Remove needs them all.
  timers_.push_back(updateRoutine);
  SetActive(Overlay.Get(), true);
}

void RoleRevealOverlayController::CreatePlayer() {
  CharacterModel* model = CreateModel(characterSkinId, PlayerSpot ? PlayerSpot->transform() : nullptr, "CinematicCharacterModel");
  // Without a sequence the model still stands on the spot, only unanimated.
  if (!model || !MainCharacterAnimation) return;
  if (auto* animator = model->GetComponentInChildren<platform::Animator>(true)) MainCharacterAnimation->Begin(*animator);
}

void RoleRevealOverlayController::CleanupOldScreen() {
  if (MainCharacterAnimation) MainCharacterAnimation->End();
  RemoveAllChildren(PlayerSpot.Get());
}

platform::Routine RoleRevealOverlayController::TimeOut(float seconds) {
  // Checked once a frame, so the overlay goes at the end of the first frame in which no time
  // remains.
  const Timer timer(seconds);
  while (timer.GetSecondsRemaining() > 0) co_await platform::EndOfFrame{};
  Remove();
}

void RoleRevealOverlayController::Remove() {
  shownForReveal_ = false;
  updateRoutine.Reset();
  // The list is emptied before the handles are stopped, among them the timer that may have called
  // Remove. A timer left running would cut a later showing short.
  for (const platform::RoutineHandle& timer : std::exchange(timers_, {})) StopRoutine(timer);
  CleanupOldScreen();
  SetActive(Overlay.Get(), false);
  RemoveFullscreenUI();
}

void RoleRevealOverlayController::HandleFullScreenUIAdded(BaseCinematicOverlayController* other) {
  // Taking the screen for its own showing must not make this overlay clear its own character.
  if (!IsShowing() || other == this) return;
  CleanupOldScreen();
  // The timer runs on and Remove gives up the screen again later, so RemoveFullscreenUI has to
  // allow repeated calls.
  RemoveFullscreenUI();
}
