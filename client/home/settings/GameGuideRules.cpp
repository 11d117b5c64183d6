/*
 * Builds the guide's list as one flat vector and answers questions about it by index. BuildEntries
 * puts each category's header directly before that category's entries, and Select depends on that
 * order. Visible returns one flag per entry, in the same order as the list it was given.
 */
#include "client/home/settings/GameGuideRules.h"

#include <algorithm>
#include <cctype>

#include "foundation/text/Replace.h"

namespace GameGuideRules {

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which bytes above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Entry Header(GameGuideCategory category, const char* key) {
  Entry entry;
  entry.category = category;
  entry.isCategory = true;
  entry.labelKey = key;
  return entry;
}

Entry RoleEntry(Role role) {
  Entry entry;
  entry.category = GameGuideCategory::ROLES;
  entry.labelKey = "GUI_ROLENAME_" + std::to_string(static_cast<int32_t>(role));
  entry.role = role;
  return entry;
}

}  // namespace

const std::vector<Topic>& IntroTopics() {
  static const std::vector<Topic> topics = {
      {"GUI_SETTINGS_GAME_GUIDE_NEW_PLAYERS", "GUI_TUTORIAL_TIP_0"},
      {"GUI_SETTINGS_GAME_GUIDE_ROLE_CARD", "GUI_TUTORIAL_TIP_3"},
      {"GUI_SETTINGS_GAME_GUIDE_SPECIAL_ABILITY", "GUI_TUTORIAL_TIP_2"},
      {"GUI_SETTINGS_GAME_GUIDE_NIGHT_ABILITY", "GUI_TUTORIAL_TIP_4"},
      {"GUI_SETTINGS_GAME_GUIDE_LAST_WILL", "GUI_TUTORIAL_TIP_5"},
      {"GUI_SETTINGS_GAME_GUIDE_VOTING", "GUI_TUTORIAL_TIP_6"},
      {"GUI_SETTINGS_GAME_GUIDE_YOU_DIED", "GUI_TUTORIAL_TIP_1"},
      {"GUI_SETTINGS_GAME_GUIDE_SCROLLS_TITLE", "GUI_SETTINGS_GAME_GUIDE_SCROLLS_TEXT"},
      {"GUI_SETTINGS_GAME_GUIDE_TOME_TITLE", "GUI_SETTINGS_GAME_GUIDE_TOME_TEXT"},
  };
  return topics;
}

// Positions follow from the push order: the introduction header is 0, the how-to entry 1, the nine
// topics 2 to 10 and the roles header 11. The keywords header comes after the last role. The
// keyword list is taken by value because it is sorted and then moved from.
std::vector<Entry> BuildEntries(const std::function<FactionType(Role)>& factionOf, std::vector<KeywordInfo> keywords) {
  std::vector<Entry> entries;
  entries.push_back(Header(GameGuideCategory::INTRO, "GUI_SETTINGS_GAME_GUIDE_INTRO"));
  Entry howTo;
  howTo.category = GameGuideCategory::INTRO;
  howTo.labelKey = "GUI_SETTINGS_GAME_GUIDE_INTRO_HOW_TO";
  entries.push_back(howTo);
  for (const Topic& topic : IntroTopics()) {
    Entry entry;
    entry.category = GameGuideCategory::INTRO;
    entry.isIntro = true;
    entry.labelKey = topic.titleKey;
    entry.titleKey = topic.titleKey;
    entry.contentKey = topic.contentKey;
    entries.push_back(entry);
  }

  entries.push_back(Header(GameGuideCategory::ROLES, "GUI_SETTINGS_GAME_GUIDE_ROLES"));
  std::vector<Role> town, coven, other;
  for (int32_t number = 1; number <= 55; ++number) {
    // Numbers without a known role are skipped before the cast, so factionOf is asked about known
    // roles only.
    if (!IsKnownRole(number)) continue;
    const Role role = static_cast<Role>(number);
    const FactionType faction = factionOf(role);
    (faction == FactionType::ZERA ? town : faction == FactionType::COVEN ? coven : other).push_back(role);
  }
  // Names are compared in lower case first; two that differ only in case fall back to the exact
  // spelling, so their order is still fixed.
  std::stable_sort(town.begin(), town.end(), [](Role a, Role b) {
    const std::string an(RoleName(a)), bn(RoleName(b));
    const std::string al = Lower(an), bl = Lower(bn);
    return al != bl ? al < bl : an < bn;
  });
  // Only the town group was sorted. The other two keep the number order in which the loop above
  // filled them.
  for (const auto* group : {&town, &coven, &other})
    for (Role role : *group) entries.push_back(RoleEntry(role));
  for (Role role : {Role::FAMINE, Role::WAR, Role::PESTILENCE, Role::DEATH}) entries.push_back(RoleEntry(role));

  entries.push_back(Header(GameGuideCategory::KEYWORDS, "GUI_SETTINGS_GAME_GUIDE_KEYWORDS"));
  std::stable_sort(keywords.begin(), keywords.end(),
                   [](const KeywordInfo& a, const KeywordInfo& b) { return Lower(a.KeywordKey) < Lower(b.KeywordKey); });
  for (KeywordInfo& keyword : keywords) {
    Entry entry;
    entry.category = GameGuideCategory::KEYWORDS;
    // The label key is copied before the keyword is moved into the entry; the other way round it
    // would be read from a moved-from object.
    entry.labelKey = keyword.KeywordKey;
    entry.keyword = std::move(keyword);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<bool> Visible(const std::vector<Entry>& entries, GameGuideCategory category) {
  std::vector<bool> visible;
  visible.reserve(entries.size());
  for (const Entry& entry : entries) visible.push_back(entry.isCategory || entry.category == category);
  return visible;
}

// The first match is taken as the header and the second as the first entry, which holds only while
// a header precedes its entries. For ROLES in a list from BuildEntries this gives header 11 and
// first 12. A category with just a header leaves first at -1, and one that is absent leaves both
// at -1.
Selection Select(const std::vector<Entry>& entries, GameGuideCategory category) {
  Selection selection;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].category != category) continue;
    if (selection.header < 0) {
      selection.header = static_cast<int32_t>(i);
    } else {
      selection.first = static_cast<int32_t>(i);
      break;
    }
  }
  return selection;
}

std::string HowToText(std::string text, const std::string& linkText) {
  return ReplaceAll(text, "%link%", "<u><color=#FFBE00>" + linkText + "</color></u>");
}

}  // namespace GameGuideRules
