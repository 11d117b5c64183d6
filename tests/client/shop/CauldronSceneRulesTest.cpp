// The cauldron's decisions as tables: potion states and the witch's pose per status, the
// dialogue's rows with their texts and buttons, the reveal queue of a package, captions per
// item category, the fit into the reward box and the debug panel's item types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/shop/cauldron/CauldronSceneRules.h"

namespace {

using namespace CauldronSceneRules;
using IC = Category;

Status Make(int cooldown, int progress, int target, bool completed = false, std::vector<int32_t> valid = {1}, int bucket = 1) {
  Status s;
  s.Cooldown = cooldown, s.Progress = progress, s.ProgressTarget = target, s.IsCompleted = completed, s.ValidPotions = std::move(valid);
  s.BucketID = bucket;
  return s;
}

// The key itself, so a test reads which key was used and what was put into it.
std::string Key(std::string_view key) { return std::string(key); }

TEST(CauldronSceneRules, StatusesGiveEachDayItsPotionStateAndTheWitchHerPose) {
  struct Case {
    const char* name;
    Status status;
    int bucket;
    std::vector<PotionState> days;  // day 0..6
    int witch;
  };
  using P = PotionState;
  const std::vector<Case> cases = {
      {"start of a cycle", Make(0, 0, 7), 1, {P::Active, P::Idle, P::Idle, P::Idle, P::Idle, P::Idle, P::Idle}, 0},
      {"last day", Make(0, 6, 7), 1, {P::Disabled, P::Disabled, P::Disabled, P::Disabled, P::Disabled, P::Disabled, P::Active}, 1},
      {"brewed today", Make(3600, 3, 7), 1, {P::Disabled, P::Disabled, P::Disabled, P::Active, P::Idle, P::Idle, P::Idle}, 1},
      {"another bucket on offer", Make(0, 2, 7, false, {2}), 1, std::vector<P>(7, P::Disabled), 1},
      {"nothing on offer", Make(0, 0, 7, false, {}), 1, std::vector<P>(7, P::Disabled), 0},
  };
  for (const Case& c : cases) {
    for (int day = 0; day < 7; ++day) EXPECT_EQ(PotionStateFor(c.status, c.bucket, day), c.days[day]) << c.name << " day " << day;
    EXPECT_EQ(WitchState(c.status), c.witch) << c.name;
  }
}

TEST(CauldronSceneRules, TheDialogueTakesTheFirstRowThatMatchesWithItsButtons) {
  using D = DialogueState;
  struct Case {
    const char* name;
    Status status;
    D state;
    bool freeShown, claimShown;
  };
  const std::vector<Case> cases = {
      {"claimed, cooling down", Make(500, 0, 7, true), D::DAILYBREWCOMPLETE, false, false},
      {"claimed, cooldown over: a new cycle", Make(0, 0, 7, true), D::STARTBREW, true, false},
      {"full week while cooling down: claim first", Make(3600, 7, 7), D::CLAIMREWARD, false, true},
      {"before any status", Status{}, D::CLAIMREWARD, false, true},
      {"start", Make(0, 0, 7), D::STARTBREW, true, false},
      {"brewed today", Make(60, 3, 7), D::INPROGRESS, false, false},
      {"last day", Make(0, 6, 7), D::LASTDAY, true, false},
      {"back mid-week", Make(0, 3, 7), D::WELCOMEBACK, true, false},
  };
  for (const Case& c : cases) {
    const DialogueRow& row = ChooseDialogue(c.status);
    EXPECT_EQ(row.state, c.state) << c.name;
    EXPECT_EQ(row.freePotionShown, c.freeShown) << c.name;
    EXPECT_EQ(row.claimShown, c.claimShown) << c.name;
  }
}

TEST(CauldronSceneRules, TheDialogueTextsNameTodaysPotionAndTheBrewType) {
  std::vector<PotionRenderData> potions(2);
  potions[0].PotionBucketID = 1, potions[0].PotionType = PotionType::ProgressDay3, potions[0].LocKey = "DAY3";
  potions[0].LocKeyBucketName = "BUCKET_FROM_TODAY", potions[0].UISprite = "Cauldron/PotionDay3";
  potions[1].PotionBucketID = 2, potions[1].PotionType = PotionType::ProgressDay0, potions[1].LocKeyBucketName = "BUCKET_TWO";
  auto l10n = [](std::string_view key) {
    if (key == "GUI_CAULDRON_DIALOGUE_WELCOMEBACK_BODY") return std::string("brew %cauldronbrewtype% needs %number%");
    if (key == "GUI_CAULDRON_DIALOGUE_DAILYBREWCOMPLETE_BODY") return std::string("done %cauldronbrewtype%");
    return Key(key);
  };

  DialogueTexts t = ComposeDialogue(Make(0, 3, 7), potions, l10n);
  EXPECT_EQ(t.header, "GUI_CAULDRON_DIALOGUE_WELCOMEBACK_HEADER");
  EXPECT_EQ(t.body, "brew BUCKET_FROM_TODAY needs 4");
  EXPECT_EQ(t.potionName, "DAY3");
  EXPECT_EQ(t.potionSprite, "Cauldron/PotionDay3");

  // Bucket 2: the bucket's own record names the brew; no potion of day 5: no name, the timer.
  t = ComposeDialogue(Make(0, 5, 7, false, {2}, 2), potions, l10n);
  EXPECT_EQ(t.body, "brew BUCKET_TWO needs 2");
  EXPECT_EQ(t.potionName, "");
  EXPECT_EQ(t.potionSprite, "");

  // No record of the bucket and none of today: the brew type stays empty.
  t = ComposeDialogue(Make(0, 9, 12, false, {}, 5), potions, l10n);
  EXPECT_EQ(t.body, "brew  needs 3");

  // The completed row's body has no placeholders to fill.
  t = ComposeDialogue(Make(10, 0, 7, true), potions, l10n);
  EXPECT_EQ(t.body, "done %cauldronbrewtype%");
}

TEST(CauldronSceneRules, ADailyZeraPointsGrantIsNotRevealedButAWeeksPackageIs) {
  const std::vector<Item> tp = {{IC::ZeraPoints, 0, 50}};
  EXPECT_TRUE(IsDailyZeraPoints(tp, Make(86400, 3, 7)));
  EXPECT_FALSE(IsDailyZeraPoints(tp, Make(86400, 0, 7, true)));  // the claimed week's own points
  EXPECT_FALSE(IsDailyZeraPoints(tp, Make(0, 7, 7)));
  // The last day's brew fills the track: its points are still the day's.
  EXPECT_TRUE(IsDailyZeraPoints(tp, Make(86400, 7, 7), true));
  EXPECT_FALSE(IsDailyZeraPoints(tp, Make(86400, 0, 7, true), true));
  EXPECT_FALSE(IsDailyZeraPoints({{IC::Pet, 1, 1}, {IC::ZeraPoints, 0, 50}}, Make(86400, 3, 7)));
  EXPECT_FALSE(IsDailyZeraPoints({}, Make(86400, 3, 7)));
}

TEST(CauldronSceneRules, TheRevealQueueDropsAGrantedCharactersBaseSkinAndLeavesThePackageWhole) {
  const std::vector<Item> package = {{IC::Character, 2, 1}, {IC::CharacterSkin, 20, 1}, {IC::CharacterSkin, 21, 1}, {IC::Pet, 1, 1}};
  auto baseSkin = [](int32_t character) { return character * 10; };
  const std::vector<Item> queue = RevealQueue(package, baseSkin);
  EXPECT_EQ(queue, (std::vector<Item>{{IC::Character, 2, 1}, {IC::CharacterSkin, 21, 1}, {IC::Pet, 1, 1}}));
  EXPECT_EQ(package.size(), 4u);
  // An unknown character (-1) removes nothing.
  EXPECT_EQ(RevealQueue(package, [](int32_t) { return -1; }), package);
}

TEST(CauldronSceneRules, CaptionsFollowTheQuantityAndTheItemsCategory) {
  auto l10n = [](std::string_view key) {
    const std::string k(key);
    if (k == "GUI_YOU_EARNED_ZERA_POINTS") return std::string("earned %AMOUNT%");
    if (k == "GUI_CAULDRON_REWARD_DESC_MULTIPLE") return std::string("%item% x%amount%");
    if (k == "GUI_CAULDRON_REWARD_DESC_SINGLE_CATEGORY") return std::string("%item% (%name2%)");
    if (k == "GUI_CAULDRON_REWARD_DESC_SINGLE") return std::string("%item%!");
    return k;
  };
  struct Case {
    IC category;
    int quantity;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {IC::ZeraPoints, 250, "earned 250"},
      {IC::Pet, 2, "Name x2"},
      {IC::Wallpaper, 1, "Name (GUI_ITEM_CATEGORY_9)"},
      {IC::CornerDecoration, 1, "Name (GUI_ITEM_CATEGORY_14)"},
      {IC::LawnDecoration, 1, "Name (GUI_ITEM_CATEGORY_7)"},
      {IC::Character, 1, "Name!"},
      {IC::House, 1, "Name!"},
      {IC::Scroll, 1, "Name!"},
      {IC::Map, 1, "Name!"},
  };
  for (const Case& c : cases) EXPECT_EQ(RewardCaption(c.category, c.quantity, "Name", l10n), c.caption) << static_cast<int>(c.category);
  // The brew's pop-up names the day's points, one too; an amount below one says nothing new.
  EXPECT_EQ(BrewedPointsText(40, l10n), "earned 40");
  EXPECT_EQ(BrewedPointsText(1, l10n), "earned 1");
  EXPECT_EQ(BrewedPointsText(0, l10n), "");
  EXPECT_EQ(BrewedPointsText(-5, l10n), "");
}

TEST(CauldronSceneRules, AnObjectIsScaledByItsTightestAxisAndCentredInTheBox) {
  const platform::Bounds box = platform::Bounds::FromMinMax({-1, 0, -1}, {1, 2, 1});
  // 4 wide, 1 high, 1 deep: the width limits it to half size.
  const platform::Bounds wide = platform::Bounds::FromMinMax({3, 3, 3}, {7, 4, 4});
  BoxFit fit = FitScale(box, wide);
  ASSERT_TRUE(fit.fits);
  EXPECT_FLOAT_EQ(fit.scale, 0.5f);
  // A small object grows to fill the box on its largest side.
  fit = FitScale(box, platform::Bounds::FromMinMax({0, 0, 0}, {0.5f, 0.25f, 0.1f}));
  EXPECT_FLOAT_EQ(fit.scale, 4.0f);
  // A flat picture (no depth) is limited by the other two axes.
  fit = FitScale(box, platform::Bounds::FromMinMax({0, 0, 0}, {1, 4, 0}));
  EXPECT_FLOAT_EQ(fit.scale, 0.5f);
  // Too small to measure, or nothing at all: no fit.
  EXPECT_FALSE(FitScale(box, platform::Bounds::FromMinMax({0, 0, 0}, {0.01f, 0.01f, 0.01f})).fits);
  EXPECT_FALSE(FitScale(box, platform::Bounds{}).fits);
  const platform::Vector3 move = CentreOffset(box, wide);
  EXPECT_FLOAT_EQ(move.x, -5);
  EXPECT_FLOAT_EQ(move.y, -2.5f);
  EXPECT_FLOAT_EQ(move.z, -3.5f);
}

TEST(CauldronSceneRules, TheDebugPanelListsEveryItemTypeInAscendingOrder) {
  const std::vector<std::string> options = ItemTypeOptions();
  ASSERT_EQ(options.size(), 23u);
  EXPECT_EQ(options.front(), "0 - Undefined");
  EXPECT_EQ(options[1], "1 - ZeraPoints");
  EXPECT_EQ(options[options.size() - 2], "99 - AccountFeature");
  EXPECT_EQ(options.back(), "200 - CursedScroll");
}

TEST(CauldronSceneRules, TheDaysOfTheTrackMapToPotionTypesAndBack) {
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(PotionRenderData::FreeProgressToPotionType(day), static_cast<PotionType>(day));
    EXPECT_EQ(PotionRenderData::PotionTypeToFreeProgress(static_cast<PotionType>(day)), day);
  }
  for (int off : {-1, 7, 9, -100}) EXPECT_EQ(PotionRenderData::FreeProgressToPotionType(off), PotionType::INVALID);
  EXPECT_EQ(PotionRenderData::PotionTypeToFreeProgress(PotionType::INVALID), -1);
}

}  // namespace
