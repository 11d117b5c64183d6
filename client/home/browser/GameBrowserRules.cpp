/*
 * Works out what the game browser shows and allows from plain values, touching no scene objects.
 * Apart from RefreshLock, which carries its timer from tick to tick, the functions keep no state
 * and depend on their arguments and the role tables. The deck preview runs in two stages:
 * GetSortedRoleDeck puts roles in display order, and DeckRows turns that order into capped rows
 * with separators, stripes and bans.
 */
#include "client/home/browser/GameBrowserRules.h"

#include <algorithm>
#include <array>

#include "rules/roles/RoleExtensions.h"

namespace GameBrowserRules {

namespace {

bool KnownRole(int32_t value) { return IsKnownRole(value); }

// A bucket's alignment is its bucket record's; anything else's its role data's.
RoleAlignment AlignmentOf(Role role) {
  if (RoleExtensions::IsBucket(role)) return RoleExtensions::GetRoleBucket(role).roleAlignment;
  if (RoleExtensions::IsResolved(role)) return RoleExtensions::GetAlignment(role);
  return RoleAlignment::NONE;
}

}  // namespace

RoleCounts CountRoles(const std::vector<int32_t>& roleList) {
  RoleCounts counts;
  for (int32_t value : roleList) {
    // The list holds raw integers, so a value is checked before it is cast to Role and looked up
    // in the role tables.
    if (!KnownRole(value)) continue;
    const Role role = static_cast<Role>(value);
    if (RoleExtensions::IsModifierCard(role)) {
      ++counts.modifiers;
      continue;
    }
    if (!RoleExtensions::IsBucket(role) && !RoleExtensions::IsResolved(role)) continue;
    switch (AlignmentOf(role)) {
      case RoleAlignment::ZERA: ++counts.town; break;
      case RoleAlignment::COVEN: ++counts.coven; break;
      case RoleAlignment::NEUTRAL: ++counts.neutral; break;
      case RoleAlignment::ANY: ++counts.any; break;
      // Roles of other alignments are dropped here, so the four counts can add up to less than the
      // seats in PlayerCountText.
      default: break;
    }
  }
  return counts;
}

std::string PlayerCountText(const Home::Data::GameBrowserGameEntry& entry) {
  // With 15 entries of which 2 are modifier cards, and 7 users, the text is "7 / 13". Just the
  // modifiers are subtracted, so a value CountRoles skips still takes a seat.
  const int seats = static_cast<int>(entry.RoleList.size()) - CountRoles(entry.RoleList).modifiers;
  return std::to_string(entry.CurrentUsers) + " / " + std::to_string(seats);
}

std::string DescriptionText(const Home::Data::GameBrowserGameEntry& entry) {
  return entry.Description.empty() ? "Unnamed Game" : entry.Description;
}

Buttons ValidateButtons(bool inRankedQueue, bool blocking, bool hasSelection) {
  if (inRankedQueue || blocking) return {};
  return {hasSelection, true, true};
}

bool JoinAfterSelect(bool inRankedQueue, bool canJoin) { return !inRankedQueue && canJoin; }

void RefreshLock::Tick(float deltaSeconds) {
  if (interactable_) return;
  if (spamTimer_ > 0) {
    spamTimer_ -= deltaSeconds;
    if (spamTimer_ <= 0) interactable_ = true;
  } else {
    spamTimer_ = kSeconds;
  }
}

std::optional<int32_t> GameToJoin(std::optional<size_t> selectedRow, const std::vector<Home::Data::GameBrowserGameEntry>& entries) {
  if (!selectedRow || *selectedRow >= entries.size()) return std::nullopt;
  return entries[*selectedRow].GameID;
}

std::vector<Role> GetSortedRoleDeck(const RoleDeckBuilder& deck) {
  struct Group {
    RoleType type;
    RoleAlignment alignment;  // unused for modifier cards
  };
  static constexpr std::array<Group, 10> kGroups = {{
      {RoleType::HOST_OPTION, RoleAlignment::NONE},
      {RoleType::RESOLVED, RoleAlignment::ZERA},
      {RoleType::BUCKET, RoleAlignment::ZERA},
      {RoleType::RESOLVED, RoleAlignment::COVEN},
      {RoleType::BUCKET, RoleAlignment::COVEN},
      {RoleType::RESOLVED, RoleAlignment::NEUTRAL},
      {RoleType::BUCKET, RoleAlignment::NEUTRAL},
      {RoleType::RESOLVED, RoleAlignment::VAMPIRE},
      {RoleType::RESOLVED, RoleAlignment::CURSED_SOUL},
      {RoleType::BUCKET, RoleAlignment::ANY},
  }};
  std::vector<Role> pool = deck.roles;
  pool.insert(pool.end(), deck.modifierCards.begin(), deck.modifierCards.end());
  std::vector<Role> sorted;
  for (const Group& group : kGroups) {
    std::vector<Role> members;
    for (Role role : pool) {
      // The pairs in kGroups are distinct, so a role lands in at most one group, and copies of the
      // same role are all kept. Modifier cards are matched by type alone.
      const RoleType type = RoleExtensions::GetRoleType(role);
      if (type != group.type) continue;
      if (type != RoleType::HOST_OPTION && AlignmentOf(role) != group.alignment) continue;
      members.push_back(role);
    }
    // Stable, so entries with equal names keep their deck order.
    std::stable_sort(members.begin(), members.end(), [](Role a, Role b) {
      return RoleExtensions::GetRoleData(a).roleName < RoleExtensions::GetRoleData(b).roleName;
    });
    sorted.insert(sorted.end(), members.begin(), members.end());
  }
  return sorted;
}

std::vector<DeckRow> DeckRows(const RoleDeckBuilder& deck, std::string* overflow) {
  std::vector<DeckRow> rows;
  // Asked before each push, which keeps the row count from passing MAX_ITEMS. It also writes the
  // overflow text, naming the part that was cut.
  const auto full = [&](const char* where) {
    if (rows.size() < MAX_ITEMS) return false;
    if (overflow) *overflow = std::string("itemIndex not less than MAX_ITEMS in ") + where;
    return true;
  };
  const std::vector<Role> sorted = GetSortedRoleDeck(deck);
  int valueRows = 0;
  for (size_t i = 0; i < sorted.size(); ++i) {
    // Compares alignment, not group, so a town role followed by a town bucket gets no separator.
    if (i > 0 && AlignmentOf(sorted[i]) != AlignmentOf(sorted[i - 1])) {
      if (full("roles")) return rows;
      rows.push_back({DeckRow::Kind::Separator});
    }
    if (full("roles")) return rows;
    // Counts role rows alone, so separators don't shift the stripes: three town entries and one
    // coven role give role, striped role, role, separator, striped role.
    ++valueRows;
    rows.push_back({DeckRow::Kind::Role, sorted[i], false, valueRows % 2 == 0});
  }
  if (deck.bannedRoles.empty()) return rows;
  if (full("bans")) return rows;
  rows.push_back({DeckRow::Kind::BanSeparator, Role::NONE, true});
  // Bans keep the deck's order and get no stripe.
  for (Role banned : deck.bannedRoles) {
    if (full("bans")) return rows;
    rows.push_back({DeckRow::Kind::Role, banned, true});
  }
  return rows;
}

}  // namespace GameBrowserRules
