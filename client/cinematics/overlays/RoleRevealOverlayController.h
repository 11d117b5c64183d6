#pragma once
// Shows the local player their role while the game reveals the roles: their own character on a
// stage in front of the overlay camera, the role's name and what it does. It follows the
// simulation's identity record and times itself out (at the latest when the reveal phase
// ends); another full-screen overlay taking the
// screen takes the character away at once, the labels stay until the time is up.

#include <memory>
#include <vector>

#include "client/cinematics/overlays/BaseCinematicOverlayController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleEnums.h"

class PlayerIdentityData;
class SequencedAnimation;

class RoleRevealOverlayController final : public BaseCinematicOverlayController {
 public:
  platform::Ref<platform::GameObject> PlayerSpot;
  platform::Ref<platform::Camera> OverlayCamera;
  platform::Ref<platform::GameObject> Overlay;
  platform::Ref<platform::GameObject> TownieElements, TraitorElements;
  platform::Ref<platform::TextLabel> RoleTitleTextZera, RoleBlurbTextZera;
  platform::Ref<platform::TextLabel> RoleTitleTextTraitor, RoleBlurbTextTraitor;
  platform::Ref<SequencedAnimation> MainCharacterAnimation;
  float totalDuration = 5;
  int32_t characterSkinId = 1;
  bool testMe = false;
  Role role = Role::NONE;
  FactionType factionType = FactionType::NONE;
  platform::RoutineHandle updateRoutine;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleOnMyIdentityChanged(const PlayerIdentityData& identity);
  void ShowCinematic();
  void ShowCinematic_Internal();
  void CreatePlayer();
  void CleanupOldScreen();
  void Remove();
  void HandleFullScreenUIAdded(BaseCinematicOverlayController* other);
  void HandleFullScreenUIRemoved(BaseCinematicOverlayController*) {}

  bool IsShowing() const { return Overlay && Overlay->activeSelf(); }

 private:
  platform::Routine Subscribe();
  platform::Routine TimeOut(float seconds);

  platform::SubscriptionSet subscriptions_;
  // Shown for the reveal phase (not from the editor switch): it ends when the phase does.
  bool shownForReveal_ = false;
  // The timers of the showings (the wait for the services is not one of them).
  std::vector<platform::RoutineHandle> timers_;
};
