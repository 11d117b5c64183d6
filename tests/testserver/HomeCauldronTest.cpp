// The local home server's cauldron on a clock moved by hand: a brew moves the track on and
// grants the day's points, a brew during the cooldown (or of a full track) is refused and
// changes nothing, a full track is claimed once for the week's package, and the claimed track
// starts again when its cooldown is over; the start flags put a new account near the claim or
// in a cooldown.

#include <gtest/gtest.h>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/IncomingShopMessages.h"
#include "tests/support/CapturingLogger.h"
#include "testserver/HomeCauldron.h"

namespace {

using testserver::HomeCauldron;
using testserver::HomeCauldronOptions;
using testserver::HomeShopSales;
namespace in = Home::Messages::Incoming;
using Type = Home::IncomingMessageType;
using IC = Home::Shared::Enums::ItemTypeCategory;

constexpr const char* kBrew = R"({"ProductID":11800100,"Quantity":1})";

struct HomeCauldronTest : ::testing::Test {
  HomeCauldron Make(HomeCauldronOptions options = {}) {
    options.dailyCooldownSeconds = 100;
    options.weeklyCooldownSeconds = 500;
    return HomeCauldron(logger, options, [this] { return now; });
  }
  static in::CauldronStatusPayloadPod StatusOf(const HomeShopSales::Frame& frame) {
    EXPECT_EQ(frame.type, Type::CauldronStatus);
    return JsonSerialization::Deserialize<in::CauldronStatusPayloadPod>(frame.json).value_or(in::CauldronStatusPayloadPod{});
  }
  static int32_t ResultOf(const HomeShopSales::Frame& frame) {
    EXPECT_EQ(frame.type, Type::ProductPurchaseResult);
    return JsonSerialization::Deserialize<in::ProductPurchaseResultPod>(frame.json).value_or(in::ProductPurchaseResultPod{}).Result;
  }

  testsupport::CapturingLogger logger;
  HomeShopSales sales{logger, 100};
  double now = 1000;
};

TEST_F(HomeCauldronTest, ABrewMovesTheTrackOnAndOneDuringTheCooldownIsRefused) {
  HomeCauldron cauldron = Make();
  in::CauldronStatusPayloadPod s = StatusOf(cauldron.Status("a"));
  EXPECT_EQ(s.Progress, 0);
  EXPECT_EQ(s.Cooldown, 0);
  EXPECT_EQ(s.ProgressTarget, 7);
  EXPECT_EQ(s.ValidPotions, std::vector<int32_t>{1});

  auto frames = cauldron.Brew("a", kBrew, sales);
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->size(), 3u);
  EXPECT_EQ(ResultOf((*frames)[0]), static_cast<int32_t>(Home::Shop::ResultCode::Eligible));
  s = StatusOf((*frames)[1]);
  EXPECT_EQ(s.Progress, 1);
  EXPECT_EQ(s.Cooldown, 100);
  EXPECT_EQ(s.PackageItems, (std::vector<Home::Shop::ProductItem>{{IC::ZeraPoints, 0, 40}}));
  EXPECT_EQ((*frames)[2].type, Type::UpdateZeraPoints);
  EXPECT_EQ(sales.Balance(), 140);

  now += 50;
  frames = cauldron.Brew("a", kBrew, sales);
  ASSERT_EQ(frames->size(), 1u);
  EXPECT_EQ(ResultOf((*frames)[0]), static_cast<int32_t>(Home::Shop::ResultCode::NotAvailable));
  EXPECT_EQ(StatusOf(cauldron.Status("a")).Progress, 1);
  EXPECT_EQ(StatusOf(cauldron.Status("a")).Cooldown, 50);
  EXPECT_EQ(sales.Balance(), 140);
  // Another account has its own track; another product is the shop's; a bad body too.
  EXPECT_EQ(StatusOf(cauldron.Status("b")).Progress, 0);
  EXPECT_FALSE(cauldron.Brew("a", R"({"ProductID":1007,"Quantity":1})", sales));
  EXPECT_FALSE(cauldron.Brew("a", "{not json", sales));
  now += 50;
  EXPECT_EQ(ResultOf(cauldron.Brew("a", kBrew, sales)->front()), static_cast<int32_t>(Home::Shop::ResultCode::Eligible));
}

TEST_F(HomeCauldronTest, AFullTrackIsClaimedOnceAndStartsAgainAfterItsCooldown) {
  HomeCauldronOptions options;
  options.startProgress = 6;
  HomeCauldron cauldron = Make(options);
  // Not full yet: the claim answers the plain status.
  std::vector<HomeShopSales::Frame> claim = cauldron.Complete("a", sales);
  ASSERT_EQ(claim.size(), 1u);
  EXPECT_FALSE(StatusOf(claim[0]).IsCompleted);
  ASSERT_TRUE(cauldron.Brew("a", kBrew, sales));
  now += 100;
  // A full track brews no more.
  EXPECT_EQ(ResultOf(cauldron.Brew("a", kBrew, sales)->front()), static_cast<int32_t>(Home::Shop::ResultCode::NotAvailable));

  claim = cauldron.Complete("a", sales);
  ASSERT_EQ(claim.size(), 2u);
  const in::CauldronStatusPayloadPod s = StatusOf(claim[0]);
  EXPECT_TRUE(s.IsCompleted);
  EXPECT_EQ(s.Cooldown, 500);
  EXPECT_EQ(s.PackageItems.size(), 4u);
  EXPECT_EQ(sales.Owned(IC::Character, 2), 1);
  EXPECT_EQ(sales.Owned(IC::CharacterSkin, 1), 1);
  EXPECT_EQ(sales.Balance(), 100 + 40 + 250);
  // Claimed already: nothing more is granted.
  EXPECT_EQ(cauldron.Complete("a", sales).size(), 1u);
  EXPECT_EQ(sales.Balance(), 390);

  now += 500;
  const in::CauldronStatusPayloadPod fresh = StatusOf(cauldron.Status("a"));
  EXPECT_FALSE(fresh.IsCompleted);
  EXPECT_EQ(fresh.Progress, 0);
  EXPECT_EQ(fresh.Cooldown, 0);
}

TEST_F(HomeCauldronTest, ANewAccountCanStartInACooldown) {
  HomeCauldronOptions options;
  options.startCooldownSeconds = 30;
  options.startProgress = 99;  // past the target: held at it
  HomeCauldron cauldron = Make(options);
  const in::CauldronStatusPayloadPod s = StatusOf(cauldron.Status("a"));
  EXPECT_EQ(s.Cooldown, 30);
  EXPECT_EQ(s.Progress, 7);
}

}  // namespace
