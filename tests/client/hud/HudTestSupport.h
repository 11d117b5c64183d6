#pragma once
// The screen fixture with the HUD and chat installed (their canvas templates and panels) and a game canvas manager on the scene,
// started once start-up has finished.

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/chat/ChatInstall.h"
#include "client/game/GameSimulation.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudInstall.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "tests/support/FinishedStartup.h"
#include "tests/support/ScreenFixture.h"

namespace hudtest {

using testsupport::FinishedStartup;

class HudFixture : public testsupport::ScreenFixture {
 public:
  HudFixture() {
    WaitConditionSeams::SetServiceStartup(&startup_);
    InstallChat();
    InstallHud();
    changes_ = GameCanvasManager::OnCanvasChanged().Subscribe([this](std::string_view key, bool made) {
      (made ? made_ : destroyed_).push_back(std::string(key));
    });
  }

  GameCanvasManager& StartManager() {
    manager = platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    manager->isPhoneLayout = [this] { return phone; };
    Frames(2);
    EXPECT_TRUE(manager->Started());
    return *manager;
  }
  // The lobby phase of a game of `type`, hosted at `host`, with the local player at `me`, who
  // may start the game when `iHaveStart`.
  void EnterLobby(GameType type, int32_t host, int32_t me, bool iHaveStart) {
    sim()->myPosition = me;
    store().gameMode.Data->gameType = type;
    store().gameMode.Broadcast();
    store().gameInfo.Data->hostPosition = host;
    GameModelWrites::Of(sim()->capability).Set(iHaveStart ? Capability::START : Capability::NONE);
    SetGamePhase(GamePhase::LOBBY);
  }
  // What was made and destroyed since the last call.
  size_t TakeMade() { return Take(made_); }
  size_t TakeDestroyed() { return Take(destroyed_); }

  ~HudFixture() override { WaitConditionSeams::SetServiceStartup(nullptr); }

  bool phone = true;
  GameCanvasManager* manager = nullptr;

 private:
  static size_t Take(std::vector<std::string>& list) {
    const size_t n = list.size();
    list.clear();
    return n;
  }
  FinishedStartup startup_;
  std::vector<std::string> made_;
  std::vector<std::string> destroyed_;
  platform::Subscription changes_;
};

}  // namespace hudtest
