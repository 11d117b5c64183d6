/*
 * Holds a character on an execution apparatus and plays the execution, for a trial or a preview.
 * GoOnTrial stores and poses the character, Update then copies the attachment point's pose onto
 * it, PlayDeathAnimation restarts the apparatus and triggers the figure's reaction, and
 * ResetAnimation returns both to the waiting state. The preview spot builds the apparatus first,
 * then a figure and its prop, and passes the figure to GoOnTrial. All of them work through the
 * shared character reference, so clearing it ends the hold.
 */
#include "client/world/decorations/DeathAnimation.h"

#include <string>

#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/world/TownServices.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/CharacterMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/art/ArtComponents.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

CameraFacingBillboard* BillboardOf(HxmCharacter& c) { return c.GetComponent<CameraFacingBillboard>(); }

}  // namespace

// ---- DeathAnimation

void DeathAnimation::GoOnTrial(HxmCharacter* onTrial) {
  character = onTrial;
  if (platform::Animator* a = animator.Get()) a->SetBool("OnTrial", true);
  // The animator flag and the layer are set even for a null character, so an apparatus can stand
  // empty.
  SetLayerRecursively(*gameObject(), Layers::OutsideLayer);
  if (!onTrial) return;
  // PlayDeathAnimation turns the billboard off, so a reset that comes through here has to turn it
  // on again.
  if (CameraFacingBillboard* billboard = BillboardOf(*onTrial)) billboard->SetEnabled(true);
  if (auto* sprites = onTrial->GetComponent<CharacterSpriteMaterial>()) sprites->SetColor({1, 1, 1, 1});
  if (onTrial->movement) onTrial->movement->AttachTo(characterAttachment.Get());
  // Drops a mirrored scale, or one Update copied from the apparatus during an earlier run.
  onTrial->transform()->SetLocalScale({1, 1, 1});
  auto* animations = onTrial->GetComponent<CharacterAnimationController>();
  if (deathAnimationType == DeathAnimationType::SMOOSHED) {
    if (animations) animations->Play("Idle");
  } else if (deathAnimationType == DeathAnimationType::HANGING) {
    if (animations) animations->GoOnTrial();
    ApplyNooseColor();
  }
}

void DeathAnimation::RemoveFromTrial() {
  HxmCharacter* held = character.Get();
  if (!held) return;
  // The movement leaves its attachment before the reference is cleared. Once it is null, Update no
  // longer pulls the character back.
  if (held->movement) held->movement->Exit();
  character = nullptr;
}

void DeathAnimation::RestartApparatus(bool hanging) {
  // Callers check the animator first, since it is used here without a test. The flags are set
  // after the object is active again, so they apply to the fresh run.
  platform::Animator* a = animator.Get();
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  a->SetBool("OnTrial", true);
  if (hanging) a->SetBool("Hanging", true);
}

void DeathAnimation::PlayDeathAnimation() {
  // All the checks come before the restart, so a missing animator, character or component leaves
  // the apparatus as it was.
  if (!animator) {
    Warn("PlayDeathAnimation had no animator");
    return;
  }
  HxmCharacter* held = character.Get();
  if (!held) {
    Warn("PlayDeathAnimation had no character");
    return;
  }
  auto* animations = held->GetComponent<CharacterAnimationController>();
  // The town's placeholder figures face the camera by themselves and carry no billboard.
  CameraFacingBillboard* billboard = BillboardOf(*held);
  if (!animations || !held->characterModel) {
    Warn("PlayDeathAnimation character is missing a vital component");
    return;
  }
  // The Hanging flag starts the apparatus for every type, not only for HANGING. The type decides
  // only how the figure reacts, and FIRE and WATER trigger no reaction here.
  RestartApparatus(true);
  if (deathAnimationType == DeathAnimationType::SMOOSHED) {
    if (Service::Home().HasAudioService()) {
      HomeAudioService& audio = Service::Home().AudioService();
      audio.StopEffects();
      // Only Gender::Female selects the female sound; None, Male and Other all play the male one.
      audio.PlaySound(held->characterModel->gender == Gender::Female ? femaleSoundEffect : maleSoundEffect);
    }
    animations->Gasp();
  } else if (deathAnimationType == DeathAnimationType::HANGING) {
    animations->GetHung();
  }
  // From here the apparatus turns the character with it.
  if (billboard) billboard->SetEnabled(false);
}

void DeathAnimation::ResetAnimation() {
  if (animator) RestartApparatus(false);
  // Passing the held character back in restores its billboard, colour, attachment and waiting
  // pose.
  GoOnTrial(character.Get());
}

void DeathAnimation::ApplyNooseColor() {
  HxmCharacter* held = character.Get();
  if (!held || !held->characterModel || !nooseMaterial) return;
  for (const auto& ref : held->characterModel->nooseSpriteRenderers)
    if (auto* renderer = ref.Get()) renderer->SetSharedMaterial(nooseMaterial);
}

void DeathAnimation::Update() {
  HxmCharacter* held = character.Get();
  platform::Transform* at = characterAttachment.Get();
  if (!held || !at) return;
  // Without a simulation the phase checks are skipped and the character is held on each update. In
  // a game it is held only during TRIAL, and it is let go in RETURNING so that its own movement
  // can take it back.
  if (const GameSimulation* sim = Town().Simulation()) {
    if (town::GetPlayPhase() != PlayPhase::TRIAL) return;
    const TrialData* trial = sim->trialData.Data().get();
    if (trial && trial->trialPhase == TrialPhase::RETURNING) return;
  }
  platform::Transform* self = held->transform();
  self->SetPosition(at->position());
  self->SetRotation(at->rotation());
  // The attachment's world scale goes into the local scale, so the sizes match as long as the
  // figure's own parents are unscaled.
  self->SetLocalScale(at->lossyScale());
  if (auto* sprites = held->GetComponent<CharacterSpriteMaterial>()) sprites->RecordSortingPosition();
}

// ---- DecorationDeathAnimationSpot

platform::Transform& DecorationDeathAnimationSpot::Parent() { return spot.Get() ? *spot.Get() : *transform(); }

void DecorationDeathAnimationSpot::SetIsSpawned(int32_t id, const PlayerCustomizationSelections& selections, bool forceSet,
                                                bool skipChar) {
  const HxmCharacter* shown = character.Get();
  // A missing figure or model counts as a different skin, so a preview whose figure could not be
  // made is tried again on the next call. With skipChar the skin never matters.
  const bool skinDiffers = !skipChar && (!shown || !shown->characterModel || shown->characterModel->skinId != selections.skinId);
  // With decoration 5 and skin 12 shown, a call for 5 and 12 returns here, while 5 and 14 or 6 and
  // 12 rebuilds the preview.
  if (id == decorationID && !forceSet && !skinDiffers) return;
  decorationID = id;
  // Has to run before the new apparatus is made, because it destroys the children of the same
  // parent.
  Remove();
  std::optional<PropDecoration> prop;
  if (Service::Home().HasDecorations()) {
    DecorationService& decorations = Service::Home().Decorations();
    // Id 0 stands for the default of the selected map; other ids are looked up directly.
    prop = id == 0 ? decorations.GetDefaultDeathAnimationForMap(selections.mapId)
                   : decorations.GetPropDecorationByType(DecorationType::DeathAnimation, id);
  }
  DeathAnimation* made = prop && platform::Templates::IsRegistered(prop->prop)
                             ? platform::Templates::Instantiate<DeathAnimation>(prop->prop, &Parent())
                             : nullptr;
  if (!made) {
    Warn("Failed to find death animation " + std::to_string(id));
    return;
  }
  made->decorationId = id;
  // Stored before AttachProp runs, which finds the attachment point through this reference.
  decoration = made;
  if (skipChar) return;
  HxmCharacter* preview = CreateCharacter(selections.skinId);
  if (preview && made->deathAnimationType == DeathAnimation::DeathAnimationType::HANGING) AttachProp(*preview);
  made->GoOnTrial(preview);
}

HxmCharacter* DecorationDeathAnimationSpot::CreateCharacter(int32_t skinId) {
  CastWorld* cast = CastWorld::Current();
  HxmCharacter* hxm = cast ? cast->InstantiateCharacter(skinId) : nullptr;
  if (!hxm) {
    // Only a missing cast is reported here, because InstantiateCharacter gives its own warning
    // when it has no template.
    if (!cast) Warn("Unable to GetCharacterAt(" + std::to_string(skinId) + ")");
    return nullptr;
  }
  platform::GameObject* object = hxm->gameObject();
  object->transform()->SetParent(&Parent(), false);
  // The cast returns a bare figure, so the components that GoOnTrial and PlayDeathAnimation look
  // up are added here. The movement is also stored on the figure, since GoOnTrial attaches through
  // that field.
  object->AddComponent<CameraFacingBillboard>();
  object->AddComponent<CharacterSpriteMaterial>();
  object->AddComponent<CharacterAnimationController>();
  auto* movement = object->AddComponent<CharacterMovement>();
  hxm->movement = movement;
  movement->Init(hxm);
  character = hxm;
  return hxm;
}

void DecorationDeathAnimationSpot::AttachProp(HxmCharacter& hung) {
  DeathAnimation* shown = decoration.Get();
  platform::Transform* at = shown ? shown->propAttachment.Get() : nullptr;
  if (!hung.characterModel || hung.characterModel->prop.empty() || !at) return;
  // An earlier prop goes first, so the spot holds at most one. The new one takes the attachment
  // point's layer to be drawn with the apparatus.
  DetachProp();
  platform::GameObject* prop = decorationspots::InstantiateOnLayer(hung.characterModel->prop, *at, at->gameObject()->layer());
  if (!prop) return;
  prop->GetOrAddComponent<LayeredSprite>();
  prop->SetActive(true);
  propInstance = prop;
}

void DecorationDeathAnimationSpot::DetachProp() {
  if (platform::GameObject* prop = propInstance.Get()) platform::Object::DestroyImmediate(prop);
  propInstance = nullptr;
}

void DecorationDeathAnimationSpot::PlayAnimation(bool play) {
  DeathAnimation* shown = decoration.Get();
  if (!shown) return;
  if (!play) {
    shown->ResetAnimation();
    return;
  }
  // The figure returns to its waiting pose before the execution starts, so a replay does not
  // continue from the end of the last one.
  if (HxmCharacter* held = shown->character.Get()) {
    if (auto* animations = held->GetComponent<CharacterAnimationController>()) {
      if (shown->deathAnimationType == DeathAnimation::DeathAnimationType::SMOOSHED) {
        animations->Play("Idle");
      } else if (shown->deathAnimationType == DeathAnimation::DeathAnimationType::HANGING) {
        animations->ResetLastTrigger();
        animations->Play("OnTrial");
      }
    }
  }
  shown->PlayDeathAnimation();
}

void DecorationDeathAnimationSpot::Remove() {
  if (!decoration) return;
  // This clears everything under the parent, not just what the spot made, so unrelated objects
  // must not be placed there. The references are then reset because their objects are gone.
  decorationspots::DestroyChildren(Parent());
  decoration = nullptr;
  character = nullptr;
  propInstance = nullptr;
}
