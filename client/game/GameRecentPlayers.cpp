/*
 * Turns each discussion-player update into at most one entry per lower-case account: the account's
 * old entry is erased, and a disconnect at a seat already in connectedPlayers puts a new one at
 * the front. Init ties this to the store's event, so updates arrive by themselves from then on.
 * Lobby starts age the entries, and both paths hand the whole list to OnRecentPlayersUpdate.
 */
#include "client/game/GameRecentPlayers.h"

#include <algorithm>

#include "client/game/GameSimulation.h"
#include "rules/records/Tuning.h"

namespace {

// Culture-independent: only ASCII letters change, so the same account always gives the same key.
std::string ToLowerInvariant(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

void GameRecentPlayers::Init(GameSimulation& owner) {
  simulation = &owner;
  // A plain pointer into a store the simulation holds; without a store nothing is subscribed and
  // the list gets no updates.
  observations = owner.observations.get();
  if (observations) {
    discussionSubscription_ = observations->OnDiscussionPlayerUpdated.Subscribe(
        [this](int32_t position, const DiscussionPlayerState& state) { OnDiscussionPlayerUpdate(position, state); });
  }
}

void GameRecentPlayers::OnDiscussionPlayerUpdate(int32_t position, const DiscussionPlayerState& state) {
  const std::string account = ToLowerInvariant(state.accountName);
  const bool wasConnected = connectedPlayers.count(position) > 0;

  std::string name = state.gameName;
  if (!state.connected && name.empty()) {
    // A player who drops before picking a new name keeps the name last known.
    auto known = std::find_if(recentPlayersList.begin(), recentPlayersList.end(),
                              [&](const Entry& entry) { return entry.accountName == account; });
    if (known != recentPlayersList.end() && !known->playerName.empty()) name = known->playerName;
  }

  // Has to follow the name lookup, since the entry erased here is the one that holds the last
  // known name.
  const size_t before = recentPlayersList.size();
  std::erase_if(recentPlayersList, [&](const Entry& entry) { return entry.accountName == account; });
  bool changed = recentPlayersList.size() != before;

  if (!state.connected && wasConnected) {
    recentPlayersList.insert(recentPlayersList.begin(), Entry{0, name, account});
    changed = true;
  }
  // New entries go in at the front, so trimming from the back drops the oldest.
  while (recentPlayersList.size() > static_cast<size_t>(Tuning::MAX_RECENT_PLAYERS_OFFLINE_ONLY)) {
    recentPlayersList.pop_back();
    changed = true;
  }
  if (state.connected) connectedPlayers.insert(position);
  if (changed) OnRecentPlayersUpdate.Raise(recentPlayersList);
}

void GameRecentPlayers::OnLobbyStarted() {
  // Ageing comes before the purge, so an entry added at 0 already counts 1 when the first lobby
  // start tests it.
  for (Entry& entry : recentPlayersList) ++entry.gamesOffline;
  std::erase_if(recentPlayersList,
                [](const Entry& entry) { return entry.gamesOffline >= Tuning::PURGE_RECENT_PLAYERS_NUMGAMES; });
  OnRecentPlayersUpdate.Raise(recentPlayersList);
}
