#pragma once
// How the lobby's deck view is laid out, worked out without a scene: the deck's entries sorted
// by alignment, the rows they make (modifier cards, a separator, the entries with a separator
// between alignments and stripes on odd rows, then the bans under their own separator), the
// alignment counters, and the start button with the reason the game cannot start yet.

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/LobbyStartRules.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"

namespace RoleDeckPanelRules {

// The rows the view starts with; more are made when a deck needs them.
constexpr size_t kInitialRows = 27;

// The deck's entries in view order: town roles by name, town buckets, then coven, neutral,
// vampire and cursed-soul entries the same way, then the buckets of any alignment. Entries of
// no such group are left out.
std::vector<Role> GetSortedRoleDeck(const std::vector<Role>& deckRoles);
// Appends the deck's entries of `alignment` (buckets or resolved roles): resolved roles by
// name; buckets by name with the alignment's random bucket (sub-alignment ANY) after them, in
// deck order.
void AddRolesToDeck(std::vector<Role>& list, const std::vector<Role>& deckRoles, RoleAlignment alignment, bool isBucket);
// The alignment a deck entry is grouped and counted by.
RoleAlignment EntryAlignment(Role role);

struct Row {
  enum class Kind { Entry, Separator, BannedSeparator };
  Kind kind = Kind::Entry;
  Role role = Role::NONE;
  bool isBan = false;
  bool background = false;  // the stripe of odd rows below an entry
  bool operator==(const Row&) const = default;
};

struct Layout {
  std::vector<Row> rows;
  int32_t zera = 0, coven = 0, neutral = 0, any = 0;
  bool operator==(const Layout&) const = default;
};
// Every row of the deck, however many it needs.
Layout LayOut(const RoleDeckBuilder& deck);

struct StartState {
  bool buttonShown = true;
  bool interactable = false;
  bool splatShown = false;
  std::string splatText;  // the first reason's text; empty while nothing blocks the start
  bool waitTextShown = false;
  bool operator==(const StartState&) const = default;
};
// The start button of the deck view: it takes clicks when nothing blocks the start, except for
// a player who is not the host of a hosted lobby (who sees the wait text instead of it); a
// ranked game shows neither.
StartState StartButton(const GameMode& mode, bool inHostedLobby, bool amIHost, const LobbyStartRules::Localize& localize);

// The host's instructions show over an empty deck of a custom game.
bool InstructionsShown(GameType gameType, bool amIHost, const RoleDeckBuilder& deck);

// The list's top offset and the scaler's match for `activeRows` rows on screen.
struct Size {
  float top = 0;
  float match = 0.5f;
  bool operator==(const Size&) const = default;
};
Size SizeFor(int32_t activeRows, float startTop);

}  // namespace RoleDeckPanelRules
