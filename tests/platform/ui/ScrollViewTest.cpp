/*
 * Drives a ScrollRect the way a player would, with pointer and wheel events put in a queue and
 * taken up by the next frame, and follows the content's anchored y. Positions can also be set
 * directly, as normalised values or as raw offsets, and both views have to agree. Movement over
 * time, such as springing back and gliding, is checked by running the engine for whole seconds.
 * The rubber band formula is tested on its own at the end, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/WidgetScene.h"

namespace {

using platform::RectTransform;
using platform::ScrollRect;
using platform::Vector2;

// A vertical list: a 200x100 viewport at screen (100, 100) and a 200x400 content pinned by its
// top edge, so the content's anchored y is the distance scrolled down (0 to 300).
struct ScrollFixture : testsupport::WidgetScene {
  // Initialised in order of declaration: the viewport needs the view to exist already, and the
  // content is built in the constructor body.
  RectTransform& view = Child("Scroll View", root(), 100, 100, 200, 100);
  RectTransform& viewport = Fill("Viewport", view);
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vector2> changes;

  ScrollFixture() {
    view.gameObject()->AddComponent<platform::Image>();
    content = &Child("Content", viewport, 0, 0, 200, 400);
    // With anchors and pivot all at the top left, an anchored y of 0 lines up the top edges and a
    // positive y moves the content up. The range ends at 400 - 100 = 300.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll = view.gameObject()->AddComponent<ScrollRect>();
    scroll->SetViewport(&viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
    // Lets the first layout and update happen before a test starts to measure.
    Frame();
  }
  float offset() const { return content->anchoredPosition().y; }
};

// The normalised position runs against the offset: 1 is the top and 0 the bottom, so the offset is
// (1 - position) * 300. For 0.75 that gives 75.
TEST_F(ScrollFixture, NormalisedPositionRoundTripsWithTheContentOffset) {
  struct Case {
    float normalized, offset;
  };
  for (const Case& c : std::vector<Case>{{1, 0}, {0.75f, 75}, {0.5f, 150}, {0, 300}}) {
    SCOPED_TRACE(c.normalized);
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(offset(), c.offset, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5);
    // And back: an offset written by a recycled list reads as the same position.
    content->SetAnchoredPosition({0, c.offset});
    EXPECT_NEAR(scroll->normalizedPosition().y, c.normalized, 1e-5);
  }
  // The loop ends at position 0, so setting 0.5 below is a real move and the one event can be
  // counted from an empty list.
  changes.clear();
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  ASSERT_EQ(changes.size(), 1u) << "one change event in the frame's late update";
  EXPECT_NEAR(changes[0].y, 0.5f, 1e-5);
  Frame();
  EXPECT_EQ(changes.size(), 1u) << "nothing moved";
}

TEST_F(ScrollFixture, DragMovesTheContentAndClampedOrElasticEdgesHold) {
  // Without this the content would glide on after the release and not rest at the drag's 180 - 120
  // = 60.
  scroll->SetInertia(false);
  Drag({150, 120}, {150, 180});
  EXPECT_NEAR(offset(), 60, 1e-3) << "dragging up scrolls down";

  struct Case {
    const char* name;
    ScrollRect::MovementType type;
    float duringPull;  // offset while held 50 px past the top
  };
  // Negative because the content is pulled down, away from its top edge. The 100 is the viewport's
  // height.
  const float rubber = -platform::detail::RubberDelta(50, 100);
  for (const Case& c : std::vector<Case>{{"clamped", ScrollRect::MovementType::Clamped, 0},
                                         {"elastic", ScrollRect::MovementType::Elastic, rubber},
                                         {"unrestricted", ScrollRect::MovementType::Unrestricted, -50}}) {
    SCOPED_TRACE(c.name);
    scroll->SetMovementType(c.type);
    content->SetAnchoredPosition({0, 0});
    queue.PointerMove({150, 180});
    queue.PointerDown({150, 180});
    Frame();
    // Pulls down from 180 to 130 in steps, one frame each, and keeps the button pressed so that
    // the offset can be read during the pull.
    for (float y : {165.0f, 150.0f, 130.0f}) {
      queue.PointerMove({150, y});
      Frame();
    }
    EXPECT_NEAR(offset(), c.duringPull, 1e-3);
    queue.PointerUp({150, 130});
    Frame();
    env.engine.RunFor(1.0);
    // The tolerance leaves room for a spring that is still closing in on 0 after one second.
    EXPECT_NEAR(offset(), c.type == ScrollRect::MovementType::Unrestricted ? -50 : 0, 0.5)
        << "an elastic pull springs back once released";
  }
  EXPECT_LT(rubber, 0);
  EXPECT_GT(rubber, -50) << "the pull shows less than the pointer moved";
}

TEST_F(ScrollFixture, InertiaDeceleratesPerSecondOfUnscaledTime) {
  // Unrestricted because the glide would reach towards 400 / ln 2, about 577, well past the
  // content's end at 300.
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  // The rate is the share of speed left after one second: 400 becomes 200, whatever the frame
  // length.
  scroll->SetDecelerationRate(0.5f);
  env.engine.SetTimeScale(0);  // a paused game still glides its lists
  scroll->SetVelocity({0, 400});
  env.engine.RunFor(1.0);
  EXPECT_NEAR(scroll->velocity().y, 200, 2) << "half the speed after one second";
  // Travelled: the integral of 400 * 0.5^t over one second, 400 * 0.5 / ln 2.
  EXPECT_NEAR(offset(), 400 * 0.5 / std::log(2.0), 3);
  // From 200, halving each second, the speed falls below 1 after about 7.6 seconds, so ten are
  // enough for it to be set to exactly zero.
  env.engine.RunFor(10.0);
  EXPECT_EQ(scroll->velocity().y, 0) << "stopped below one pixel per second";
  const float resting = offset();
  env.engine.RunFor(1.0);
  EXPECT_EQ(offset(), resting);

  // A released drag keeps going the way it went, and the clamp stops it at the end.
  env.engine.SetTimeScale(1);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetDecelerationRate(0.135f);
  // Starting at 100, the 80 pixel drag stays short of the end at 300 and leaves some way to glide.
  content->SetAnchoredPosition({0, 100});
  Drag({150, 110}, {150, 190}, 4);
  const float released = offset();
  EXPECT_GT(scroll->velocity().y, 0);
  Frame();
  EXPECT_GT(offset(), released);
  env.engine.RunFor(3.0);
  EXPECT_LE(offset(), 300.0f);
  EXPECT_GE(offset(), released);
}

TEST_F(ScrollFixture, WheelScrollsBySensitivityAndScrollbarsFollow) {
  scroll->SetScrollSensitivity(20);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  queue.Scroll({150, 150}, {0, -1});
  Frame();
  EXPECT_NEAR(offset(), 20, 1e-3) << "wheel down shows what is below";
  // Three notches up ask for 60 from an offset of 20, which would be -40 without the clamp.
  queue.Scroll({150, 150}, {0, 3});
  Frame();
  EXPECT_NEAR(offset(), 0, 1e-3) << "clamped at the top";

  RectTransform& track = Child("Scrollbar", view, 200, 0, 10, 100);
  RectTransform& handle = Fill("Handle", Fill("Sliding Area", track));
  auto* bar = track.gameObject()->AddComponent<platform::Scrollbar>();
  // Puts value 1 at the upper end, matching the scroll view, where a normalised position of 1 is
  // the top.
  bar->SetDirection(platform::Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(&handle);
  scroll->SetVerticalScrollbar(bar);
  scroll->SetVerticalNormalizedPosition(0.25f);
  Frame();
  EXPECT_NEAR(bar->value(), 0.25f, 1e-5);
  // The size is 100 / 400, viewport over content; it equals the value above only because of the
  // position chosen.
  EXPECT_NEAR(bar->size(), 0.25f, 1e-5) << "the view shows a quarter of the content";

  // Works in the other direction and at once: the offset is checked without a frame in between.
  bar->SetValue(1);
  EXPECT_NEAR(offset(), 0, 1e-3) << "the bar at the top scrolls the content to its top";
  EXPECT_NEAR(scroll->velocity().y, 0, 1e-6);
}

// The shown pull must keep growing with the pointer yet stay below both the pull and the view's
// length, and mirror itself for the opposite direction. The last value starts at 0, so even the
// smallest pull has to show something.
TEST(ScrollMath, RubberBandGrowsSlowerThanThePull) {
  float last = 0;
  for (float pull : {10.0f, 50.0f, 100.0f, 400.0f}) {
    const float shown = platform::detail::RubberDelta(pull, 100);
    EXPECT_GT(shown, last);
    EXPECT_LT(shown, pull);
    EXPECT_LT(shown, 100.0f) << "never further than the view's length";
    EXPECT_FLOAT_EQ(platform::detail::RubberDelta(-pull, 100), -shown);
    last = shown;
  }
  EXPECT_EQ(platform::detail::RubberDelta(20, 0), 0) << "a view without length shows no pull";
}

}  // namespace
