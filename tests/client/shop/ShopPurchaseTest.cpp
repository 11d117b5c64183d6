// The purchase road in the shop scene: the confirmation's rows, texts and quantity field, that
// a confirm sends one purchase or none, and that only the server's answer changes what the
// account owns, with the result's dialog, the reset of the item to confirm and the redraw.

#include <gtest/gtest.h>

#include "client/home/HomeInstall.h"
#include "client/home/HomePopupsController.h"
#include "client/home/HomeTemplateParts.h"
#include "client/home/popups/RewardTrackPopups.h"
#include "client/home/popups/NameChangePopupController.h"
#include "tests/client/shop/ShopSceneFixture.h"

namespace {

using namespace shoptest;
using Home::OutgoingMessageType;

// The constructor connects the shop before a scene is loaded, so that purchases land in
// homeMessages. The four patterns replace bare keys, which lets the tests read quantity and total
// out of the panel's text.
struct ShopPurchaseTest : ShopSceneFixture {
  ShopPurchaseTest() {
    ConnectShop();
    localization->Set({{"GUI_SHOP_CONFIRM_PURCHASE", "Buy %item% for %amount%?"},
                       {"GUI_SHOP_CONFIRM_PURCHASE_QTY", "Buy %qty% %item% for %amount%?"},
                       {"GUI_TP_AMT", "%x% ZP"},
                       {"GUI_SHOP_OWNED_XOF_Y", "%x% of %y%"}});
  }
  HxmShopPurchaseConfirmPanel& Confirm() { return *shop->purchaseConfirmPanel.Get(); }
  // Leaves the confirmation open with nothing sent yet. The tile's click first clears a purchase
  // still being confirmed and puts the amount back to 1. The view that lists the item must already
  // be open, since Tile gives null for a name it can't find.
  void Buy(const std::string& name) {
    Tile(name)->BroadcastSelection();
    Info().buyButton.Get()->onClick.Invoke();
  }
  // Tests clear homeMessages->sent just before the step they check, so the count covers that step
  // alone.
  size_t Purchases() {
    size_t n = 0;
    for (OutgoingMessageType type : homeMessages->Types()) n += type == OutgoingMessageType::PurchaseProduct;
    return n;
  }
  // The frame gives the panel a turn to react before the caller reads the field and the amount.
  void TypeQuantity(const std::string& text) {
    Confirm().quantityInputField.Get()->SetText(text);
    Frame();
  }
};

// Goes from an item without a quantity row to one with it, then through too large, unreadable and
// padded input, and ends with cancel.
TEST_F(ShopPurchaseTest, TheConfirmationShowsTheRowOfTheItemAndClampsWhatIsTyped) {
  Open();
  EXPECT_FALSE(Shown(Confirm().canvasGroup.Get()));
  ClickView(V::Characters);
  Buy("CHARACTER_NEW");
  ASSERT_TRUE(Shown(Confirm().canvasGroup.Get()));
  EXPECT_EQ(Confirm().mainText.Get()->text(), "Buy CHARACTER_NEW for 700 ZP?");
  EXPECT_FALSE(Shown(Confirm().quantityCanvasGroup.Get()));
  EXPECT_FALSE(Shown(Confirm().quantityComplexCanvasGroup.Get()));
  // Set through the state because the quantity field is hidden for this item.
  State().confirmPurchaseAmt.Set(4);
  EXPECT_EQ(Confirm().GetConfirmItemQuantity(), 1) << "an item owned once buys one, whatever the amount";

  ClickView(V::AccountItems);
  // Two owned out of a MaxQuantity of 5 leaves room for 3. This is set before Buy so that the
  // confirmation opens on the new count.
  User().Inventory().SetAmount(IC::AccountItem, 1, 2);
  Buy("BLESSED_SLOT");
  EXPECT_TRUE(Shown(Confirm().quantityCanvasGroup.Get()));
  EXPECT_EQ(Confirm().quantityOwnedText.Get()->text(), "2 of 5");
  // 9 is cut to 5 - 2 = 3, the field is rewritten to match, and the total becomes 3 * 400 = 1200.
  TypeQuantity("9");
  EXPECT_EQ(State().confirmPurchaseAmt.Get(), 3);
  EXPECT_EQ(Confirm().quantityInputField.Get()->text(), "3");
  EXPECT_EQ(Confirm().mainText.Get()->text(), "Buy 3 BLESSED_SLOT for 1200 ZP?");
  // Text that isn't a number changes neither the field nor the amount, which stays at the 3 from
  // the step before.
  TypeQuantity("x1");
  EXPECT_EQ(Confirm().quantityInputField.Get()->text(), "x1") << "letters are left as typed";
  EXPECT_EQ(State().confirmPurchaseAmt.Get(), 3);
  // 003 reads as 3, the amount already held, so a rewrite driven only by a change of amount would
  // leave the zeros standing.
  TypeQuantity("003");
  EXPECT_EQ(Confirm().quantityInputField.Get()->text(), "3") << "rewritten although the amount stayed";

  Confirm().cancelButton.Get()->onClick.Invoke();
  EXPECT_FALSE(Shown(Confirm().canvasGroup.Get()));
  EXPECT_EQ(State().confirmPurchaseItem.Get(), nullptr);
  EXPECT_EQ(State().confirmPurchaseAmt.Get(), 1);
}

TEST_F(ShopPurchaseTest, ConfirmSendsOnePurchaseOrNone) {
  Open();
  ClickView(V::AccountItems);
  Buy("BLESSED_SLOT");
  // Within the limit: none owned and a MaxQuantity of 5.
  State().confirmPurchaseAmt.Set(2);
  homeMessages->sent.clear();
  Confirm().confirmButton.Get()->onClick.Invoke();
  ASSERT_EQ(Purchases(), 1u);
  // The first byte is the message type, so the search starts at the JSON behind it. The ASSERT
  // above stops the test before back() could be called on an empty list.
  EXPECT_NE(std::string(homeMessages->sent.back().begin() + 1, homeMessages->sent.back().end()).find("\"Quantity\":2"), std::string::npos);
  EXPECT_FALSE(Confirm().confirmButton.Get()->interactable()) << "no second purchase before the answer";
  // An inventory update redraws and offers the button again.
  User().OnInventoryUpdated.Raise();
  EXPECT_TRUE(Confirm().confirmButton.Get()->interactable());

  // Everything owned: the clamp leaves nothing to buy and nothing goes out.
  User().Inventory().SetAmount(IC::AccountItem, 1, 5);
  // 5 - 5 owned leaves 0, so the typed 3 becomes 0.
  TypeQuantity("3");
  EXPECT_EQ(Confirm().quantityInputField.Get()->text(), "0");
  homeMessages->sent.clear();
  Confirm().confirmButton.Get()->onClick.Invoke();
  EXPECT_EQ(Purchases(), 0u);

  // No price: a warning and nothing sent.
  State().confirmPurchaseItem.Set(HxmShop::GetShopItem(IC::DeathAnimation, 1));
  // DEATH has a price of 0 in the fixture catalogue and no product id, which leaves the confirm no
  // way to buy it.
  Confirm().confirmButton.Get()->onClick.Invoke();
  EXPECT_EQ(Purchases(), 0u);
  EXPECT_EQ(EngineLogCount("Not sure how to purchase this product."), 1u);
}

// Feeds a refusal, a success and a silent code in turn. Inventory, dialog and state are read
// straight after each answer.
TEST_F(ShopPurchaseTest, OnlyTheServersAnswerChangesWhatIsOwnedAndEveryAnswerClosesTheConfirmation) {
  Open();
  ClickView(V::AccountItems);
  Buy("BLESSED_SLOT");
  State().confirmPurchaseAmt.Set(2);
  Confirm().confirmButton.Get()->onClick.Invoke();
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::AccountItem, 1), 0) << "sending changes nothing";

  int redraws = 0;
  // Broadcasting the subview is what rebuilds the list, so counting its changes counts redraws.
  // Subscribed after Open and ClickView to leave their own changes out.
  platform::Subscription subview = State().shopSubview.OnChanged.Subscribe([&](const HxmShopSubview&) { ++redraws; });
  // 10200100 is the product id of BLESSED_SLOT in the fixture catalogue. The result code ends the
  // text key, so 6 gives GUI_FAILURE_PURCHASE_6.
  FeedHome(15, R"({"ProductID":10200100,"Quantity":2,"Source":1,"Result":6,"PackageItems":[]})");
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::AccountItem, 1), 0);
  EXPECT_FALSE(Shown(Confirm().canvasGroup.Get()));
  EXPECT_EQ(State().confirmPurchaseAmt.Get(), 1);
  EXPECT_EQ(redraws, 0) << "a refusal redraws nothing";
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->message.Get()->text(), "GUI_FAILURE_PURCHASE_6");
  // OpenDialog returns the first dialog it finds, so the old one must be gone before the next
  // answer is checked.
  OpenDialog()->Close();
  Frame();

  // The refusal cleared the item to confirm, so it is chosen again. Sounds are cleared after this
  // click to keep it out of the list checked below.
  Buy("BLESSED_SLOT");
  sounds.Clear();
  FeedHome(15, R"({"ProductID":10200100,"Quantity":2,"Source":1,"Result":5,"PackageItems":[{"ItemType":2,"ItemID":1,"ItemQuantity":1}]})");
  // The count comes from the answer's Quantity of 2, not from the amount to confirm, which is 1
  // here.
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::AccountItem, 1), 2);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(State().confirmPurchaseItem.Get(), nullptr);
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->title.Get()->text(), "GUI_CONGRATULATIONS");
  EXPECT_EQ(OpenDialog()->message.Get()->text(), "GUI_SUCCESS_PURCHASE_0");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/PurchaseSound.wav"});

  // Codes 8 and 9 open nothing.
  OpenDialog()->Close();
  Frame();
  FeedHome(15, R"({"ProductID":10200100,"Quantity":1,"Source":1,"Result":9,"PackageItems":[]})");
  EXPECT_EQ(OpenDialog(), nullptr);
}

// The package decides, not the product id: the id is still that of BLESSED_SLOT, while the package
// holds account item 0, NAME_CHANGE.
TEST_F(ShopPurchaseTest, ABoughtNameChangeOpensThePopupInsteadOfACongratulation) {
  RegisterHomeSceneContent();
  Open();
  FeedHome(15, R"({"ProductID":10200100,"Quantity":1,"Source":1,"Result":5,"PackageItems":[{"ItemType":2,"ItemID":0,"ItemQuantity":1}]})");
  EXPECT_EQ(OpenDialog(), nullptr);
  const auto popups = platform::Object::FindObjectsOfType<NameChangePopupController>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(popups.front()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popups.front()->isNameChangeRequired());
}

// Never calls Open, so HomePurchaseResults alone handles the answers. It needs to know of an
// attempt made through PurchaseStoreProduct before it shows anything.
TEST_F(ShopPurchaseTest, OutsideTheShopTheAttemptsItemAndQuantityNameTheResult) {
  platform::GameObject& object = platform::GameObject::Create("HomePurchaseResults");
  auto* results = object.AddComponent<HomePurchaseResults>();
  // The popup is wired before the first frame runs, so the component never gets a frame without
  // it.
  results->popup = object.AddComponent<PurchaseResultPopupController>();
  AddDialogProvider(object);
  Frame();
  Service::Home().Shop().PurchaseStoreProduct(10200100, 3);
  sounds.Clear();
  FeedHome(15, R"({"ProductID":10200100,"Quantity":3,"Source":1,"Result":4,"PackageItems":[]})");
  EXPECT_EQ(OpenDialog(), nullptr) << "not enough points: only the sound outside the shop";
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
  EXPECT_EQ(EngineLogCount("ShowPopup Result code InsufficientFunds"), 1u);
  // Answered once: a result nobody here asked for shows nothing.
  FeedHome(15, R"({"ProductID":10200100,"Quantity":1,"Source":1,"Result":7,"PackageItems":[]})");
  EXPECT_EQ(OpenDialog(), nullptr);
  // The same answer as the one just ignored, now with an attempt before it, opens the dialog.
  Service::Home().Shop().PurchaseStoreProduct(10200100, 1);
  FeedHome(15, R"({"ProductID":10200100,"Quantity":1,"Source":1,"Result":7,"PackageItems":[]})");
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->message.Get()->text(), "GUI_FAILURE_PURCHASE_7");
}

TEST_F(ShopPurchaseTest, ARewardForReferralsOpensOneProgressPopupAndAnOwnedNameChangeAPopupPerAsk) {
  RegisterHomeSceneContent();
  RegisterHomePopupsTemplates();
  User().UserInfo().FriendsReferred = 2;
  Open();
  // Built by hand because no fixture entry has IsReferAFriend. The price of 100 shows that the
  // flag, not a missing price, keeps the confirmation closed.
  auto reward = std::make_shared<CommonItemData>();
  reward->Category = IC::AccountItem;
  reward->id = 40;
  reward->IsReferAFriend = true;
  reward->ZeraPoints = 100;
  State().confirmPurchaseItem.Set(reward);
  // Any value but 1 would do: it makes the reset to 1 after closing visible.
  State().confirmPurchaseAmt.Set(3);
  EXPECT_FALSE(Shown(Confirm().canvasGroup.Get())) << "earned, not bought";
  ReferAFriendPopupConroller* popup = shop->rafPopupController.Get()->referAFriendPopupConrollerInstance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->numFriends, 2);
  EXPECT_FALSE(popup->gotNewFriend);
  // Hands over the same reward while its popup is open, and the controller keeps its one instance.
  State().confirmPurchaseItem.ForceSet(reward);
  EXPECT_EQ(platform::Object::FindObjectsOfType<ReferAFriendPopupConroller>().size(), 1u) << "no second popup";
  popup->OnClose();
  Frame();
  EXPECT_EQ(State().confirmPurchaseItem.Get(), nullptr);
  EXPECT_EQ(State().confirmPurchaseAmt.Get(), 1);
  EXPECT_EQ(shop->rafPopupController.Get()->referAFriendPopupConrollerInstance(), nullptr);

  // An owned name change: each ask opens a popup of its own.
  ClickView(V::AccountItems);
  User().Inventory().SetAmount(IC::AccountItem, 0, 1);
  // Raised by hand so that the information panel reads the new count and its buy button asks for
  // the name change instead of a purchase.
  User().OnInventoryUpdated.Raise();
  Tile("NAME_CHANGE")->BroadcastSelection();
  Info().buyButton.Get()->onClick.Invoke();
  Info().buyButton.Get()->onClick.Invoke();
  EXPECT_EQ(platform::Object::FindObjectsOfType<NameChangePopupController>().size(), 2u);
  EXPECT_EQ(State().confirmPurchaseItem.Get(), nullptr);
}

}  // namespace
