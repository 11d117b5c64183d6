#pragma once
// The animated placeholders of a cinematic template. An AnimationWrapper holds the animator of a
// placeholder model (a child of the wrapper) and is swapped, when the scene is set up, for the
// real look of a player: a character of a skin, a pet or a role's ghost silhouette, made under
// the placeholder's parent. An AnimationMultiwrapper passes the same animation calls to several
// wrappers. The template's animation events and timeline signals call these operations.
// A role's silhouette is the cast's figure in its faction's colour; on a canvas a figure shows
// as its portrait (FigurePortrait).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"

namespace platform {
class GameObject;
class Graphic;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace platform

// Keeps a silhouette's colour on an animated tint (the template's animations change it). The
// tint multiplies the colour the silhouette was made with: a silhouette drawn without a
// picture is its colour alone, and a tint that replaced it would paint it a white block while
// no animation moves the tint off white.
class SilhouetteTintAnimator final : public platform::Component {
 public:
  platform::Color animatedTint = platform::Color::White();

  platform::GameObject* silhouette() const { return silhouette_.Get(); }
  void SetSilhouette(platform::GameObject* silhouette);
  void Update() override;

 private:
  platform::Ref<platform::GameObject> silhouette_;
  // A silhouette in the town draws with a sprite renderer, one in a cinematic's canvas with a
  // graphic; the tint goes to whichever it has.
  platform::Ref<platform::render::SpriteRenderer> characterSpriteMaterial_;
  platform::Ref<platform::Graphic> graphic_;
  platform::Color spriteColor_ = platform::Color::White(), graphicColor_ = platform::Color::White();
};

class AnimationWrapper final : public platform::Component {
 public:
  static constexpr const char* kSilhouetteTemplate = "Cinematics/SilhouettePlaceholder";

  platform::Ref<platform::Animator> animator;
  // Set in the template; code does not read it.
  platform::Ref<SilhouetteTintAnimator> silhouetteTintAnimator;

  void Trigger(const std::string& name);
  void BoolOn(const std::string& name);
  void BoolOff(const std::string& name);
  void SetState(int value);

  // Each swap destroys the placeholder and makes the new model under the placeholder's parent.
  void SwapWithCharacter(int32_t skinId, bool shouldUseLayering);
  void SwapWithPet(int32_t petId, bool shouldUseLayering);
  platform::GameObject* SwapWithSilhouette(int32_t silhouetteId, bool shouldUseLayering);

  static platform::GameObject* CreateCharacterModel(int32_t skinId, platform::Transform* parent, bool shouldUseLayering);
  // None when the pet has no template.
  static platform::GameObject* CreatePetModel(int32_t petId, platform::Transform* parent, bool shouldUseLayering);
  static platform::GameObject* CreateSilhoutte(int32_t silhouetteId, platform::Transform* parent, int layer,
                                               bool shouldUseLayering, bool uniqueMaterialInstance);

  // The model now in the placeholder's place (the placeholder itself before a swap).
  platform::GameObject* model() const { return model_.Get(); }

  void Start() override;

 private:
  // The placeholder's parent, with the placeholder destroyed; null (and nothing destroyed)
  // without a placeholder.
  platform::Transform* TakePlaceholderParent();
  void Adopt(platform::GameObject* model);

  platform::Ref<platform::GameObject> model_;
  platform::Ref<platform::Transform> placeholderParent_;
};

class AnimationMultiwrapper final : public platform::Component {
 public:
  std::vector<platform::Ref<AnimationWrapper>> ChildWrappers;

  void Trigger(const std::string& name);
  void BoolOn(const std::string& name);
  void BoolOff(const std::string& name);
  void SetState(int value);
  // Fills ChildWrappers with every wrapper below the object (what the editor's switch does).
  void AssignChildren();
};
