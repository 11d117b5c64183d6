#include "client/game/Gamewise.h"

#include <string>

#include "client/game/GameServices.h"
#include "platform/core/PlatformLog.h"

namespace {

SimulationService& Sim() { return GameServices::Instance().Sim(); }

// The store of the current game, or none.
const GameObservations* Store() {
  GameSimulation* sim = Sim().simulation();
  return sim ? sim->observations.get() : nullptr;
}

}  // namespace

bool Gamewise::IsGameInfoAvailable() { return Sim().simulation() != nullptr; }

GameSimulation* Gamewise::GetCurrentGameSim() { return Sim().simulation(); }

const GameInfo& Gamewise::GetGameInfo() {
  static const GameInfo none;
  const GameObservations* store = Store();
  return store ? *store->gameInfo.Data : none;
}

GamePhase Gamewise::GetCurrentGamePhase() {
  return Sim().IsSimulationReady() && Store() ? GetGameInfo().gamePhase : GamePhase::NONE;
}

GamePhase Gamewise::GetGamePhase() { return IsGameInfoAvailable() ? GetGameInfo().gamePhase : GamePhase::NONE; }

PlayPhase Gamewise::GetCurrentPlayPhase() { return GetGameInfo().playPhase; }

PlayPhaseState Gamewise::GetCurrentPlayPhaseState() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim ? sim->playPhaseState.Data() : PlayPhaseState{};
}

bool Gamewise::IsFullMoonNight() {
  const GameObservations* store = Store();
  if (!store || !IsNight()) return false;
  const uint16_t night = store->daytime.Data->daynightNumber;
  return night > 4 || night % 2 == 0;
}

bool Gamewise::IsWhoDiedAndHowPhase() {
  return IsGameInfoAvailable() && PlayPhaseExtensions::IsWhoDiedAndHowPhase(GetCurrentPlayPhase());
}

const GameMode& Gamewise::GetCurrentGameMode() {
  static const GameMode none;
  const GameObservations* store = Store();
  return store ? *store->gameMode.Data : none;
}

bool Gamewise::IsClassicMode() { return GameTypeExtensions::IsClassicVariant(GetCurrentGameType()); }
bool Gamewise::IsCustomMode() { return GameTypeExtensions::IsCustomVariant(GetCurrentGameType()); }

const LobbyInfo& Gamewise::GetCurrentLobby() {
  static const LobbyInfo none;
  const GameObservations* store = Store();
  return store ? *store->lobby.Data : none;
}

bool Gamewise::IsFirstRankedLobby() {
  return IsGameInfoAvailable() && GetCurrentGameType() == GameType::Ranked &&
         GetGameInfo().gamePhase == GamePhase::LOBBY && !GetCurrentLobby().isShuttingDown;
}

bool Gamewise::InHostedLobby() { return IsLobbyPhase() && GameTypeExtensions::IsHostedGameMode(GetCurrentGameType()); }
bool Gamewise::InNonHostedLobby() {
  return IsLobbyPhase() && GameTypeExtensions::IsNonHostedGameMode(GetCurrentGameType());
}

const HostOptions* Gamewise::GetCurrentHostOptions() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim ? sim->hostOptions.Data().get() : nullptr;
}

int32_t Gamewise::GetMyPosition() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim ? sim->myPosition : -1;
}

bool Gamewise::AmIAlive() {
  const GameObservations* store = Store();
  return store && store->myDiscussionPlayer.Data->alive;
}

bool Gamewise::AmIHost() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim && sim->HasStartCapability();
}

PlayerIdentityData Gamewise::GetMyCurrentIdentity() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim ? *sim->myIdentity.Data() : PlayerIdentityData{};
}

bool Gamewise::AmIOnTrial() {
  const TrialData* trial = GetCurrentTrialData();
  return GetCurrentGamePhase() == GamePhase::PLAY && GetCurrentPlayPhase() == PlayPhase::TRIAL && trial &&
         trial->defendantPosition == GetMyPosition();
}

const DiscussionPlayerState* Gamewise::GetMyDiscussionPlayer() {
  const GameObservations* store = Store();
  return store ? store->myDiscussionPlayer.Data.get() : nullptr;
}

const PlayerCustomizationSelections* Gamewise::GetMyCustomizationSelections() {
  const GameObservations* store = Store();
  const PlayerCustomizationSelections* found = store ? store->GetCustomizations(GetMyPosition()) : nullptr;
  if (!found) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "GetMyCustomizationSelections failed to find your selections.  It was probably called "
                          "before all of the observations came down from the server!");
  }
  return found;
}

bool Gamewise::IsMyInGameNameSet() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim && sim->isMyInGameNameSet.Data();
}

int32_t Gamewise::GetSkinIdByPosition(int32_t position) {
  const GameObservations* store = Store();
  const PlayerCustomizationSelections* found = store ? store->GetCustomizations(position) : nullptr;
  if (!found) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "GetSkinIdByPosition failed to find selection for position " + std::to_string(position));
    return 0;
  }
  return found->skinId;
}

const DiscussionPlayerState* Gamewise::GetDiscussionPlayerByPosition(int32_t position) {
  const GameObservations* store = Store();
  const DiscussionPlayerState* found = store ? store->GetDiscussionPlayer(position) : nullptr;
  if (!found) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "GetDiscussionPlayerByPosition failed to find selection for position " +
                              std::to_string(position));
  }
  return found;
}

const TrialData* Gamewise::GetCurrentTrialData() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim ? sim->trialData.Data().get() : nullptr;
}

const GameResults* Gamewise::GetGameResults() {
  GameSimulation* sim = GetCurrentGameSim();
  return sim ? sim->gameResults.Data().get() : nullptr;
}

void Gamewise::Log(std::string_view message) { GameServices::Instance().Logging().Log(message); }
