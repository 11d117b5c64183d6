// The purchase road's rules over plain records: the quantity row of an item, the clamp of a
// typed quantity to what can still be bought, prices in 64 bits, and the dialog each purchase
// result becomes inside and outside the shop.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "client/shop/store/PurchaseRules.h"

namespace {

using IC = ItemTypeCategory;
using Kind = PurchaseRules::ResultDialog::Kind;
using Icon = DialogDetails::IconType;
using Home::Shop::ResultCode;

// Every text reads as its key, with the placeholders the rules fill.
std::string Localize(std::string_view key) {
  if (key == "GUI_NOT_ENOUGH_ZERA_POINTS_EXT") return "short by %amount%";
  if (key == "GUI_SUCCESS_PURCHASE_PACK") return "pack %name%";
  if (key == "GUI_SUCCESS_PURCHASE_BY_NAME") return "got %name%";
  if (key == "GUI_SUCCESS_PURCHASE_BY_NAME_QTY") return "got %qty% of %name%";
  // Any other key comes back unchanged, so an expected "GUI_ERROR" shows which key the rules
  // looked up, not a translation.
  return std::string(key);
}

// The defaults matter to the tests below: the item is no pack unless a test sets IsPack and
// PackId, and its id of 4 is what a PackId is later matched against. Tests about quantities leave
// the price at 100.
CommonItemData Item(int32_t maxQuantity, int32_t multiplier, int32_t price = 100) {
  CommonItemData item;
  item.Category = IC::Scroll;
  item.id = 4;
  item.MaxQuantity = maxQuantity;
  item.Multiplier = multiplier;
  item.ZeraPoints = price;
  item.l10nNameKey = "SCROLL";
  return item;
}

// The maximum is judged before the multiplier: with a maximum of 1, a multiplier of 5 still gives
// no row, and neither does -1. Above that the multiplier chooses, 1 giving the simple row and 3
// the multiplied one.
TEST(PurchaseRulesTest, TheQuantityRowFollowsTheMaximumAndTheMultiplier) {
  EXPECT_EQ(PurchaseRules::ModeFor(Item(1, 5)), PurchaseRules::QuantityMode::None);
  EXPECT_EQ(PurchaseRules::ModeFor(Item(-1, 1)), PurchaseRules::QuantityMode::None);
  EXPECT_EQ(PurchaseRules::ModeFor(Item(5, 1)), PurchaseRules::QuantityMode::Simple);
  EXPECT_EQ(PurchaseRules::ModeFor(Item(10, 3)), PurchaseRules::QuantityMode::Multiplied);
}

// ClampTyped answers with an optional, and its two low answers differ: 0 is a number that was read
// and cut down to nothing, while an empty optional means the text was no usable number.
TEST(PurchaseRulesTest, ATypedQuantityIsClampedToThePurchasesThatStillFit) {
  struct Case {
    const char* typed;
    // The maximum and the owned count are in items, while the typed and expected values are in
    // purchases of `multiplier` items each.
    int32_t maxQuantity, multiplier, owned;
    std::optional<int32_t> expected;
  };
  // The division rounds down. With a maximum of 11 in place of 10 the third row would have 7 items
  // left, and 7 / 3 would still allow 2 purchases, because a third would pass the maximum. The row
  // with 2147483647 is the largest value an int32_t holds, so it must come through unchanged,
  // unlike the longer number above it.
  const Case cases[] = {
      {"3", 5, 1, 5, 0},           // all owned: nothing more
      {"3", 5, 1, 1, 3},           // fits
      {"9", 10, 3, 4, 2},          // purchases, not items: (10 - 4) / 3
      {"2", 10, 3, 4, 2},          // exactly the limit
      {"-5", 10, 1, 0, 0},         // below zero
      {"007", 10, 1, 0, 7},        // leading zeros read as the number
      {"abc", 10, 1, 0, {}},       // letters change nothing
      {"", 10, 1, 0, {}},          // nor does an empty field
      {"3x", 10, 1, 0, {}},        // nor trailing letters
      {"99999999999", 10, 1, 0, {}},  // past 32 bits: not a number the field can hold
      {"2147483647", 2147483647, 1, 0, 2147483647},
      {"4", 5, 1, 9, 0},           // more owned than the maximum (a grant): none, not a negative count
  };
  // The text, maximum, multiplier and owned count are streamed into the failure message because
  // the loop has no other sign of which row failed.
  for (const Case& c : cases)
    EXPECT_EQ(PurchaseRules::ClampTyped(c.typed, Item(c.maxQuantity, c.multiplier), c.owned), c.expected)
        << "typed " << c.typed << ", max " << c.maxQuantity << " x" << c.multiplier << ", owned " << c.owned;
}

// Three purchases at 2000000000 cost 6000000000, well above the 2147483647 an int32_t can hold, so
// the factors must be widened before the multiplication; widening the product afterwards would be
// too late.
TEST(PurchaseRulesTest, PricesOfManyPurchasesAreMultipliedIn64Bits) {
  const CommonItemData item = Item(-1, 1, 2000000000);
  EXPECT_EQ(PurchaseRules::TotalPrice(&item, 3), 6000000000LL);
  // Without an item there is no price to multiply, so the total is 0 whatever the quantity.
  EXPECT_EQ(PurchaseRules::TotalPrice(nullptr, 3), 0);
  // The missing amount of a refused purchase too.
  Home::Shop::ProductPurchaseResult result;
  result.Code = ResultCode::InsufficientFunds;
  // The braces fill the purchase's context by position: the confirmed item, its quantity, the item
  // bought, the points owned, whether the shop is open, and the lookup for item texts. Here
  // 6000000000 less the 1000 owned leaves 5999999000 missing.
  const auto dialog = PurchaseRules::ForResult(result, {&item, 3, nullptr, 1000, true, {}}, Localize);
  EXPECT_EQ(dialog.message, "short by 5999999000");
}

// Without a second argument the result grants no items, which is what the refusals below need.
Home::Shop::ProductPurchaseResult Result(ResultCode code, std::vector<Home::Shop::ProductItem> items = {}) {
  Home::Shop::ProductPurchaseResult result;
  result.ProductID = 77;
  result.Code = code;
  result.Items = std::move(items);
  return result;
}

TEST(PurchaseRulesTest, EachFailureCodeOpensItsDialogOrNothing) {
  const CommonItemData item = Item(1, 1, 200);
  // The range runs past the listed failures on both sides, so codes such as -1, 0 and 12 check
  // that an unlisted number opens no dialog and plays no sound.
  for (int32_t code = -1; code <= 12; ++code) {
    const bool failure = code == 1 || code == 2 || code == 3 || code == 6 || code == 7 || code == 10;
    // Code 4 is the refusal for insufficient funds, whose answer depends on the item, the points
    // owned and the place. It has its own test, so it would not fit the uniform expectation here.
    if (code == 4 || code == 5) continue;
    // These failures look the same in the shop and outside it, so both values of the flag share
    // one set of expectations.
    for (bool inShop : {true, false}) {
      const auto dialog = PurchaseRules::ForResult(Result(static_cast<ResultCode>(code)), {&item, 1, nullptr, 0, inShop, {}}, Localize);
      EXPECT_EQ(dialog.kind, failure ? Kind::Dialog : Kind::None) << code;
      if (!failure) {
        EXPECT_TRUE(dialog.sound.empty()) << code;
        continue;
      }
      EXPECT_EQ(dialog.title, "GUI_ERROR");
      // The text's key is built from the number of the code, so renumbering a ResultCode would
      // also change the text a player sees.
      EXPECT_EQ(dialog.message, "GUI_FAILURE_PURCHASE_" + std::to_string(code));
      EXPECT_EQ(dialog.icon, Icon::ERROR);
      EXPECT_EQ(dialog.sound, "Audio/UI/Error.wav");
    }
  }
}

TEST(PurchaseRulesTest, NotEnoughPointsNamesTheMissingAmountInTheShopOnly) {
  const CommonItemData item = Item(5, 1, 200);
  // Three purchases at 200 cost 600; with 450 points owned, 150 are missing. The dialog has its
  // own title and no error icon, unlike the other refusals.
  const auto shop = PurchaseRules::ForResult(Result(ResultCode::InsufficientFunds), {&item, 3, nullptr, 450, true, {}}, Localize);
  EXPECT_EQ(shop.kind, Kind::Dialog);
  EXPECT_EQ(shop.title, "GUI_NOT_ENOUGH_ZERA_POINTS");
  EXPECT_EQ(shop.message, "short by 150");
  EXPECT_EQ(shop.icon, Icon::NONE);
  // The arguments equal those above except for the shop flag. Outside the shop the refusal is
  // heard but opens nothing, so a caller must look at the sound even when the kind is None.
  const auto home = PurchaseRules::ForResult(Result(ResultCode::InsufficientFunds), {&item, 3, nullptr, 450, false, {}}, Localize);
  EXPECT_EQ(home.kind, Kind::None);
  EXPECT_EQ(home.sound, "Audio/UI/Error.wav");
  // With no item to price, both show the failure dialog of code 4.
  for (bool inShop : {true, false}) {
    // With a null item no missing amount can be worked out, so the rules fall back to the numbered
    // failure text, and the shop flag no longer makes a difference.
    const auto none = PurchaseRules::ForResult(Result(ResultCode::InsufficientFunds), {nullptr, 3, nullptr, 450, inShop, {}}, Localize);
    EXPECT_EQ(none.message, "GUI_FAILURE_PURCHASE_4");
  }
}

// A whole pack decides the text before its contents are looked at. Otherwise the granted items are
// walked in order until one of them settles the dialog.
TEST(PurchaseRulesTest, SuccessTextsFollowWhatWasGranted) {
  using PI = Home::Shop::ProductItem;
  CommonItemData skin = Item(1, 1, 250);
  skin.Category = IC::CharacterSkin;
  skin.l10nNameKey = "SKIN";
  CommonItemData pack = Item(1, 1, 900);
  pack.id = 12;
  pack.IsPack = true;
  // A whole pack is recognised by IsPack together with a PackId equal to the item's own id, 12 and
  // 12 here.
  pack.PackId = 12;
  pack.l10nNameKey = "PACK";
  // The copy keeps IsPack set, so the PackId of 3 against the id of 12 is all that separates a
  // part from the pack.
  CommonItemData packPart = pack;
  packPart.PackId = 3;  // an item sold inside a pack, not the pack itself
  const PI potion{IC::Potion, 1, 1}, skinItem{IC::CharacterSkin, 101, 1}, wall{IC::Wallpaper, 2, 1}, nameChange{IC::AccountItem, 0, 1};
  struct Case {
    const char* what;
    std::vector<PI> items;
    // The confirmed item supplies the name and may be null; `bought` is what the pack check looks
    // at. The two are independent, as the first row shows: the skin is confirmed, yet the pack
    // gives the text.
    const CommonItemData* confirmed;
    int32_t quantity;
    const CommonItemData* bought;
    bool inShop;
    Kind kind;
    std::string message;
  };
  // In "named skin" the potion comes first but does not settle the text, so the walk goes on to
  // the skin. In the last row the skin comes first and ends the walk, so the name change behind it
  // is not reached, whereas a potion before a name change lets it through. The count appears in
  // the shop for a quantity of 3, and is left out for 1 or at home.
  const Case cases[] = {
      {"whole pack, whatever it granted", {potion, skinItem}, &skin, 1, &pack, true, Kind::Dialog, "pack PACK"},
      {"whole pack outside the shop", {potion}, nullptr, 1, &pack, false, Kind::Dialog, "pack PACK"},
      {"a pack's part walks the items", {potion}, nullptr, 1, &packPart, true, Kind::Dialog, "GUI_SUCCESS_PURCHASE_0"},
      {"named skin", {potion, skinItem}, &skin, 1, nullptr, true, Kind::Dialog, "got <b><color=yellow>SKIN</color></b>"},
      {"named skin, three", {potion, skinItem}, &skin, 3, nullptr, true, Kind::Dialog, "got 3 of <b><color=yellow>SKIN</color></b>"},
      {"named skin at home has no count", {potion, skinItem}, &skin, 3, nullptr, false, Kind::Dialog, "got <b><color=yellow>SKIN</color></b>"},
      {"unnamed category text", {skinItem}, nullptr, 1, nullptr, true, Kind::Dialog, "GUI_SUCCESS_PURCHASE_4"},
      {"unnamed at home", {skinItem}, nullptr, 1, nullptr, false, Kind::Dialog, "GUI_SUCCESS_PURCHASE_0"},
      {"wallpaper is named in the shop", {wall}, &skin, 1, nullptr, true, Kind::Dialog, "got <b><color=yellow>SKIN</color></b>"},
      {"wallpaper is not at home", {wall}, &skin, 1, nullptr, false, Kind::Dialog, "GUI_SUCCESS_PURCHASE_0"},
      {"potion alone", {potion}, &skin, 1, nullptr, true, Kind::Dialog, "GUI_SUCCESS_PURCHASE_0"},
      {"nothing granted", {}, &skin, 1, nullptr, true, Kind::Dialog, ""},
      {"name change", {potion, nameChange}, nullptr, 1, nullptr, true, Kind::NameChange, ""},
      {"name change at home", {nameChange}, nullptr, 1, nullptr, false, Kind::NameChange, ""},
      {"a named item before the name change ends the walk", {skinItem, nameChange}, &skin, 1, nullptr, true, Kind::Dialog,
       "got <b><color=yellow>SKIN</color></b>"},
  };
  for (const Case& c : cases) {
    // A granted purchase shows no missing amount, so the points owned are passed as 0.
    const auto dialog = PurchaseRules::ForResult(Result(ResultCode::Eligible, c.items), {c.confirmed, c.quantity, c.bought, 0, c.inShop, {}}, Localize);
    EXPECT_EQ(dialog.kind, c.kind) << c.what;
    EXPECT_EQ(dialog.message, c.message) << c.what;
    // The sound is checked for every row, including the name changes and the grant of nothing,
    // whose dialog keeps an empty message.
    EXPECT_EQ(dialog.sound, "Audio/UI/PurchaseSound.wav") << c.what;
    // Title and icon are compared for plain dialogs alone; for a name change the kind is what the
    // caller acts on.
    if (c.kind == Kind::Dialog) {
      EXPECT_EQ(dialog.title, "GUI_CONGRATULATIONS") << c.what;
      EXPECT_EQ(dialog.icon, Icon::DEFAULT) << c.what;
    }
  }
}

// A missing item text never reaches the dialog as its key: the item's name falls back to the
// catalogue's, as on the tiles, while the dialog's own texts keep their lookup.
TEST(PurchaseRulesTest, AnItemWithoutItsTextIsNamedByTheCatalogueInTheResult) {
  using PI = Home::Shop::ProductItem;
  CommonItemData skin = Item(1, 1, 250);
  skin.Category = IC::CharacterSkin;
  skin.l10nNameKey = "SKIN_MISSING";
  // The catalogue's name differs from the key, so the expected message can tell the fallback from
  // a key that slipped through.
  skin.Name = "Moth Cloak";
  CommonItemData pack = skin;
  pack.IsPack = true;
  // Copying the skin kept its id, so setting PackId to that id makes this a whole pack.
  pack.PackId = pack.id;
  pack.Name = "Lantern Pack";
  // An empty string from this lookup means that the item has no text. It is separate from
  // Localize, which still supplies the sentence around the name; where the other tests pass {}
  // instead, the item is named by its key.
  const HxmShopRules::Localize itemText = [](std::string_view) { return std::string(); };
  const auto named = PurchaseRules::ForResult(Result(ResultCode::Eligible, {PI{IC::CharacterSkin, 101, 1}}),
                                              {&skin, 1, nullptr, 0, true, itemText}, Localize);
  EXPECT_EQ(named.message, "got <b><color=yellow>Moth Cloak</color></b>");
  EXPECT_EQ(named.title, "GUI_CONGRATULATIONS");
  // The confirmed item is null, so the name in the message can come only from the pack that was
  // bought.
  const auto packed = PurchaseRules::ForResult(Result(ResultCode::Eligible, {PI{IC::Potion, 1, 1}}), {nullptr, 1, &pack, 0, true, itemText}, Localize);
  EXPECT_EQ(packed.message, "pack Lantern Pack");
}

}  // namespace
