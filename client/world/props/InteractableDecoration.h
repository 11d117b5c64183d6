#pragma once
// Usable house props: a bed to lie in, teleporters that jump to another player's teleporter,
// a totem and other props whose animation cycles through states. The game server owns their
// state: a prop only asks for a change with PLAYER_INTERACTION and shows what the server's
// interactable observation says, so every player sees the same bed occupant or totem state.
//
// A prop is usable only by the living local player standing in its trigger, in the lobby or at
// night; then it shows its outline and a prompt naming the key to press. Outside the game scene
// (customization and shop previews) totems and animation props show a preview state instead.
//
// A prop finds its observation through the IGameInteractable on its object or a parent: the
// interiors bind one to the house owner's position and the wall or corner it stands at; the
// town's own props carry a PropInteractable bound the same way.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/shell/input/InputLayer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/GamePhases.h"

namespace platform {
class Animator;
class Camera;
class RectTransform;
class TextLabel;
namespace render {
class Material;
}
}  // namespace platform

class HxmCharacter;

// Where a usable prop reads its own observation.
class IGameInteractable {
 public:
  virtual ~IGameInteractable() = default;
  // The store's observation of this prop; none while the prop is unbound or unseen.
  virtual const InteractableObservation* TryGetMyInteractableObservation() const = 0;
  virtual bool IsOurOwnState(const InteractableState& state) const = 0;
  // Raised with this prop's observation each time the store receives it.
  virtual platform::Event<const InteractableObservation&>& OnMyInteractableObservationChanged() = 0;
};

// The observation in the game's store that `owner` calls its own; none without a store.
const InteractableObservation* FindOwnInteractableObservation(const IGameInteractable& owner);

// A town prop bound to one player position and one location: it follows the store's
// interactable observation of that pair.
class PropInteractable final : public platform::Component, public IGameInteractable {
 public:
  int32_t playerPosition = -1;
  InteractableLocation interactableLocation = InteractableLocation::None;

  void BindToPlayer(int32_t position, InteractableLocation location);
  // A prop bound before the game's store existed listens from here.
  void Start() override {
    if (!subscription_.Active() && playerPosition >= 0) BindToPlayer(playerPosition, interactableLocation);
  }
  void OnDestroy() override { subscription_.Reset(); }

  const InteractableObservation* TryGetMyInteractableObservation() const override;
  bool IsOurOwnState(const InteractableState& state) const override {
    return playerPosition >= 0 && state.playerPosition == playerPosition && state.location == interactableLocation;
  }
  platform::Event<const InteractableObservation&>& OnMyInteractableObservationChanged() override { return changed_; }

 private:
  platform::Event<const InteractableObservation&> changed_;
  platform::Subscription subscription_;
};

// What decides whether the local player may use a prop now.
struct InteractableUsability {
  bool isDevInteractable = false;
  bool canInteractThisPhase = false;
  bool isInteractableBusy = false;
  bool hasMainCharacter = false;
  bool mainCharacterIsGhost = false;
  bool mainCharacterIsInTrigger = false;
  bool mainCharacterIsUsingIt = false;
};
bool ShouldBeInteractable(const InteractableUsability& u);
// The lobby, or the night of a game.
bool CanInteractThisGamePhase(GamePhase gamePhase, PlayPhase playPhase);
// The next state a cycling prop asks for: one up, back to 0 past `maxState`.
int32_t NextCycledState(int32_t state, int32_t maxState);

// The prompt over a usable prop: it follows its anchor's screen point.
class InteractablePopupController final : public platform::Component {
 public:
  platform::Ref<platform::Transform> _worldAnchor;
  platform::Ref<platform::Camera> _mainCam;
  platform::Ref<platform::RectTransform> _rectTransform;
  platform::Ref<platform::RectTransform> _mainCanvasTransform;
  platform::Ref<platform::TextLabel> _text;
  float _heightOffset = 10;

  void SetAnchor(platform::Transform* worldAnchor);
  // The key's text with "%hotkey%" replaced by `keybind`.
  void SetText(const std::string& locKey, const std::string& keybind);
  void LateUpdate() override;
};

class InteractableDecoration : public platform::Component, public IInputMask, public platform::ITriggerHandler {
 public:
  bool isInteractable = false;
  bool canInteractThisPhase = false;
  bool isInteractableBusy = false;
  bool isDevInteractable = false;
  bool mainCharacterIsInTrigger = false;
  bool isCloseEnoughToInteract = false;
  platform::Ref<platform::GameObject> parentOfOutlinableObjects;
  std::shared_ptr<platform::render::Material> defaultOutline, interactableOutline;
  platform::Ref<platform::GameObject> interactPopupAnchor;
  IGameInteractable* gameInteractable = nullptr;
  bool hasStateChangeHandler = false;
  int32_t lastValidGuid = -1;
  platform::Ref<platform::GameObject> interactPopup;

  InputLayer GetBlockedLayersMask() const override { return static_cast<InputLayer>(4); }
  InputLayer GetInputLayer() const override { return static_cast<InputLayer>(1); }

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  virtual void HandleInteractableObservation(const InteractableObservation& observation);
  virtual bool CanInteract() const { return isInteractable; }
  virtual bool ShouldBeInteractable() const;
  virtual void ValidateIsInteractable();
  virtual void HandleOnGameInfoChanged();
  virtual bool CanInteractThisGamePhase() const;
  virtual void HandleOnPlayerChangedCustomizations() {}
  virtual void SetOutlineTo(const std::shared_ptr<platform::render::Material>& material);
  virtual void RequestInteraction() {}
  virtual void Interact() {}
  virtual void StopInteraction() {}
  virtual void PreviewToggleInteraction(bool /*toggle*/) {}
  virtual void DisallowInteraction();
  virtual void CreatePopup();
  virtual void DestroyPopup();

  int32_t GetGuid();
  int32_t GetLastValidGuid() const { return lastValidGuid; }
  // False, with a warning, without a valid guid; otherwise sends PLAYER_INTERACTION.
  bool SendInteractionRequest(int32_t state);
  bool IsTheMainCharacterInteractingWithMe() const;
  void SetIsInteractable(bool value);
  const InteractableObservation* MyObservation() const {
    return gameInteractable ? gameInteractable->TryGetMyInteractableObservation() : nullptr;
  }

 protected:
  // The object's path for the logs.
  std::string Path() const;
  platform::SubscriptionSet subs_;
};

class InteractableDecorationBed final : public InteractableDecoration {
 public:
  platform::Animator* animator = nullptr;
  platform::Ref<platform::Transform> characterTeleportLocation, characterTeleportReturnLocation, petTeleportLocation;
  // The occupant the last observation named, -1 for none.
  int32_t occupant = -1;

  void HandleInteractableObservation(const InteractableObservation& observation) override;
  void RequestInteraction() override;
};

class InteractableDecorationTeleport final : public InteractableDecoration {
 public:
  platform::Animator* animator = nullptr;
  platform::Ref<platform::Transform> characterTeleportLocation, characterTeleportReturnLocation, petTeleportLocation;
  bool reverseTeleport = false;
  platform::Vector3 oldPos{};
  int32_t oldZone = -1;
  int32_t MaxState = 1;
  // The jump's random pick; seeded by the scene, a test fixes it.
  std::function<size_t(size_t count)> pick;

  void HandleInteractableObservation(const InteractableObservation& observation) override;
  void RequestInteraction() override;
  void TeleportToSpot(platform::Vector3 position);
};

// A prop whose animator's "State" follows the server and cycles 0..MaxState on use.
class InteractableDecorationTotem : public InteractableDecoration {
 public:
  platform::Animator* animator = nullptr;
  int32_t MaxState = 1;

  void HandleInteractableObservation(const InteractableObservation& observation) override;
  void RequestInteraction() override;
  void PreviewToggleInteraction(bool toggle) override;

 protected:
  virtual const char* LogName() const { return "InteractableDecorationTotem"; }
};

class AnimationStateInteractable final : public InteractableDecorationTotem {
 protected:
  const char* LogName() const override { return "AnimationStateInteractable"; }
};

// A prop the pointer plays with: outlined while hovered, its trigger "Active" fired on a press.
class AnimationStateProp final : public platform::Component,
                                 public platform::IPointerEnterHandler,
                                 public platform::IPointerExitHandler,
                                 public platform::IPointerDownHandler {
 public:
  platform::Animator* animator = nullptr;
  int32_t MaxState = 1;
  platform::Ref<platform::GameObject> parentOfOutlinableObjects;
  std::shared_ptr<platform::render::Material> defaultOutline, interactableOutline;

  void HandleInteract();
  void HandleInteractTrigger();
  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
};

// Puts `material` into the outline slot of every mesh renderer below `parent`: the first slot
// whose material is named after one of the two outlines.
void SwapOutlineMaterial(platform::GameObject* parent, const std::shared_ptr<platform::render::Material>& material,
                         const std::shared_ptr<platform::render::Material>& defaultOutline,
                         const std::shared_ptr<platform::render::Material>& interactableOutline);
