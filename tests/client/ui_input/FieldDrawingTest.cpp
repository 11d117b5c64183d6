// The field over a real label: the caret, the press and drag hit tests and the scrolling follow
// the label's glyph positions, and the caret and the selection reach the toolkit's draw list
// as solid quads under the text, clipped to the text area, the caret blinking on the unscaled
// clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/InputFieldDemo.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/ui_input/InputFieldFixture.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"

namespace uitest {
namespace {

using Kind = platform::UiInputEvent::Kind;
using platform::UiRect;
using platform::Vector2;

class FieldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
    screen.SetScreen(800, 600);
    platform::SetCurrentTextInputHost(&host);
    platform::SetCurrentClipboard(&clipboard);
    platform::GameObject& canvas = platform::GameObject::Create("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    demo = BuildInputFieldDemo(*canvas.transform());
    field().SetEnvironment(&recording);
    field().ActivateInputField();
    env.engine.Step();
  }
  void TearDown() override {
    platform::SetCurrentTextInputHost(nullptr);
    platform::SetCurrentClipboard(nullptr);
  }
  FWK_InputField& field() { return *demo.field; }
  const platform::TextInfo& info() { return demo.label->textInfo(); }
  float now() const { return static_cast<float>(platform::Time::unscaledTime()); }
  void Type(const std::string& text) {
    platform::UiInputEvent e;
    e.kind = Kind::TextInput, e.text = text;
    field().OnInputEvent(e, now());
  }
  // A pointer event at a point of the label's own space, at `time` (now when negative).
  void Pointer(Kind kind, Vector2 at, float time = -1) {
    platform::UiInputEvent e;
    e.kind = kind, e.position = at;
    field().OnInputEvent(e, time < 0 ? now() : time);
  }
  // The middle of the line at x, in the label's space.
  Vector2 OnLine(float x) {
    const platform::LineInfo& line = info().lineInfo.front();
    return {x, line.baseline + line.ascender / 2};
  }
  float Left(int32_t c) { return info().characterInfo[static_cast<size_t>(c)].origin; }
  float Right(int32_t c) { return info().characterInfo[static_cast<size_t>(c)].xAdvance; }

  std::vector<platform::DrawQuad> QuadsOf(platform::Color color) {
    platform::DrawList list;
    platform::UiFrame::BuildDrawList(list);
    std::vector<platform::DrawQuad> out;
    for (const platform::DrawQuad& q : list.quads())
      if (!q.texture && q.vertices[0].rgba == platform::PackColor(color)) out.push_back(q);
    return out;
  }
  float ScreenX(float labelX) {
    Vector2 screenPoint;
    EXPECT_TRUE(demo.label->LocalPointToScreen({labelX, 0}, nullptr, screenPoint));
    return screenPoint.x;
  }

  testsupport::EngineScope env;
  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope useScreen{screen};
  platform::FakeTextInputHost host;
  platform::FakeClipboard clipboard;
  RecordingEnvironment recording;
  InputFieldDemo demo;
};

TEST_F(FieldDrawingTest, CaretAndPressesFollowTheGlyphsOfTheLabel) {
  Type("iiMM");
  ASSERT_EQ(info().characterCount(), 5);  // four letters and the closing zero-width space
  // Wide and narrow letters are told apart: the layout is the label's, not one unit a letter.
  EXPECT_GT(Right(2) - Left(2), 1.5f * (Right(0) - Left(0)));
  EXPECT_FLOAT_EQ(field().CaretRect().x, Left(4));

  const struct {
    const char* where;
    float x;
    const char* state;
  } presses[] = {
      {"left half of the first M", Left(2) + 0.2f * (Right(2) - Left(2)), "ii|MM"},
      {"right half of the first M", Left(2) + 0.8f * (Right(2) - Left(2)), "iiM|M"},
      {"right half of the second i", Left(1) + 0.8f * (Right(1) - Left(1)), "ii|MM"},
      {"left of the text", Left(0) - 30, "|iiMM"},
      {"right of the text", Right(3) + 40, "iiMM|"},
  };
  float at = 10;
  for (const auto& p : presses) {
    SCOPED_TRACE(p.where);
    at += 1;  // presses far apart: no double press
    Pointer(Kind::PointerDown, OnLine(p.x), at);
    Pointer(Kind::PointerUp, OnLine(p.x), at);
    EXPECT_EQ(State(field()), p.state);
  }
  EXPECT_FLOAT_EQ(field().CaretRect().x, Right(3));

  // A drag from the start over the first M selects up to its end.
  Pointer(Kind::PointerDown, OnLine(Left(0) + 0.1f), 30);
  Pointer(Kind::PointerMove, OnLine(Left(2) + 0.6f * (Right(2) - Left(2))), 30.1f);
  EXPECT_EQ(State(field()), "^iiM|M");
}

TEST_F(FieldDrawingTest, TheCaretIsDrawnAtItsGlyphAndBlinksOnTheUnscaledClock) {
  Type("MiM");
  env.engine.Step();
  std::vector<platform::DrawQuad> caret = QuadsOf(field().caretColor);
  ASSERT_EQ(caret.size(), 1u);
  EXPECT_NEAR(caret[0].vertices[0].x, ScreenX(Left(3)), 0.01f);
  EXPECT_NEAR(caret[0].vertices[1].x - caret[0].vertices[0].x, 2, 0.01f);  // the field's caret width
  // Clipped to the text area, 8 pixels inside the box.
  const UiRect area = caret[0].clip;
  EXPECT_NEAR(area.width, InputFieldDemo::Width - 16, 0.01f);
  EXPECT_NEAR(area.height, InputFieldDemo::Height - 16, 0.01f);

  // The scaled clock standing still does not stop the blink.
  env.engine.SetTimeScale(0);
  env.engine.RunFor(0.7);  // into the dark half of a 1/0.85 s period
  EXPECT_TRUE(QuadsOf(field().caretColor).empty());
  env.engine.RunFor(0.6);
  EXPECT_EQ(QuadsOf(field().caretColor).size(), 1u);
  env.engine.RunFor(0.5);
  EXPECT_TRUE(QuadsOf(field().caretColor).empty());
  // An edit shows it again at once.
  Type("i");
  env.engine.Step();
  EXPECT_EQ(QuadsOf(field().caretColor).size(), 1u);
  env.engine.SetTimeScale(1);
  field().DeactivateInputField();
  env.engine.Step();
  EXPECT_TRUE(QuadsOf(field().caretColor).empty());
}

TEST_F(FieldDrawingTest, TheSelectionLiesUnderTheTextOverTheSelectedGlyphs) {
  Type("MiMi");
  field().SetSelectionStringAnchorPosition(1);
  field().SetSelectionStringFocusPosition(3);
  field().Redraw();
  env.engine.Step();
  std::vector<platform::DrawQuad> selection = QuadsOf(field().selectionColor);
  ASSERT_EQ(selection.size(), 2u);
  EXPECT_NEAR(selection[0].vertices[0].x, ScreenX(Left(1)), 0.01f);
  EXPECT_NEAR(selection[1].vertices[1].x, ScreenX(Right(2)), 0.01f);
  EXPECT_TRUE(QuadsOf(field().caretColor).empty());

  platform::DrawList list;
  platform::UiFrame::BuildDrawList(list);
  uint64_t firstGlyph = UINT64_MAX;
  for (const platform::DrawQuad& q : list.quads())
    if (q.texture) firstGlyph = std::min(firstGlyph, q.sortKey);
  ASSERT_NE(firstGlyph, UINT64_MAX);
  EXPECT_LT(selection[0].sortKey, firstGlyph);
}

TEST_F(FieldDrawingTest, ALongTextScrollsTheLabelSoTheCaretStaysInTheClippedArea) {
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "MMMM ";
  Type(longText);
  env.engine.Step();
  EXPECT_GT(field().scrollX(), 0);
  const UiRect view = field().VisibleRect();
  const UiRect caret = field().CaretRect();
  EXPECT_GE(caret.x, view.xMin());
  EXPECT_LE(caret.xMax(), view.xMax() + 0.01f);
  std::vector<platform::DrawQuad> drawn = QuadsOf(field().caretColor);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_LE(drawn[0].vertices[1].x, drawn[0].clip.xMax() + 0.01f);

  // A press in the view hits the glyph under it, scroll included.
  const int32_t target = info().characterCount() - 4;
  Pointer(Kind::PointerDown, OnLine(Left(target) + 0.2f * (Right(target) - Left(target))));
  Pointer(Kind::PointerUp, OnLine(Left(target)));
  EXPECT_EQ(field().caretPosition(), target);

  // Select all: only the quads in view are drawn, cut to the view.
  field().SelectAll();
  env.engine.Step();
  const std::vector<platform::DrawQuad> selection = QuadsOf(field().selectionColor);
  ASSERT_FALSE(selection.empty());
  EXPECT_LT(selection.size(), longText.size());
  for (const platform::DrawQuad& q : selection) {
    EXPECT_GE(q.vertices[0].x, q.clip.xMin() - 0.01f);
    EXPECT_LE(q.vertices[1].x, q.clip.xMax() + 0.01f);
  }

  // Home scrolls back to the start.
  Press(field(), "{Home}");
  env.engine.Step();
  EXPECT_FLOAT_EQ(field().scrollX(), 0);
}

TEST_F(FieldDrawingTest, AMaskOrACompositionKeepsTheCaretOnTheShownGlyphs) {
  Type("ab");
  platform::UiInputEvent composition;
  composition.kind = Kind::Composition, composition.text = "MMM";
  field().OnInputEvent(composition, now());
  // The label shows the composition at the caret; the caret stands after it.
  ASSERT_EQ(info().characterCount(), 6);
  EXPECT_FLOAT_EQ(field().CaretRect().x, Left(5));
  EXPECT_EQ(field().layout().characterCount(), 3);
  composition.text = "";
  field().OnInputEvent(composition, now());
  EXPECT_FLOAT_EQ(field().CaretRect().x, Left(2));

  field().SetContentType(FWK_InputField::ContentType::Password);
  Type("MM");
  EXPECT_EQ(demo.label->text(), "****\u200B");
  EXPECT_FLOAT_EQ(field().CaretRect().x, Left(4));
  EXPECT_EQ(field().layout().characterInfo[3].index, 3);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A multi-line box two lines high: the lines come from the label's wrapping, Up and Down
// keep the caret's pixel column, and the label scrolls up a line at a time to keep the
// caret's line in view.
TEST_F(FieldDrawingTest, AMultiLineFieldScrollsByTheLabelsLinesAndMovesByPixelColumns) {
  field().SetLineType(FWK_InputField::LineType::MultiLineNewline);
  demo.label->SetAlignment(platform::TextAnchor::UpperLeft);
  demo.label->SetEnableWordWrapping(true);
  demo.label->SetFontSize(14);
  const float labelTop = demo.label->rectTransform()->anchoredPosition().y;
  Type("MMMM\niiiiiiii\nMM\nlast");
  env.engine.Step();
  ASSERT_EQ(field().layout().lineCount(), 4);
  const UiRect view = field().VisibleRect();
  const UiRect caret = field().CaretRect();
  EXPECT_GT(field().firstVisibleLine(), 0);
  EXPECT_GE(caret.yMin(), view.yMin() - 0.01f);
  EXPECT_LE(caret.yMax(), view.yMax() + 0.01f);
  // The label moved up by the height of the lines scrolled past.
  const InputFieldLine& first = field().layout().lineInfo.front();
  const InputFieldLine& shown = field().layout().lineInfo[static_cast<size_t>(field().firstVisibleLine())];
  EXPECT_NEAR(demo.label->rectTransform()->anchoredPosition().y - labelTop, first.top - shown.top, 0.01f);

  // From after the second M of "MM", up to the line of i's: the caret lands at the i nearest
  // that column, past the second i since an M is wider than an i.
  SetState(field(), "MMMM\niiiiiiii\nMM|\nlast");
  Press(field(), "{Up}");
  const std::string state = State(field());
  EXPECT_EQ(state.substr(0, 7), "MMMM\nii") << state;
  EXPECT_NE(state.substr(7, 1), "|") << state;

  // Back to the top: the first line shows again.
  Press(field(), "{Up}{Up}");
  EXPECT_EQ(field().firstVisibleLine(), 0);
  EXPECT_NEAR(demo.label->rectTransform()->anchoredPosition().y, labelTop, 0.01f);
}

}  // namespace
}  // namespace uitest
