/*
 * Turns the lobby's start timer into a shown and sounded countdown. Start subscribes to lobby
 * changes and passes the current lobby through the same handler, which shows or hides the line and
 * launches the routine that follows the timer frame by frame.
 */
#include "client/hud/LobbyTimerController.h"

#include <algorithm>

#include "client/game/GameSimulation.h"
#include "client/game/LobbyStartRules.h"
#include "client/hud/HudGame.h"

namespace {
int32_t SecondsLeft() { return std::max(0, HudGame().Game().GetCurrentLobby().startTimer.GetWholeSecondsRemaining()); }
}  // namespace

void LobbyTimer::Start() {
  const GameView game = HudGame().Game();
  if (GameSimulation* sim = game.GetCurrentGameSim())
    Listen(sim->observations->lobby.OnDataChanged,
           [this](const std::shared_ptr<LobbyInfo>& lobby) { if (lobby) HandleOnLobbyDataChanged(*lobby); });
  // A lobby that is already starting gets its countdown here, without waiting for the next update.
  HandleOnLobbyDataChanged(game.GetCurrentLobby());
}

void LobbyTimer::HandleOnLobbyDataChanged(const LobbyInfo& lobbyInfo) {
  // Compared before wasStarting_ is overwritten: reports of false, true, true give a new start
  // only on the second.
  const bool startsNow = lobbyInfo.isStarting && !wasStarting_;
  wasStarting_ = lobbyInfo.isStarting;
  if (!lobbyInfo.isStarting) {
    // The routine is not stopped here; it ends itself once it reads isStarting as false.
    if (canvas) canvas->gameObject()->SetActive(false);
    return;
  }
  if (canvas) canvas->gameObject()->SetActive(true);
  // Updates during the countdown leave the running one alone: it reads the current start
  // timer every frame. Only a new start replaces it, so no second is ever sounded twice.
  if (!startsNow) return;
  if (countdown_.IsRunning()) StopRoutine(countdown_);
  countdown_ = StartRoutine(ShowStartingInMessage());
}

void LobbyTimer::WriteLine(int32_t secondsRemaining) {
  if (timerText) timerText->SetText(LobbyStartRules::StartingInText(secondsRemaining, [this](std::string_view key) { return l10n(key); }));
}

platform::Routine LobbyTimer::ShowStartingInMessage() {
  int32_t secondsRemaining = SecondsLeft();
  // The first value is written without a sound: a countdown entered at 5 first sounds at 4.
  WriteLine(secondsRemaining);
  co_await platform::EndOfFrame{};
  while (true) {
    const int32_t r = SecondsLeft();
    if (r == secondsRemaining) {
      if (!HudGame().Game().GetCurrentLobby().isStarting) co_return;
      co_await platform::EndOfFrame{};
      continue;
    }
    secondsRemaining = r;
    WriteLine(secondsRemaining);
    PlaySound(LobbyStartRules::CountdownSound(r));
    if (r <= 0) co_return;
    co_await platform::EndOfFrame{};
  }
}
