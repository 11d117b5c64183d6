/*
 * Drives a slider and a scrollbar with queued pointer input and direct setter calls, then reads
 * back the value, the events raised and the anchors of the fill and handle rects. The fixture
 * builds one slider and records its notifications in a vector, which a test clears when earlier
 * steps may have added to it. Queued input takes effect when a frame runs, so pointer results are
 * read after Frame, Click or Drag. Positions are screen pixels, so expected values can be worked
 * out from the track's bounds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/WidgetScene.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Scrollbar;
using platform::Slider;

// A slider over screen x 100..300, y 100..120: a fill area and a handle slide area over it.
struct SliderFixture : testsupport::WidgetScene {
  // The base constructor has made the canvas by the time this initializer runs, so root() is valid
  // here.
  RectTransform& body = Child("Slider", root(), 100, 100, 200, 20);
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;

  SliderFixture() {
    body.gameObject()->AddComponent<platform::Image>();
    // Both areas cover the whole body, so the handle's centre travels the full 200 px: 0.5 puts it
    // at x 200.
    RectTransform& fillArea = Fill("Fill Area", body);
    fill = &Fill("Fill", fillArea);
    fill->gameObject()->AddComponent<platform::Image>();
    RectTransform& slideArea = Fill("Handle Slide Area", body);
    handle = &Fill("Handle", slideArea);
    // The slider puts both x anchors at the value, so the width comes from this alone: at 0.5 the
    // handle covers x 190..210.
    handle->SetSizeDelta({20, 0});
    handle->gameObject()->AddComponent<platform::Image>();
    slider = body.gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    Frame();
  }
};

TEST_F(SliderFixture, ClickOnTheTrackTakesTheValueUnderThePointer) {
  struct Case {
    const char* name;
    Slider::Direction direction;
    float min, max;
    bool whole;
    float x;
    float expected;
  };
  // x 150 is 50 / 200 = 0.25 of the track, or 0.75 counted from the right. x 170 is 0.35, so 3.5
  // on 0..10, which rounds to 4. x 130 is 0.15, so -1 + 0.15 * 2 = -0.7.
  const std::vector<Case> cases = {
      {"left to right", Slider::Direction::LeftToRight, 0, 1, false, 150, 0.25f},
      {"right to left", Slider::Direction::RightToLeft, 0, 1, false, 150, 0.75f},
      {"whole numbers round", Slider::Direction::LeftToRight, 0, 10, true, 170, 4},
      {"a range below zero", Slider::Direction::LeftToRight, -1, 1, false, 130, -0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetDirection(c.direction);
    // Start at the far end from the click, so the handle is not under the pointer.
    slider->SetValueWithoutNotify(c.direction == Slider::Direction::LeftToRight ? c.max : c.min);
    // The cases share one slider, so events from changing its range must not be counted with the
    // click's.
    values.clear();
    Click({c.x, 110});
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], c.expected, 1e-4);
    EXPECT_NEAR(slider->value(), c.expected, 1e-4);
  }
}

TEST_F(SliderFixture, DraggingTheHandleKeepsTheGrabPointAndMovesFillAndHandle) {
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_TRUE(values.empty());
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);

  // Grabbed 5 px right of the handle's centre: a press there must not move the value.
  queue.PointerMove({205, 110});
  queue.PointerDown({205, 110});
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The grab offset of 5 px holds through the drag: at 255 the centre is at 250, and (250 - 100) /
  // 200 = 0.75.
  for (float x : {225.0f, 240.0f, 255.0f}) {
    queue.PointerMove({x, 110});
    Frame();
  }
  queue.PointerUp({255, 110});
  Frame();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 0.75f, 1e-4);
  EXPECT_NEAR(handle->anchorMin().x, 0.75f, 1e-4);
  EXPECT_NEAR(handle->anchorMax().x, 0.75f, 1e-4);
  EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-4);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0);

  // Past the end of the track the value stops at the maximum.
  Drag({255, 110}, {600, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetInteractable(false);
  values.clear();
  // x 120 would mean 0.1 and the value is 1, so an accepted click would have raised an event.
  Click({120, 110});
  EXPECT_TRUE(values.empty());
}

TEST_F(SliderFixture, ValuesAreClampedAndNotifiedOnlyOnChange) {
  slider->SetValue(2);
  slider->SetValue(1);
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  // 2 is clamped to 1 and raises once; the second call asks for the value already held.
  EXPECT_EQ(values, (std::vector<float>{1})) << "not a number is dropped";
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValue(6.4f);
  EXPECT_FLOAT_EQ(slider->value(), 6);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.6f);
}

using ScrollbarSteps = testsupport::WidgetScene;

TEST_F(ScrollbarSteps, ValueSnapsToStepsAndTheHandleSpansItsSize) {
  RectTransform& track = Child("Scrollbar", root(), 0, 0, 20, 200);
  track.gameObject()->AddComponent<platform::Image>();
  RectTransform& area = Fill("Sliding Area", track);
  RectTransform& handle = Fill("Handle", area);
  auto* bar = track.gameObject()->AddComponent<Scrollbar>();
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(&handle);
  bar->SetSize(0.25f);
  bar->SetValue(1);
  // The lower anchor is value * (1 - size), here 1 * 0.75, and the upper one lies size above it.
  EXPECT_FLOAT_EQ(handle.anchorMin().y, 0.75f) << "1 is the top of a bottom-to-top bar";
  EXPECT_FLOAT_EQ(handle.anchorMax().y, 1);

  std::vector<float> values;
  bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  bar->SetNumberOfSteps(5);
  // Five steps stop at 0, 0.25, 0.5, 0.75 and 1. 0.3 * 4 = 1.2 and 0.35 * 4 = 1.4 both round to
  // stop 1; 0.4 * 4 = 1.6 rounds to stop 2.
  bar->SetValue(0.3f);
  bar->SetValue(0.35f);  // the same step: no event
  bar->SetValue(0.4f);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(handle.anchorMin().y, 0.5f * 0.75f);

  // A press on the track below the handle pages down, one handle size per frame, until the
  // handle reaches the pointer.
  bar->SetNumberOfSteps(0);
  bar->SetValue(1);
  Frame();
  queue.PointerMove({10, 10});
  queue.PointerDown({10, 10});
  Frame();
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  // The value goes 0.5, 0.25, 0. There the handle covers y 0..50, which holds the pointer at 10,
  // so the fourth frame changes nothing.
  Frame();
  Frame();
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(bar->value(), 0);
  queue.PointerUp({10, 10});
  Frame();
}

}  // namespace
