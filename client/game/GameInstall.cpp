// Kept apart from the registry so that only code which installs the registry needs the
// locator's definitions.

#include "client/game/GameInstall.h"

#include "client/game/ConnectDisconnectListener.h"
#include "client/game/GameCinematics.h"
#include "client/game/GameModeMapController.h"
#include "client/game/GameSceneController.h"
#include "client/game/GameServices.h"
#include "client/game/HomeGameSeams.h"
#include "client/game/HudMessageService.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/Service.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "platform/core/GameObject.h"

namespace {

// The locator owns what its factory returns; the registry itself lives for the run, so the
// locator gets a handle that forwards to it.
class GameServicesHandle final : public IGameServicesSeam {
 public:
  std::vector<ServiceBase*> PreloadServices() override { return GameServices::Instance().PreloadServices(); }
  void Init() override { GameServices::Instance().Init(); }
  void Shutdown() override { GameServices::Instance().Shutdown(); }
  void AddConnectionWatch(platform::GameObject& host) override {
    // Proxy mode plays without a home connection: there is nothing to watch, and a watch would
    // take the player out of the game to the login scene after its last attempt.
    if (LaunchFlags::IsProxy()) return;
    if (host.GetComponent<ConnectDisconnectListener>() == nullptr) host.AddComponent<ConnectDisconnectListener>();
  }
  void ShowHudMessage(const std::string& text, float seconds, bool interrupt, bool retainUntilNextMessage,
                      int32_t messageType) override {
    GameServices::Instance().HudMessage().ShowMessage(text, seconds, interrupt, retainUntilNextMessage,
                                                      static_cast<HudMessageType>(messageType));
  }
};

// The local player of the current game, for the routines that wait until it has a position.
class CurrentGameLocalPlayer final : public WaitConditionSeams::ILocalPlayerSeam {
 public:
  int32_t MyPosition() const override {
    const GameSimulation* simulation = GameServices::Instance().Sim().simulation();
    return simulation ? simulation->myPosition : -1;
  }
};

}  // namespace

void BuildGameSceneControllers(platform::Scene& /*scene*/) {
  platform::GameObject& controllers = platform::GameObject::Create("GameSceneControllers");
  controllers.AddComponent<GameSceneController>();
  controllers.AddComponent<GameCinematics>();
  controllers.AddComponent<GameModeMapController>();
}

void InstallGame() {
  static CurrentGameLocalPlayer localPlayer;
  static HomeGameAudio audio;
  static HomeGameSettings settings;
  SimulationService::InstallSeams(&audio, &settings);
  Service::InstallGameServices([] { return std::make_unique<GameServicesHandle>(); }, [] { GameServices::ResetForTests(); });
  WaitConditionSeams::SetLocalPlayer(&localPlayer);
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Controllers, "GameSceneControllers", BuildGameSceneControllers);
}
