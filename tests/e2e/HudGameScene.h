#pragma once
// The client's game scene with its HUD against the scripted game server, headless, for the
// tests that look at what the player acts through: the canvas manager makes the canvases, a
// 1280 x 800 screen lays them out and a pointer queue feeds the UI's event system, so a click
// lands where a button is drawn. The server runs on its own manual clock (ScriptedGameScene).

#include <gtest/gtest.h>

#include "client/chat/ChatInstall.h"
#include "client/game/GameInstall.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudInstall.h"
#include "client/roles/RolesInstall.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ScriptedGameScene.h"
#include "testserver/ScriptedGame.h"

namespace e2e {

class HudGameScene : public ::testing::Test {
 protected:
  HudGameScene() {
    screen.SetScreen(1280, 800);
    screen.SetSafeArea({0, 0, 1280, 800});
    screen.SetDisplayHeight(800);
  }
  void TearDown() override { scene.Stop(); }

  void Start(const testserver::ScriptedGameOptions& options) {
    ASSERT_TRUE(scene.StartServer(options));
    game = scene.game.get();
    InstallChat();
    InstallHud();
    InstallRoles();
    scene.SignIn("3c9e51a2-7d04-4b8e-9f16-2a5b8c0d4e71", [this](platform::Scene& gameScene) {
      BuildGameSceneControllers(gameScene);
      platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
      platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>()->SetInputQueue(&pointer);
    });
  }

  // A click at the middle of `button` as it is laid out on the screen.
  void ClickOn(FWK_Button& button) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(button.transform());
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->GetWorldCorners();
    pointer.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope useScreen{screen};
  platform::UiInputQueue pointer;
  testsupport::ScriptedGameScene scene{engine};
  testserver::ScriptedGame* game = nullptr;
};

}  // namespace e2e
