#pragma once
// The lobby's tappable props and a few scenes' local click props. A tap on a lobby prop asks the
// game server for the prop's state with LOBBY_INTERACTION; every client then shows the state the
// server's lobby-interaction observation reports, so the lamp a player switched on is on for all.
// The tavern props and the teleport trigger act on this client alone.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsQueryWorld.h"
#include "platform/ui/EventSystem.h"
#include "rules/observations/GameObservations.h"

namespace platform {
class Animator;
}

class LobbyInteractable final : public platform::Component {
 public:
  platform::Animator* animator = nullptr;
  // The state a tap on this prop asks for.
  int32_t animatorTargetState = 0;
  // The prop's id in the server's state map.
  int32_t lobbyInteractionId = 0;

  void Start() override { ValidateAnimation(); }
  void OnEnable() override { ValidateAnimation(); }
  void SetState(int32_t newState) {
    targetState_ = newState;
    ValidateAnimation();
  }
  void Interact() {}
  int32_t targetState() const { return targetState_; }

 private:
  void ValidateAnimation();
  // Nothing to show until the server (or SetState) names a state.
  int32_t targetState_ = -1;
};

// The one per lobby scene that turns taps into requests and the server's states into props.
class LobbyInteractionClicker final : public platform::Component {
 public:
  static constexpr float kRayLength = 200.0f;
  std::vector<platform::Ref<LobbyInteractable>> primaryInteractables;
  RaycastHit raycastHit;

  void Start() override;
  void Update() override;
  void HandleLobbyInteractionsChanged(const LobbyIneractions& lobbyInteractions);
  // A tap at a screen point: the prop hit on the lobby layer asks for its state unless the
  // server already shows it. True when a request went out.
  bool Tap(platform::Vector2 screenPoint);
};

// Sets the animator's "State" when the pointer presses on the object's collider: 0 for the
// bottle reset, 1 for the potions.
class TavernClickProp : public platform::Component, public platform::IPointerDownHandler {
 public:
  platform::Animator* anim = nullptr;
  void OnPointerDown(platform::PointerEventData& eventData) override;

 protected:
  virtual int32_t ClickedState() const = 0;
};
class TavernBottleReset final : public TavernClickProp {
 protected:
  int32_t ClickedState() const override { return 0; }
};
class TavernPotions final : public TavernClickProp {
 protected:
  int32_t ClickedState() const override { return 1; }
};

// A trigger that puts the local player's character at another point of the scene.
class Teleport final : public platform::Component, public platform::ITriggerHandler {
 public:
  platform::Ref<platform::Component> myCharacter;
  platform::Ref<platform::Transform> teleportPosition;
  void OnTriggerEnter(platform::Collider& other) override;
};
