#include "client/game/GameCinematics.h"

#include <memory>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/PlatformLog.h"
#include "rules/cinematics/CinematicData.h"

namespace {
void EngineLog(std::string_view text) { platform::PlatformLog(platform::LogLevel::Info, text); }
}  // namespace

void GameCinematics::Start() { StartRoutine(StartWhenReady()); }

void GameCinematics::OnDestroy() { gameInfoSubscription_.Reset(); }

platform::Routine GameCinematics::StartWhenReady() {
  co_await WaitForServiceInitialization{};
  EngineLog("GameCinematics::Start - Start");
  if (Gamewise::IsFirstRankedLobby()) {
    EngineLog("GameCinematics::Start - PreWaitUntilPlayerReady");
    co_await WaitUntilPlayerReady{};
    EngineLog("GameCinematics::Start - PostWaitUntilPlayerReady");
  }
  if (GameObservations* store = GameServices::Instance().Sim().info()) {
    gameInfoSubscription_ = store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGameInfoChanged(*info);
    });
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, "GameCinematics started without a game to follow");
  }
  HandleGameInfoChanged(Gamewise::GetGameInfo());
}

void GameCinematics::HandleGameInfoChanged(const GameInfo& gameInfo) {
  EngineLog("GameCinematics::HandleGameInfoChanged - Start");
  const bool firstRankedLobby = Gamewise::IsFirstRankedLobby();
  if (!firstRankedLobby && gameInfo.gamePhase != GamePhase::PICK_NAMES) {
    // A ranked game's reveal in its first lobby also covers its name picking; any later phase
    // ends the game's reveal, so the next game gets its own.
    if (gameInfo.gamePhase != GamePhase::LOBBY) roleRevealStarted_ = false;
    return;
  }
  // The game-info record is sent again on every change within the phase and after a
  // reconnect; the reveal plays once per game.
  if (roleRevealStarted_) return;
  CinematicService& cinematics = GameServices::Instance().Cinematic();
  if (cinematics.IsCinematicPlaying()) {
    EngineLog("GameCinematics::HandleGameInfoChanged - early return, current cinematic exists!");
    return;
  }
  auto data = std::make_shared<RoleRevealCinematicData>();
  const PlayerCustomizationSelections* selections = Gamewise::GetMyCustomizationSelections();
  data->skinId = selections ? selections->skinId : 0;
  EngineLog("GameCinematics::StartCinematic");
  roleRevealStarted_ = true;
  cinematics.StartCinematic(std::move(data));
}
