/*
 * Turns flat number lists into scrolls, formats owned items as text and works out a trinket's
 * lots. Results depend only on the arguments and the record's own fields, so calls need no order.
 */
#include "rules/records/OwnedItems.h"

#include <algorithm>
#include <limits>

std::vector<Scroll> Scroll::DeserializeScrollData(const std::vector<int32_t>& scrollData, bool isIncrease) {
  std::vector<Scroll> scrolls;
  if (scrollData.empty()) {
    Scroll empty;
    empty.m_bIsIncrease = isIncrease;
    scrolls.assign(5, empty);
    return scrolls;
  }
  const auto at = [&scrollData](size_t index) { return index < scrollData.size() ? scrollData[index] : 0; };
  // Rounds up so a partial last group has room: 6 numbers give (6 + 3) / 4 = 2 scrolls, the second
  // with role and quantity 0.
  scrolls.reserve((scrollData.size() + 3) / 4);
  for (size_t i = 0; i < scrollData.size(); i += 4) {
    Scroll scroll;
    scroll.m_id = at(i);
    scroll.m_nLots = at(i + 1);
    scroll.m_roleID = at(i + 2);
    scroll.m_nQuantity = at(i + 3);
    scroll.m_bIsIncrease = isIncrease;
    scrolls.push_back(scroll);
  }
  return scrolls;
}

std::string ScrollsOwned::ToString() const {
  return "[Scroll " + std::to_string(ScrollID) + " x" + std::to_string(Quantity) + "]";
}

std::string AccountItemOwned::ToString() const {
  return "[AccountItem " + std::to_string(AccountItem) + " x" + std::to_string(Quantity) + "]";
}

// The level bands join without a drop: level 10 gives 20, 20 gives 40, 30 gives 80 and 31 gives
// 85. Level 25 with tier 3 gives 60 + 210 = 270. Tiers outside 1 to 5 add nothing.
int32_t Trinket::CalculateLots() const {
  // Level and tier come from the home server; work in 64 bits so that no level overflows.
  const int64_t level = Level;
  int64_t lots = 0;
  if (level < 0) {
    lots = 10;
  } else if (level <= 10) {
    lots = level + 10;
  } else if (level <= 20) {
    lots = level * 2;
  } else if (level <= 30) {
    lots = level * 4 - 40;
  } else {
    lots = level * 5 - 70;
  }
  switch (Tier) {
    case 1: lots += 30; break;
    case 2: lots += 110; break;
    case 3: lots += 210; break;
    case 4: lots += 410; break;
    case 5: lots += 810; break;
    default: break;
  }
  // Caps before narrowing, since five times a huge level exceeds 32 bits.
  return static_cast<int32_t>(std::min<int64_t>(lots, std::numeric_limits<int32_t>::max()));
}

bool Feature::IsFeatureEnabled(Switch /*featureSwitch*/) { return false; }

void Feature::SetFeatureEnabled(Switch /*featureSwitch*/, bool /*enabled*/) {}
