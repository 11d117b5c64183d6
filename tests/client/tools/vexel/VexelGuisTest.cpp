// The sample machines' debug windows, driven headless: a display size, engine frames with no
// renderer, and pointer clicks on the buttons the windows showed.

#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

#include "client/tools/vexel/VexelGuis.h"
#include "platform/core/GameObject.h"
#include "platform/render/ImmediateGui.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::render::ImmediateGui;

// ImmediateGui keeps its state in statics, so the fixture resets it on both sides of each test.
// The closing Step runs a first frame, so the tests find window rectangles and buttons already
// filled in.
struct VexelGuisWindows : ::testing::Test {
  VexelGuisWindows() {
    ImmediateGui::Reset();
    ImmediateGui::SetDisplaySize(800, 600);
    guis = platform::GameObject::Create("VexelGuis").AddComponent<VexelGuis>();
    Step();
  }
  ~VexelGuisWindows() override {
    // Runs while the engine is still alive, since env is a member and is destroyed only after this
    // body.
    ImmediateGui::Render();
    ImmediateGui::Reset();
  }

  // The default position lies outside the 800 by 600 display, so a bare Step hovers nothing. The
  // pointer is set first so that the frame about to run sees it.
  void Step(float x = -1, float y = -1, bool down = false) {
    ImmediateGui::SetPointer(x, y, down);
    env.engine.Step();
  }
  // Hovers, presses and releases the button called `label` in `window` (1 or 2).
  void Click(int window, const std::string& label) {
    const VexelGuis::WindowShown& shown = window == 1 ? guis->shown1() : guis->shown2();
    for (const VexelGuis::ButtonShown& b : shown.buttons) {
      // Labels must match exactly, including the spaces around "   State 2   ".
      if (b.label != label) continue;
      // Aims at the centre: a button at x 20 that is 100 wide is clicked at 70. The point is
      // worked out before any Step, because the following frames may rebuild the list that b
      // refers to; returning after the last Step keeps the loop off it too.
      const float x = b.rect.x + b.rect.width / 2, y = b.rect.y + b.rect.height / 2;
      Step(x, y, false);
      Step(x, y, true);
      Step(x, y, false);
      // One more frame with the pointer away, so what the tests read next was shown after the
      // release.
      Step();
      return;
    }
    // Records the failure but does not stop the test, so the checks after the click still run.
    ADD_FAILURE() << "no button " << label << " in window " << window;
  }
  // The buttons a window shows enabled, as "123" by their state numbers.
  static std::string Enabled(const VexelGuis::WindowShown& shown) {
    std::string numbers;
    // Position stands for state number, index 0 giving '1', so buttons 0 and 2 enabled read as
    // "13".
    for (size_t i = 0; i < shown.buttons.size(); ++i)
      if (shown.buttons[i].enabled) numbers += static_cast<char>('1' + i);
    return numbers;
  }

  testsupport::EngineScope env;
  VexelGuis* guis = nullptr;
};

TEST_F(VexelGuisWindows, NoFrameOpensBeforeADisplaySizeAndFramesNobodyDrewDoNotPileUp) {
  // The fixture has already set a display size and run a frame, so this goes back to the state
  // before either.
  ImmediateGui::Render();
  ImmediateGui::Reset();
  EXPECT_FALSE(ImmediateGui::Frame());
  EXPECT_EQ(ImmediateGui::Render(), nullptr);

  ImmediateGui::SetDisplaySize(800, 600);
  for (int i = 0; i < 5; ++i) Step();
  ImDrawData* drawn = ImmediateGui::Render();
  ASSERT_NE(drawn, nullptr);
  // Kept as a number because ImGui's draw data is only good until the next frame begins.
  const int vertices = drawn->TotalVtxCount;
  EXPECT_GT(vertices, 0);
  Step();
  drawn = ImmediateGui::Render();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->TotalVtxCount, vertices) << "one frame's windows, not five frames'";
  EXPECT_EQ(ImmediateGui::Render(), nullptr) << "a closed frame is drawn once";
}

// The second window is placed from the measured width of the first: at 150 wide it would start at
// 20 + 150 + 3 = 173. Sizes are only required to be positive, as they follow from the content.
TEST_F(VexelGuisWindows, TheWindowsStartTopLeftSideBySideAndGrowToTheirContent) {
  EXPECT_EQ(guis->windowRect1().x, 20);
  EXPECT_EQ(guis->windowRect1().y, 20);
  EXPECT_GT(guis->windowRect1().width, 0);
  EXPECT_GT(guis->windowRect1().height, 0);
  EXPECT_EQ(guis->windowRect2().x, guis->windowRect1().x + guis->windowRect1().width + 3);
  EXPECT_EQ(guis->windowRect2().y, 20);
  EXPECT_GT(guis->windowRect2().width, 0);
}

// The enabled button bears the number of the current state: in "State 1" button 1 is live, and
// pressing it leads to "State 2". Each round first clicks the disabled button to show that nothing
// moves.
TEST_F(VexelGuisWindows, TheFirstWindowEnablesOneButtonAndPressingItFlipsTheMachine) {
  for (const char* expected : {"State 1", "State 2", "State 1", "State 2"}) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(guis->shown1().state, expected);
    const std::string enabled = Enabled(guis->shown1());
    // The clicks below choose their label by comparing with "1", which only makes sense when
    // exactly one button is enabled.
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled, std::string(expected).substr(6));
    // The disabled button does nothing.
    Click(1, enabled == "1" ? "   State 2   " : "   State 1   ");
    EXPECT_EQ(guis->shown1().state, expected);
    Click(1, enabled == "1" ? "   State 1   " : "   State 2   ");
  }
  EXPECT_EQ(guis->shown2().state, "State 1") << "the second machine stays put";
}

// The rows form one continuous run on a single machine, each starting in the state the row before
// left, so they cannot be reordered. State 2 leads to 1 and 3, while state 3 leads only to 1,
// which is why pressing 2 there changes nothing.
TEST_F(VexelGuisWindows, TheSecondWindowEnablesTheStatesItsCurrentStateLeadsTo) {
  struct Case {
    const char* press;  // a button label, pressed in the state before
    const char* state;
    const char* enabled;
  };
  const Case cases[] = {
      {nullptr, "State 1", "2"},
      {"   State 3   ", "State 1", "2"},  // disabled: nothing moves
      {"   State 2   ", "State 2", "13"},
      {"   State 1   ", "State 1", "2"},
      {"   State 2   ", "State 2", "13"},
      {"   State 3   ", "State 3", "1"},
      {"   State 2   ", "State 3", "1"},
      {"   State 1   ", "State 1", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press ? c.press : "(start)");
    // The first row presses nothing and checks the starting state.
    if (c.press) Click(2, c.press);
    EXPECT_EQ(guis->shown2().state, c.state);
    EXPECT_EQ(Enabled(guis->shown2()), c.enabled);
  }
  EXPECT_EQ(guis->shown1().state, "State 1") << "the first machine stays put";
}

}  // namespace
