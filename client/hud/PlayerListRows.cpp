/*
 * Works out what the lobby list shows and keeps a register of the icon tables. The PlayerListRows
 * functions compute from their arguments alone and leave acting on the result to the panel. Each
 * PlayerNumberIconData enters itself in one shared list when constructed and leaves it when
 * destroyed, which is what lets Find work without a scene search.
 */
#include "client/hud/PlayerListRows.h"
#include "foundation/text/Replace.h"

#include <algorithm>
#include <vector>

namespace PlayerListRows {

// Nothing is sorted here: seat order holds because the input order is kept.
std::vector<int32_t> CurrentSeats(const std::vector<DiscussionPlayerState>& seats) {
  std::vector<int32_t> positions;
  for (const DiscussionPlayerState& seat : seats) {
    if (seat.valid) {
      positions.push_back(seat.position);
    }
  }
  return positions;
}

std::string Caption(std::string localized, size_t count) { return ReplaceAll(localized, "%x%", std::to_string(count)); }

std::string RecentLabel(const GameRecentPlayers::Entry& entry) {
  return entry.playerName.empty() ? "(" + entry.accountName + ")" : entry.playerName;
}

TriggerAction OnTrigger(InterfaceTrigger trigger, bool mobilePlatform, bool isOpen,
                        const std::vector<InterfaceTrigger>& rightSideUIs) {
  // On a phone a trigger outside the right-side list is ignored, and that goes for the player-list
  // trigger as well: it toggles the list there only if it is among them.
  if (mobilePlatform && std::find(rightSideUIs.begin(), rightSideUIs.end(), trigger) == rightSideUIs.end()) {
    return TriggerAction::None;
  }
  if (trigger == InterfaceTrigger::TOGGLE_PLAYER_LIST) return isOpen ? TriggerAction::Hide : TriggerAction::Show;
  // On a phone, another listed trigger gives Hide while the list is open and None while it is
  // closed.
  const bool closes = mobilePlatform || trigger == InterfaceTrigger::TOGGLE_WARDROBE;
  return closes && isOpen ? TriggerAction::Hide : TriggerAction::None;
}

}  // namespace PlayerListRows

namespace {

// Every table that exists, in the order they were made (main thread only, as components are).
std::vector<PlayerNumberIconData*>& Tables() {
  static std::vector<PlayerNumberIconData*> tables;
  return tables;
}

}  // namespace

PlayerNumberIconData::PlayerNumberIconData() { Tables().push_back(this); }

PlayerNumberIconData::~PlayerNumberIconData() { std::erase(Tables(), this); }

const PlayerNumberIconData* PlayerNumberIconData::Find() {
  const std::vector<PlayerNumberIconData*>& tables = Tables();
  // Walks from the newest table back: if A was made before B and B is no longer alive, A is
  // returned.
  for (auto it = tables.rbegin(); it != tables.rend(); ++it)
    if ((*it)->IsAlive()) return *it;
  return nullptr;
}

std::shared_ptr<platform::Sprite> PlayerNumberIconData::GetPlayerNumberIcon(int32_t playerNum) const {
  // Both bounds apply: in a table of 10 icons, player 12 gets none although 12 is within 0 to 15.
  if (playerNum < 0 || playerNum > 15 || static_cast<size_t>(playerNum) >= playerNumberIcons.size()) {
    return nullptr;
  }
  return playerNumberIcons[static_cast<size_t>(playerNum)].playerNumberIcon;
}
