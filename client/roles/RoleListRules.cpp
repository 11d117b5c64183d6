/*
 * Decides the row order, the modifier tab's contents and which panels should show, without
 * touching any interface object. SortedRoleOrder turns a deck into a list of distinct roles, and
 * SortRows turns that into row positions. Switch is a small state machine: it takes what is
 * showing now, remembers it before an announcement or the chat log hides it, and returns what
 * should show next. Its answers take effect when the caller applies them, and the next call relies
 * on being given the real current state.
 */
#include "client/roles/RoleListRules.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "rules/roles/RoleExtensions.h"
#include "rules/roles/SharedRoleData.h"

namespace RoleListRules {

namespace {

bool NameBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast matters because tolower is undefined for negative char values, which bytes beyond
    // ASCII can be.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// Keeps the order free of duplicates; SortRows would list a row twice for a role that appeared
// twice.
void AddOnce(std::vector<Role>& order, Role role) {
  if (std::find(order.begin(), order.end(), role) == order.end()) order.push_back(role);
}

// The deck's buckets of one alignment: named ones by name, then the ones of any sub-alignment.
void AddBuckets(std::vector<Role>& order, const std::vector<Role>& deck, RoleAlignment alignment) {
  std::vector<const RoleBucket*> named, any;
  for (Role role : deck) {
    if (!RoleExtensions::IsBucket(role)) continue;
    const RoleBucket& bucket = RoleExtensions::GetRoleBucket(role);
    if (bucket.roleAlignment != alignment) continue;
    (bucket.subAlignment == SubAlignment::ANY ? any : named).push_back(&bucket);
  }
  // Buckets whose names differ just in case count as equal, and the stable sort leaves them in
  // deck order.
  std::stable_sort(named.begin(), named.end(), [](const RoleBucket* a, const RoleBucket* b) { return NameBefore(a->roleName, b->roleName); });
  for (const RoleBucket* bucket : named) AddOnce(order, bucket->role);
  for (const RoleBucket* bucket : any) AddOnce(order, bucket->role);
}

}  // namespace

// Within each alignment, plain roles come first in deck order, then its buckets; buckets of any
// alignment close the list. A plain role of another alignment is left out, and SortRows then puts
// its row at the top.
std::vector<Role> SortedRoleOrder(const std::vector<Role>& deckRoles) {
  std::vector<Role> order;
  for (RoleAlignment alignment : {RoleAlignment::ZERA, RoleAlignment::COVEN, RoleAlignment::NEUTRAL}) {
    for (Role role : deckRoles)
      if (!RoleExtensions::IsBucket(role) && RoleExtensions::GetAlignment(role) == alignment) AddOnce(order, role);
    AddBuckets(order, deckRoles, alignment);
  }
  AddBuckets(order, deckRoles, RoleAlignment::ANY);
  return order;
}

// Returns indexes into rowRoles, each row once, provided order has no duplicates. Repeated roles
// stay together in their old sequence: rows A, B, A with order B, A give 1, 0, 2.
std::vector<size_t> SortRows(const std::vector<Role>& rowRoles, const std::vector<Role>& order) {
  std::vector<size_t> sorted;
  for (size_t i = 0; i < rowRoles.size(); ++i)
    if (std::find(order.begin(), order.end(), rowRoles[i]) == order.end()) sorted.push_back(i);
  for (Role role : order)
    for (size_t i = 0; i < rowRoles.size(); ++i)
      if (rowRoles[i] == role) sorted.push_back(i);
  return sorted;
}

ModifierTab ModifierTabOf(const RoleDeckBuilder& deck) {
  ModifierTab tab;
  tab.rows = deck.modifierCards;
  // Marks where the bans begin: two modifier cards and one ban give three rows, a count of 2 and a
  // divider.
  tab.modifierCount = deck.modifierCards.size();
  tab.rows.insert(tab.rows.end(), deck.bannedRoles.begin(), deck.bannedRoles.end());
  tab.separator = !deck.bannedRoles.empty();
  tab.noModifiersText = tab.rows.empty();
  return tab;
}

// A maximize button is offered for exactly the panels that are hidden, and the shared background
// is used just when both show.
Switch::Look Switch::LookOf(Shown shown) {
  if (shown.roleList && shown.graveyard) return {Background::Own, false, false, "rolelistandgraveyard - showing both"};
  if (shown.roleList) return {Background::RoleList, false, true, "rolelistandgraveyard - showing role list"};
  if (!shown.graveyard)
    return {Background::None, true, true, "rolelistandgraveyard - showing neither role list nor gy"};
  return {Background::Graveyard, true, false, "rolelistandgraveyard - showing gy"};
}

// Sets flags but doesn't clear them; clearing happens when OnGameInfo or OnChatLog takes a
// snapshot.
void Switch::Validate(Shown shown) {
  if (shown.roleList) roleListBeforeChatLog = roleListBeforeCinematic = true;
  if (shown.graveyard) graveyardBeforeChatLog = graveyardBeforeCinematic = true;
}

// Adds remembered panels and hides none, so one the player opened meanwhile stays. While the chat
// log is open nothing is brought back over it.
Switch::Shown Switch::Restore(Shown shown, bool chatLogOpen) const {
  if (chatLogOpen) return shown;
  if (!shown.roleList && roleListBeforeCinematic) shown.roleList = true;
  if (!shown.graveyard && graveyardBeforeCinematic) shown.graveyard = true;
  return shown;
}

Switch::Shown Switch::OnGameInfo(GamePhase game, PlayPhase play, Shown shown, bool keepUIOpen, bool chatLogOpen,
                                 size_t graveyardEntries) {
  if (game == GamePhase::NONE || game == GamePhase::LOBBY) {
    shown.roleList = false;
    return shown;
  }
  if (game != GamePhase::PLAY) return shown;
  switch (play) {
    case PlayPhase::WHO_DIED_AND_HOW:
    case PlayPhase::DAY_KILL:
      // Snapshot taken before shown is emptied below. DAY_KILL takes it too but leaves the panels
      // up.
      roleListBeforeCinematic = shown.roleList;
      graveyardBeforeCinematic = shown.graveyard;
      didWDAH = true;
      if (play == PlayPhase::WHO_DIED_AND_HOW && !keepUIOpen) shown = {};
      return shown;
    case PlayPhase::DISCUSSION:
    case PlayPhase::NIGHT_START:
      if (didWDAH) {
        shown = Restore(shown, chatLogOpen);
        // Cleared even if the chat log blocked the restore, so each announcement is followed by
        // one attempt, in whichever of these phases or PRE_DISCUSSION comes first.
        didWDAH = false;
      }
      // Opens the graveyard once, at the first of these phases with an entry in it. With 0 entries
      // nothing happens; with 1 it opens and the flag is set, so at 3 entries the player's own
      // choice stands.
      if (!firstDeathOccurred && graveyardEntries > 0) {
        if (!chatLogOpen) shown.graveyard = true;
        firstDeathOccurred = true;
      }
      return shown;
    case PlayPhase::FIRST_DAY:
      shown.roleList = true;
      return shown;
    case PlayPhase::PRE_DISCUSSION:
      if (didWDAH) shown = Restore(shown, chatLogOpen);
      didWDAH = false;
      return shown;
    default:
      return shown;
  }
}

// Opening stores both panels and hides them; closing adds the stored ones back. A role list
// showing alone is stored as true and false, so it returns alone.
Switch::Shown Switch::OnChatLog(bool open, Shown shown) {
  if (open) {
    roleListBeforeChatLog = shown.roleList;
    graveyardBeforeChatLog = shown.graveyard;
    return {};
  }
  if (roleListBeforeChatLog) shown.roleList = true;
  if (graveyardBeforeChatLog) shown.graveyard = true;
  return shown;
}

}  // namespace RoleListRules
