// The tab strip: three toggles in one group over three views, clicked through the event
// system; the order of the switch events, and taking tabs away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/TabViewController.h"
#include "platform/ui/Toggle.h"
#include "tests/client/ui_widgets/WidgetTestSupport.h"

namespace {

// Wires three toggles and three views to a strip that is still inactive, switches it on and
// records the indices that OnTabActivated reports. The tests act through a pointer click, a
// toggle, ShowTab or HideTab, then compare the recorded order with what the views' canvas groups
// show. One frame has to pass first so that the strip starts, and the record is cleared just
// before the step whose events are checked.
class TabViewTest : public widgettest::WidgetFixture {
 public:
  TabViewTest() {
    platform::GameObject& strip = Rect("Strip", {0, 0}, {600, 400});
    strip.SetActive(false);
    auto* group = strip.AddComponent<platform::ToggleGroup>();
    tabs = strip.AddComponent<TabViewController>();
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& button = Box("Tab" + std::to_string(i), {100.0f * static_cast<float>(i), 0}, {90, 40});
      auto* toggle = button.AddComponent<ToggleCustomClick>();
      toggle->SetGroup(group);
      toggle->SetIsOnWithoutNotify(i == 0);
      tabs->ToggleButtons.emplace_back(toggle);
      platform::GameObject& view = Rect("View" + std::to_string(i), {0, 100}, {600, 300});
      view.SetActive(false);  // the strip switches every view on
      tabs->Views.emplace_back(&view);
    }
    strip.SetActive(true);
    // The subscription is kept in a member because the callback writes to the fixture; the two end
    // together.
    subscription = tabs->OnTabActivated.Subscribe([this](int32_t i) { activated.push_back(i); });
  }
  std::vector<bool> Showing() const {
    std::vector<bool> out;
    for (const auto& view : tabs->Views) {
      const auto* group = view->GetComponent<platform::CanvasGroup>();
      // A view counts as showing only if it is active, opaque and open to input; a half-switched
      // one reads as hidden.
      out.push_back(view->activeSelf() && group->alpha() == 1 && group->interactable() && group->blocksRaycasts());
    }
    return out;
  }
  ToggleCustomClick& Toggle(int i) { return *tabs->ToggleButtons[static_cast<size_t>(i)]; }

  TabViewController* tabs = nullptr;
  std::vector<int32_t> activated;
  platform::Subscription subscription;
};

TEST_F(TabViewTest, StartsOnTheDefaultTabAndAClickReportsTheTabLeftThenTheTabShown) {
  Frame();  // the strip starts
  EXPECT_EQ(Showing(), (std::vector<bool>{true, false, false}));
  activated.clear();

  // Tab 2 covers 200 to 290 across, so this click lands on it.
  Click({210, 10});
  Frame();
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_EQ(activated, (std::vector<int32_t>{0, 2})) << "toggle 0 switched off, then toggle 2 on";
  EXPECT_EQ(Showing(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(tabs->SelectedTab(), 2);
}

TEST_F(TabViewTest, AnIndexThatNamesNoTabChangesNothing) {
  Frame();
  activated.clear();
  // 3 is the first index past the end and -1 the first before the start; neither may disturb tab
  // 0.
  for (int32_t bad : {3, 5, -1}) tabs->ShowTab(bad);
  EXPECT_TRUE(activated.empty());
  EXPECT_EQ(Showing(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(tabs->TabExists(2));
  EXPECT_FALSE(tabs->TabExists(3));

  tabs->HideTab(-1);
  tabs->HideTab(3);
  EXPECT_EQ(EngineLogCount("TabViewController.HideTab: viewIndex does not exist: -1"), 1u);
  EXPECT_EQ(EngineLogCount("TabViewController.HideTab: viewIndex does not exist: 3"), 1u);
  EXPECT_TRUE(activated.empty());
}

TEST_F(TabViewTest, HidingTheLastShownTabMovesToTheOneBeforeAndReportsItTwice) {
  Frame();
  // Tab 2 is brought up through its toggle, and the events of that switch are dropped before the
  // hide is measured.
  Toggle(2).SetIsOn(true);
  activated.clear();
  tabs->HideTab(2);
  EXPECT_FALSE(Toggle(2).gameObject()->activeSelf());
  EXPECT_TRUE(Toggle(1).isOn());
  EXPECT_EQ(Showing(), (std::vector<bool>{false, true, false}));
  // the hidden toggle has left its group, so only the neighbour is heard: once from its
  // toggle, once from the strip
  EXPECT_EQ(activated, (std::vector<int32_t>{1, 1}));
}

// Tab 0 has no tab before it, so the selection goes forward to 1, unlike hiding the last tab,
// which goes back.
TEST_F(TabViewTest, HidingTheDefaultShownTabMovesTheDefaultAndTheSelectionOn) {
  Frame();
  tabs->HideTab(0);
  EXPECT_EQ(tabs->DefaultPanel, 1);
  EXPECT_EQ(Showing(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(tabs->SelectedTab(), 1);

  activated.clear();
  tabs->HideTab(0);  // no longer shown: only the toggle stays hidden
  EXPECT_TRUE(activated.empty());
  // Tab 2 is neither shown nor the default, so hiding it leaves both the view and DefaultPanel at
  // 1.
  tabs->HideTab(2);
  EXPECT_EQ(tabs->DefaultPanel, 1) << "only hiding the default tab moves the default";
  EXPECT_EQ(Showing(), (std::vector<bool>{false, true, false}));
}

}  // namespace
