/*
 * Start subscribes to the store's game mode, if there is a store, and reads the current type once;
 * OnDestroy ends the subscription.
 */
#include "client/game/GameModeMapController.h"

#include <memory>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"

void GameModeMapController::Start() {
  if (GameObservations* store = GameServices::Instance().Sim().info())
    gameModeSubscription_ = store->gameMode.OnDataChanged.Subscribe([](const std::shared_ptr<GameMode>&) {});
  currentMode.Init(Gamewise::GetCurrentGameMode().gameType);
}

void GameModeMapController::OnDestroy() { gameModeSubscription_.Reset(); }
