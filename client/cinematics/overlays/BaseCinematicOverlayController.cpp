/*
 * Builds the character models that full-screen overlays stage and manages the cameras that draw
 * them. CreateModel instantiates and dresses a skin's template, then fits it to its spot, strips
 * its physics and moves it to the spot's layer. The camera helpers edit the main camera's stack,
 * while OverlayStageCamera keeps a camera framed on its stage each frame.
 */
#include "client/cinematics/overlays/BaseCinematicOverlayController.h"

#include <algorithm>
#include <vector>

#include "client/game/CameraService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

CharacterModel* BaseCinematicOverlayController::CreateModelOfPlayer(int32_t playerId, platform::Transform* parent,
                                                                    const std::string& inspectorName) {
  return CreateModel(Gamewise::GetSkinIdByPosition(playerId), parent, inspectorName);
}

CharacterModel* BaseCinematicOverlayController::CreateModel(int32_t skinId, platform::Transform* parent,
                                                            const std::string& inspectorName) {
  if (!parent) return nullptr;
  const CharacterAsset* asset = GameServices::Instance().Cast().GetCharacterWithSkinId(skinId);
  // Both checks come before anything is made, so a failure here leaves nothing under the parent to
  // tidy up.
  if (!asset || !platform::Templates::IsRegistered(asset->templateKey)) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Cinematic overlay: no character for skin " + std::to_string(skinId) + "; " + inspectorName + " stays empty");
    return nullptr;
  }
  platform::GameObject* object = platform::Templates::Instantiate(asset->templateKey, parent);
  // Dressing is tried only when the template holds a CharacterModel, inactive children included. A
  // null from either step ends in the same branch below, which destroys the half-made object.
  auto* model = object && object->GetComponentInChildren<CharacterModel>(true) ? DressCharacterModel(*object, *asset) : nullptr;
  if (!model) {
    if (object) platform::Object::Destroy(object);
    platform::PlatformLog(platform::LogLevel::Warning, "Cinematic overlay: the template of skin " + std::to_string(skinId) +
                                                           " holds no character model");
    return nullptr;
  }
  object->SetActive(true);
  object->SetName(inspectorName);
  // The fit follows the dressing, so the height it measures is that of the dressed character.
  FitToSpot(*object, *parent);
  FixPhysics(*model);
  SetLayerRecursively(*object, parent->gameObject()->layer());
  return model;
}

// Scales by the ratio of the spot's height to the model's: a spot 500 high and a model 2 tall give
// 0.9 * 500 / 2 = 225, so the model ends up 450 tall. A parent that is no RectTransform leaves the
// scale alone.
void BaseCinematicOverlayController::FitToSpot(platform::GameObject& model, platform::Transform& parent) {
  const auto* spot = dynamic_cast<const platform::RectTransform*>(&parent);
  if (!spot) return;
  const auto corners = spot->GetWorldCorners();
  const float room = corners[1].y - corners[0].y;
  const float tall = platform::render::BoundsUnder(model, true).size().y;
  // Before the canvas has a size there is nothing to fit to.
  if (room <= 0 || tall <= 0) return;
  const float scale = kSpotFill * room / tall;
  model.transform()->SetLocalScale(model.transform()->localScale() * scale);
}

// Removal is immediate, so neither collider nor body is left when CreateModel returns. Only
// components on the model's own object are looked up, not those of its children.
void BaseCinematicOverlayController::FixPhysics(CharacterModel& model) {
  if (auto* capsule = model.GetComponent<platform::CapsuleCollider>()) platform::Object::DestroyImmediate(capsule);
  if (auto* body = model.GetComponent<platform::Rigidbody>()) {
    body->useGravity = false;
    platform::Object::DestroyImmediate(body);
  }
}

void BaseCinematicOverlayController::SetLayerRecursively(platform::GameObject& object, int layer) {
  object.SetLayer(layer);
  platform::Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(*t->GetChild(i)->gameObject(), layer);
}

void BaseCinematicOverlayController::RemoveAllChildren(platform::GameObject* object) {
  if (!object) return;
  platform::Transform* t = object->transform();
  // Destroy waits for the frame's end, so the child count holds still during the loop. Immediate
  // destruction would shift the children down and skip every second one.
  for (int i = 0; i < t->childCount(); ++i) {
    platform::GameObject* child = t->GetChild(i)->gameObject();
    child->SetActive(false);
    platform::Object::Destroy(child);
  }
}

void BaseCinematicOverlayController::AddFullscreenUI() { GameServices::Instance().Interface().FullScreenUIAdded(this); }

void BaseCinematicOverlayController::RemoveFullscreenUI() { GameServices::Instance().Interface().FullScreenUIRemoved(this); }

void BaseCinematicOverlayController::AddOverlayCamera(platform::Camera* camera) {
  platform::Camera* main = GameServices::Instance().Camera().mainCamera.Get();
  // The stack check makes repeated calls harmless: a camera is added once.
  if (!main || !camera || main->StackContains(camera)) return;
  main->AddToStack(camera);
}

void BaseCinematicOverlayController::RemoveOverlayCamera(platform::Camera* camera) {
  platform::Camera* main = GameServices::Instance().Camera().mainCamera.Get();
  if (!main || !camera || !main->StackContains(camera)) return;
  main->RemoveFromStack(camera);
}

void OverlayStageCamera::LateUpdate() {
  platform::Camera* view = camera.Get();
  platform::RectTransform* rect = stage.Get();
  if (!view) return;
  // A stage hidden through one of its parents counts as hidden too.
  const bool shown = rect && rect->gameObject()->activeInHierarchy();
  if (view->enabled() != shown) view->SetEnabled(shown);
  if (!shown) return;
  const auto corners = rect->GetWorldCorners();
  const platform::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  // In front of the canvas's plane, looking into it; the stage's height fills the picture.
  view->transform()->SetPosition({centre.x, centre.y, centre.z + 100});
  // Orthographic size is half the visible height, so a stage 600 high gives 300. The floor of 1
  // keeps the size positive while the rect has no height.
  view->SetOrthographicSize(std::max((corners[1].y - corners[0].y) / 2, 1.0f));
}
