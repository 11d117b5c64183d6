// The home server's system messages through the chat service into the message drawer, and the
// drawer's queue of HUD messages: one after another, each for its duration, tinted and with a
// sound by type, interrupted, closed by hand.

#include "client/game/MessageDrawerController.h"
#include "foundation/extensions/ClientExtensions.h"
#include "tests/client/shell_account/AccountTestSupport.h"
#include "tests/client/shell_watch/WatchTestSupport.h"

namespace {

using testsupport::Level;
using watchtest::ShellFixture;

// Feeds the drawer along two paths: SystemMessage sends a server frame through the network and
// chat services, and Show goes straight to the HUD message service. The drawer takes messages from
// that service into its queue and works through them as frames are stepped.
class MessageDrawerTest : public ShellFixture {
 protected:
  MessageDrawerTest() {
    auto s = std::make_unique<accounttest::FakeSocket>();
    Network().Init(&homeLog, &shell, std::move(s));
    Service::Home().ChatService().Init(Network(), &homeLog);
    drawer = platform::GameObject::Create("MessageDrawer").AddComponent<MessageDrawerController>();
    drawer->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
    // One frame lets the new component start before a test shows its first message.
    env.engine.StepFrames(1);
  }

  Home::Services::HomeNetworkService& Network() { return Service::Home().NetworkService(); }
  void SystemMessage(const std::string& json) { Network().ProcessMessages(accounttest::Frame(7, json)); }
  // The retain flag is last here but comes before the type in ShowMessage, so the two argument
  // lists must not be matched by position.
  void Show(const std::string& text, float seconds, bool interrupt = false, HudMessageType type = HudMessageType::Info,
            bool retain = false) {
    GameServices::Instance().HudMessage().ShowMessage(text, seconds, interrupt, retain, type);
  }

  accounttest::RecordingShell shell;
  MessageDrawerController* drawer = nullptr;
};

TEST_F(MessageDrawerTest, ASystemMessageIsShownTwentySecondsAndStaysUntilTheNext) {
  SystemMessage(R"({"Message":"Restart in 5 minutes","Status":"2"})");
  EXPECT_TRUE(homeLog.Has(Level::Verbose, "SystemMessage: Restart in 5 minutes"));
  ASSERT_EQ(hud.size(), 1u);
  EXPECT_FLOAT_EQ(hud[0].Duration, 20.0f);
  EXPECT_TRUE(hud[0].Interrupt);
  EXPECT_TRUE(hud[0].RetainUntilNextMessage);
  EXPECT_EQ(hud[0].MessageType, HudMessageType::Warning);

  env.engine.StepFrames(2);
  EXPECT_TRUE(drawer->Drawer.shown);
  EXPECT_EQ(drawer->MessageText, "Restart in 5 minutes");
  EXPECT_EQ(drawer->PanelBackgroundImage.color, ExtensionMethods::ParseColor(std::string("#ff9900")));
  EXPECT_EQ(sounds, std::vector<std::string>{"Audio/UI/Error.wav"});
  // The 20 seconds have passed and the queue has stopped, but a retained message leaves the drawer
  // open.
  Run(21);
  EXPECT_FALSE(drawer->isRunning_);
  EXPECT_TRUE(drawer->Drawer.shown);
}

TEST_F(MessageDrawerTest, SystemMessageStatuses) {
  struct Case {
    const char* status;
    bool shown;
    HudMessageType type;
  };
  // Status is text. "1" to "4" map to Critical, Warning, Success and Info, with "2" covered by the
  // test above. The Normal in rows that show nothing is a filler that is not compared.
  for (const Case& c : {Case{"0", false, HudMessageType::Normal}, Case{"1", true, HudMessageType::Critical},
                        Case{"3", true, HudMessageType::Success}, Case{"4", true, HudMessageType::Info},
                        Case{"5", false, HudMessageType::Normal}, Case{"x", false, HudMessageType::Normal},
                        Case{"", false, HudMessageType::Normal}}) {
    SCOPED_TRACE(c.status);
    hud.clear();
    platformLogs.lines.clear();
    SystemMessage(std::string(R"({"Message":"m","Status":")") + c.status + "\"}");
    ASSERT_EQ(hud.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(hud[0].MessageType, c.type);
    }
    const bool warned = testsupport::HasLine(platformLogs, std::string("Unrecognized HudMessageType: ") + c.status);
    // "0" is a known status that is dropped silently; "5", "x" and the empty text are dropped with
    // a warning.
    EXPECT_EQ(warned, !c.shown && std::string(c.status) != "0");
  }
}

TEST_F(MessageDrawerTest, QueuedMessagesFollowOneAnotherAndAnInterruptingOneReplacesThem) {
  Show("one", 1.0f, false, HudMessageType::Critical);
  Show("two", 2.0f, false, HudMessageType::Success);
  Show("three", 1.0f, false, HudMessageType::Info);
  env.engine.StepFrames(2);
  EXPECT_EQ(drawer->MessageText, "one");
  EXPECT_EQ(drawer->PanelBackgroundImage.color, (platform::Color{1, 0, 0, 1}));
  // "one" ends at 1 second and "two" at 3. The checks fall at about 1.05, 2.95 and 3.1 seconds, on
  // both sides of the second change.
  Run(1.05);
  EXPECT_EQ(drawer->MessageText, "two");
  Run(1.9);
  EXPECT_EQ(drawer->MessageText, "two");
  Run(0.15);
  EXPECT_EQ(drawer->MessageText, "three");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Audio/UI/Error.wav", "Audio/UI/Ding.wav", "Audio/UI/Ding.wav"}));

  // Not retained: the drawer closes once the queue has run empty.
  Run(1.1);
  EXPECT_FALSE(drawer->Drawer.shown);
  EXPECT_FALSE(drawer->isRunning_);

  Show("a", 5.0f);
  Show("b", 5.0f);
  env.engine.StepFrames(2);
  EXPECT_EQ(drawer->MessageText, "a");
  // The interrupting message cuts off "a" after a few frames of its 5 seconds and also discards
  // the waiting "b", hence the empty queue.
  Show("now", 1.0f, true);
  env.engine.StepFrames(1);
  EXPECT_EQ(drawer->MessageText, "now");
  EXPECT_TRUE(drawer->MessageQueue.empty());
}

// Closing ends the current message at once: "second" is taken up on the next frame, well before
// the 1 second of "first" is over. It still plays its sound, but the drawer stays hidden for the
// rest of that run.
TEST_F(MessageDrawerTest, TheCloseButtonHidesTheDrawerButTheQueueRunsOnUntilEmpty) {
  Show("first", 1.0f);
  Show("second", 1.0f, false, HudMessageType::Warning);
  env.engine.StepFrames(2);
  ASSERT_EQ(drawer->MessageText, "first");
  sounds.clear();
  drawer->HandleOnCloseButtonClick();
  EXPECT_FALSE(drawer->Drawer.shown);
  EXPECT_EQ(sounds, std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  env.engine.StepFrames(1);
  EXPECT_EQ(drawer->MessageText, "second");
  EXPECT_EQ(sounds.back(), "Audio/UI/Error.wav");
  EXPECT_FALSE(drawer->Drawer.shown);
  Run(1.2);
  EXPECT_FALSE(drawer->isRunning_);

  // The closing by hand lasts until the queue has run empty, so a message shown afterwards opens
  // the drawer again.
  Show("later", 1.0f);
  env.engine.StepFrames(1);
  EXPECT_TRUE(drawer->Drawer.shown);
}

TEST_F(MessageDrawerTest, NormalMessagesNeverReachTheDrawerAndUnknownTypesShowYellowWithoutSound) {
  // Even with the interrupt flag set, a Normal message is not queued.
  Show("plain", 1.0f, true, HudMessageType::Normal);
  EXPECT_TRUE(drawer->MessageQueue.empty());
  env.engine.StepFrames(2);
  EXPECT_FALSE(drawer->Drawer.shown);

  // A value outside the handled types is still queued and shown, in the fallback yellow, and
  // leaves a warning in the platform log in place of a sound.
  Show("odd", 1.0f, false, static_cast<HudMessageType>(9));
  env.engine.StepFrames(2);
  EXPECT_EQ(drawer->MessageText, "odd");
  EXPECT_EQ(drawer->PanelBackgroundImage.color, (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(testsupport::HasLine(platformLogs, "Unrecognized HudMessageType: 9"));
}

// A JSON null parses but yields no record, so the chat service logs a warning and shows nothing.
TEST_F(MessageDrawerTest, AFrameWithoutARecordIsDroppedWithALine) {
  SystemMessage("null");
  EXPECT_TRUE(hud.empty());
  EXPECT_TRUE(homeLog.Has(Level::Warning, "SystemMessage without a record dropped."));
}

}  // namespace
