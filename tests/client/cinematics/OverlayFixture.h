#pragma once
// The game scene's overlays on the manual engine: a main camera whose overlay stack they join,
// and a cast whose every skin is a test character carrying a collider, a rigidbody and an
// animator, so that what an overlay does to the models it builds shows.

#include "client/cinematics/overlays/BaseCinematicOverlayController.h"
#include "client/game/CameraService.h"
#include "client/world/cast/CharacterModel.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "platform/physics/Physics.h"
#include "rules/observations/PlayerObservations.h"
#include "platform/ui/Camera.h"
#include "tests/client/cinematics/CinematicsFixture.h"

namespace cinematicstest {

class OverlayFixture : public CinematicsFixture {
 protected:
  OverlayFixture() {
    LoadShippedTexts();
    platform::Templates::Register("Tests/OverlayCharacter", [](platform::GameObject& root) {
      root.AddComponent<CharacterModel>();
      root.AddComponent<platform::CapsuleCollider>();
      root.AddComponent<platform::Rigidbody>();
      AnimatorControllerBuilder("TestCharacter").Trigger("Dead").Trigger("Victory").State("Idle").AddTo(root);
      platform::GameObject::Create("Body", *root.transform());
    });
    CastOfCharactersFlatpacked cast;
    for (int32_t skin : {0, 1, 2, 3, 7}) {
      cast.characterAssets.push_back({});
      cast.characterAssets.back().templateKey = "Tests/OverlayCharacter";
      cast.characterAssets.back().skinId = skin;
      cast.characterAssets.back().characterId = skin;
    }
    GameServices::Instance().Cast().SetCatalog(cast);
    GameServices::Instance().Cast().Init();
    // Every seat wears a skin of the cast.
    for (int32_t position = 0; position < 8; ++position) {
      auto& looks = *Store().playerCustomizationSelectionsObservations[static_cast<size_t>(position)].Data;
      looks.playerPosition = position;
      looks.skinId = 1 + position % 3;
    }
    mainCamera = platform::GameObject::Create("MainCamera").AddComponent<platform::Camera>();
    GameServices::Instance().Camera().SetMainCamera(mainCamera);
  }
  ~OverlayFixture() override { GameServices::Instance().Cast().SetCatalog(std::nullopt); }

  template <typename T>
  T* Make(const char* key) {
    platform::GameObject* root = platform::Templates::Instantiate(key, nullptr);
    return root ? root->GetComponent<T>() : nullptr;
  }

  static std::vector<platform::GameObject*> Children(const platform::Ref<platform::GameObject>& spot) {
    std::vector<platform::GameObject*> out;
    if (!spot) return out;
    for (int i = 0; i < spot->transform()->childCount(); ++i)
      if (platform::GameObject* child = spot->transform()->GetChild(i)->gameObject(); child->activeSelf()) out.push_back(child);
    return out;
  }

  static const std::vector<BaseCinematicOverlayController*>& Registered() {
    return GameServices::Instance().Interface().fullscreenUIs();
  }

  platform::Camera* mainCamera = nullptr;
};

// An overlay of no kind of its own, to take the screen from the one under test.
class OtherOverlay final : public BaseCinematicOverlayController {};

}  // namespace cinematicstest
