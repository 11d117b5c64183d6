/*
 * Turns published game state, account data and the scroll catalog into the plain values the
 * wardrobe shows, and keeps no state of its own. Ten equipped scrolls travel as one array,
 * increase slots first, whether they come from a player's look or from the account, and the same
 * array is split in two for the server message. Separate functions derive which characters are
 * held, which scrolls and trinket roles are listed and in what order, and the trinket's texts.
 * Lookups that find no decoration are skipped or answered with false.
 */
#include "client/shop/wardrobe/CustomizationPanelRules.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"
#include "rules/roles/RoleExtensions.h"

namespace Game::Interface::Customization {

namespace {

using Account = Home::Data::UserInformation;
using Selections = PlayerCustomizationSelections;

// The order is the slot numbering: index 0 is increaseScrollEquip1 and index 5 is
// decreaseScrollEquip1. It must match kAccountSlots entry for entry, or scrolls would change slots
// when copied between look and account.
constexpr std::array<int32_t Selections::*, kScrollSlotCount> kSelectionSlots{
    &Selections::increaseScrollEquip1, &Selections::increaseScrollEquip2, &Selections::increaseScrollEquip3,
    &Selections::increaseScrollEquip4, &Selections::increaseScrollEquip5, &Selections::decreaseScrollEquip1,
    &Selections::decreaseScrollEquip2, &Selections::decreaseScrollEquip3, &Selections::decreaseScrollEquip4,
    &Selections::decreaseScrollEquip5};
constexpr std::array<int32_t Account::*, kScrollSlotCount> kAccountSlots{
    &Account::IncreaseScrollEquip1, &Account::IncreaseScrollEquip2, &Account::IncreaseScrollEquip3,
    &Account::IncreaseScrollEquip4, &Account::IncreaseScrollEquip5, &Account::DecreaseScrollEquip1,
    &Account::DecreaseScrollEquip2, &Account::DecreaseScrollEquip3, &Account::DecreaseScrollEquip4,
    &Account::DecreaseScrollEquip5};

// Fields is a table of pointers to members, so one loop serves both record types. The table needs
// an entry for each slot.
template <typename Record, typename Fields>
ScrollSlots Read(const Record& record, const Fields& fields) {
  ScrollSlots slots{};
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = record.*fields[i];
  return slots;
}
template <typename Record, typename Fields>
void Write(Record& record, const Fields& fields, const ScrollSlots& slots) {
  for (size_t i = 0; i < slots.size(); ++i) record.*fields[i] = slots[i];
}

FactionType FactionOf(const ScrollDecoration& d) { return RoleExtensions::GetFaction(static_cast<Role>(d.roleID)); }

std::string_view RoleNameOf(const ScrollDecoration& d) { return RoleName(static_cast<Role>(d.roleID)); }

// The town-role scrolls first, ordered by the names of their roles.
void SortByRoleName(std::vector<std::pair<ScrollRow, const ScrollDecoration*>>& town) {
  std::stable_sort(town.begin(), town.end(), [](const auto& a, const auto& b) { return RoleNameOf(*a.second) < RoleNameOf(*b.second); });
}

}  // namespace

ScrollSlots SlotsOf(const PlayerCustomizationSelections& selections) { return Read(selections, kSelectionSlots); }
ScrollSlots SlotsOf(const Home::Data::UserInformation& account) { return Read(account, kAccountSlots); }
void WriteSlots(PlayerCustomizationSelections& selections, const ScrollSlots& slots) { Write(selections, kSelectionSlots, slots); }
void WriteSlots(Home::Data::UserInformation& account, const ScrollSlots& slots) { Write(account, kAccountSlots, slots); }

// All slots go out together, zeros included. With slots 1 to 10 holding ids 11 to 20, the first
// list is 11 to 15 and the second 16 to 20.
ScrollEquipMessage EquipMessageFor(const ScrollSlots& slots) {
  return ScrollEquipMessage(std::vector<int32_t>(slots.begin(), slots.begin() + kIncreaseSlotCount),
                            std::vector<int32_t>(slots.begin() + kIncreaseSlotCount, slots.end()));
}

// mySkin keeps its default when no valid seat has myPosition. Other seats are recorded by
// character rather than skin, so any skin of a held character counts as taken.
CharacterMarks MarksFrom(const GameObservations& store, int32_t myPosition,
                         const std::function<int32_t(int32_t skinId)>& characterOfSkin) {
  CharacterMarks marks;
  for (const DiscussionPlayerObservation& seat : store.discussionPlayers) {
    const DiscussionPlayerState* state = seat.Data.get();
    if (!state || !state->valid) continue;
    const int32_t position = state->position;
    // This must come before the index below, where a negative position cast to size_t would become
    // a huge index.
    if (position < 0 || position >= GameObservations::kMaxPositions) {
      PlatformLog(platform::LogLevel::Warning, "Wardrobe: a seat at position " + std::to_string(position) + " is out of range; skipped.");
      continue;
    }
    const PlayerCustomizationSelections* look = store.playerCustomizationSelectionsObservations[static_cast<size_t>(position)].Data.get();
    // A seat without a published look counts as skin 0, and for another player's seat that value
    // still goes through characterOfSkin.
    const int32_t skin = look ? look->skinId : 0;
    if (position == myPosition)
      marks.mySkin = skin;
    else
      marks.taken.insert(characterOfSkin(skin));
  }
  return marks;
}

bool IsScrollZeraRoleScroll(const HomeScrollService& scrolls, int32_t scrollId) {
  const ScrollDecoration* d = scrolls.GetScrollDecorationByID(scrollId);
  return d && FactionOf(*d) == FactionType::ZERA;
}

// A null owned map yields just the no-scroll row. With owned counts {12: 0, 30: 2}, id 12 is
// dropped and 30 goes on to the catalog lookup and the side filter.
std::vector<ScrollRow> ScrollList(bool increaseSide, const std::map<int32_t, int32_t>* owned, const HomeScrollService& scrolls) {
  std::vector<std::pair<ScrollRow, const ScrollDecoration*>> town, others;
  if (owned) {
    for (const auto& [id, count] : *owned) {
      if (count <= 0 && id != 0) continue;
      const ScrollDecoration* d = scrolls.GetScrollDecorationByID(id);
      if (!d) {
        PlatformLog(platform::LogLevel::Warning, "Wardrobe: owned scroll " + std::to_string(id) + " is not in the catalog; not listed.");
        continue;
      }
      const bool increase = scrolls.IsIncreaseScroll(id);
      const bool townRole = FactionOf(*d) == FactionType::ZERA;
      const ScrollRow row{id, count};
      if (increaseSide) {
        if (!increase) continue;
        if (townRole)
          town.emplace_back(row, d);
        else if (d->decorationID != 0)
          others.emplace_back(row, d);
      } else {
        // Unlike the increase side, this side leaves out non-town scrolls whose role has no
        // faction.
        if (townRole && (!increase || id == 0))
          town.emplace_back(row, d);
        else if (!townRole && !increase && FactionOf(*d) != FactionType::NONE)
          others.emplace_back(row, d);
      }
    }
  }
  // Only the town part is sorted by name; the others stay in ascending id order, as the map
  // delivers them. The stable sort also keeps that id order between scrolls of the same role.
  SortByRoleName(town);
  // The no-scroll entry heads the list with its count of one; an id met twice keeps its first row.
  std::vector<ScrollRow> rows{{0, 1}};
  // Seeding the set with 0 stops an owned entry 0 from adding a second no-scroll row.
  std::set<int32_t> listed{0};
  for (const auto* part : {&town, &others})
    for (const auto& [row, d] : *part)
      if (listed.insert(row.id).second) rows.push_back(row);
  return rows;
}

// The match is by role, not by id: a different scroll for the same role in another slot also
// returns true. The slot being filled is left out, so replacing a scroll with one of the same role
// is no conflict.
bool IsScrollEquippedInAnotherSlot(const ScrollSlots& slots, int slot, int32_t scrollId, const HomeScrollService& scrolls) {
  if (scrollId == 0) return false;
  const ScrollDecoration* wanted = scrolls.GetScrollDecorationByID(scrollId);
  if (!wanted) return false;
  for (int other = 0; other < kScrollSlotCount; ++other) {
    if (other == slot) continue;
    const ScrollDecoration* held = scrolls.GetScrollDecorationByID(slots[static_cast<size_t>(other)]);
    if (held && held->roleID == wanted->roleID) return true;
  }
  return false;
}

// The order is the entry for 0 if found, town roles by name, then the rest in catalog order. The
// rows are pointers, not copies, so they are usable only while those decorations live.
std::vector<const ScrollDecoration*> TrinketRoleList(const HomeScrollService& scrolls) {
  std::vector<const ScrollDecoration*> rows;
  if (const ScrollDecoration* none = scrolls.GetScrollDecoration(0)) rows.push_back(none);
  std::vector<const ScrollDecoration*> town, others;
  for (const ScrollDecoration& d : scrolls.GetIncreaseScrolls()) {
    // The entry for 0 was already placed at the head.
    if (d.decorationID == 0) continue;
    (FactionOf(d) == FactionType::ZERA ? town : others).push_back(&d);
  }
  std::stable_sort(town.begin(), town.end(), [](const auto* a, const auto* b) { return RoleNameOf(*a) < RoleNameOf(*b); });
  rows.insert(rows.end(), town.begin(), town.end());
  rows.insert(rows.end(), others.begin(), others.end());
  return rows;
}

// At tier 2 the first text is the GUI_TRINKET_TIER_2 string, a space and the level text; at tier 0
// it is the level text alone.
TrinketTexts TrinketTextsFor(const Trinket& trinket, bool evolving, bool maxLevel, const Localize& l10n) {
  TrinketTexts texts;
  const std::string level = ReplaceAll(l10n("GUI_TRINKET_LEVEL"), "%level%", std::to_string(trinket.Level));
  texts.levelAndTier = trinket.Tier > 0 ? l10n("GUI_TRINKET_TIER_" + std::to_string(trinket.Tier)) + " " + level : level;
  // The XP target depends on the tier while evolving and on the level otherwise.
  const int32_t total = evolving ? HomeTrinketService::GetXPForNextEvolution(trinket.Tier)
                                 : HomeTrinketService::GetXPForNextLevel(trinket.Level);
  texts.progress = ReplaceAll(ReplaceAll(l10n("GUI_TRINKET_XP"), "%current%", std::to_string(trinket.CurrentProgressXP)), "%total%",
                              std::to_string(total));
  // The progress text is filled in even at the maximum level; this flag tells the caller not to
  // show it.
  texts.showProgress = !maxLevel;
  return texts;
}

}  // namespace Game::Interface::Customization
