#pragma once
// What a player owns and reports: scrolls (which raise or lower the chance of being dealt a
// role), owned scrolls and account items with their quantities, the equipped trinket, the
// feature switches, and the data of a player report. The owned-item records and the trinket
// are also elements of home payloads, whose JSON keys are these field names.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

struct Scroll {
  int32_t m_id = 0;
  int32_t m_nLots = 0;
  int32_t m_roleID = 0;
  int32_t m_nQuantity = 0;
  bool m_bIsIncrease = true;

  // Reads groups of four numbers (id, lots, role, quantity) from the start of the list; a
  // last, incomplete group reads its missing numbers as 0. An empty list gives five empty
  // scrolls.
  static std::vector<Scroll> DeserializeScrollData(const std::vector<int32_t>& scrollData, bool isIncrease);

  friend bool operator==(const Scroll&, const Scroll&) = default;
};

struct ScrollInfo {
  int32_t m_id = 0;
  int32_t m_nLots = 0;
  int32_t m_roleID = 0;
  bool m_bIsIncrease = true;
};

struct CellScrollInfo {
  std::vector<ScrollInfo> scrolls;
};

struct ScrollsOwned {
  int32_t ScrollID = 0;
  int32_t Quantity = 0;
  // "[Scroll {0} x{1}]".
  std::string ToString() const;
};

struct AccountItemOwned {
  int32_t AccountItem = 0;
  int32_t Quantity = 0;
  // "[AccountItem {0} x{1}]".
  std::string ToString() const;
};

struct Trinket {
  int32_t Level = 1;
  int32_t Tier = 0;
  int32_t RoleID = 0;
  int32_t CurrentProgressXP = 0;
  int32_t BoostedXPRemaining = 0;
  int32_t BoostedXPMultiplier = 0;

  // The lots the trinket is worth: a part from the level plus a part from the tier.
  int32_t CalculateLots() const;
};

#define ZIRE_FEATURE_SWITCHES(X) \
  X(None, 0)                     \
  X(Count, 1)

// Feature switches; none is defined yet, so every switch reads as off.
class Feature {
 public:
  enum class Switch : int32_t { ZIRE_FEATURE_SWITCHES(ZIRE_ENUM_MEMBER) };

  static inline std::array<bool, static_cast<size_t>(Switch::Count)> switches{};

  static bool IsFeatureEnabled(Switch featureSwitch);
  static void SetFeatureEnabled(Switch featureSwitch, bool enabled);
};
ZIRE_ENUM_NAMES(Feature::Switch, FeatureSwitch, ZIRE_FEATURE_SWITCHES)

struct ReportData {
  uint32_t ReporterID = 0;
  uint32_t UserReportedID = 0;
  int32_t ReportReason = 0;
  std::string ReportDetails;
};
