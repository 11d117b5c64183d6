/*
 * Turns a role deck, a game mode and the player's standing in the lobby into plain values: rows,
 * counters, button state and list size. LayOut drives the list: it has GetSortedRoleDeck run
 * AddRolesToDeck once per alignment pass, then derives separators and counters from
 * EntryAlignment. Nothing is kept between calls, so the same input and role tables give the same
 * result. Sorting and grouping must agree on which entries are buckets, or separators would land
 * in the wrong places.
 */
#include "client/roles/RoleDeckPanelRules.h"

#include <algorithm>

#include "client/shell/TextKeys.h"
#include "foundation/text/Replace.h"
#include "rules/roles/SharedRoleData.h"

namespace RoleDeckPanelRules {

namespace {

const RoleData* ResolvedRecord(Role role) {
  const RoleData* data = nullptr;
  return SharedRoleData::TryGetRoleData(role, data) ? data : nullptr;
}
const RoleBucket* BucketRecord(Role role) {
  const RoleBucket* bucket = nullptr;
  return SharedRoleData::TryGetRoleBucket(role, bucket) ? bucket : nullptr;
}

}  // namespace

// The bucket record wins when a role has both kinds. AddRolesToDeck makes the same choice, so an
// entry is counted under the alignment it was sorted by.
RoleAlignment EntryAlignment(Role role) {
  if (const RoleBucket* bucket = BucketRecord(role)) return bucket->roleAlignment;
  if (const RoleData* data = ResolvedRecord(role)) return data->roleAlignment;
  return RoleAlignment::NONE;
}

void AddRolesToDeck(std::vector<Role>& list, const std::vector<Role>& deckRoles, RoleAlignment alignment, bool isBucket) {
  std::vector<Role> picked;
  std::vector<Role> randomOfAlignment;
  for (Role role : deckRoles) {
    if (isBucket) {
      const RoleBucket* bucket = BucketRecord(role);
      if (!bucket || bucket->roleAlignment != alignment) continue;
      (bucket->subAlignment == SubAlignment::ANY ? randomOfAlignment : picked).push_back(role);
    } else {
      const RoleData* data = ResolvedRecord(role);
      // Without the bucket test, a role with both records would be picked in two passes and listed
      // twice.
      if (data && !BucketRecord(role) && data->roleAlignment == alignment) picked.push_back(role);
    }
  }
  // Stable, so equal names keep their deck order.
  std::stable_sort(picked.begin(), picked.end(), [isBucket](Role a, Role b) {
    // The records are dereferenced unchecked because a role enters `picked` only after the same
    // lookup has found its record.
    return isBucket ? BucketRecord(a)->roleName < BucketRecord(b)->roleName
                    : ResolvedRecord(a)->roleName < ResolvedRecord(b)->roleName;
  });
  list.insert(list.end(), picked.begin(), picked.end());
  list.insert(list.end(), randomOfAlignment.begin(), randomOfAlignment.end());
}

std::vector<Role> GetSortedRoleDeck(const std::vector<Role>& deckRoles) {
  struct Pass {
    RoleAlignment alignment;
    bool isBucket;
  };
  // The order here is the order on screen. A combination with no pass, such as a VAMPIRE bucket,
  // matches nothing and is dropped, so the result can be shorter than `deckRoles`.
  static constexpr Pass kPasses[] = {
      {RoleAlignment::ZERA, false},    {RoleAlignment::ZERA, true},         {RoleAlignment::COVEN, false},
      {RoleAlignment::COVEN, true},    {RoleAlignment::NEUTRAL, false},     {RoleAlignment::NEUTRAL, true},
      {RoleAlignment::VAMPIRE, false}, {RoleAlignment::CURSED_SOUL, false}, {RoleAlignment::ANY, true}};
  std::vector<Role> sorted;
  sorted.reserve(deckRoles.size());
  for (const Pass& pass : kPasses) AddRolesToDeck(sorted, deckRoles, pass.alignment, pass.isBucket);
  return sorted;
}

Layout LayOut(const RoleDeckBuilder& deck) {
  Layout layout;
  std::vector<Row>& rows = layout.rows;
  for (Role card : deck.modifierCards) rows.push_back({Row::Kind::Entry, card, false, false});
  if (!deck.modifierCards.empty()) rows.push_back({Row::Kind::Separator});
  bool first = true;
  bool entryBefore = !deck.modifierCards.empty();
  RoleAlignment previous = RoleAlignment::NONE;
  // `rows.size()` before the push is the new row's index. With one modifier card, the card is row
  // 0, the separator row 1, the first role row 2 without a stripe, and a second role of the same
  // alignment row 3 with one.
  for (Role role : GetSortedRoleDeck(deck.roles)) {
    const RoleAlignment alignment = EntryAlignment(role);
    if (!first && alignment != previous) rows.push_back({Row::Kind::Separator});
    switch (alignment) {
      case RoleAlignment::COVEN: ++layout.coven; break;
      case RoleAlignment::ZERA: ++layout.zera; break;
      case RoleAlignment::NEUTRAL: ++layout.neutral; break;
      case RoleAlignment::ANY:
        if (BucketRecord(role)) ++layout.any;
        break;
      default: break;
    }
    // Stripes on odd rows once an entry row came before.
    rows.push_back({Row::Kind::Entry, role, false, rows.size() % 2 == 1 && entryBefore});
    entryBefore = true;
    previous = alignment;
    first = false;
  }
  if (!deck.bannedRoles.empty()) rows.push_back({Row::Kind::BannedSeparator, Role::NONE, true, false});
  for (Role ban : deck.bannedRoles) rows.push_back({Row::Kind::Entry, ban, true, false});
  return layout;
}

// Only the first blocked reason is shown. A ranked game is tested before the guest case, so a
// guest there gets no wait text either. Without a localizer the text key itself becomes the marker
// text.
StartState StartButton(const GameMode& mode, bool inHostedLobby, bool amIHost, const LobbyStartRules::Localize& localize) {
  StartState state;
  const bool guestOfHost = inHostedLobby && !amIHost;
  if (mode.blockedReasons.empty()) {
    state.interactable = !guestOfHost;
  } else {
    const GameStartBlockedReason reason = mode.blockedReasons.front();
    const std::string key = TextKeys::Numbered(TextKeys::kGameStartReason, static_cast<int32_t>(reason));
    state.splatText = localize ? localize(key) : key;
    if (reason == GameStartBlockedReason::NOT_ENOUGH_PLAYERS)
      state.splatText = ReplaceAll(state.splatText, "%num%", std::to_string(mode.minPlayers));
    state.splatShown = true;
  }
  if (mode.gameType == GameType::Ranked) {
    state.buttonShown = false;
  } else if (guestOfHost) {
    state.buttonShown = false;
    state.waitTextShown = true;
  }
  return state;
}

bool InstructionsShown(GameType gameType, bool amIHost, const RoleDeckBuilder& deck) {
  return GameTypeExtensions::IsCustomVariant(gameType) && amIHost && deck.roles.empty() && deck.bannedRoles.empty();
}

// Up to 15 rows keep the starting size. Each further row adds 40 to the top and 0.04 to the match:
// 20 rows give startTop + 200 and 0.7.
Size SizeFor(int32_t activeRows, float startTop) {
  if (activeRows < 16) return {startTop, 0.5f};
  const float over = static_cast<float>(activeRows - 15);
  return {startTop + over * 40.0f, over * 0.04f + 0.5f};
}

}  // namespace RoleDeckPanelRules
