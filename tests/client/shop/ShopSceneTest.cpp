// The shop scene built from its content over a fixture catalogue, on the manual clock: what it
// opens on (and that the opening item is used once), the views and subviews, the lists with
// their extra entries, order and search, the tiles and the information panel following the
// inventory, the balance following the currency, the settings popup, and the road home.

#include <gtest/gtest.h>

#include "client/shell/navigation/SceneManifest.h"
#include "tests/client/shop/ShopSceneFixture.h"

namespace {

using namespace shoptest;
using ShopSceneTest = ShopSceneFixture;

TEST_F(ShopSceneTest, OpensOnTheDefaultViewWithWhatCanStillBeBoughtFirstAndItSelected) {
  Open();
  EXPECT_EQ(State().shopViewMode.Get(), V::Characters);
  EXPECT_EQ(State().shopSubview.Get(), S::Characters);
  // The owned character sorts behind the one that can still be bought, whatever its sort id.
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"CHARACTER_NEW", "CHARACTER_OWNED"}));
  EXPECT_EQ(Selected(), "CHARACTER_NEW");
  EXPECT_TRUE(Tile("CHARACTER_NEW")->button()->selected());
  EXPECT_FALSE(Tile("CHARACTER_OWNED")->canPurchaseElements.Get()->activeSelf());
  EXPECT_TRUE(Tile("CHARACTER_OWNED")->alreadyOwnedPurchaseElements.Get()->activeSelf());
  EXPECT_TRUE(LeftButton(V::Characters)->selected());
  EXPECT_EQ(Info().title.Get()->text(), "CHARACTER_NEW");
  EXPECT_EQ(Info().description.Get()->text(), "CHARACTER_NEW_BLURB");
  EXPECT_TRUE(Shown(Info().canvasGroup.Get()));
  EXPECT_EQ(shop->bannerPanel.Get()->balanceText.Get()->text(), "GUI_TP_AMT");
  // The tile templates stay hidden beside the tiles made from them.
  EXPECT_EQ(platform::Object::FindObjectsOfType<HxmShopItemButton>().size(), 2u);
  EXPECT_FALSE(List().templateItem.Get()->gameObject()->activeSelf());
}

TEST_F(ShopSceneTest, PanelsTakeTheStateInOrderSoTheListDrawsForTheFinalSubview) {
  // The scene is built now and starts at the next frame: listen before it does.
  ASSERT_TRUE(env.engine.scenes().LoadScene(SceneNames::ShopScene, platform::LoadSceneMode::Single));
  shop = platform::Object::FindObjectOfType<HxmShop>(false);
  ASSERT_NE(shop, nullptr);
  std::vector<std::string> changes;
  platform::Subscription view = State().shopViewMode.OnChanged.Subscribe(
      [&](const V& v) { changes.push_back("view " + ToString(v)); });
  platform::Subscription subview = State().shopSubview.OnChanged.Subscribe([&](const S& s) {
    changes.push_back("subview " + ToString(s) + (List().items().empty() ? "" : " (list drawn)"));
  });
  Frames(2);
  // The left-hand buttons choose the view, each subcategory group its default (exteriors,
  // interiors, scrolls), the title header the view's own subview, and only then the list draws.
  EXPECT_EQ(changes, (std::vector<std::string>{"view Characters", "subview Houses", "subview Walls", "subview Scrolls",
                                               "subview Characters"}));
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"CHARACTER_NEW", "CHARACTER_OWNED"}));
}

TEST_F(ShopSceneTest, TheOpeningItemIsShownOnceAndThenForgotten) {
  struct Case {
    const char* what;
    IC category;
    int32_t id;
    V view;
    S subview;
    const char* selected;
    bool tileChosen;
  };
  const Case cases[] = {
      {"an account feature opens the account view", IC::AccountFeature, 3, V::AccountItems, S::AccountItems, "TRINKET", true},
      {"a pack opens the bundles", IC::Pack, 1, V::Bundles, S::Bundles, "PACK", true},
      {"a pet keeps the default view", IC::Pet, 1, V::Characters, S::Characters, "PET", false},
      {"a hidden item selects nothing", IC::AccountItem, 7, V::AccountItems, S::AccountItems, "(none)", false},
      {"a missing item selects nothing", IC::Map, 4, V::Characters, S::Characters, "(none)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opening() = {c.category, c.id};
    Open();
    EXPECT_EQ(State().shopViewMode.Get(), c.view);
    EXPECT_EQ(State().shopSubview.Get(), c.subview);
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_TRUE(LeftButton(c.view)->selected());
    if (c.tileChosen) {
      EXPECT_TRUE(Tile(c.selected)->button()->selected());
    } else {
      // Nothing chosen in the list for an item it does not show.
      for (const auto& tile : List().items()) EXPECT_FALSE(tile.Get()->button()->selected()) << tile.Get()->itemData()->Name;
    }
    EXPECT_EQ(Shown(Info().canvasGroup.Get()), std::string(c.selected) != "(none)");
    EXPECT_EQ(Opening().id, -1);
    EXPECT_EQ(Opening().category, IC::Undefined);
  }
  // The next visit opens on nothing in particular.
  Open();
  EXPECT_EQ(Selected(), "CHARACTER_NEW");
}

TEST_F(ShopSceneTest, ListsMixTheirExtrasInAndTheSearchFiltersOnlyTheScrollLists) {
  Open();
  ClickView(V::AccountItems);
  EXPECT_EQ(State().shopSubview.Get(), S::AccountItems);
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"NAME_CHANGE", "BLESSED_SLOT", "CURSED_SLOT", "REDEEM", "CREATOR", "TRINKET", "FEATURE"}));
  ClickView(V::Scrolls);
  EXPECT_EQ(State().shopSubview.Get(), S::Scrolls);
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"SCROLL_LUCK", "SCROLL_HASTE", "BLESSED_SLOT", "TRINKET"}));
  EXPECT_EQ(Selected(), "SCROLL_LUCK");

  List().scrollSearchInput.Get()->SetText("luck");
  EXPECT_EQ(Tiles(), std::vector<std::string>{"SCROLL_LUCK"});
  // The text stays: a list without search shows everything, a scroll list is filtered again.
  ClickView(V::Pets);
  EXPECT_EQ(Tiles(), std::vector<std::string>{"PET"});
  ClickView(V::Scrolls);
  EXPECT_EQ(Tiles(), std::vector<std::string>{"SCROLL_LUCK"});
  List().scrollSearchInput.Get()->SetText("");
  EXPECT_EQ(Tiles().size(), 4u);

  // A subview whose category the catalogue lacks empties the list and keeps the selection.
  State().shopSubview.Set(S::Maps);
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(Selected(), "SCROLL_LUCK");
}

TEST_F(ShopSceneTest, SubcategoryViewsRememberTheirChoiceAndAChosenButtonDoesNotRebuild) {
  Open();
  auto* header = shop->itemsPanel.Get()->scrollsSubviewHeader.Get();
  ClickView(V::Scrolls);
  EXPECT_TRUE(header->gameObject()->activeSelf());
  EXPECT_FALSE(shop->itemsPanel.Get()->titleSubviewHeader.Get()->gameObject()->activeSelf());
  FWK_ButtonGroup* group = header->buttonGroup.Get()->GetComponent<FWK_ButtonGroup>();
  FWK_Button* cursed = group->members().at(1);
  cursed->onClick().Invoke();
  cursed->Select();
  EXPECT_EQ(State().shopSubview.Get(), S::CursedScrolls);
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"CURSE_GLOOM", "CURSED_SLOT"}));
  EXPECT_EQ(header->headerText.Get()->text(), "GUI_SHOP_VIEW_4\n<color=white>GUI_SHOP_SUBVIEW_16</color>");

  HxmShopItemButton* before = List().items().front().Get();
  cursed->onClick().Invoke();  // the same button again
  EXPECT_EQ(List().items().front().Get(), before) << "no second rebuild";

  ClickView(V::Interiors);
  EXPECT_EQ(State().shopSubview.Get(), S::Walls);
  EXPECT_FALSE(header->gameObject()->activeSelf());
  ClickView(V::Scrolls);
  EXPECT_EQ(State().shopSubview.Get(), S::CursedScrolls) << "the view's last choice, not its default";
}

TEST_F(ShopSceneTest, TilesAndTheBuyButtonFollowTheInventory) {
  Open();
  ClickView(V::Skins);
  EXPECT_EQ(Selected(), "SKIN_OF_2");
  EXPECT_EQ(Info().buyButtonLabel.Get()->text(), "GUI_MUST_OWN_CHARACTER");
  EXPECT_FALSE(Info().buyButton.Get()->interactable());
  User().Inventory().SetAmount(IC::Character, 2, 1);
  User().OnInventoryUpdated.Raise();
  EXPECT_EQ(Info().buyButtonLabel.Get()->text(), "GUI_BUY_SHOP_TP");
  EXPECT_TRUE(Info().buyButton.Get()->interactable());

  ClickView(V::Scrolls);
  HxmShopItemButton* luck = Tile("SCROLL_LUCK");
  EXPECT_EQ(luck->ownedAmtText.Get()->text(), "<color=white>0/</color>10");
  User().Inventory().SetAmount(IC::Scroll, 1, 10);
  User().OnInventoryUpdated.Raise();
  EXPECT_EQ(luck->ownedAmtText.Get()->text(), "<color=white>10/</color>10");
  EXPECT_TRUE(luck->alreadyOwnedPurchaseElements.Get()->activeSelf());
  EXPECT_EQ(Info().buyButtonLabel.Get()->text(), "GUI_ALREADY_OWNED");
  // The order changes only when the list is built again.
  EXPECT_EQ(Tiles().front(), "SCROLL_LUCK");
  State().shopSubview.Broadcast();
  EXPECT_EQ(Tiles().back(), "SCROLL_LUCK");
  EXPECT_EQ(Selected(), "SCROLL_HASTE");
}

TEST_F(ShopSceneTest, BuyHandsTheItemOnAndTheCodeEntriesHideThePanel) {
  Open();
  ClickView(V::AccountItems);
  EXPECT_EQ(Selected(), "NAME_CHANGE");
  int dialogs = 0;
  platform::Subscription nameChange = State().showNameChangeDialog.Subscribe([&] { ++dialogs; });
  sounds.Clear();
  Info().buyButton.Get()->onClick.Invoke();
  EXPECT_EQ(State().confirmPurchaseItem.Get()->Name, "NAME_CHANGE");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});

  // A tile's click clears the purchase being confirmed.
  State().confirmPurchaseAmt.Set(3);
  Tile("NAME_CHANGE")->BroadcastSelection();
  EXPECT_EQ(State().confirmPurchaseItem.Get(), nullptr);
  EXPECT_EQ(State().confirmPurchaseAmt.Get(), 1);

  User().Inventory().SetAmount(IC::AccountItem, 0, 1);
  User().OnInventoryUpdated.Raise();
  EXPECT_EQ(Info().buyButtonLabel.Get()->text(), "GUI_NAME_CHANGE_BUTTON");
  Info().buyButton.Get()->onClick.Invoke();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(State().confirmPurchaseItem.Get(), nullptr);

  for (const char* code : {"REDEEM", "CREATOR"}) {
    Tile(code)->BroadcastSelection();
    EXPECT_FALSE(Shown(Info().canvasGroup.Get())) << code;
    Tile("TRINKET")->BroadcastSelection();
    EXPECT_TRUE(Shown(Info().canvasGroup.Get())) << code;
  }
}

TEST_F(ShopSceneTest, APacksInteriorToggleAndTheDeathAnimationReplay) {
  Opening() = {IC::Pack, 1};
  Open();
  HxmShopSelectedItemInfoPanel& info = Info();
  EXPECT_TRUE(info.toggleViewButton.Get()->gameObject()->activeSelf()) << "the pack holds a wallpaper";
  EXPECT_EQ(info.toggleViewButtonLabel.Get()->text(), "GUI_VIEW_INTERIOR");
  std::vector<HxmShopState::CameraChoice> cameras;
  platform::Subscription camera = State().cameraChoice.OnChanged.Subscribe([&](const auto& c) { cameras.push_back(c); });
  info.toggleViewButton.Get()->onClick.Invoke();
  EXPECT_EQ(info.toggleViewButtonLabel.Get()->text(), "GUI_VIEW_EXTERIOR");
  info.buyButton.Get()->onClick.Invoke();
  EXPECT_TRUE(info.viewInterior()) << "buying keeps the inside";
  info.toggleViewButton.Get()->onClick.Invoke();
  info.toggleViewButton.Get()->onClick.Invoke();
  EXPECT_EQ(cameras, (std::vector<HxmShopState::CameraChoice>{HxmShopState::CameraChoice::Inside, HxmShopState::CameraChoice::Pathway,
                                                             HxmShopState::CameraChoice::Inside}));
  // Another pack selection puts the toggle back outside.
  State().selectedItem.Set(nullptr);
  State().selectedItem.Set(HxmShop::GetShopItem(IC::Pack, 1));
  EXPECT_EQ(info.toggleViewButtonLabel.Get()->text(), "GUI_VIEW_INTERIOR");

  ClickView(V::Exteriors);
  int plays = 0;
  platform::Subscription preview = Service::Home().Customizations().previewAnimation.OnChanged.Subscribe([&](const bool&) { ++plays; });
  info.previewAnimationButton.Get()->onClick.Invoke();  // not the death animations yet
  EXPECT_EQ(plays, 0);
  State().shopSubview.Set(S::DeathAnimations);
  EXPECT_TRUE(info.previewAnimationButton.Get()->gameObject()->activeSelf());
  EXPECT_EQ(info.buyButtonLabel.Get()->text(), "?");
  info.previewAnimationButton.Get()->onClick.Invoke();
  info.previewAnimationButton.Get()->onClick.Invoke();
  EXPECT_EQ(plays, 2);

  // The interaction switch does nothing outside the wall and corner decorations.
  const bool before = Service::Home().Customizations().toggleInteractables.Get();
  info.HandleClickToggleInteractable();
  EXPECT_EQ(Service::Home().Customizations().toggleInteractables.Get(), before);
}

TEST_F(ShopSceneTest, TheBalanceFollowsEveryCurrencyChange) {
  localization->Set("GUI_TP_AMT", "%x% ZP");
  Open();
  platform::TextLabel* balance = shop->bannerPanel.Get()->balanceText.Get();
  EXPECT_EQ(balance->text(), "500 ZP");
  User().UserInfo().ZeraPoints = 1250;
  User().OnCurrencyUpdated.Raise(0, Server::Shared::State::CurrencySource{}, Server::Shared::State::CurrencyType{});
  EXPECT_EQ(balance->text(), "1250 ZP");
  EXPECT_EQ(HxmShop::GetSelectedItemCostString(State().selectedItem.Get().get(), 3), "2100 ZP");
}

TEST_F(ShopSceneTest, TheBlackoutFollowsOnlyTheStatesLaterWishes) {
  Open();
  SceneChangeUiBlackout* blackout = shop->sceneChangeUiBlackout.Get()->sceneChangeUiBlackout.Get();
  ASSERT_NE(blackout, nullptr);
  // The state starts wanting it shown; the cover starts as its template left it.
  EXPECT_EQ(State().sceneChangeBlackoutBehavior.Get(), SceneChangeUiBlackout::Behavior::Shown);
  EXPECT_EQ(blackout->behavior, SceneChangeUiBlackout::Behavior::Hidden);
  for (auto wish : {SceneChangeUiBlackout::Behavior::Showing, SceneChangeUiBlackout::Behavior::Hiding,
                    SceneChangeUiBlackout::Behavior::Hidden}) {
    State().sceneChangeBlackoutBehavior.Set(wish);
    EXPECT_EQ(blackout->behavior, wish);
  }
}

TEST_F(ShopSceneTest, EscapeAndTheSettingsButtonToggleThePopup) {
  Open();
  const auto popups = [] { return platform::Object::FindObjectsOfType<SettingsController>().size(); };
  Tap(platform::input::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(popups(), 1u);
  Tap(platform::input::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(popups(), 0u);
  shop->bannerPanel.Get()->HandleClickSettings();
  Frames(2);
  EXPECT_EQ(popups(), 1u);
  shop->bannerPanel.Get()->HandleClickSettings();
  Frames(2);
  EXPECT_EQ(popups(), 0u);
}

// The application's overlay and navigation, kept across loads as the client keeps them.
struct ShopRoadTest : ShopSceneTest {
  ShopRoadTest() {
    // The home scene comes with the account's map, which the shipped decorations name.
    testsupport::AddShippedCatalogs(content);
    Service::Home().Decorations().Preload();
    Frames(6);
    Service::Home().Decorations().Init();
    platform::GameObject& appObject = platform::GameObject::Create("ApplicationController");
    platform::Object::DontDestroyOnLoad(appObject);
    appObject.SetActive(false);
    app = appObject.AddComponent<ApplicationController>();
    app->TransitionOverlay = appObject.AddComponent<TransitionOverlayController>();
    platform::GameObject& navObject = platform::GameObject::Create("Navigation");
    platform::Object::DontDestroyOnLoad(navObject);
    app->navigationController = navObject.AddComponent<NavigationController>();
    ApplicationController::ApplicationContext = app;
  }
  ~ShopRoadTest() override { ApplicationController::ApplicationContext = nullptr; }
  ApplicationController* app = nullptr;
};

TEST_F(ShopRoadTest, TheHomeScenesShopButtonOpensTheShopASecondLater) {
  platform::GameObject& homeObject = platform::GameObject::Create("Home");
  auto* home = homeObject.AddComponent<HomeSceneController>();
  home->HandleClickShop();
  EXPECT_EQ(Count(engineLog, "User clicked Shop button."), 1);
  EXPECT_EQ(app->TransitionOverlay->CutoutTransitionAnimator.currentState, static_cast<int32_t>(CutoutTransitionType::SHOP));
  RunFor(0.9);
  EXPECT_EQ(platform::Object::FindObjectsOfType<HxmShop>().size(), 0u);
  RunFor(0.3);
  EXPECT_EQ(env.engine.scenes().GetActiveScene().name(), "ShopScene");
  EXPECT_EQ(platform::Object::FindObjectsOfType<HxmShop>().size(), 1u);
  // The shop takes the home scene's picture down when it starts.
  EXPECT_EQ(app->TransitionOverlay->CutoutTransitionAnimator.currentState, static_cast<int32_t>(CutoutTransitionType::NONE));
}

TEST_F(ShopRoadTest, TheCloseButtonCoversTheShopAndGoesHomeASecondLater) {
  Open();

  platform::Button* close = shop->bannerPanel.Get()->closeButton.Get();
  sounds.Clear();
  close->onClick.Invoke();
  EXPECT_FALSE(close->interactable());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_TRUE(app->TransitionOverlay->CutoutTransitionContainer);
  EXPECT_EQ(app->TransitionOverlay->CutoutTransitionAnimator.currentState, static_cast<int32_t>(CutoutTransitionType::HOME));
  RunFor(0.9);
  EXPECT_FALSE(app->TransitionOverlay->NormalTransitionContainer);
  EXPECT_EQ(env.engine.scenes().GetActiveScene().name(), "ShopScene");
  const auto shown = [&] { return Count(homeLog, "Showing Transition Overlay screen."); };
  EXPECT_EQ(shown(), 0);
  // A second later the plain overlay covers the way home, and navigation takes it from there
  // (lowering the overlay again once the home scene and its map are in).
  RunFor(0.2);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(Count(engineLog, "NormalTransitionOverlay | enable: True | showBackgroundTexture: False"), 1);
  EXPECT_EQ(env.engine.scenes().GetActiveScene().name(), "HomeScene");
}

}  // namespace
