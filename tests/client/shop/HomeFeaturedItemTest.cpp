// The home scene's featured shop item over the fixture catalogue: the first entry the player can
// still buy, moving on as the inventory fills, staying hidden when nothing is left, following the
// home view and the friends panel, and recording the item for the shop on a click.

#include <gtest/gtest.h>

#include "client/game/GameServices.h"
#include "client/shop/store/HomeFeaturedItemElementsPanel.h"
#include "client/ui/TemplateParts.h"
#include "tests/client/shop/ShopSceneFixture.h"

namespace {

using namespace shoptest;

struct HomeFeaturedItemTest : ShopSceneFixture {
  HomeFeaturedItemTest() {
    platform::GameObject& object = platform::GameObject::Create("Featured");
    panel = object.AddComponent<HomeFeaturedItemElementsPanel>();
    panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
    auto* catalog = object.AddComponent<HomeFeaturedItemCatalog>();
    // Owned to the maximum, hidden from the shop, missing, then two that can be bought.
    catalog->FeaturedItems = {{"owned", 1, "BLURB_OWNED", IC::Character},
                              {"hidden", 7, "BLURB_HIDDEN", IC::AccountItem},
                              {"missing", 9, "BLURB_MISSING", IC::Pet},
                              {"new character", 2, "BLURB_NEW", IC::Character},
                              {"pet", 1, "BLURB_PET", IC::Pet}};
    panel->catalog = catalog;
    platform::GameObject& entry = platform::GameObject::Create("Entry");
    entry.transform()->SetParent(object.transform());
    item = entry.AddComponent<HomeFeaturedListItem>();
    item->labelText = TemplateParts::Label(entry, "Label", {0, 0}, {200, 40});
    item->blurbText = TemplateParts::Label(entry, "Blurb", {0, -40}, {200, 40});
    panel->featuredItem = item;
    Frame();
  }
  std::string Label() const { return item->labelText.Get()->text(); }
  bool Visible() const { return Shown(panel->panelCanvas.Get()); }
  void Own(IC category, int32_t id) {
    User().Inventory().SetAmount(category, id, 1);
    User().OnInventoryUpdated.Raise();
  }
  void Result(Home::Shop::ResultCode code) {
    Home::Shop::ProductPurchaseResult result;
    result.Code = code;
    User().OnInventoryUpdatedWithPurchaseResult.Raise(result);
  }

  HomeFeaturedItemElementsPanel* panel = nullptr;
  HomeFeaturedListItem* item = nullptr;
};

TEST_F(HomeFeaturedItemTest, TheFirstBuyableEntryShowsAndTheNextTakesOverOnceItIsOwned) {
  EXPECT_TRUE(panel->canShow());
  EXPECT_EQ(Label(), "CHARACTER_NEW");
  EXPECT_EQ(item->blurbText.Get()->text(), "BLURB_NEW");
  item->OnClick();
  EXPECT_EQ(Opening().category, IC::Character);
  EXPECT_EQ(Opening().id, 2);

  Own(IC::Character, 2);
  EXPECT_EQ(Label(), "PET");
  // A refusal redoes nothing, even when the inventory changed unannounced.
  User().Inventory().SetAmount(IC::Pet, 1, 1);
  Result(Home::Shop::ResultCode::NotAvailable);
  EXPECT_EQ(Label(), "PET");
  EXPECT_TRUE(panel->canShow());
  Result(Home::Shop::ResultCode::Eligible);
  EXPECT_FALSE(panel->canShow()) << "nothing left to feature";
  EXPECT_FALSE(Visible());
  for (HomeView view : {HomeView::SHOP, HomeView::DEFAULT}) {
    Service::Home().Interface().View.Set(view);
    EXPECT_FALSE(Visible()) << "stays hidden on every view";
  }
}

TEST_F(HomeFeaturedItemTest, TheViewAndTheFriendsPanelHideIt) {
  GameInterfaceService& hub = GameServices::Instance().Interface();
  HomeInterfaceService& home = Service::Home().Interface();
  home.View.Set(HomeView::SHOP);
  EXPECT_FALSE(Visible());
  home.View.Set(HomeView::DEFAULT);
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(panel->IsShowing());
  hub.IsFriendsAndNotificationsOpen.Set(true);
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_F_AND_N);
  EXPECT_FALSE(Visible());
  hub.IsFriendsAndNotificationsOpen.Set(false);
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_FRIENDS);
  EXPECT_FALSE(Visible()) << "only the friends panel's trigger counts";
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_F_AND_N);
  EXPECT_TRUE(Visible());
}

}  // namespace
