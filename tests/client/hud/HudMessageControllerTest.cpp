// The game banner on the frame stepper: the order of its messages, interrupting, retaining and
// clearing, and the kinds it takes.

#include <gtest/gtest.h>

#include <string>

#include "client/game/GameServices.h"
#include "client/hud/HudMessageController.h"
#include "platform/core/GameObject.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Runs the game's message banner on the frame stepper, sending through the HudMessage service and
// reading the banner's label. Send wraps ShowMessage with defaults for a plain message that
// neither interrupts nor stays, and Shown folds visibility and text into one string. The banner
// takes messages up as frames run, so a test steps at least one frame after a send before it
// looks.
struct HudMessageControllerTest : hudtest::HudFixture {
  HudMessageControllerTest() {
    platform::GameObject& root = platform::GameObject::Create("Canvas");
    root.AddComponent<platform::RectTransform>();
    BuildHudMessageBanner(root);
    banner = root.GetComponentInChildren<HudMessageController>();
    Frame();
  }
  static void Send(const std::string& text, float seconds, bool interrupt = false, bool retain = false,
                   HudMessageType type = HudMessageType::Normal, const std::string& sprite = {}) {
    GameServices::Instance().HudMessage().ShowMessage(text, seconds, interrupt, retain, type, sprite);
  }
  // A hidden banner gives a fixed marker, so text left in its label cannot pass for a shown
  // message.
  std::string Shown() const { return banner->IsShown() ? banner->messageLabel->text() : "<hidden>"; }

  HudMessageController* banner = nullptr;
};

TEST_F(HudMessageControllerTest, MessagesPlayInOrderEachForItsTimeAndTheBannerHidesAfterTheLast) {
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->IsInitialized);
  EXPECT_EQ(Shown(), "<hidden>");
  // The checks stand close to either side of each change. "one" lasts 2 seconds, so it is up after
  // 1.9 and replaced after 2.1; "two" then has 3 and "three" has 1, and the 6.3 seconds run in all
  // outlast the 6 that were asked for.
  Send("one", 2), Send("two", 3), Send("three", 1);
  Frames(2);
  EXPECT_EQ(Shown(), "one");
  RunFor(1.9);
  EXPECT_EQ(Shown(), "one");
  RunFor(0.2);
  EXPECT_EQ(Shown(), "two");
  RunFor(2.9);
  EXPECT_EQ(Shown(), "two");
  RunFor(0.2);
  EXPECT_EQ(Shown(), "three");
  RunFor(1.1);
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_EQ(banner->messageLabel->text(), "");
}

TEST_F(HudMessageControllerTest, OnlyNormalMessagesReachTheGameBanner) {
  for (HudMessageType type : {HudMessageType::Critical, HudMessageType::Warning, HudMessageType::Success,
                              HudMessageType::Info})
    Send("not here", 1, false, false, type);
  Frames(3);
  EXPECT_EQ(Shown(), "<hidden>");
  // The empty queue tells a refused message from one that is still waiting its turn.
  EXPECT_TRUE(banner->MessageQueue.empty());
}

TEST_F(HudMessageControllerTest, InterruptRetainAndClear) {
  Send("first", 5), Send("queued", 5);
  Frames(2);
  ASSERT_EQ(Shown(), "first");
  Send("urgent", 2, /*interrupt=*/true);
  Frame();
  EXPECT_EQ(Shown(), "urgent") << "replaces the shown message at the next frame";
  RunFor(2.1);
  EXPECT_EQ(Shown(), "<hidden>") << "the queued message went with the interrupt";

  Send("stays", 1, false, /*retain=*/true);
  RunFor(3);
  EXPECT_EQ(Shown(), "stays") << "a retained message outlives its time";
  Send("next", 1);
  Frames(2);
  EXPECT_EQ(Shown(), "next");

  Send("cleared", 10), Send("dropped", 10);
  // Long enough to outlast the one second of "next" but far short of the ten of "cleared", so
  // Clear alone can end that one. "dropped" is still waiting then and has to go as well.
  RunFor(1.1);
  ASSERT_EQ(Shown(), "cleared");
  GameServices::Instance().HudMessage().Clear.Raise();
  Frame();
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_TRUE(banner->MessageQueue.empty());
}

TEST_F(HudMessageControllerTest, AMessageWithoutAPictureHidesTheOneBefore) {
  Send("with", 1, false, false, HudMessageType::Normal, "Images/Friend");
  Frames(2);
  EXPECT_TRUE(banner->MessageImage->gameObject()->activeSelf());
  EXPECT_EQ(banner->MessageImage->sprite()->name(), "Images/Friend");
  Send("without", 1);
  RunFor(1.1);
  ASSERT_EQ(Shown(), "without");
  EXPECT_FALSE(banner->MessageImage->gameObject()->activeSelf());
}

}  // namespace
