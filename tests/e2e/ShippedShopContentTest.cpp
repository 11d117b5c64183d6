// The shipped catalogues agree: every item the shop sells has a name in the English string
// table, and every character, skin and pet it sells is in the cast with a figure the town can
// make, a picture on the atlas and a name. The failure lists each item that does not resolve.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/world/WorldInstall.h"
#include "platform/core/Templates.h"
#include "tests/support/EngineScope.h"

namespace {

nlohmann::json ReadJson(const std::string& relative) {
  std::ifstream in(std::string(ZIRE_CONTENT_ROOT) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

std::set<std::string> TableKeys() {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((std::string(ZIRE_CONTENT_ROOT) + "/XML/StringTable.en.xml").c_str()));
  std::set<std::string> keys;
  for (pugi::xml_node entry : doc.child("StringTable").children("Entry"))
    if (*entry.text().get()) keys.insert(entry.attribute("key").value());
  return keys;
}

// Every sprite and alias name the atlas answers to.
std::set<std::string> AtlasNames() {
  const nlohmann::json atlas = ReadJson("Images/Atlas.json");
  std::set<std::string> names;
  for (const auto& sheet : atlas["sheets"])
    for (const auto& sprite : sheet["sprites"]) names.insert(sprite["name"].get<std::string>());
  for (const auto& [alias, target] : atlas["aliases"].items()) names.insert(alias);
  return names;
}

TEST(ShippedShopContentTest, EveryItemTheShopSellsResolvesInTheCastTheAtlasAndTheStringTable) {
  testsupport::EngineScope scope;  // templates live in an engine
  RegisterWorldTemplates();
  const std::set<std::string> texts = TableKeys();
  const std::set<std::string> pictures = AtlasNames();
  CastService cast;
  cast.SetCatalog(CastOfCharactersFlatpacked::FromCatalog(ReadJson("CastOfCharactersFlatpacked.json")));
  ASSERT_NE(cast.catalog(), nullptr);
  cast.Init();
  ASSERT_TRUE(cast.IsReady()) << "the cast repeats a skin or pet id, or a character's base skin";

  std::vector<std::string> faults;
  const auto fault = [&](const std::string& item, const std::string& what) { faults.push_back(item + ": " + what); };
  const auto figureAndPicture = [&](const std::string& item, const std::string& templateKey, const std::string& picture) {
    if (!platform::Templates::IsRegistered(templateKey)) fault(item, "no figure template \"" + templateKey + "\"");
    if (!pictures.count(picture)) fault(item, "no picture \"" + picture + "\" on the atlas");
  };
  const auto skinEntry = [&](int32_t skinId) -> const CharacterAsset* {
    for (const CharacterAsset& a : cast.catalog()->characterAssets)
      if (a.skinId == skinId) return &a;
    return nullptr;
  };

  const nlohmann::json shop = ReadJson("ShopData.json")["shop"];
  size_t sold = 0;
  for (const auto& [list, entries] : shop.items()) {
    for (const nlohmann::json& entry : entries) {
      if (entry.value("HideFromShop", false)) continue;
      ++sold;
      const int32_t id = entry.value("id", 0);
      const std::string item = list + " " + std::to_string(id);
      const std::string nameKey = entry.value("l10nNameKey", "");
      if (!texts.count(nameKey)) fault(item, "no text for \"" + nameKey + "\"");
      if (list == "shopCharacters" || list == "shopCharacterSkins") {
        // A character is sold under one of its skins.
        const CharacterAsset* skin = skinEntry(id);
        if (!skin) {
          fault(item, "the cast has no skin " + std::to_string(id));
          continue;
        }
        if (list == "shopCharacterSkins" && skin->isBaseSkin) fault(item, "sold as a skin but is its character's own");
        figureAndPicture(item, skin->templateKey, skin->bust);
        if (!texts.count("SKIN_" + std::to_string(id))) fault(item, "no text for SKIN_" + std::to_string(id));
      } else if (list == "shopPets") {
        const PetAsset* pet = cast.GetPetAt(id);
        if (!pet) {
          fault(item, "the cast has no pet " + std::to_string(id));
          continue;
        }
        figureAndPicture(item, pet->templateKey, pet->headshot);
        if (!texts.count(pet->l10nNameKey)) fault(item, "no text for the cast's \"" + pet->l10nNameKey + "\"");
      }
    }
  }
  EXPECT_GT(sold, 20u) << "the shop's lists were read";
  EXPECT_EQ(faults, std::vector<std::string>{});

  // Every skin of the cast has its picture, and some character can change its skin.
  bool anyHasSkins = false;
  for (const CharacterAsset& a : cast.catalog()->characterAssets) {
    if (!pictures.count(a.bust)) ADD_FAILURE() << "skin " << a.skinId << " has no picture \"" << a.bust << "\"";
    if (cast.FindBaseSkin(a.characterId) == nullptr) ADD_FAILURE() << "skin " << a.skinId << " has no base skin";
    anyHasSkins = anyHasSkins || cast.DoesCharacterHaveSkins(a.characterId);
  }
  EXPECT_TRUE(anyHasSkins);
}

}  // namespace
