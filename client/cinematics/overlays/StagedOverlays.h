#pragma once
// The overlays that the scene holding them decides on: the prosecutor's spotlight (shown while
// its object exists), the demon dog seeing the local player (shown when asked, stepping back
// for any other full-screen overlay), and the jailor's panel, a small animator switch.

#include <string>
#include <vector>

#include "client/cinematics/overlays/BaseCinematicOverlayController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TextLabel.h"

class SequencedAnimation;

class ProsecutorOverlayController final : public BaseCinematicOverlayController {
 public:
  platform::Ref<platform::GameObject> ProsecutorOverlay;
  platform::Ref<platform::Camera> ProsecutorCamera;

  void Start() override;
  void OnDestroy() override;
};

class DemonDogSawYouOverlayController final : public BaseCinematicOverlayController {
 public:
  platform::Ref<platform::GameObject> Overlay, PlayerSpot, DemonDogSpot;
  platform::Ref<platform::Camera> DemonDogCamera;
  platform::Ref<platform::GameObject> DemonDogGO;
  platform::Ref<SequencedAnimation> YourCharacterAnimation;
  std::string zingerKey = "GUI_GAME_MINIGAME_DEMONDOG_ZINGER";
  float totalDuration = 5;
  platform::Ref<platform::TextLabel> ZingerText;
  bool testMe = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowCinematic();
  void Remove();
  void HandleFullScreenUIAdded(BaseCinematicOverlayController* other);
  void HandleFullScreenUIRemoved(BaseCinematicOverlayController*) {}
  bool IsShowing() const { return Overlay && Overlay->activeSelf(); }

 private:
  void CleanupOldScreen();
  platform::Routine Subscribe();
  platform::Routine RemoveAfter(float seconds);
  platform::SubscriptionSet subscriptions_;
  // The timers of the showings (the wait for the services is not one of them).
  std::vector<platform::RoutineHandle> timers_;
};

// Shows and closes the jailor's panel by its animator's "Next" trigger; the template calls it.
class BaseJailorOverlayController final : public UIController {
 public:
  void Show();
  void Close();
  bool IsShowing() const { return m_IsShowing; }

 private:
  platform::Ref<platform::Animator> animator_;
  bool m_IsShowing = false;
};
