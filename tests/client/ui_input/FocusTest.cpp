// The field's focus with the phone's keyboard: activation at the late update, the keyboard's
// text taken over through the field's checks, the keyboard closing with each status, deselects
// held while a mention list is open, and the caret's screen point.

#include <gtest/gtest.h>

#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/ui/FWK_InputField.h"
#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

using Status = platform::IScreenKeyboard::Status;
using Level = testsupport::Level;

// The subscriptions are declared last, so they are destroyed first, before the field they hang on
// and the vectors their callbacks write to.
class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetCurrentTextInputHost(&host);
    platform::SetCurrentScreenKeyboard(&keyboard);
    field.SetEnvironment(&env);
    // Focusing then leaves no selection over the text, and the tests start from a plain caret.
    field.onFocusSelectAll = false;
    field.gameInterface = &flags;
    submits.push_back(field.onSubmit.Subscribe([this](const std::string& t) { submitted.push_back(t); }));
    submits.push_back(field.onTouchScreenKeyboardStatusChanged.Subscribe([this](Status s) { statuses.push_back(s); }));
  }
  // The two current services are global pointers to members of this fixture, so they are cleared
  // before those members are destroyed.
  void TearDown() override {
    platform::SetCurrentTextInputHost(nullptr);
    platform::SetCurrentScreenKeyboard(nullptr);
  }
  // Activation is only a request, and the late update carries it out. Without the second call the
  // field would still be unfocused.
  void Focus() {
    field.ActivateInputField();
    field.LateUpdate();
  }

  platform::FakeTextInputHost host;
  platform::FakeScreenKeyboard keyboard;
  RecordingEnvironment env;
  GameInterfaceService flags;
  FWK_InputField field;
  std::vector<std::string> submitted;
  std::vector<Status> statuses;
  std::vector<platform::Subscription> submits;
};

TEST_F(FocusTest, ActivationOpensTheKeyboardAtTheLateUpdateAndTakesItsText) {
  field.SetTextWithoutNotify("hi");
  field.ActivateInputField();
  EXPECT_EQ(keyboard.opens, 0);
  field.LateUpdate();
  ASSERT_TRUE(field.isFocused());
  EXPECT_EQ(keyboard.opens, 1);
  // The keyboard opens holding the field's own text, so the player goes on editing it.
  EXPECT_EQ(keyboard.text(), "hi");
  EXPECT_FALSE(host.active) << "the window's text entry stays off where a touch keyboard exists";

  std::vector<std::string> values;
  auto sub = field.onValueChanged.Subscribe([&](const std::string& t) { values.push_back(t); });
  keyboard.SetText("hi there");
  // The selection is a start and a length: 8 is the end of "hi there" and 0 means a bare caret.
  keyboard.SetSelection({8, 0});
  field.LateUpdate();
  EXPECT_EQ(field.text(), "hi there");
  EXPECT_EQ(field.stringPosition(), 8);
  // Six characters were added but one notification comes, since the keyboard's whole text is taken
  // over in a single update.
  EXPECT_EQ(values, std::vector<std::string>{"hi there"});
}

TEST_F(FocusTest, KeyboardTextPassesTheFieldsChecks) {
  struct Row {
    const char* name;
    bool mentions;
    int32_t limit;
    std::string typed;
    std::string expected;
  };
  // The first row gives its length, 5, because a C string would end at the embedded null; its
  // literal is split so that "c" is not read as part of the hex escape. In the last row the 9 is
  // refused first, "xyzw" is left, and the limit of 3 cuts that to "xyz". Cutting first would give
  // "x9y" and then "xy".
  const std::vector<Row> rows = {
      {"null and delete codes dropped", false, 0, std::string("a\0b\x7F" "c", 5), "abc"},
      {"tag signs refused with a mention list", true, 0, "a<b>c", "abc"},
      {"tag signs kept in a plain field", false, 0, "a<b>", "a<b>"},
      {"validator refuses digits", false, 0, "ab12", "ab"},
      {"limit cuts after the checks", false, 3, "x9yzw", "xyz"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared before the field that points to it, so the panel outlives that field.
    FakeMentionPanel panel;
    FWK_InputField f;
    f.SetEnvironment(&env);
    f.characterLimit = row.limit;
    if (row.mentions) f.mentionPanel = &panel;
    // Returning 0 drops the character. This validator runs in all rows, but only those with digits
    // in the typed text show its effect.
    f.onValidateInput.push_back([](const std::string&, int32_t, char32_t c) -> char32_t { return c >= U'0' && c <= U'9' ? 0 : c; });
    f.ActivateInputField();
    f.LateUpdate();
    keyboard.SetText(row.typed);
    f.LateUpdate();
    EXPECT_EQ(f.text(), row.expected);
    EXPECT_EQ(keyboard.text(), row.expected) << "the keyboard shows what the field kept";
    // The rows share one fake keyboard, so this field lets go of it before the next row's field
    // opens it.
    f.DeactivateInputField();
  }
}

// "7a" is common to the old and the new text and is kept as it is. Only the added "b7" meets the
// validator, which refuses the 7 and leaves "7ab". Checking the whole text would also lose the
// leading 7 and give "ab".
TEST_F(FocusTest, TheUnchangedPartIsNotCheckedAgain) {
  field.SetTextWithoutNotify("7a");  // came in before the validator was set
  Focus();
  field.onValidateInput.push_back([](const std::string&, int32_t, char32_t c) -> char32_t { return c == U'7' ? 0 : c; });
  keyboard.SetText("7ab7");
  field.LateUpdate();
  EXPECT_EQ(field.text(), "7ab");
}

TEST_F(FocusTest, DoneSubmitsOnceAndReleases) {
  Focus();
  keyboard.SetText("hello");
  field.LateUpdate();
  keyboard.Finish(Status::Done);
  field.LateUpdate();
  // A second update after the keyboard has finished must neither submit nor report the status
  // again.
  field.LateUpdate();
  EXPECT_EQ(submitted, std::vector<std::string>{"hello"});
  EXPECT_EQ(statuses, std::vector<Status>{Status::Done});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(field.touchKeyboard(), nullptr);
  EXPECT_EQ(field.selectionStringAnchorPosition(), field.selectionStringFocusPosition());
}

// The original text is the one present when the field took focus, "will", not the last one taken
// from the keyboard.
TEST_F(FocusTest, CancelRestoresTheOriginalTextAndRecordsIt) {
  field.SetTextWithoutNotify("will");
  Focus();
  keyboard.SetText("will and more");
  field.LateUpdate();
  keyboard.Finish(Status::Canceled);
  field.LateUpdate();
  EXPECT_EQ(field.text(), "will");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "will");
  EXPECT_TRUE(submitted.empty());
  EXPECT_EQ(statuses, std::vector<Status>{Status::Canceled});
  EXPECT_FALSE(field.isFocused());
}

// The draft stays in the field and nothing is submitted, in contrast to Done, which submits, and
// Canceled, which restores.
TEST_F(FocusTest, LostFocusOnlyReports) {
  Focus();
  keyboard.SetText("draft");
  field.LateUpdate();
  keyboard.Finish(Status::LostFocus);
  field.LateUpdate();
  EXPECT_EQ(field.text(), "draft");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "draft");
  EXPECT_TRUE(submitted.empty());
  EXPECT_EQ(statuses, std::vector<Status>{Status::LostFocus});
}

TEST_F(FocusTest, DeselectIsIgnoredWhileAnyMentionListIsOpen) {
  StateProperty<bool> GameInterfaceService::*const lists[] = {
      &GameInterfaceService::IsChatMentionsListOpen, &GameInterfaceService::IsLastWillMentionsListOpen,
      &GameInterfaceService::IsDeathNoteMentionsListOpen, &GameInterfaceService::IsNotepadMentionsListOpen};
  // Each turn opens one list while the other three stay closed, so every flag must hold the
  // deselect back by itself.
  for (auto list : lists) {
    Focus();
    std::vector<std::string> deselects;
    auto sub = field.onDeselect.Subscribe([&](const std::string& t) { deselects.push_back(t); });
    (flags.*list).Set(true);
    platform::BaseEventData data(nullptr);
    field.OnDeselect(data);
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(deselects.empty());
    (flags.*list).Set(false);
    // The same event goes through once the flag is cleared. The subscription lives for one turn,
    // so the count of 1 belongs to this list alone.
    field.OnDeselect(data);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(deselects.size(), 1u);
  }
}

TEST_F(FocusTest, RefusedActivationLogsAndStaysUnfocused) {
  field.SetInteractable(false);
  Focus();
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(env.log.HasPrefix(Level::Verbose, "FWK_InputField: activation refused")) << env.log.Dump();
}

// The event is a bare one that names no hit on the label. The late update follows each click
// because a wrongly accepted activation would only show there. The second click, with the list
// closed, proves that the open list was what blocked the first.
TEST_F(FocusTest, ClickWithTheListOpenOffTheLabelDoesNothing) {
  FakeMentionPanel panel;
  panel.open = true;
  field.mentionPanel = &panel;
  platform::PointerEventData click(nullptr);
  field.OnPointerClick(click);
  field.LateUpdate();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(panel.closes, 0);
  panel.open = false;
  field.OnPointerClick(click);
  field.LateUpdate();
  EXPECT_TRUE(field.isFocused());
}

// The label has no canvas in this setup, so the call falls back to zero and logs an error instead
// of failing.
TEST_F(FocusTest, CursorPositionWithoutACanvasIsZeroWithTheError) {
  const platform::Vector2 p = field.GetCursorScreenPosition();
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_TRUE(env.log.Has(Level::Error, "FWK_InputField::GetCursorScreenPosition has null m_TextComponent.canvas"));
}

TEST_F(FocusTest, ReleaseKeyboardClosesAndForgetsIt) {
  Focus();
  field.ReleaseKeyboard();
  EXPECT_EQ(keyboard.closes, 1);
  EXPECT_EQ(field.touchKeyboard(), nullptr);
  // With the keyboard already forgotten, a repeated release has nothing to close and the count
  // stays at 1.
  field.ReleaseKeyboard();
  EXPECT_EQ(keyboard.closes, 1);
}

}  // namespace
}  // namespace uitest
