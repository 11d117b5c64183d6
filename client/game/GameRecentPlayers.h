#pragma once
// The players who were in this game (or an earlier one in the same game scene) and have since
// left or lost their connection, newest first, so the player list can still show them. Fed by
// the store's discussion-player updates and aged at every lobby reset: an entry goes when its
// player is seen again, when it falls off the end of the list, or at the second lobby reset
// after it was added. One per simulation; main thread only.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "rules/observations/PlayerObservations.h"

class GameSimulation;
class GameObservations;

class GameRecentPlayers {
 public:
  struct Entry {
    int32_t gamesOffline = 0;  // lobby resets passed since the player left
    std::string playerName;    // the in-game name last known
    std::string accountName;   // lower case
    bool operator==(const Entry&) const = default;
  };

  platform::Event<const std::vector<Entry>&> OnRecentPlayersUpdate;
  GameSimulation* simulation = nullptr;
  GameObservations* observations = nullptr;
  std::set<int32_t> connectedPlayers;
  std::vector<Entry> recentPlayersList;

  // Keeps the owner and follows its store's discussion-player updates.
  void Init(GameSimulation& owner);
  void OnDiscussionPlayerUpdate(int32_t position, const DiscussionPlayerState& state);
  void OnLobbyStarted();

 private:
  platform::Subscription discussionSubscription_;
};
