#pragma once
// The guide's list as data: three categories (an introduction with its how-to entry and nine
// topics, every role, every keyword), each a header followed by its entries, and which entries
// a chosen category shows. The guide's components draw these entries.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "rules/roles/RoleEnums.h"

enum class GameGuideCategory : int32_t { NONE = 0, INTRO = 1, ROLES = 2, KEYWORDS = 3 };

namespace GameGuideRules {

struct Entry {
  GameGuideCategory category = GameGuideCategory::NONE;
  bool isCategory = false;
  bool isIntro = false;   // a topic with its own title and text keys
  std::string labelKey;
  std::string titleKey;   // topics only
  std::string contentKey; // topics only
  Role role = Role::NONE;
  KeywordInfo keyword;
};

// The nine introduction topics, title key and text key.
struct Topic {
  const char* titleKey;
  const char* contentKey;
};
const std::vector<Topic>& IntroTopics();

// The list in build order. Roles: the town roles of 1 to 55 by enumeration name, then the
// coven roles and every other role of 1 to 55 in number order, then the four horsemen.
// Keywords sorted by key, ignoring case.
std::vector<Entry> BuildEntries(const std::function<FactionType(Role)>& factionOf, std::vector<KeywordInfo> keywords);

// Which entries show for a chosen category: every header, and the chosen category's entries.
std::vector<bool> Visible(const std::vector<Entry>& entries, GameGuideCategory category);
// The index of the chosen category's header and of its first entry (-1 when it has none).
struct Selection {
  int32_t header = -1;
  int32_t first = -1;
};
Selection Select(const std::vector<Entry>& entries, GameGuideCategory category);

// The how-to text with "%link%" made into the underlined, coloured link text.
std::string HowToText(std::string text, const std::string& linkText);

}  // namespace GameGuideRules
