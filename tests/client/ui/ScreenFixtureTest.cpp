// The screen fixture itself: what it records of what a screen sends, plays and opens, and the
// scripted keys, touches and pointer reaching the code that reads them.

#include <gtest/gtest.h>

#include <vector>

#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "platform/input/InputSource.h"
#include "platform/ui/UiElements.h"
#include "tests/support/ScreenFixture.h"

namespace {

using platform::input::KeyCode;

// Adds nothing of its own; it gives the tests of the shared fixture their suite name.
struct ScreenFixtureTest : testsupport::ScreenFixture {};

TEST_F(ScreenFixtureTest, RecordsMessagesSoundsClipboardBrowserAndBugReports) {
  StartGame();
  sim()->HostStart();
  // Comparing the whole list, not just its first entry, also proves that nothing else was sent.
  EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::SET_GAME_PHASE});
  EXPECT_TRUE(gameMessages.sent[0].reliable);

  Service::Home().NetworkService().Ping();
  EXPECT_EQ(homeMessages->Types(), std::vector<Home::OutgoingMessageType>{Home::OutgoingMessageType::Ping});

  Service::Home().AudioService().PlaySound("Audio/UI/Error.wav");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});

  platform::CurrentClipboard().SetText("copied");
  EXPECT_EQ(clipboard.contents, "copied");
  platform::device::OpenURL("https://example.org/rules");
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://example.org/rules"});
  Homewise::FileBugReport("Title", "Description");
  EXPECT_EQ(bugReports.Count(), 1u);
}

// Writes down, each frame, what the input source says.
struct KeyProbe final : platform::Component {
  std::vector<std::string> frames;
  void Update() override {
    const auto& in = platform::input::CurrentInput();
    std::string f;
    if (in.GetKeyDown(KeyCode::Return)) f += "Return down ";
    if (in.GetKey(KeyCode::LeftShift)) f += "Shift held ";
    if (in.TouchCount() > 0) f += "touch ";
    // A frame without input still adds an empty string, so an entry's index is its frame's number.
    frames.push_back(f);
  }
};

TEST_F(ScreenFixtureTest, KeysGoDownForOneFrameAndStayHeldUntilReleased) {
  auto* probe = platform::GameObject::Create("Probe").AddComponent<KeyProbe>();
  Frame();
  // Drops the entry of the first frame, so that the list starts at the tap.
  probe->frames.clear();
  Tap(KeyCode::Return, {KeyCode::LeftShift});
  Frame();
  KeyDown(KeyCode::LeftShift);
  Touch({platform::input::Touch{0, {10, 10}, platform::input::TouchPhase::Began}});
  Frames(2);
  KeyUp(KeyCode::LeftShift);
  Frame();
  // Four frames are run by name and Tap runs one itself, which makes five entries. The tap's keys
  // are up again in the second. The touch shows in the third only, though nothing ends it, while
  // Shift lasts through the fourth until KeyUp.
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"Return down Shift held ", "", "Shift held touch ", "Shift held ", ""}));
}

TEST_F(ScreenFixtureTest, APointerClickReachesAButtonThroughTheEventSystem) {
  auto& canvasObject = platform::GameObject::Create("Canvas");
  canvasObject.AddComponent<platform::RectTransform>();
  canvasObject.AddComponent<platform::Canvas>();
  auto& buttonObject = platform::GameObject::Create("Button", *canvasObject.transform());
  buttonObject.AddComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
  buttonObject.AddComponent<platform::Image>();
  auto* button = buttonObject.AddComponent<platform::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Frame();
  // The 200 x 200 button is centred, so it spans 440 to 640 across and 1100 to 1300 up. This point
  // hits it, and (10, 10) below misses, leaving the count at 1.
  Click({540, 1200});  // the middle of the scripted 1080 x 2400 screen
  Frame();
  EXPECT_EQ(clicks, 1);
  Click({10, 10});
  Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
