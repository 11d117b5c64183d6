// Every key the client can ask the English string table for has a text there: the keys written
// out whole in the client's sources, the keys the code composes from a stem (each folder's
// export walks every value of the stem), and the keys the catalogs in content/ name. A missing
// key reaches the screen as "en:" and the key, so the failure lists each one with where it
// comes from.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/cinematics/CinematicsTextKeys.h"
#include "client/game/GameTextKeys.h"
#include "client/home/settings/SettingsTextKeys.h"
#include "client/home/HomeTextKeys.h"
#include "client/hud/HudTextKeys.h"
#include "client/roles/RolesTextKeys.h"
#include "client/shell/TextKeys.h"
#include "client/shop/ShopTextKeys.h"
#include "client/tools/ToolsTextKeys.h"

namespace {

namespace fs = std::filesystem;

// Key -> where it was found (the first place).
using KeySources = std::map<std::string, std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Key -> text of the English table; a second entry of a key is reported as a duplicate.
std::map<std::string, std::string> LoadTable(std::vector<std::string>& duplicates) {
  pugi::xml_document doc;
  const fs::path path = fs::path(ZIRE_CONTENT_ROOT) / "XML/StringTable.en.xml";
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  EXPECT_TRUE(parsed) << path << ": " << parsed.description();
  std::map<std::string, std::string> table;
  for (pugi::xml_node entry : doc.child("StringTable").children("Entry")) {
    const std::string key = entry.attribute("key").value();
    if (!table.emplace(key, entry.text().get()).second) duplicates.push_back(key);
  }
  return table;
}

void Add(KeySources& keys, const std::vector<std::string>& found, const std::string& source) {
  for (const std::string& key : found) keys.emplace(key, source);
}

// Every match of `literal`'s first group on the client's source lines outside comments, with
// the file and line of its first occurrence.
KeySources ScanSources(const std::regex& literal) {
  KeySources found;
  for (const char* folder : {"client", "rules", "foundation", "protocol", "apps"}) {
    const fs::path root = fs::path(ZIRE_SOURCE_ROOT) / folder;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
      const std::string extension = file.path().extension().string();
      if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::istringstream lines(ReadFile(file.path()));
      std::string line;
      for (int number = 1; std::getline(lines, line); ++number) {
        const size_t code = line.find_first_not_of(" \t");
        if (code != std::string::npos && line.compare(code, 2, "//") == 0) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
          found.emplace((*it)[1], fs::relative(file.path(), ZIRE_SOURCE_ROOT).string() + ":" + std::to_string(number));
      }
    }
  }
  return found;
}

// String literals that are whole keys ("GUI_PLAY", "GAME_12"). A literal ending in "_" is a
// stem; the folder exports complete those.
void AddSourceLiterals(KeySources& keys) {
  static const std::regex literal(R"re("((?:GUI|GAME|BET)_[A-Z0-9_]*[A-Z0-9])")re");
  keys.merge(ScanSources(literal));
}

// The members of the catalogs' records that hold a localisation key.
bool IsKeyMember(const std::string& name) {
  static const std::set<std::string> members = {
      // role display data
      "roleDesc", "attributeText", "abilityVerb", "abilityText", "abilityVerb2", "abilityText2",
      "specialAbilityVerb", "specialAbilityDesc",
      // shop items, decorations, scrolls, potions
      "l10nNameKey", "l10nBlurbKey", "l10nValueKey", "l10nBannerKey",
      // ranks, game modes, keywords
      "LocKey", "bannerL10n", "menuL10n", "KeywordKey", "KeywordTooltipKey"};
  return members.count(name) > 0;
}

void AddJsonKeys(const nlohmann::json& value, const std::string& member, KeySources& keys, const std::string& source) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) AddJsonKeys(it.value(), it.key(), keys, source);
  } else if (value.is_array()) {
    for (const auto& element : value) AddJsonKeys(element, member, keys, source);
  } else if (value.is_string() && IsKeyMember(member) && !value.get<std::string>().empty()) {
    keys.emplace(value.get<std::string>(), source + " " + member);
  }
}

// Catalog members that name keys, and "l10n" attributes of the XML documents.
void AddContentKeys(KeySources& keys) {
  for (const auto& file : fs::recursive_directory_iterator(ZIRE_CONTENT_ROOT)) {
    if (!file.is_regular_file()) continue;
    const std::string source = fs::relative(file.path(), ZIRE_CONTENT_ROOT).string();
    if (file.path().extension() == ".json") {
      const nlohmann::json catalog = nlohmann::json::parse(ReadFile(file.path()), nullptr, false);
      ASSERT_FALSE(catalog.is_discarded()) << source << " is not JSON";
      AddJsonKeys(catalog, "", keys, source);
    } else if (file.path().extension() == ".xml") {
      pugi::xml_document doc;
      if (!doc.load_file(file.path().c_str())) continue;
      for (const pugi::xpath_node& node : doc.select_nodes("//*[@l10n]")) {
        const std::string key = node.node().attribute("l10n").value();
        if (!key.empty()) keys.emplace(key, source + " l10n");
      }
    }
  }
}

// Every key the client asks for: whole in the sources, composed by the folders, named by the
// catalogs.
KeySources AllKeys() {
  KeySources keys;
  AddSourceLiterals(keys);
  Add(keys, TextKeys::Composed(), "client/shell/TextKeys");
  Add(keys, GameTextKeys::Composed(), "client/game/GameTextKeys");
  Add(keys, CinematicsTextKeys::Composed(), "client/cinematics/CinematicsTextKeys");
  Add(keys, HudTextKeys::Composed(), "client/hud/HudTextKeys");
  Add(keys, RolesTextKeys::Composed(), "client/roles/RolesTextKeys");
  Add(keys, SettingsTextKeys::Composed(), "client/home/settings/SettingsTextKeys");
  Add(keys, HomeTextKeys::Composed(), "client/home/HomeTextKeys");
  Add(keys, ToolsTextKeys::Composed(), "client/tools/ToolsTextKeys");
  Add(keys, ShopTextKeys::Composed(), "client/shop/ShopTextKeys");
  AddContentKeys(keys);
  return keys;
}

TEST(StringTableKeys, EveryKeyTheClientAsksForHasAnEnglishText) {
  std::vector<std::string> duplicates;
  const auto table = LoadTable(duplicates);
  const KeySources keys = AllKeys();
  // The walk finds the families it must: a broken export or scan would pass vacuously.
  ASSERT_GT(keys.size(), 1500u);
  ASSERT_TRUE(keys.count("GUI_ROLENAME_52")) << "the role names are not walked";
  ASSERT_TRUE(keys.count("GUI_ROLE_ABILITY_VERB_1")) << "the role display data is not walked";

  std::string missing;
  int count = 0;
  for (const auto& [key, source] : keys) {
    const auto found = table.find(key);
    if (found != table.end() && !found->second.empty()) continue;
    missing += "\n  " + key + "  (" + source + ")";
    ++count;
  }
  EXPECT_EQ(count, 0) << count << " keys have no English text:" << missing;
  EXPECT_TRUE(duplicates.empty()) << "keys written twice (the first wins): " << ::testing::PrintToString(duplicates);
}

// A stem in the sources ("GUI_ROLENAME_") that no export walks would let a family of keys go
// unchecked: every stem must begin at least one key the check above walks, except the few whose
// values only the server knows, which the screens look up only when the table has them.
TEST(StringTableKeys, EveryKeyStemInTheSourcesIsWalked) {
  const std::map<std::string, std::string> unwalked = {
      {"GUI_GENERAL_NOTIFICATION_MESSAGE_", "the home server's notice numbers; shown only when the table has one"},
      {"GUI_DISCONNECTED_", "the home server's disconnect statuses; any status without a text is the server's to name"},
      {"GUI_ABILITY_EFFECT_KEYWORD_", "an effect's keyword; its popup opens only when the table has one"},
      {"ITEM_", "the shop's item captions, which no screen shows yet"},
      {"GUI_TRINKET_TIER_", "the wardrobe's trinket tier names, one per tier of the trinket catalog"},
      {"PET_SKIN_", "the wardrobe's pet names, by the cast's pet ids"},
  };
  static const std::regex stem(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*_)")re");
  const KeySources stems = ScanSources(stem);
  ASSERT_TRUE(stems.count("GUI_ROLENAME_")) << "the scan finds no stems";
  const KeySources keys = AllKeys();
  std::string lonely;
  for (const auto& [prefix, source] : stems) {
    if (unwalked.count(prefix)) continue;
    const auto next = keys.lower_bound(prefix);
    if (next == keys.end() || next->first.rfind(prefix, 0) != 0) lonely += "\n  " + prefix + "  (" + source + ")";
  }
  EXPECT_TRUE(lonely.empty()) << "stems whose keys no export walks:" << lonely;
  for (const auto& [prefix, reason] : unwalked)
    EXPECT_TRUE(stems.count(prefix)) << prefix << " is no longer in the sources; drop it from the list";
}

}  // namespace
