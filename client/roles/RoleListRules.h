#pragma once
// How the HUD's role list is laid out and how it shares its place with the graveyard, worked
// out without a scene: the roles tab's order (resolved roles, then buckets, by alignment), the
// modifier tab's rows, and the switch between the role list and the graveyard with what it
// remembers across the death announcements and the chat log.

#include <cstddef>
#include <string_view>
#include <vector>

#include "rules/decks/RoleDeckBuilder.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"

namespace RoleListRules {

// The order the roles tab sorts by: for the town, then the coven, then the neutrals, the deck's
// resolved roles (deck order) followed by its buckets (named ones by name, then those of any
// sub-alignment in deck order); the buckets of any alignment last. Each role once.
std::vector<Role> SortedRoleOrder(const std::vector<Role>& deckRoles);
// The rows' new order as indices into `rowRoles`: rows of roles outside `order` first, where
// they were, then the rows of each role of `order` in turn, each role's rows in their order.
std::vector<size_t> SortRows(const std::vector<Role>& rowRoles, const std::vector<Role>& order);

// The modifier tab: the modifier cards, then the bans below a divider.
struct ModifierTab {
  std::vector<Role> rows;     // modifier cards, then banned roles
  size_t modifierCount = 0;   // the divider sits after this many rows
  bool separator = false;     // shown exactly when there are bans below it
  bool noModifiersText = false;
  bool operator==(const ModifierTab&) const = default;
};
ModifierTab ModifierTabOf(const RoleDeckBuilder& deck);

// The role list and the graveyard in one place of the HUD.
class Switch {
 public:
  struct Shown {
    bool roleList = false;
    bool graveyard = false;
    bool operator==(const Shown&) const = default;
  };
  enum class Background { Own, RoleList, Graveyard, None };
  struct Look {
    Background background;
    bool maximizeRoleList;
    bool maximizeGraveyard;
    std::string_view log;
  };
  // The backgrounds, maximise buttons and log line of what shows.
  static Look LookOf(Shown shown);

  // Notes as showing what shows now (never forgets here).
  void Validate(Shown shown);
  // What should show after a change of the game information; `graveyardEntries` counts the dead.
  Shown OnGameInfo(GamePhase game, PlayPhase play, Shown shown, bool keepUIOpen, bool chatLogOpen, size_t graveyardEntries);
  // What should show as the chat log opens or closes.
  Shown OnChatLog(bool open, Shown shown);

  bool roleListBeforeChatLog = true, graveyardBeforeChatLog = false;
  bool roleListBeforeCinematic = true, graveyardBeforeCinematic = false;
  bool didWDAH = false;
  bool firstDeathOccurred = false;

 private:
  Shown Restore(Shown shown, bool chatLogOpen) const;
};

}  // namespace RoleListRules
