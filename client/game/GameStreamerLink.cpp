/*
 * Passes the game's phase changes to the streamer's link when there is one; without it each report
 * does nothing.
 */
#include "client/game/GameStreamerLink.h"

#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"

namespace {

// Only a link the streamer already started is told about the game; a game never creates one.
TwitchService* StartedLink() {
  // The order matters: Home() is asked only once the service exists, and Twitch() only when a link
  // is there.
  if (!Service::Exists() || !Service::Home().HasTwitch()) return nullptr;
  TwitchService& twitch = Service::Home().Twitch();
  // Set again on each report; the lambda captures nothing, so it holds no pointer into a game.
  twitch.SetGameView([](TwitchTallyWindow& window) {
    window.alive = Gamewise::AmIAlive();
    window.myPosition = Gamewise::GetMyPosition();
    window.seatValidAndAlive = [](int32_t seat) {
      const DiscussionPlayerState* player = Gamewise::GetDiscussionPlayerByPosition(seat);
      // An unknown seat gives null and counts as not alive.
      return player && player->valid && player->alive;
    };
  });
  return &twitch;
}

}  // namespace

void GameStreamerLink::ReportPhases(const GameInfo& info) {
  TwitchService* twitch = StartedLink();
  if (!twitch) return;
  twitch->SetGamePhase(info.gamePhase);
  // The play phase is passed on only within PLAY.
  if (info.gamePhase == GamePhase::PLAY) twitch->SetPlayPhase(info.playPhase);
}

void GameStreamerLink::ReportTrialPhase(TrialPhase phase) {
  if (TwitchService* twitch = StartedLink()) twitch->SetTrialSubPhase(phase);
}
