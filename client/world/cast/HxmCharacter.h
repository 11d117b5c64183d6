#pragma once
// The in-world figure of one player position: built by the cast from a skin template, moved by
// its CharacterMovement, drawn on the render layer its zoning picks.

#include <cstdint>
#include <functional>

#include "client/game/CastService.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AvatarState;
class CharacterModel;
class CharacterMovement;
class CharacterZoning;
class ICharacterMovement;

class HxmCharacter final : public platform::Component, public IHxmCharacterSeam {
 public:
  // The capsule of a physics-driven character, and the point of door and trigger checks.
  static constexpr float collisionRadius = 5.0f;
  static constexpr float collisionHeight = 13.0f;
  static constexpr platform::Vector3 collisionOffset{0, 4, 5};

  CharacterModel* characterModel = nullptr;
  ICharacterMovement* movement = nullptr;
  CharacterZoning* zoning = nullptr;
  bool isMainCharacter = false;
  bool isGhost = false;
  int32_t position_ = 0;
  int32_t guid = 0;
  int32_t usingInteractableGuid = -1;
  std::function<void(HxmCharacter&)> onStopInteracting;
  // Running and facing, as the animation and the sprite show them.
  bool running = false;
  bool facingLeft = false;

  // The store's avatar of the character's guid (the ghost table for a ghost); none when gone.
  const AvatarState* avatar() const;
  bool isUsingInteractable() const { return usingInteractableGuid >= 0; }
  platform::Vector3 collisionCenter() const;
  bool IsFlipped() const;
  void SetFacing(bool left);

  void InteractWith(int32_t interactableGuid, std::function<void(HxmCharacter&)> onStop);
  void CancelInteraction();

  // IHxmCharacterSeam.
  int32_t position() const override { return position_; }
  bool IsInteractingWith(int32_t interactableGuid) const override { return interactableGuid == usingInteractableGuid; }
  void StopInteractingWith(int32_t) override { CancelInteraction(); }
  ICharacterMovementSeam* characterMovement() override;
  void WarpToZone(int32_t zone) override;

 private:
  void Revalidate();
};
