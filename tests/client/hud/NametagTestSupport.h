#pragma once
// The game's main camera for the screen-space HUD labels in tests: a 1000 x 500 screen and one
// world unit per pixel, with the view centred on (500, 250), so a world point (x, y) lands on
// screen pixel (x, y).

#include "client/game/GameServices.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"

namespace hudtest {

inline platform::Camera* MakeOnePixelMainCamera(platform::input::ScriptedInputSource& input) {
  input.SetScreen(1000, 500);
  platform::GameObject& object = platform::GameObject::Create("MainCamera");
  object.transform()->SetPosition({500, 250, 10});
  auto* camera = object.AddComponent<platform::Camera>();
  camera->SetOrthographicSize(250);
  GameServices::Instance().Camera().mainCamera = camera;
  return camera;
}

}  // namespace hudtest
