#include "client/cinematics/overlays/BaseCinematicOverlayController.h"

#include <vector>

#include "client/game/CameraService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"

CharacterModel* BaseCinematicOverlayController::CreateModelOfPlayer(int32_t playerId, platform::Transform* parent,
                                                                    const std::string& inspectorName) {
  return CreateModel(Gamewise::GetSkinIdByPosition(playerId), parent, inspectorName);
}

CharacterModel* BaseCinematicOverlayController::CreateModel(int32_t skinId, platform::Transform* parent,
                                                            const std::string& inspectorName) {
  if (!parent) return nullptr;
  const CharacterAsset* asset = GameServices::Instance().Cast().GetCharacterWithSkinId(skinId);
  if (!asset || !platform::Templates::IsRegistered(asset->templateKey)) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Cinematic overlay: no character for skin " + std::to_string(skinId) + "; " + inspectorName + " stays empty");
    return nullptr;
  }
  platform::GameObject* object = platform::Templates::Instantiate(asset->templateKey, parent);
  auto* model = object ? object->GetComponentInChildren<CharacterModel>(true) : nullptr;
  if (!model) {
    if (object) platform::Object::Destroy(object);
    platform::PlatformLog(platform::LogLevel::Warning, "Cinematic overlay: the template of skin " + std::to_string(skinId) +
                                                           " holds no character model");
    return nullptr;
  }
  object->SetActive(true);
  object->SetName(inspectorName);
  FixPhysics(*model);
  SetLayerRecursively(*object, parent->gameObject()->layer());
  return model;
}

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
  if (!main || !camera || main->StackContains(camera)) return;
  main->AddToStack(camera);
}

void BaseCinematicOverlayController::RemoveOverlayCamera(platform::Camera* camera) {
  platform::Camera* main = GameServices::Instance().Camera().mainCamera.Get();
  if (!main || !camera || !main->StackContains(camera)) return;
  main->RemoveFromStack(camera);
}
