// AFK detection on the manual clock: the minute-long "active" report, the server's AFK warning
// answered by a press, the time-out back to the login scene, and verdicts for other positions.

#include "client/game/AFKDetectorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "tests/support/EngineScope.h"

namespace {

// Runs the detector on an engine whose clock moves only when a test steps or runs it, so minutes
// pass without waiting. The fixture swaps the detector's position lookup, sender and sound player
// for lambdas that read or fill its own members, and the tests compare those records. Server
// verdicts go in through the running simulation's incoming AFK message, presses through the
// pointer handler or the scripted keyboard. Services are reset and the simulation is started
// before the detector is created.
class RecordingNavigation : public NavigationController {
 public:
  void ReloadLoginScene() override { ++loginReloads; }
  int loginReloads = 0;
};

class AFKDetectorTest : public ::testing::Test {
 protected:
  AFKDetectorTest() {
    // Both service singletons outlive a single test, so they are reset here and again in the
    // destructor to keep state from crossing between tests.
    Service::ResetForTests();
    GameServices::ResetForTests();
    input.AttachTo(env.engine);
    GameServices::Instance().Sim().Start();
    auto& appObject = platform::GameObject::Create("ApplicationController");
    appObject.SetActive(false);
    context = appObject.AddComponent<ApplicationController>();
    ApplicationController::ApplicationContext = context;
    navigation = platform::GameObject::Create("Navigation").AddComponent<RecordingNavigation>();
    context->navigationController = navigation;

    detector = platform::GameObject::Create("AFKDetector").AddComponent<AFKDetectorController>();
    detector->myDiscussionPosition = [this] { return myPosition; };
    // Other message types are dropped, and AFK messages are copied because the reference is only
    // good for the call. Returning true reports the send as successful.
    detector->send = [this](GameMessage& m) {
      if (auto* afk = dynamic_cast<AfkMessage*>(&m)) sent.push_back(*afk);
      return true;
    };
    detector->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
    // One frame lets the new detector start up before the test body acts on it.
    env.engine.StepFrames(1);
  }
  ~AFKDetectorTest() override {
    // The static pointer must not outlast the engine, which is destroyed with the members after
    // this body.
    ApplicationController::ApplicationContext = nullptr;
    GameServices::ResetForTests();
    Service::ResetForTests();
  }

  void Verdict(int32_t playerId, AFKStatus status) {
    GameModelWrites::Of(GameServices::Instance().Sim().simulation()->incomingAfkMessage).ForceSet(std::make_shared<AfkMessage>(playerId, status));
  }
  void Press() {
    // The handler only notes the press; the frame that follows decides whether a report is due.
    detector->OnPointerDown();
    env.engine.StepFrames(1);
  }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::input::ScriptedInputSource input;
  // Members initialise in declaration order, so this scope has to stay below the input it refers
  // to.
  platform::input::CurrentInputScope useInput{input};
  ApplicationController* context = nullptr;
  RecordingNavigation* navigation = nullptr;
  AFKDetectorController* detector = nullptr;
  // The lambda reads this at each call, so a test can change it midway; an empty value stands for
  // a local player whose state is not known.
  std::optional<int32_t> myPosition = 3;
  std::vector<AfkMessage> sent;
  std::vector<std::string> sounds;
};

TEST_F(AFKDetectorTest, PressesSendOneActiveReportPerMinuteEachOnTheFirstPressAfterExpiry) {
  Press();
  EXPECT_TRUE(sent.empty());  // within the first minute: only remembered
  env.engine.RunFor(60.5);
  ASSERT_EQ(sent.size(), 1u);  // the remembered press counts once the cache has run out
  EXPECT_EQ(sent[0].playerId, 3);
  EXPECT_EQ(sent[0].afkStatus, AFKStatus::Active);

  // The first report restarted the minute at about 60 s. The press at about 90 s is held back at
  // 119.5 s and goes out by 121.5 s.
  env.engine.RunFor(30);
  Press();
  env.engine.RunFor(29);
  EXPECT_EQ(sent.size(), 1u);
  env.engine.RunFor(2);
  EXPECT_EQ(sent.size(), 2u);

  // A held key counts as a press.
  env.engine.RunFor(61);
  EXPECT_EQ(sent.size(), 2u);
  input.Press(platform::input::KeyCode::Space);
  env.engine.StepFrames(2);
  EXPECT_EQ(sent.size(), 3u);
  // The click belongs to the pointer handler, not to the report: two pointer presses give two
  // clicks, while the held key brought a third report without one.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/ClickSound.wav"}));
}

TEST_F(AFKDetectorTest, APlayerWhoPressesNothingSendsNothing) {
  env.engine.RunFor(600);
  EXPECT_TRUE(sent.empty());
}

TEST_F(AFKDetectorTest, AnAfkVerdictShowsTheWarningAndOnePressAnswersItAtOnce) {
  Press();
  Verdict(3, AFKStatus::AFK);
  // No frame has been stepped since the verdict, so the status, dialog, timer and sound must all
  // change inside the write itself.
  EXPECT_EQ(detector->m_afkStatus, AFKStatus::AFK);
  EXPECT_TRUE(detector->AFKDisplayDialog.active);
  EXPECT_FLOAT_EQ(detector->TimerDisplay.Seconds, 30.0f);
  EXPECT_EQ(sounds.back(), "Audio/UI/Ding.wav");
  // A press remembered from before the verdict answers it on the next frame.
  env.engine.StepFrames(1);
  // Only a few frames have passed, far less than a minute, so an open warning lifts the
  // once-a-minute limit.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(detector->AFKDisplayDialog.active);
  sent.clear();

  Verdict(3, AFKStatus::AFK);
  env.engine.RunFor(5);
  EXPECT_TRUE(sent.empty());
  Press();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].afkStatus, AFKStatus::Active);
  EXPECT_FALSE(detector->AFKDisplayDialog.active);
  EXPECT_EQ(detector->m_afkStatus, AFKStatus::Active);
}

TEST_F(AFKDetectorTest, ATimeoutHidesTheWarningSetsTheLoggedOutMessageAndReloadsTheLoginScene) {
  Verdict(3, AFKStatus::AFK);
  ASSERT_TRUE(detector->AFKDisplayDialog.active);
  // A leftover text is planted so that the empty description checked below proves the time-out
  // cleared it.
  Service::Home().ApplicationService().LoginMessageDescription = "old";
  Verdict(3, AFKStatus::Timeout);
  EXPECT_EQ(detector->m_afkStatus, AFKStatus::Timeout);
  EXPECT_FALSE(detector->AFKDisplayDialog.active);
  EXPECT_EQ(Service::Home().ApplicationService().LoginMessagel10nKey, "GUI_YOU_HAVE_BEEN_LOGGED_OUT");
  EXPECT_EQ(Service::Home().ApplicationService().LoginMessageDescription, "");
  EXPECT_EQ(navigation->loginReloads, 1);
  EXPECT_TRUE(testsupport::HasLine(logs, "AFK timed out. Disconnecting user and sending to login screen."));
}

TEST_F(AFKDetectorTest, VerdictsForOtherPositionsOrActiveChangeNothing) {
  for (int32_t other : {2, -1, 14}) {
    Verdict(other, AFKStatus::AFK);
    Verdict(other, AFKStatus::Timeout);
  }
  Verdict(3, AFKStatus::Active);
  EXPECT_EQ(detector->m_afkStatus, AFKStatus::Active);
  EXPECT_FALSE(detector->AFKDisplayDialog.active);
  EXPECT_EQ(navigation->loginReloads, 0);
}

TEST_F(AFKDetectorTest, WithoutTheLocalPlayersStateNothingIsSentButTheCacheStillRestarts) {
  myPosition.reset();
  env.engine.RunFor(61);
  // The minute is over, so this press triggers a report attempt; without a position it sends
  // nothing, yet it uses up the press and starts a new minute.
  Press();
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(detector->hasInteracted);
  myPosition = 3;
  Press();
  EXPECT_TRUE(sent.empty());  // the cache restarted with the unsent report
  env.engine.RunFor(61);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(AFKDetectorTest, TheDetectorOutlivesTheSimulationWithoutHarm) {
  GameServices::Instance().Sim().Shutdown();
  // The detector is torn down after the simulation it listened to has shut down; the test passes
  // if that order does not crash.
  platform::Object::Destroy(*detector->gameObject());
  env.engine.StepFrames(1);
  SUCCEED();
}

}  // namespace
