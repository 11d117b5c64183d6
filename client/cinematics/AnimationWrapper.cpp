/*
 * Swaps a cinematic's placeholder model for a character, pet or silhouette and drives its
 * animator. Each swap follows one path: TakePlaceholderParent destroys the current model and
 * yields its parent, a static Create method instantiates a registered template there, and Adopt
 * records the result with its animator. Animation calls then reach the animator adopted last and
 * do nothing while there is none. The parent is remembered between swaps, so a wrapper can be
 * swapped again even after a swap that made nothing. A SilhouetteTintAnimator on the wrapper's
 * object is handed each new silhouette and recolours it every frame.
 */
#include "client/cinematics/AnimationWrapper.h"

#include <unordered_set>

#include "client/game/GameServices.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/CastSilhouettes.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/layers/Layers.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

void Log(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }

platform::Animator* AnimatorOf(platform::GameObject* model) {
  return model ? model->GetComponentInChildren<platform::Animator>(true) : nullptr;
}

// An empty or unregistered key gives a warning and null, which the Create methods pass on, so the
// swap ends without a model.
platform::GameObject* Instantiate(const std::string& key, platform::Transform* parent) {
  if (key.empty() || !platform::Templates::IsRegistered(key)) {
    Log(platform::LogLevel::Warning, "AnimationWrapper: no template " + key);
    return nullptr;
  }
  return platform::Templates::Instantiate(key, parent);
}

// Multiplies channel by channel, alpha included: a base of {0.5, 0.2, 1, 1} under a tint of {1, 1,
// 1, 0.5} gives {0.5, 0.2, 1, 0.5}, a fade that keeps the base's colour.
platform::Color Times(platform::Color a, platform::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A figure swapped into a wrapper on a cinematic's canvas: the interface draws no world
// meshes, so the figure shows as its portrait (a camera's picture of it), in the wrapper's
// frame (the size of the placeholder it replaced). It goes with the model at the next swap.
void ShowOnCanvas(platform::GameObject& model, const platform::Transform& parent) {
  // The cast doubles as the test for a canvas: under a parent without a RectTransform the model is
  // left as it is.
  const auto* frame = dynamic_cast<const platform::RectTransform*>(&parent);
  if (!frame) return;
  FigurePortrait::Show(model, frame->rect().size());
}

}  // namespace

// Reads the base colours once per silhouette, so it must run after the silhouette has been given
// its own colour and before the first tint reaches it.
void SilhouetteTintAnimator::SetSilhouette(platform::GameObject* silhouette) {
  silhouette_ = silhouette;
  if (!silhouette) return;
  auto* sprite = silhouette->GetComponentInChildren<platform::render::SpriteRenderer>(true);
  auto* graphic = silhouette->GetComponentInChildren<platform::Graphic>(true);
  characterSpriteMaterial_ = sprite;
  graphic_ = graphic;
  spriteColor_ = sprite ? sprite->color() : platform::Color::White();
  graphicColor_ = graphic ? graphic->color() : platform::Color::White();
}

void SilhouetteTintAnimator::Update() {
  // Starts from the saved colour, not the current one; otherwise a steady tint of 0.5 would
  // compound to 0.25 on the second frame and soon reach black.
  if (auto* sprite = characterSpriteMaterial_.Get()) sprite->SetColor(Times(spriteColor_, animatedTint));
  if (auto* graphic = graphic_.Get()) graphic->SetColor(Times(graphicColor_, animatedTint));
}

void AnimationWrapper::Start() {
  Log(platform::LogLevel::Info, "AnimationWrapper :: Start " + (animator ? animator->gameObject()->name() : std::string()));
}

void AnimationWrapper::Trigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}
void AnimationWrapper::BoolOn(const std::string& name) {
  if (animator) animator->SetBool(name, true);
}
void AnimationWrapper::BoolOff(const std::string& name) {
  if (animator) animator->SetBool(name, false);
}
void AnimationWrapper::SetState(int value) {
  if (animator) animator->SetInteger("State", value);
}

platform::Transform* AnimationWrapper::TakePlaceholderParent() {
  // Before the first swap model_ is empty and only the animator leads to the placeholder. After a
  // swap, model_ still finds a model that has no animator.
  platform::GameObject* placeholder = animator ? animator->gameObject() : model_.Get();
  // A swap that found no model (a pet id without a template) left no placeholder: the next
  // one still goes where the models stood.
  if (!placeholder) return placeholderParent_.Get();
  platform::Transform* parent = placeholder->transform()->parent();
  // A placeholder without a parent is kept: returning before the destroy leaves the old figure in
  // place when there is nowhere to put a new one.
  if (!parent) return nullptr;
  platform::Object::Destroy(placeholder);
  placeholderParent_ = parent;
  return parent;
}

// A null model clears both references. Animation calls then do nothing, and the next swap falls
// back on placeholderParent_.
void AnimationWrapper::Adopt(platform::GameObject* model) {
  model_ = model;
  animator = AnimatorOf(model);
}

void AnimationWrapper::SwapWithCharacter(int32_t skinId, bool shouldUseLayering) {
  platform::Transform* parent = TakePlaceholderParent();
  if (!parent) {
    Log(platform::LogLevel::Error, "Animaton Wrapper had no animator parent!");
    return;
  }
  // The old model is already given up here, so a skin without an asset or template leaves the
  // place empty.
  Adopt(CreateCharacterModel(skinId, parent, shouldUseLayering));
}

void AnimationWrapper::SwapWithPet(int32_t petId, bool shouldUseLayering) {
  // All three are checked because a swap that made no model leaves the animator and model_ null
  // while placeholderParent_ still allows another try.
  if (!animator && !model_ && !placeholderParent_) {
    Log(platform::LogLevel::Error, "Animaton Wrapper had no animator set!");
    return;
  }
  platform::Transform* parent = TakePlaceholderParent();
  if (!parent) {
    Log(platform::LogLevel::Error, "Animaton Wrapper had no animator parent!");
    return;
  }
  Adopt(CreatePetModel(petId, parent, shouldUseLayering));
}

platform::GameObject* AnimationWrapper::SwapWithSilhouette(int32_t silhouetteId, bool shouldUseLayering) {
  Log(platform::LogLevel::Info, "AnimationWrapper:: SwapWithSilhouette " + std::to_string(silhouetteId));
  // Looks below the wrapper when no animator is set, so a placeholder the template did not link is
  // still found and replaced.
  if (!animator) animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
  Log(platform::LogLevel::Info, "this.animator " + (animator ? animator->gameObject()->name() : std::string()));
  platform::Transform* parent = TakePlaceholderParent();
  // Unlike the other two swaps, this one does not fail without a parent: the silhouette then goes
  // directly under the wrapper.
  if (!parent) parent = transform();
  auto* tint = gameObject()->GetComponent<SilhouetteTintAnimator>();
  platform::GameObject* silhouette = CreateSilhoutte(silhouetteId, parent, gameObject()->layer(), shouldUseLayering, tint != nullptr);
  Adopt(silhouette);
  if (tint && silhouette) tint->SetSilhouette(silhouette);
  return silhouette;
}

platform::GameObject* AnimationWrapper::CreateCharacterModel(int32_t skinId, platform::Transform* parent, bool /*shouldUseLayering*/) {
  const CharacterAsset* asset = GameServices::Instance().Cast().GetCharacterWithSkinId(skinId);
  platform::GameObject* model = asset ? Instantiate(asset->templateKey, parent) : nullptr;
  if (!model) return nullptr;
  DressCharacterModel(*model, *asset);
  // The layer is set before ShowOnCanvas, so this recursive pass cannot undo layers chosen for the
  // portrait.
  ExtensionMethods::SetLayerRecursive(*model, Layers::DefaultLayer);
  ShowOnCanvas(*model, *parent);
  return model;
}

platform::GameObject* AnimationWrapper::CreatePetModel(int32_t petId, platform::Transform* parent, bool /*shouldUseLayering*/) {
  const PetAsset* asset = GameServices::Instance().Cast().GetPetAt(petId);
  // An id without an asset and an asset without a usable template both end as null.
  platform::GameObject* model = asset ? Instantiate(asset->templateKey, parent) : nullptr;
  if (model) ExtensionMethods::SetLayerRecursive(*model, Layers::DefaultLayer);
  return model;
}

platform::GameObject* AnimationWrapper::CreateSilhoutte(int32_t silhouetteId, platform::Transform* parent, int layer,
                                                         bool shouldUseLayering, bool /*uniqueMaterialInstance*/) {
  if (!parent) return nullptr;
  // A role's silhouette is the cast's: by default its figure in the colour of the role's faction.
  const std::optional<std::string> key = CastSilhouettes::Shipped().SilhouetteTemplate(silhouetteId);
  platform::GameObject* made = key ? Instantiate(*key, parent) : nullptr;
  if (!made) return nullptr;
  platform::GameObject& silhouette = *made;
  silhouette.SetName("Silhouette " + std::to_string(silhouetteId));
  ExtensionMethods::SetLayerRecursive(silhouette, Layers::DefaultLayer);
  ShowOnCanvas(silhouette, *parent);
  // Without layering the silhouette stays on the default layer; with it, a second pass moves it to
  // the caller's layer, which for a swap is the wrapper object's own.
  if (!shouldUseLayering) return &silhouette;
  // Passed as the layers to keep: with a wrapper on layer 5 the figure moves to 5, while parts on
  // the rim-lighting layer or the portrait's stage layer stay there.
  const std::unordered_set<int> keep{Layers::RimLightingLayer, FigurePortrait::kStageLayer};
  ExtensionMethods::SetLayerRecursive(silhouette, layer, &keep);
  return &silhouette;
}

void AnimationMultiwrapper::Trigger(const std::string& name) {
  for (auto& w : ChildWrappers)
    if (w) w->Trigger(name);
}
void AnimationMultiwrapper::BoolOn(const std::string& name) {
  for (auto& w : ChildWrappers)
    if (w) w->BoolOn(name);
}
void AnimationMultiwrapper::BoolOff(const std::string& name) {
  for (auto& w : ChildWrappers)
    if (w) w->BoolOff(name);
}
void AnimationMultiwrapper::SetState(int value) {
  for (auto& w : ChildWrappers)
    if (w) w->SetState(value);
}

void AnimationMultiwrapper::AssignChildren() {
  // Cleared first, so calling this again rebuilds the list instead of adding each wrapper twice.
  ChildWrappers.clear();
  std::vector<AnimationWrapper*> found;
  gameObject()->GetComponentsInChildren(found, true);
  for (AnimationWrapper* w : found) ChildWrappers.emplace_back(w);
}
