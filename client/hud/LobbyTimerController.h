#pragma once
// The lobby's start countdown: while the server reports the lobby starting, a line tells in how
// many seconds the game starts, with a tick on even seconds and a tock on odd ones. The seconds
// are the server's start timer, read afresh every frame; the client keeps no clock of its own.
//
// One countdown runs at a time, started when the lobby turns to starting. Lobby updates that
// arrive while it is starting leave it alone (it already follows the current start timer), so
// they never double the sounds; a countdown that starts anew (the lobby stopped and started
// again) replaces one still running.

#include <cstdint>

#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"

class LobbyTimer final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> canvas;
  platform::Ref<platform::TextLabel> timerText;

  void Start() override;
  void HandleOnLobbyDataChanged(const LobbyInfo& lobbyInfo);
  platform::Routine ShowStartingInMessage();
  bool IsCounting() const { return countdown_.IsRunning(); }

 private:
  void WriteLine(int32_t secondsRemaining);

  platform::RoutineHandle countdown_;
  bool wasStarting_ = false;
};
