// The shop and the home's featured card in the client as the program installs it (its own cast,
// not a test's): a character the account owns is marked as owned in the shop, and the
// characters, skins and pets show the cast's pictures.

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shop/store/HomeFeaturedItemElementsPanel.h"
#include "client/shop/store/HxmShopItemsPanel.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/e2e/MenuWalk.h"

namespace {

using IC = ItemTypeCategory;
using e2e::MenuWalk;

class ShopCastServerTest : public e2e::InProcessFixture {
 protected:
  static HxmShopItemButton* Tile(const HxmShopListItemsPanel& list, IC category, int32_t id) {
    for (const auto& ref : list.items())
      if (HxmShopItemButton* tile = ref.Get())
        if (tile->itemData() && tile->itemData()->Category == category && tile->itemData()->id == id) return tile;
    return nullptr;
  }
  static std::string PictureOf(const platform::Image* image) {
    if (!image || !image->gameObject()->activeInHierarchy() || !image->sprite()) return {};
    return image->sprite()->name();
  }
  static bool Shown(const platform::GameObject* object) { return object && object->activeSelf(); }
};

TEST_F(ShopCastServerTest, TheShopMarksAnOwnedCharacterAndDrawsTheCastsPictures) {
  // The shop lists a character under its skin: skin 1 is character 2's, skin 2 character 3's.
  home.ownedCharacters = {2};
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  MenuWalk walk([this](const std::function<bool()>& until) { return Pump(until); });
  HomeSceneController* homeScene = walk.SettledHome();
  ASSERT_NE(homeScene, nullptr) << Dump();

  // The featured card shows its character's picture.
  HomeFeaturedListItem* featured = nullptr;
  ASSERT_TRUE(Pump([&] {
    featured = platform::Object::FindObjectOfType<HomeFeaturedListItem>(false);
    return featured && featured->itemData();
  })) << Dump();
  EXPECT_EQ(featured->itemData()->Category, IC::Character);
  EXPECT_EQ(PictureOf(featured->headshot.Get()), "Cast/Skin" + std::to_string(featured->itemData()->id));

  homeScene->HandleClickShop();
  HxmShopListItemsPanel* list = nullptr;
  ASSERT_TRUE(Pump([&] {
    list = platform::Object::FindObjectOfType<HxmShopListItemsPanel>(false);
    return list != nullptr;
  })) << Dump();
  struct Case {
    IC category;
    int32_t id;
    bool owned;
    const char* picture;
  };
  for (const Case& c : {Case{IC::Character, 1, true, "Cast/Skin1"}, Case{IC::Character, 2, false, "Cast/Skin2"},
                        Case{IC::CharacterSkin, 101, false, "Cast/Skin101"}, Case{IC::Pet, 2, false, "Cast/Pet2"}}) {
    SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.category)) + "/" + std::to_string(c.id));
    list->ShowCategory(c.category);
    app->RunFrame();
    HxmShopItemButton* tile = Tile(*list, c.category, c.id);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Shown(tile->alreadyOwnedPurchaseElements.Get()), c.owned);
    EXPECT_EQ(Shown(tile->canPurchaseElements.Get()), !c.owned);
    EXPECT_EQ(PictureOf(tile->headhsot.Get()), c.picture);
  }
}

}  // namespace
