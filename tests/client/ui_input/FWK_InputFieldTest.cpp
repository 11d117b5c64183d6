// The component: activation at the late update, toolkit events to the model, mouse selection
// with double press and drag auto-scroll on the frame clock, composition, the label and the
// caret's blink.

#include <gtest/gtest.h>

#include "client/ui/FWK_InputField.h"
#include "platform/ui/TextLabel.h"
#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

using Kind = platform::UiInputEvent::Kind;
// Feeds the component hand-made events with explicit times, so double presses, scrolling and
// blinking need no real clock. Focus is a two-step affair: a request through activation, a press
// or the toolkit's selection, then a late update that grants it, after which text and keys take
// effect. Results are read from the field, its label, the fake host and the draw list. The
// zero-width space here closes the label's text, so expected label strings end with it.
const std::string kZwsp = "\xE2\x80\x8B";
using platform::input::KeyCode;

class FWK_InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetCurrentTextInputHost(&host);
    platform::SetCurrentClipboard(&clipboard);
    field.SetEnvironment(&env);
    // Keeps the caret collapsed on focus; otherwise the first typed text would replace what a test
    // had set.
    field.onFocusSelectAll = false;
    // Five characters wide and one line high, in the label's units.
    field.viewport = {0, 0, 5, 1};
  }
  // Runs before the members are destroyed, so the global pointers are cleared while the fakes
  // still exist.
  void TearDown() override {
    platform::SetCurrentTextInputHost(nullptr);
    platform::SetCurrentClipboard(nullptr);
  }
  void Focus() {
    field.ActivateInputField();
    field.LateUpdate();
  }
  // Pointer events at label coordinates (one unit per character, the first line at y 0..1).
  void Event(Kind kind, float x, float now, bool shift = false) {
    platform::UiInputEvent e;
    e.kind = kind, e.position = {x, 0.5f}, e.modifiers.shift = shift;
    field.OnInputEvent(e, now);
  }
  void Text(const std::string& text, float now = 0) {
    platform::UiInputEvent e;
    e.kind = Kind::TextInput, e.text = text;
    field.OnInputEvent(e, now);
  }

  platform::FakeTextInputHost host;
  platform::FakeClipboard clipboard;
  RecordingEnvironment env;
  // Declared last and so destroyed first, while the environment it points to is still alive.
  FWK_InputField field;
};

TEST_F(FWK_InputFieldTest, ActivationTakesEffectAtTheLateUpdate) {
  field.ActivateInputField();
  EXPECT_FALSE(field.isFocused());
  Text("ignored");
  EXPECT_EQ(field.text(), "");
  field.LateUpdate();
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(host.active);

  Text("hi there");
  platform::UiInputEvent backspace;
  backspace.kind = Kind::KeyDown, backspace.key = KeyCode::Backspace;
  field.OnInputEvent(backspace, 0);
  EXPECT_EQ(field.text(), "hi ther");

  // Takes effect at once, with no late update in between.
  field.DeactivateInputField();
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(host.active);
}

TEST_F(FWK_InputFieldTest, TheLabelShowsTheTextAndThePlaceholderAnEmptyOne) {
  platform::TextLabel label, placeholder;
  field.textComponent = &label;
  field.placeholder = &placeholder;
  field.ForceLabelUpdate();
  EXPECT_TRUE(placeholder.enabled());
  Focus();
  Text("ab");
  EXPECT_EQ(label.text(), "ab" + kZwsp);
  EXPECT_FALSE(placeholder.enabled());

  platform::UiInputEvent composition;
  composition.kind = Kind::Composition, composition.text = "ka";
  field.OnInputEvent(composition, 0);
  EXPECT_EQ(label.text(), "ab<u>ka</u>" + kZwsp);
  // No empty composition event is sent first: the commit itself must remove the underlined "ka"
  // from the label.
  Text("\xE3\x81\x8B");  // the input method commits
  EXPECT_EQ(label.text(), "ab\xE3\x81\x8B" + kZwsp);
  field.SetGlobalPointSize(20);
  EXPECT_FLOAT_EQ(label.fontSize(), 20);
  EXPECT_FLOAT_EQ(placeholder.fontSize(), 20);
  // Both labels are locals that die before the fixture's field, so its pointers to them are
  // dropped here.
  field.textComponent = field.placeholder = nullptr;
}

TEST_F(FWK_InputFieldTest, PressDoublePressAndDragSelect) {
  Focus();
  Text("ab cd");
  Event(Kind::PointerDown, 1.2f, 10.0f);  // left side of b
  Event(Kind::PointerUp, 1.2f, 10.0f);
  EXPECT_EQ(State(field), "a|b cd");

  Event(Kind::PointerDown, 1.2f, 11.0f);
  // 4.6 is in the right half of d, which spans 4 to 5, so the caret lands at 5 while the anchor
  // stays at 1.
  Event(Kind::PointerMove, 4.6f, 11.1f);  // over d
  Event(Kind::PointerUp, 4.6f, 11.1f);
  EXPECT_EQ(State(field), "a^b cd|");

  // Within the double-press delay: the word.
  Event(Kind::PointerDown, 3.2f, 20.0f);
  Event(Kind::PointerUp, 3.2f, 20.0f);
  // 0.4 s after the first press counts as a double press, and the word is selected on the press,
  // before the release. The 0.6 s gap further down is too long.
  Event(Kind::PointerDown, 3.2f, 20.4f);
  EXPECT_EQ(State(field), "ab ^cd|");
  Event(Kind::PointerUp, 3.2f, 20.4f);

  // After it: two single presses.
  Event(Kind::PointerDown, 0.2f, 30.0f);
  Event(Kind::PointerUp, 0.2f, 30.0f);
  Event(Kind::PointerDown, 0.2f, 30.6f);
  EXPECT_EQ(State(field), "|ab cd");
}

TEST_F(FWK_InputFieldTest, APressThatFocusesASelectAllFieldSelectsAll) {
  field.onFocusSelectAll = true;
  field.SetText("abc");
  Event(Kind::PointerDown, 1.2f, 0);
  // The press only asks for focus; granting it selects everything, which wins over the caret
  // position under the pointer.
  field.LateUpdate();
  EXPECT_EQ(State(field), "^abc|");
}

TEST_F(FWK_InputFieldTest, DraggingPastTheViewportScrollsOnTheFrameClock) {
  field.SetText("abcdefghij");
  Focus();
  Event(Kind::PointerDown, 0.2f, 0);
  EXPECT_EQ(State(field), "|abcdefghij");
  EXPECT_FLOAT_EQ(field.scrollX(), 0);
  // The pointer now stays still, so further selection comes from the ticks alone.
  Event(Kind::PointerMove, 7.0f, 1.0f);  // right of the viewport
  field.Tick(1.0f);                        // a step at once
  field.Tick(1.02f);                       // too soon
  field.Tick(1.06f);                       // one interval later
  EXPECT_EQ(State(field), "^ab|cdefghij");
  // Each tick moves the caret by one character even though more than one interval has passed: from
  // 2, five ticks lead to 7.
  for (int i = 0; i < 5; ++i) field.Tick(1.2f + 0.1f * static_cast<float>(i));
  EXPECT_EQ(State(field), "^abcdefg|hij");
  // The caret at 7, a tenth wide, shows whole in a viewport 5 wide.
  EXPECT_FLOAT_EQ(field.scrollX(), 2.1f);
  Event(Kind::PointerUp, 7.0f, 2.0f);
  // Long past the interval, yet nothing moves, because the release ended the drag.
  field.Tick(3.0f);
  EXPECT_EQ(State(field), "^abcdefg|hij");
}

TEST_F(FWK_InputFieldTest, TheCaretBlinksAndShowsAtOnceAfterAnEdit) {
  Focus();
  Text("ab", 5.0f);
  platform::DrawList list;
  field.Draw(list, 5.0f);
  EXPECT_EQ(list.size(), 1u);
  // Drawing adds to the list, so it is emptied before each new count.
  list.Clear(0, 0);
  // The period is about 1.18 s, so the dark half starts about 0.59 s after the edit at 5.0.
  field.Draw(list, 5.0f + 0.7f);  // second half of a 1/0.85 s period
  EXPECT_EQ(list.size(), 0u);
  // Typed at the very moment the caret was dark, so only a restarted blink can make it show.
  Text("c", 5.7f);
  field.Draw(list, 5.7f);
  EXPECT_EQ(list.size(), 1u);

  // A selection draws one quad per selected character and no caret.
  list.Clear(0, 0);
  field.SelectAll();
  field.Draw(list, 5.7f);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(FWK_InputFieldTest, KeysReachOnlyAFocusedField) {
  platform::UiInputEvent key;
  key.kind = Kind::KeyDown, key.key = KeyCode::A, key.character = 'a';
  field.OnInputEvent(key, 0);
  EXPECT_EQ(field.text(), "");
  Focus();
  // The same event as before, so focus alone decides whether it types.
  field.OnInputEvent(key, 0);
  EXPECT_EQ(field.text(), "a");
  // The host is told where the caret stands after the edit.
  EXPECT_EQ(host.caretRect.x, field.CaretRect().x);
}

TEST_F(FWK_InputFieldTest, TheToolkitsSelectionFocusesAndItsEventsEdit) {
  platform::BaseEventData base(nullptr);
  std::vector<std::string> selects, deselects;
  auto s1 = field.onSelect.Subscribe([&selects](const std::string& v) { selects.push_back(v); });
  auto s2 = field.onDeselect.Subscribe([&deselects](const std::string& v) { deselects.push_back(v); });
  field.SetText("x");
  field.OnSelect(base);
  field.LateUpdate();
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(selects, std::vector<std::string>{"x"});
  // Puts the caret after the x, so that "yz" is appended.
  field.MoveTextEnd(false);

  platform::TextEventData typed(nullptr);
  typed.text = "yz";
  field.OnTextInput(typed);
  EXPECT_TRUE(typed.used);
  platform::KeyEventData key(nullptr);
  key.key = KeyCode::LeftArrow;
  field.OnKey(key);
  key.key = KeyCode::Backspace;
  // Had the release counted, the y before the caret would be gone, leaving "x|z".
  key.down = false;  // a release edits nothing
  field.OnKey(key);
  EXPECT_EQ(State(field), "xy|z");

  // Focus is lost at once, and subscribers receive the text as edited, not the "x" it started
  // with.
  field.OnDeselect(base);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(deselects, std::vector<std::string>{"xyz"});
}

}  // namespace
}  // namespace uitest
