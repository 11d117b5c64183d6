// The shop's rules over plain records: price texts, the subview's category, the sort that puts
// what can still be bought first, the search, what a tile says and the buy button's rule.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/shop/store/HxmShopRules.h"

namespace {

using IC = ItemTypeCategory;
using Rule = HxmShopRules::BuyButton::Rule;

// Texts read "<key>" with the key's placeholder left in, so a test sees what was filled.
std::string Localize(std::string_view key) {
  // The transparent comparator std::less<> lets find take the string_view as it is, without
  // building a std::string for each lookup.
  static const std::map<std::string, std::string, std::less<>> texts = {
      {"GUI_TP_AMT", "%x% ZP"},         {"GUI_BUY_SHOP_TP", "Buy for %x%"}, {"GUI_REFER_X_PPL", "Refer %x%"},
      {"GUI_REFER_1_PPL", "Refer one"}, {"GUI_SHOP_VIEW_6", "Interiors"},   {"GUI_SHOP_SUBVIEW_13", "Walls"},
  };
  const auto it = texts.find(key);
  // A key without a text comes back as itself, so an expected "NAME_1" or "GUI_ALREADY_OWNED"
  // below shows which key the rules asked for.
  return it == texts.end() ? std::string(key) : it->second;
}

// Fills only what the rules need to place and price a record, and derives the name key from the
// id, so id 1 gives "NAME_1". MaxQuantity keeps its default, which the tests below rely on as a
// limit of one: a test that needs another limit sets it afterwards.
CommonItemData Item(IC category, int32_t id, int32_t price, int32_t sort = 0) {
  CommonItemData item;
  item.Category = category;
  item.id = id;
  item.ZeraPoints = price;
  item.ManualSortId = sort;
  item.l10nNameKey = "NAME_" + std::to_string(id);
  return item;
}

// The cost is price times quantity put into the "%x% ZP" text, so 250 at a quantity of 4 reads
// "1000 ZP". A zero price, a negative price and a null item all give "ERR" whatever the quantity,
// so callers may pass a null item.
TEST(HxmShopRulesTest, PriceTextsMultiplyTheQuantityAndShowErrForAnItemWithoutAPrice) {
  const CommonItemData priced = Item(IC::Pet, 1, 250);
  const CommonItemData free = Item(IC::Pet, 2, 0);
  const CommonItemData negative = Item(IC::Pet, 3, -5);
  EXPECT_EQ(HxmShopRules::CostText(&priced, 1, Localize), "250 ZP");
  EXPECT_EQ(HxmShopRules::CostText(&priced, 4, Localize), "1000 ZP");
  // The cast gives the null the same pointer type as its neighbours; a bare nullptr in the braces
  // would leave the loop's list without one common type to deduce.
  for (int32_t quantity : {1, 3, 0})
    for (const CommonItemData* item : {&free, &negative, static_cast<const CommonItemData*>(nullptr)})
      EXPECT_EQ(HxmShopRules::CostText(item, quantity, Localize), "ERR");
  // A large quantity of a dear item does not wrap around.
  const CommonItemData dear = Item(IC::Scroll, 4, 2000000000);
  // Twice 2000000000 is 4000000000, above the int32_t maximum of 2147483647, so the product has to
  // be formed in a wider type than the price field.
  EXPECT_EQ(HxmShopRules::CostText(&dear, 2, Localize), "4000000000 ZP");
}

TEST(HxmShopRulesTest, EverySubviewListsItsCategoryAndTheRestNone) {
  using S = HxmShopSubview;
  // Only the pairs listed here are checked, so a new subview needs its own row. None and the raw
  // values 5 and 77 stand for input without a category, which must map to Undefined rather than to
  // a neighbour's category.
  const std::vector<std::pair<S, IC>> table = {
      {S::Characters, IC::Character},       {S::Skins, IC::CharacterSkin},      {S::Pets, IC::Pet},
      {S::AccountItems, IC::AccountItem},   {S::Houses, IC::House},             {S::LawnDecorations, IC::LawnDecoration},
      {S::Pathways, IC::Pathway},           {S::WallDecorations, IC::WallDecoration}, {S::Trims, IC::Trim},
      {S::Floors, IC::Flooring},            {S::Rugs, IC::FloorDecoration},     {S::Walls, IC::Wallpaper},
      {S::Corners, IC::CornerDecoration},   {S::Scrolls, IC::Scroll},           {S::CursedScrolls, IC::CursedScroll},
      {S::DeathAnimations, IC::DeathAnimation}, {S::Maps, IC::Map},             {S::Bundles, IC::Pack},
      {S::None, IC::Undefined},             {static_cast<S>(5), IC::Undefined}, {static_cast<S>(77), IC::Undefined},
  };
  for (const auto& [subview, category] : table)
    EXPECT_EQ(HxmShopSubviewExtnsions::ToItemTypeCategory(subview), category) << static_cast<int>(subview);
}

TEST(HxmShopRulesTest, WhatCanStillBeBoughtComesFirstThenBySortId) {
  std::vector<HxmShopRules::ItemPtr> items;
  // Each pair is an id and its sort id. Id 2 has the lowest sort id but is owned to the maximum,
  // so it shows that ownership is compared before the sort id.
  for (auto [id, sort] : std::vector<std::pair<int, int>>{{1, 5}, {2, 1}, {3, 3}, {4, 2}, {5, 4}})
    items.push_back(std::make_shared<CommonItemData>(Item(IC::Pet, id, 10, sort)));
  const std::set<int> maxOwned = {2, 5};
  int asked = 0;
  // The predicate counts its own calls. If the sort asked it from inside the comparison, the count
  // would depend on the number of comparisons and go past the five records.
  HxmShopRules::SortForShop(items, [&](const CommonItemData& item) {
    ++asked;
    return maxOwned.contains(item.id);
  });
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item->id);
  // Still buyable are 4, 3 and 1, with sort ids 2, 3 and 5; then come the owned 2 and 5, with sort
  // ids 1 and 4. The sort id orders each group on its own.
  EXPECT_EQ(ids, (std::vector<int>{4, 3, 1, 2, 5}));
  EXPECT_EQ(asked, 5) << "ownership is asked once per record, not once per comparison";
}

TEST(HxmShopRulesTest, TheSearchIsACaseBlindSubstringOfTheShownLabel) {
  struct Case {
    const char* label;
    const char* search;
    bool matches;
  };
  // An empty search matches, so clearing the search box brings the whole list back. "of l" runs
  // across a space, which shows that the search text is compared as one piece and not split into
  // words.
  const Case cases[] = {
      {"Blessed Scroll of Luck", "", true},   {"Blessed Scroll of Luck", "scroll", true},
      {"Blessed Scroll of Luck", "LUCK", true}, {"Blessed Scroll of Luck", "of l", true},
      {"Blessed Scroll of Luck", "cursed", false}, {"", "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HxmShopRules::SearchMatches(c.label, c.search), c.matches) << c.label << " / " << c.search;
}

TEST(HxmShopRulesTest, TileTextsFollowPriceReferralCountBonusBannerAndOwnership) {
  CommonItemData scroll = Item(IC::Scroll, 1, 50);
  scroll.MaxQuantity = 5;
  scroll.l10nValueKey = "BONUS_KEY";
  scroll.l10nBannerKey = "POPULAR_KEY";
  // The caller passes both the owned count and whether the maximum is reached; here 2 of 5 are
  // owned, so the tile can still be bought.
  HxmShopRules::TileLook look = HxmShopRules::Tile(scroll, 2, false, Localize);
  EXPECT_EQ(look.label, "NAME_1");
  EXPECT_EQ(look.cost, "50 ZP");
  EXPECT_TRUE(look.showTpImage);
  // The white tag covers the owned count and the slash, while the maximum stays outside it in the
  // label's own colour.
  EXPECT_EQ(look.ownedAmt, "<color=white>2/</color>5");
  EXPECT_TRUE(look.showBonus);
  EXPECT_EQ(look.bonus, "BONUS_KEY");
  EXPECT_TRUE(look.showBanner);
  EXPECT_EQ(look.banner, "POPULAR_KEY");
  EXPECT_TRUE(look.canPurchase);
  // The height is optional and stays unset for an ordinary tile; the pack at the end of this test
  // is the case that fills it.
  EXPECT_FALSE(look.height);

  // Owned to the maximum: the banner goes and the owned elements show.
  look = HxmShopRules::Tile(scroll, 5, true, Localize);
  EXPECT_FALSE(look.showBanner);
  EXPECT_FALSE(look.canPurchase);

  // For a referral item the cost slot holds the number of friends instead of a price, and the
  // points image goes. One referral has its own singular text; 3 goes through the "Refer %x%"
  // text.
  CommonItemData friendOne = Item(IC::Pet, 2, 0);
  friendOne.IsReferAFriend = true;
  friendOne.ReferralsNeeded = 1;
  look = HxmShopRules::Tile(friendOne, 0, false, Localize);
  EXPECT_EQ(look.cost, "Refer one");
  EXPECT_FALSE(look.showTpImage);
  EXPECT_EQ(look.ownedAmt, "") << "an item of one has no count";
  friendOne.ReferralsNeeded = 3;
  EXPECT_EQ(HxmShopRules::Tile(friendOne, 0, false, Localize).cost, "Refer 3");

  // A MaxQuantity of -1 means no limit, so no count is shown even with 9 owned. Without a price or
  // a referral the cost is left empty here, unlike CostText, which answers "ERR" for the same zero
  // price.
  CommonItemData unlimited = Item(IC::AccountItem, 3, 0);
  unlimited.MaxQuantity = -1;
  look = HxmShopRules::Tile(unlimited, 9, false, Localize);
  EXPECT_EQ(look.cost, "");
  EXPECT_FALSE(look.showTpImage);
  EXPECT_EQ(look.ownedAmt, "");
  EXPECT_FALSE(look.showBonus);
  EXPECT_FALSE(look.showBanner);

  EXPECT_EQ(HxmShopRules::Tile(Item(IC::Pack, 4, 900), 0, false, Localize).height, HxmShopRules::kPackTileHeight);
}

// What the panels' lookup answers for a key the string table lacks: nothing.
std::string Shown(std::string_view key) {
  // NAME_EMPTY is present with an empty text, to show that an empty entry is treated like a
  // missing one. Unlike Localize, this lookup never echoes the key.
  static const std::map<std::string, std::string, std::less<>> texts = {
      {"NAME_1", "Lantern Pet"}, {"BLURB_1", "It glows."}, {"GUI_SHOP_UNNAMED_ITEM", "Unnamed item"}, {"NAME_EMPTY", ""}};
  const auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

TEST(HxmShopRulesTest, AnItemWhoseTextIsMissingShowsItsFallbackNameNeverAKey) {
  struct Case {
    const char* nameKey;
    const char* blurbKey;
    const char* catalogueName;
    const char* name;
    const char* blurb;
  };
  // The name falls back from its text to the record's Name and then to the unnamed text; a missing
  // blurb falls back to whatever the name came to. With NAME_EMPTY and BLURB_1 only the name falls
  // back, so the title is "Pet 1" and the blurb is still "It glows."
  const std::vector<Case> cases = {
      {"NAME_1", "BLURB_1", "Pet 1", "Lantern Pet", "It glows."},
      {"NAME_MISSING", "BLURB_MISSING", "Pet 1", "Pet 1", "Pet 1"},
      {"", "", "Pet 1", "Pet 1", "Pet 1"},
      {"NAME_EMPTY", "BLURB_1", "Pet 1", "Pet 1", "It glows."},
      {"NAME_MISSING", "", "", "Unnamed item", "Unnamed item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nameKey) + "/" + c.blurbKey + "/" + c.catalogueName);
    CommonItemData item = Item(IC::Pet, 1, 250);
    item.l10nNameKey = c.nameKey;
    item.l10nBlurbKey = c.blurbKey;
    item.Name = c.catalogueName;
    EXPECT_EQ(HxmShopRules::ItemName(item, Shown), c.name);
    EXPECT_EQ(HxmShopRules::ItemBlurb(item, Shown), c.blurb);
    // The tile's label must take the same fallbacks as ItemName, or the list and the details would
    // name one item differently.
    EXPECT_EQ(HxmShopRules::Tile(item, 0, false, Shown).label, c.name);
  }
  // Without even the unnamed text, a mark and never an empty title.
  CommonItemData bare = Item(IC::Pet, 1, 250);
  bare.l10nNameKey.clear();
  EXPECT_EQ(HxmShopRules::ItemName(bare, [](std::string_view) { return std::string(); }), "?");
}

TEST(HxmShopRulesTest, TheBuyButtonTakesTheFirstRuleThatApplies) {
  struct Case {
    const char* name;
    CommonItemData item;
    int32_t owned;
    bool mustOwnCharacter;
    Rule rule;
    const char* text;
    bool interactable;
  };
  // Takes the record by value, changes the copy and returns it, so the records below can be const
  // and still differ in one field.
  const auto with = [](CommonItemData item, auto change) {
    change(item);
    return item;
  };
  // Account item 0 is the record the name change rule picks out. Once owned, it offers the change
  // instead of reading as already owned, so that rule has to come before the ownership rule.
  const CommonItemData nameChange = Item(IC::AccountItem, 0, 300);
  const CommonItemData pet = Item(IC::Pet, 4, 300);
  const CommonItemData unlimited = with(Item(IC::AccountItem, 7, 100), [](CommonItemData& i) { i.MaxQuantity = -1; });
  const CommonItemData referral = with(Item(IC::Pet, 5, 0), [](CommonItemData& i) { i.IsReferAFriend = true; });
  const CommonItemData skin = Item(IC::CharacterSkin, 101, 250);
  // Several rows meet more than one rule and so fix the order. Pet 4 with 3 owned and its
  // character lacking is AlreadyOwned, not MustOwnCharacter. The referral item has price 0, yet
  // gives ReferAFriend rather than NoPrice, and once owned it gives AlreadyOwned.
  const Case cases[] = {
      {"owned name change", nameChange, 1, false, Rule::NameChange, "GUI_NAME_CHANGE_BUTTON", true},
      {"name change not owned", nameChange, 0, false, Rule::Buy, "Buy for 300", true},
      {"owned to the maximum", pet, 1, false, Rule::AlreadyOwned, "GUI_ALREADY_OWNED", false},
      {"owned beyond the maximum", pet, 3, true, Rule::AlreadyOwned, "GUI_ALREADY_OWNED", false},
      {"unlimited, many owned", unlimited, 50, false, Rule::Buy, "Buy for 100", true},
      {"refer a friend", referral, 0, false, Rule::ReferAFriend, "GUI_VIEW_MORE_INFO", true},
      {"owned referral item", referral, 1, false, Rule::AlreadyOwned, "GUI_ALREADY_OWNED", false},
      {"skin without its character", skin, 0, true, Rule::MustOwnCharacter, "GUI_MUST_OWN_CHARACTER", false},
      {"skin with its character", skin, 0, false, Rule::Buy, "Buy for 250", true},
      {"no price", Item(IC::Map, 2, 0), 0, false, Rule::NoPrice, "?", false},
      {"negative price", Item(IC::Map, 3, -1), 0, false, Rule::NoPrice, "?", false},
  };
  for (const Case& c : cases) {
    const HxmShopRules::BuyButton buy = HxmShopRules::BuyButtonFor(c.item, c.owned, c.mustOwnCharacter, Localize);
    EXPECT_EQ(buy.rule, c.rule) << c.name;
    EXPECT_EQ(buy.text, c.text) << c.name;
    EXPECT_EQ(buy.interactable, c.interactable) << c.name;
  }
}

TEST(HxmShopRulesTest, OpeningCategoriesAndTheHeadersViews) {
  using V = HxmShopViewMode;
  using S = HxmShopSubview;
  EXPECT_EQ(HxmShopRules::OpeningViewMode(IC::AccountItem), V::AccountItems);
  EXPECT_EQ(HxmShopRules::OpeningViewMode(IC::AccountFeature), V::AccountItems);
  EXPECT_EQ(HxmShopRules::OpeningViewMode(IC::Pack), V::Bundles);
  EXPECT_EQ(HxmShopRules::OpeningSubview(IC::AccountFeature), S::AccountItems);
  EXPECT_EQ(HxmShopRules::OpeningSubview(IC::Pack), S::Bundles);
  // Any of these categories gives an empty optional for both questions, so a caller has to test
  // the result before reading it.
  for (IC other : {IC::Character, IC::Pet, IC::Wallpaper, IC::Undefined}) {
    EXPECT_FALSE(HxmShopRules::OpeningViewMode(other));
    EXPECT_FALSE(HxmShopRules::OpeningSubview(other));
  }
  // A view with several subcategories, or None, has no single subview to put in its title; Bundles
  // and AccountItems each stand for exactly one.
  for (V withSubcategories : {V::Scrolls, V::Exteriors, V::Interiors, V::None}) EXPECT_FALSE(HxmShopRules::TitleSubview(withSubcategories));
  EXPECT_EQ(HxmShopRules::TitleSubview(V::Bundles), S::Bundles);
  EXPECT_EQ(HxmShopRules::TitleSubview(V::AccountItems), S::AccountItems);
  // The view's name comes first and the subview's follows on a second line in white. The words
  // appear only if the keys GUI_SHOP_VIEW_6 and GUI_SHOP_SUBVIEW_13 are asked for; any other key
  // would show up here as itself.
  EXPECT_EQ(HxmShopRules::SubcategoryHeaderText(V::Interiors, S::Walls, Localize), "Interiors\n<color=white>Walls</color>");
}

}  // namespace
