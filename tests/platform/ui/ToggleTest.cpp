/*
 * Checks grouped toggles against one shared log of events, so the order of events across toggles
 * is tested along with their content. The fixture's Member helper builds a toggle, joins it to the
 * group and adds a listener that logs its name and new state. Tests then act through setters,
 * which take effect at once, or through clicks, which pass through the input queue and the event
 * system during a frame. The log is cleared between steps where a comparison should cover just the
 * latest action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/WidgetScene.h"

namespace {

using platform::GameObject;
using platform::Toggle;
using platform::ToggleGroup;

// A toggle with a click event of its own, raised after the base click has flipped it.
class ClickReportingToggle final : public Toggle {
 public:
  platform::Event<> clicked;
  // The base call has to come first, so that the value events it raises are logged ahead of this
  // one. clicked is raised even when the group refuses the flip.
  void OnPointerClick(platform::PointerEventData& eventData) override {
    Toggle::OnPointerClick(eventData);
    clicked.Raise();
  }
};

struct ToggleFixture : testsupport::WidgetScene {
  GameObject& groupObject = *Fill("Tabs", root()).gameObject();
  // Uses groupObject, so the two must stay declared in this order. The group's rect is stretched
  // over the canvas, which makes a member's x its screen x.
  ToggleGroup* group = groupObject.AddComponent<ToggleGroup>();
  std::vector<std::string> events;

  Toggle& Member(const std::string& name, float x, bool on) {
    auto& rect = Child(name, *groupObject.transform(), x, 0, 50, 50);
    rect.gameObject()->AddComponent<platform::Image>();
    auto* t = rect.gameObject()->AddComponent<Toggle>();
    // The state is set before the group is joined and the listener added, so building a toggle
    // logs nothing about the toggle itself.
    t->SetIsOnWithoutNotify(on);
    t->SetGroup(group);
    // The name is captured by copy because the listener outlives this call, while the parameter is
    // just a reference.
    t->onValueChanged.AddListener([this, name](bool v) { events.push_back(name + (v ? " on" : " off")); });
    return *t;
  }
};

TEST_F(ToggleFixture, GroupSwitchesReportTheOldChoiceOffBeforeTheNewOneOn) {
  struct Case {
    const char* name;
    bool allowSwitchOff;
    std::function<void(Toggle& a, Toggle& b, Toggle& c)> act;
    std::vector<std::string> events;
    std::vector<bool> states;  // a, b, c afterwards
  };
  // A is the one on when each action starts. In the last case C leaves the group first, so
  // switching it on logs "C on" and does not touch A; rejoining while on is what turns A off.
  const std::vector<Case> cases = {
      {"another member switched on", false, [](Toggle&, Toggle& b, Toggle&) { b.SetIsOn(true); },
       {"A off", "B on"}, {false, true, false}},
      {"the one on switched off is refused", false, [](Toggle& a, Toggle&, Toggle&) { a.SetIsOn(false); },
       {}, {true, false, false}},
      {"switch-off allowed", true, [](Toggle& a, Toggle&, Toggle&) { a.SetIsOn(false); },
       {"A off"}, {false, false, false}},
      {"without notify says nothing", false, [](Toggle&, Toggle&, Toggle& c) { c.SetIsOnWithoutNotify(true); },
       {}, {false, false, true}},
      {"all off", true, [this](Toggle&, Toggle&, Toggle&) { group->SetAllTogglesOff(); },
       {"A off"}, {false, false, false}},
      {"a member joining on takes over", false,
       [this](Toggle&, Toggle&, Toggle& c) {
         c.SetGroup(nullptr);
         c.SetIsOn(true);
         c.SetGroup(group);
       },
       {"C on", "A off"}, {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group->SetAllTogglesOff(false);
    group->SetAllowSwitchOff(c.allowSwitchOff);
    Toggle& a = Member("A", 0, true);
    Toggle& b = Member("B", 60, false);
    Toggle& t = Member("C", 120, false);
    events.clear();
    // No frame runs between the action and the checks, so the group's rule must have been applied
    // by the time the setter returns.
    c.act(a, b, t);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ((std::vector<bool>{a.isOn(), b.isOn(), t.isOn()}), c.states);
    // Members are destroyed at once, not at a later frame, so the next case starts with an empty
    // group. The check after it shows that a destroyed toggle leaves the group's list.
    for (Toggle* m : {&a, &b, &t}) GameObject::DestroyImmediate(m->gameObject());
    EXPECT_TRUE(group->toggles().empty());
  }
}

TEST_F(ToggleFixture, ClicksThroughTheEventSystemFlipAndASubclassRunsItsOwnEventAfter) {
  Toggle& a = Member("A", 0, true);
  auto& rect = Child("Custom", *groupObject.transform(), 60, 0, 50, 50);
  rect.gameObject()->AddComponent<platform::Image>();
  // Built by hand because Member adds a plain Toggle. It covers x 60..110, so a click at 85 hits
  // its middle.
  auto* custom = rect.gameObject()->AddComponent<ClickReportingToggle>();
  custom->SetGroup(group);
  custom->onValueChanged.AddListener([this](bool v) { events.push_back(std::string("Custom ") + (v ? "on" : "off")); });
  auto sub = custom->clicked.Subscribe([this] { events.push_back("Custom clicked"); });
  Frame();

  Click({85, 25});
  EXPECT_EQ(events, (std::vector<std::string>{"A off", "Custom on", "Custom clicked"}));
  events.clear();
  // The switch-off setting is left at its default here, under which the group keeps its last
  // choice on. No value event is logged, but the subclass still raises its own.
  Click({85, 25});
  EXPECT_EQ(events, (std::vector<std::string>{"Custom clicked"})) << "the only one on stays on";
  EXPECT_TRUE(custom->isOn());

  events.clear();
  a.SetInteractable(false);
  // A went off with the first click, so an accepted click here would switch it on and log events.
  Click({25, 25});
  EXPECT_TRUE(events.empty()) << "a toggle that is not interactable ignores clicks";
}

TEST_F(ToggleFixture, ThePlayersPressesRaiseTheClickEventAndCodeThatSetsTheValueDoesNot) {
  Toggle& a = Member("A", 0, true);
  Toggle& b = Member("B", 60, false);
  int clicks = 0;
  // Clicks are counted apart from the log, because the later setter calls add value events to that
  // same log.
  a.onClick.AddListener([&] { events.push_back("A clicked"), ++clicks; });
  b.onClick.AddListener([&] { events.push_back("B clicked"), ++clicks; });
  Frame();

  Click({85, 25});
  EXPECT_EQ(events, (std::vector<std::string>{"A off", "B on", "B clicked"})) << "after the value, as a sound follows the choice";
  events.clear();
  Click({85, 25});
  EXPECT_EQ(events, (std::vector<std::string>{"B clicked"})) << "a press the group refuses is still a press";
  events.clear();
  a.SetIsOn(true);
  b.SetIsOnWithoutNotify(true);
  EXPECT_EQ(clicks, 2) << "setting the value from code is no press";
  platform::BaseEventData submit(nullptr);
  // b is the group's one choice at this point, so submitting cannot change the value, yet it still
  // counts as a click.
  b.OnSubmit(submit);
  EXPECT_EQ(clicks, 3) << "submit is a press";
  b.SetInteractable(false);
  Click({85, 25});
  EXPECT_EQ(clicks, 3) << "a toggle that is not interactable takes no press";
}

TEST_F(ToggleFixture, CheckMarkShowsOnlyWhileOnAndTheGroupStartsWithOneOn) {
  group->SetAllowSwitchOff(false);
  Toggle& a = Member("A", 0, false);
  Toggle& b = Member("B", 60, false);
  GameObject& mark = GameObject::Create("Checkmark", *b.transform());
  auto* check = mark.AddComponent<platform::Image>();
  // Without a transition the alpha follows the value at once, so the checks up to the fade need no
  // frames of their own.
  b.SetToggleTransition(Toggle::ToggleTransition::None);
  b.SetGraphic(check);
  EXPECT_FLOAT_EQ(check->tintColor().a, 0);

  Frame();  // the group's start makes its first member the choice
  EXPECT_TRUE(a.isOn());
  EXPECT_FALSE(b.isOn());
  b.SetIsOn(true);
  EXPECT_FLOAT_EQ(check->tintColor().a, 1);
  // b gets no call here: the group switches it off when a goes on, and the check mark must follow
  // that too.
  a.SetIsOn(true);
  EXPECT_FLOAT_EQ(check->tintColor().a, 0);

  // A fading check mark reaches its target over a few frames.
  b.SetToggleTransition(Toggle::ToggleTransition::Fade);
  b.SetIsOn(true);
  // No frame has run since the switch, so the fade cannot have finished yet.
  EXPECT_LT(check->tintColor().a, 1);
  env.engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(check->tintColor().a, 1);
}

}  // namespace
