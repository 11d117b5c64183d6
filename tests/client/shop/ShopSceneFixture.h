/*
 * Feeds a small JSON catalogue through a fake content system into the services behind
 * Service::Home(), then gives tests short ways to drive and read the shop. The constructor stops
 * short of loading the scene: a test may still change the account, the opening item or the texts,
 * and then calls Open. State, List, Info and the helpers built on them follow the shop pointer
 * that Open sets, so they must not be used earlier. The services outlive a single fixture, which
 * is why the destructor takes back the seams it set.
 */
#pragma once
// The shop scene over a fixture catalogue on the manual clock, for the shop's scene tests: the
// catalogue, the account that owns a little of it, and helpers that open the scene and read its
// panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/home/home/HomeSceneController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/ShellSeams.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shop/ShopInstall.h"
#include "client/shop/store/HxmShop.h"
#include "client/ui/DialogController.h"
#include "foundation/settings/PlatformConfig.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ShippedContent.h"

namespace shoptest {

using IC = ItemTypeCategory;
using V = HxmShopViewMode;
using S = HxmShopSubview;
using nlohmann::json;

// The key serves as both Name and text key, so a test can compare tiles and panel texts with the
// same word. A product of 0 stands for an entry without a product id.
inline json Entry(int id, const std::string& key, int price, int sort, int product = 0) {
  return {{"id", id}, {"Name", key}, {"l10nNameKey", key}, {"l10nBlurbKey", key + "_BLURB"}, {"ZeraPoints", price}, {"ManualSortId", sort}, {"TPProductId", product}};
}
// Works on its own copy; a field in more replaces one of the same name in entry.
inline json With(json entry, const json& more) {
  entry.update(more);
  return entry;
}

// Tests depend on these numbers and gaps: prices and limits appear in expected texts, and there is
// no list for maps, so that subview comes up empty. Ids repeat between lists, so an item is named
// by category and id together.
inline json FixtureShop() {
  return {
      {"shopCharacters", {Entry(1, "CHARACTER_OWNED", 500, 1), Entry(2, "CHARACTER_NEW", 700, 2)}},
      {"shopCharacterSkins", {Entry(101, "SKIN_OF_2", 250, 1)}},
      {"shopPets", {Entry(1, "PET", 300, 1)}},
      {"shopAccountItems",
       {With(Entry(0, "NAME_CHANGE", 300, 1), {{"MaxQuantity", -1}}), With(Entry(1, "BLESSED_SLOT", 400, 2, 10200100), {{"MaxQuantity", 5}}),
        With(Entry(2, "CURSED_SLOT", 400, 3, 10200200), {{"MaxQuantity", 5}}), With(Entry(500, "REDEEM", 0, 4), {{"MaxQuantity", -1}}),
        With(Entry(501, "CREATOR", 0, 5), {{"MaxQuantity", -1}}), With(Entry(7, "HIDDEN", 100, 6), {{"HideFromShop", true}})}},
      {"shopAccountFeatures", {With(Entry(3, "TRINKET", 2000, 7), {{"MaxQuantity", 1}}), With(Entry(4, "FEATURE", 900, 8), {{"MaxQuantity", 1}})}},
      {"shopScrolls", {With(Entry(1, "SCROLL_LUCK", 50, 1), {{"MaxQuantity", 10}}), With(Entry(2, "SCROLL_HASTE", 60, 2), {{"MaxQuantity", 10}})}},
      {"shopCursedScrolls", {With(Entry(101, "CURSE_GLOOM", 50, 1), {{"MaxQuantity", 10}})}},
      {"shopWallpapers", {Entry(1, "WALLPAPER", 100, 1)}},
      {"shopHouses", {Entry(1, "HOUSE", 800, 1)}},
      {"shopDeathAnimations", {Entry(1, "DEATH", 0, 1)}},
      {"shopPacks", {With(Entry(1, "PACK", 1200, 1), {{"IsPack", true}, {"PackId", 1}, {"PackInfoId", 1}})}},
  };
}

// One of the previewed items is a wallpaper, which gives the pack its interior toggle in the
// information panel.
inline json FixturePacks() {
  return {{"Packs", {{{"Name", "Pack"}, {"CatalogEntryId", 1}, {"Value", "Worth more"}, {"PreviewItems", {{{"ItemType", 3}, {"Id", 2}}, {{"ItemType", 9}, {"Id", 1}}}}}}}};
}

// Skin 101 belongs to character 2; a character's own skin has the character's id.
struct FixtureSkins final : ICastSkinsSeam {
  // SKIN_OF_2 therefore can't be bought at first, as the account starts with character 1 only.
  int32_t GetCharacterIdBySkinId(int32_t skinId) const override { return skinId == 101 ? 2 : skinId; }
};

struct ShopSceneFixture : testsupport::ScreenFixture {
  // `shopData`: the shop catalogue; `collaborators`: the account's seams (none: its stand-ins).
  explicit ShopSceneFixture(const json& shopData = FixtureShop(), AccountCollaborators collaborators = {}) {
    // The catalogues must be in place before Preload asks for them.
    content.AddCatalog("ShopData", {{"shop", shopData}});
    // The catalogue's texts are in the string table, each reading as its key.
    for (const auto& [list, entries] : shopData.items())
      for (const json& entry : entries)
        for (const char* field : {"l10nNameKey", "l10nBlurbKey"})
          if (entry.contains(field) && entry[field].is_string()) localization->Set(entry[field].get<std::string>(), entry[field].get<std::string>());
    content.AddCatalog("CatalogOfPacks", FixturePacks());
    HomeServices& home = Service::Home();
    home.ApplicationService().SetIsServiceInitializationComplete(true);
    home.UserService().Init(0, home.NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID, collaborators);
    InstallShellCatalogSeams();
    // Set after InstallShellCatalogSeams so that nothing installed there can replace it.
    CatalogSeams::SetCastSkins(&skins);
    home.Shop().Preload();
    // Gives the load started by Preload its frames on the manual clock before Init uses the
    // result.
    Frames(6);
    home.Shop().Init();
    User().Inventory().SetAmount(IC::Character, 1, 1);
    // Less than the 700 of CHARACTER_NEW, whose confirmation opens all the same.
    User().UserInfo().ZeraPoints = 500;
    RegisterDialogTemplates();
    RegisterSettingsTemplates();
    RegisterHxmShopTemplates();
    RegisterShellScenes();
  }
  ~ShopSceneFixture() override {
    // Closes settings popups a test left open, with a frame to finish closing while the seams are
    // still set.
    for (SettingsController* popup : platform::Object::FindObjectsOfType<SettingsController>()) popup->Close();
    Frame();
    // The seam holds a pointer to the skins member, which would dangle once this fixture is gone.
    CatalogSeams::SetCastSkins(nullptr);
    CatalogSeams::SetAccount(nullptr);
    ClearSceneContentForTests();
  }

  static HomeUserService& User() { return Service::Home().UserService(); }
  static HomeInterfaceService::ShopItemToShow& Opening() { return Service::Home().Interface().shopItemToShow; }

  // Loading builds the scene and the next frame starts it, hence the frames before the search. A
  // test may call this again for a second visit; tiles and panels taken from the earlier scene are
  // then stale. With no shop found, at(0) throws and ends the test.
  HxmShop& Open() {
    EXPECT_TRUE(env.engine.scenes().LoadScene(SceneNames::ShopScene, platform::LoadSceneMode::Single));
    Frames(2);
    auto shops = platform::Object::FindObjectsOfType<HxmShop>();
    EXPECT_EQ(shops.size(), 1u);
    shop = shops.at(0);
    return *shop;
  }
  HxmShopState& State() { return shop->hxmShopState(); }
  HxmShopListItemsPanel& List() { return *shop->itemsPanel.Get()->shopListItems.Get(); }
  HxmShopSelectedItemInfoPanel& Info() { return *shop->infoPanel.Get(); }
  // The shown tiles' name keys, in list order.
  std::vector<std::string> Tiles() {
    std::vector<std::string> out;
    for (const auto& tile : List().items())
      if (tile.Get() && tile.Get()->gameObject()->activeSelf()) out.push_back(tile.Get()->itemData()->Name);
    return out;
  }
  // Unlike Tiles, this doesn't check whether the tile is active. Gives null when the name is not
  // in the current list.
  HxmShopItemButton* Tile(const std::string& name) {
    for (const auto& tile : List().items())
      if (tile.Get() && tile.Get()->itemData()->Name == name) return tile.Get();
    return nullptr;
  }
  std::string Selected() {
    const auto& item = State().selectedItem.Get();
    return item ? item->Name : "(none)";
  }
  // Every member of the group must carry an HxmShopLeftButton. ClickView uses the result
  // unchecked, so the mode needs a button.
  FWK_Button* LeftButton(V mode) {
    for (FWK_Button* b : shop->leftButtons.Get()->buttonGroup.Get()->members())
      if (b->GetComponent<HxmShopLeftButton>()->viewMode == mode) return b;
    return nullptr;
  }
  void ClickView(V mode) { LeftButton(mode)->onClick().Invoke(); }
  template <typename Log>
  static long Count(const Log& log, std::string_view part) {
    // Counts matching lines, so a line that holds the part twice counts once.
    return std::count_if(log.lines.begin(), log.lines.end(), [&](const auto& l) { return l.text.find(part) != std::string::npos; });
  }
  // The shop's requests (purchases, codes) go out on the recorded home connection.
  void ConnectShop() { Service::Home().Shop().InjectDependencies(profile, Service::Home().NetworkService(), config); }
  // One home message as the server would send it: the type byte, then the JSON body.
  static void FeedHome(uint8_t type, const std::string& body) {
    auto bytes = std::make_shared<ByteArray>();
    bytes->push_back(type);
    bytes->insert(bytes->end(), body.begin(), body.end());
    // Tests check the effects right after this call, without a frame between.
    Service::Home().NetworkService().ProcessMessages(bytes);
  }
  static DialogController* OpenDialog() {
    auto dialogs = platform::Object::FindObjectsOfType<DialogController>();
    // With several dialogs open this is just the first one found, so close one before checking the
    // next.
    return dialogs.empty() ? nullptr : dialogs.front();
  }
  // A group that is visible but takes no input counts as not shown, and so does a null one.
  static bool Shown(platform::CanvasGroup* group) { return group && group->alpha() > 0 && group->interactable(); }

  platform::content::FakeContentSystem content;
  // Declared after content so that it is destroyed first, while the system it refers to still
  // exists.
  platform::content::CurrentContentScope useContent{content};
  FixtureSkins skins;
  SharedInfoProfile profile;
  PlatformConfig config;
  // Not owned: the object belongs to the loaded scene.
  HxmShop* shop = nullptr;
};

}  // namespace shoptest
