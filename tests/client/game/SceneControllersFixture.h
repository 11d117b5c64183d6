#pragma once
// The game scene's controllers on the manual clock: the game registry with a simulation, the
// home locator, an application controller that never starts the client (it only hosts the
// dialogs and the transition overlay), start-up state the test switches on, and scripted input.

#include <gtest/gtest.h>

#include <memory>

#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace scenecontrollers {

using testsupport::Level;

class SwitchedStartup final : public WaitConditionSeams::IServiceStartupSeam {
 public:
  bool ready = false;
  bool HomeServicesExist() const override { return true; }
  bool IsServiceInitializationComplete() const override { return ready; }
  bool IsLocalizationReady() const override { return ready; }
};

class SimulationPlayer final : public WaitConditionSeams::ILocalPlayerSeam {
 public:
  int32_t MyPosition() const override {
    const GameSimulation* sim = GameServices::Instance().Sim().simulation();
    return sim ? sim->myPosition : -1;
  }
};

class SceneControllersFixture : public ::testing::Test {
 protected:
  SceneControllersFixture() {
    Service::ResetForTests();
    GameServices::ResetForTests();
    input.AttachTo(env.engine);
    Service::Home();  // the locator installs its own start-up state when it is built
    WaitConditionSeams::SetServiceStartup(&startup);
    WaitConditionSeams::SetLocalPlayer(&player);
    GameServices::Instance().Logging().Init(gameLog);
    GameServices::Instance().Sim().Start();
    auto& appObject = platform::GameObject::Create("ApplicationController");
    appObject.SetActive(false);
    context = appObject.AddComponent<ApplicationController>();
    ApplicationController::ApplicationContext = context;
    overlay = platform::GameObject::Create("TransitionOverlay").AddComponent<TransitionOverlayController>();
    context->TransitionOverlay = overlay;
  }
  ~SceneControllersFixture() override {
    WaitConditionSeams::SetLocalPlayer(nullptr);
    ApplicationController::ApplicationContext = nullptr;
    GameServices::ResetForTests();
    Service::ResetForTests();
  }

  GameSimulation& Sim() { return *GameServices::Instance().Sim().simulation(); }
  GameObservations& Store() { return *GameServices::Instance().Sim().info(); }

  // The server's game-info record, as the store announces it.
  void Show(GamePhase gamePhase, PlayPhase playPhase = PlayPhase::NONE) {
    auto info = std::make_shared<GameInfo>();
    info->gamePhase = gamePhase;
    info->playPhase = playPhase;
    Store().gameInfo.Data = info;
    Store().gameInfo.Broadcast();
  }
  void Ready() {
    startup.ready = true;
    env.engine.StepFrames(1);
  }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::input::ScriptedInputSource input;
  platform::input::CurrentInputScope useInput{input};
  testsupport::CapturingLogger gameLog;
  SwitchedStartup startup;
  SimulationPlayer player;
  ApplicationController* context = nullptr;
  TransitionOverlayController* overlay = nullptr;
};

}  // namespace scenecontrollers
