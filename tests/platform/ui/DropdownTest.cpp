/*
 * Builds one dropdown with three options in a widget scene, drives it with clicks at fixed screen
 * points and checks what it shows and reports. The fixture wires body, caption and list template
 * by hand, and records raised values in a vector that the tests compare whole, so one event too
 * many fails as surely as a missing one. The tests go through opening, choosing, dismissing and
 * clamping. The screen points depend on the fixture's sizes, so the two must change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/WidgetScene.h"

namespace {

using platform::Dropdown;
using platform::GameObject;
using platform::RectTransform;

// A dropdown over screen (100..260, 500..530) whose list opens below it: rows of 30 px from
// y 500 down.
struct DropdownFixture : testsupport::WidgetScene {
  RectTransform& body = Child("Reason", root(), 100, 500, 160, 30);
  Dropdown* dropdown = nullptr;
  platform::TextLabel* caption = nullptr;
  // Values passed to onValueChanged, oldest first; silent changes leave no entry here.
  std::vector<int> values;

  DropdownFixture() {
    body.gameObject()->AddComponent<platform::Image>();
    GameObject& label = *Fill("Label", body).gameObject();
    caption = label.AddComponent<platform::TextLabel>();
    caption->SetRaycastTarget(false);

    // Offset -90 with height 90 puts the list at y 410..500. Rows 0, 1 and 2 then cover 470..500,
    // 440..470 and 410..440, which is where the tests' click points come from.
    RectTransform& listRect = Child("Template", body, 0, -90, 160, 90);
    listRect.gameObject()->AddComponent<platform::Image>();
    auto* scroll = listRect.gameObject()->AddComponent<platform::ScrollRect>();
    RectTransform& viewport = Fill("Viewport", listRect);
    RectTransform& content = Fill("Content", viewport);
    content.SetAnchorMin({0, 1});
    content.SetPivot({0.5f, 1});
    scroll->SetViewport(&viewport);
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);

    dropdown = body.gameObject()->AddComponent<Dropdown>();
    dropdown->SetCaptionText(caption);
    dropdown->SetTemplate(&listRect);
    dropdown->SetItemHeight(30);
    dropdown->AddOptions(std::vector<std::string>{"Spam", "Abuse", "Cheating"});
    // Added after the options, so the vector holds what a test causes and nothing from the setup.
    dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
    Frame();
  }
};

TEST_F(DropdownFixture, ClickingARowChoosesItAndClosesTheList) {
  EXPECT_EQ(caption->text(), "Spam");
  EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());

  Click({150, 515});
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto rows = dropdown->items();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->isOn()) << "the current choice is marked";
  EXPECT_FALSE(rows[2]->isOn());
  EXPECT_FLOAT_EQ(dropdown->list()->content()->rect().height, 90);

  // y 425 lies in 410..440, the third row, so index 2 is chosen.
  Click({180, 425});
  EXPECT_EQ(values, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Cheating");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());
  Frame();
  // Closing shows at once, but the rows are counted after a frame has passed, which leaves room
  // for a deferred removal.
  EXPECT_EQ(dropdown->list()->content()->childCount(), 0) << "the rows are gone";

  // Opening again marks the new choice; choosing it again raises nothing.
  Click({150, 515});
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_TRUE(dropdown->items()[2]->isOn());
  Click({180, 425});
  EXPECT_EQ(values.size(), 1u);
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownFixture, AClickBesideTheListClosesItWithoutAChoice) {
  Click({150, 515});
  ASSERT_TRUE(dropdown->IsExpanded());
  // This point lies outside both the body and the open list.
  Click({600, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(values.empty());
  Frame();
  // The body is the one child the fixture gave the root, so a count above 1 would mean something
  // added for the open list was left behind.
  EXPECT_EQ(root().childCount(), 1) << "the blocker is gone again";

  // With the list closed, the same spot reaches nothing; the dropdown opens again.
  Click({150, 515});
  EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownFixture, ValueIsClampedToTheOptionsAndTheCaptionFollows) {
  dropdown->SetValue(7);
  // With three options the last index is 2, so 7 becomes 2, and 2 is also the value the listener
  // gets.
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValueWithoutNotify(-3);
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "Spam");
  // The clamp from -3 to 0 went through the silent setter: value and caption moved, the record did
  // not.
  EXPECT_EQ(values, (std::vector<int>{2}));

  dropdown->ClearOptions();
  EXPECT_EQ(caption->text(), "");
  dropdown->AddOptions(std::vector<std::string>{"Kick"});
  EXPECT_EQ(caption->text(), "Kick");
  dropdown->SetInteractable(false);
  Click({150, 515});
  EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
