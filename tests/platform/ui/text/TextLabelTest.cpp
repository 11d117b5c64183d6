/*
 * Checks text labels as a scene uses them, one on an overlay canvas and one in the world seen by a
 * camera. Text and settings go in through setters, and the layout follows when a frame is built or
 * an answer is asked for, so the tests watch when the change event arrives as well as what it
 * shows. Hit tests start from a character's laid-out box, turn a point inside it into a screen
 * point and expect the label to find that character, word or link again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/WorldTextLabel.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"

namespace {

using namespace platform;

// An 800x600 overlay canvas with a 200x100 label in its middle: the label's local rect
// (-100, -50)..(100, 50) is (300, 250)..(500, 350) on screen.
struct TextLabelTest : ::testing::Test {
  static void SetUpTestSuite() { FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string()); }

  TextLabelTest() : inputScope(input) {
    input.SetScreen(800, 600);
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvas = canvasObject.AddComponent<Canvas>();
    GameObject& go = GameObject::Create("Text", *canvasObject.transform());
    RectTransform* rt = go.AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 100});
    label = go.AddComponent<TextLabel>();
    // The sizes expected below rest on this: at 20 a line is 23.28 high and "Hello world" 112.12
    // wide.
    label->SetFontSize(20);
  }

  // Builds one frame and returns its quad count. A pending layout is done in here, so change
  // listeners run during this call. The list starts over each time: the count can fall from 12 to
  // 3 between two calls.
  int Frame() {
    UiFrame::BuildDrawList(list);
    return static_cast<int>(list.size());
  }

  // Members are built in this order and destroyed in reverse. inputScope takes input, so it must
  // stand after it, and logs stands first so that it is still there while env is torn down.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  input::ScriptedInputSource input;
  input::CurrentInputScope inputScope;
  Canvas* canvas = nullptr;
  TextLabel* label = nullptr;
  DrawList list;
};

TEST_F(TextLabelTest, RaisesTextChangedAfterEachNewLayoutOnly) {
  int changes = 0;
  int32_t charactersSeen = -1;
  auto sub = label->onTextChanged.Subscribe([&](TextLabel& l) {
    ++changes;
    charactersSeen = l.layoutCache().textInfo().characterCount();
  });
  label->SetText("Hi <link=\"7\">Bob</link>");
  EXPECT_EQ(changes, 0) << "nothing is laid out until drawn or asked";
  // Six characters but five quads, since the space has no ink.
  EXPECT_EQ(Frame(), 5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(charactersSeen, 6) << "listeners see the new layout";
  Frame();
  label->SetText("Hi <link=\"7\">Bob</link>");
  Frame();
  EXPECT_EQ(changes, 1) << "the same text lays out nothing";
  EXPECT_EQ(label->layoutCache().shapeCount(), 1u);

  label->SetText("Bye");
  EXPECT_EQ(label->textInfo().characterCount(), 3) << "asking for the layout lays out at once";
  EXPECT_EQ(changes, 2);
  Frame();
  EXPECT_EQ(changes, 2);
  label->rectTransform()->SetSizeDelta({300, 100});
  Frame();
  EXPECT_EQ(changes, 3) << "a new width is a new layout";
  EXPECT_EQ(label->layoutCache().shapeCount(), 2u) << "but not a new shaping";
}

TEST_F(TextLabelTest, PlainModeShowsTagsAsText) {
  label->SetText("<b>x</b>");
  EXPECT_EQ(label->GetParsedText(), "x");
  label->SetRichText(false);
  EXPECT_EQ(label->GetParsedText(), "<b>x</b>");
  EXPECT_EQ(label->textInfo().characterCount(), 8);
  // With tags off, character and string positions coincide: x is character 3, whereas with tags on
  // it is character 0.
  EXPECT_EQ(label->textInfo().characterInfo[3].index, 3);
  EXPECT_EQ(Frame(), 8);
}

TEST_F(TextLabelTest, ReportsPreferredAndRenderedSizes) {
  label->SetText("Hello world");
  // The 60 limits the height only: the width is that of the unbroken text, the height that of two
  // lines, "Hello" and "world".
  const Vector2 preferred = label->GetPreferredValues(60);
  EXPECT_NEAR(preferred.x, 112.12f, 0.01f);
  EXPECT_NEAR(preferred.y, 2 * 23.28f, 0.01f);
  label->CalculateLayoutInputHorizontal();
  label->CalculateLayoutInputVertical();
  EXPECT_NEAR(label->preferredWidth(), 112.12f, 0.01f);
  EXPECT_NEAR(label->preferredHeight(), 23.28f, 0.01f) << "fits on one line of the label's 200";
  EXPECT_EQ(label->flexibleWidth(), -1);
  label->rectTransform()->SetSizeDelta({60, 100});
  EXPECT_NEAR(label->renderedHeight(), 2 * 23.28f, 0.01f);
  EXPECT_EQ(label->textInfo().lineCount(), 2);
}

TEST_F(TextLabelTest, HitTestsTakeScreenPoints) {
  label->SetText("Hi <link=\"7\">Bob</link> there");
  Vector2 corner;
  ASSERT_TRUE(label->LocalPointToScreen({-100, 50}, nullptr, corner));
  EXPECT_NEAR(corner.x, 300, 0.01f);
  EXPECT_NEAR(corner.y, 350, 0.01f);

  const TextInfo& info = label->textInfo();
  auto screenOf = [&](int32_t i) {
    const CharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
    Vector2 s;
    // Halfway between origin and advance and 3 above the baseline lies inside the character's box.
    // The overlay canvas needs no camera, hence the nullptr.
    EXPECT_TRUE(label->LocalPointToScreen({(c.origin + c.xAdvance) / 2, c.baseLine + 3}, nullptr, s));
    return s;
  };
  // Characters count without tags: 4 is the o of "Bob", 8 the h and 9 the first e of "there", and
  // 2 the first space, which the nearest-character test accepts though it is invisible.
  EXPECT_EQ(label->FindIntersectingLink(screenOf(4)), 0);
  EXPECT_EQ(label->textInfo().linkInfo[0].linkId, "7");
  EXPECT_EQ(label->FindIntersectingLink(screenOf(8)), -1);
  CaretSide side;
  EXPECT_EQ(label->FindIntersectingCharacter(screenOf(8), nullptr, &side), 8);
  EXPECT_EQ(label->FindIntersectingWord(screenOf(9)), 2);
  EXPECT_EQ(label->FindNearestCharacter(screenOf(2)), 2);
  EXPECT_TRUE(label->IsPointInRect({301, 349}));
  EXPECT_FALSE(label->IsPointInRect({299, 349}));
}

TEST_F(TextLabelTest, DrawsGlyphQuadsFromTheAtlasUpToTheVisibleCount) {
  label->SetText("ab <color=#FF0000>cd</color>\nef\ngh\nij\nkl");
  // Four letters on the first line and two on each of the other four. The fifth line is past the
  // rect but still drawn in the default mode.
  EXPECT_EQ(Frame(), 12);
  // The space has no quad, so the third quad is the red c.
  const DrawQuad& q = list.quads()[2];
  EXPECT_EQ(q.texture, &GlyphAtlas::Shared().texture());
  EXPECT_EQ(q.vertices[0].rgba, PackColor({1, 0, 0, 1}));
  EXPECT_EQ(list.quads()[0].vertices[0].rgba, PackColor(Color::Black()));
  EXPECT_GE(q.vertices[0].x, 300);
  label->SetMaxVisibleCharacters(4);
  EXPECT_EQ(Frame(), 3) << "a, b and c; the space has no quad";
  // Lifts the limit again, or truncation would be tried on four characters only.
  label->SetMaxVisibleCharacters(INT32_MAX);
  // Five lines of 23.28 overflow the 100 high rect: truncation drops the fifth.
  label->SetOverflowMode(TextOverflowMode::Truncate);
  EXPECT_EQ(Frame(), 10);
}

}  // namespace

namespace {

using namespace platform;

TEST(WorldTextLabel, HitTestsGoThroughTheCameraThatShowsIt) {
  FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  testsupport::EngineScope env;
  input::ScriptedInputSource input;
  input::CurrentInputScope inputScope(input);
  input.SetScreen(800, 600);
  GameObject& eye = GameObject::Create("Camera");
  eye.transform()->SetLocalPosition({0, 0, 10});
  Camera* camera = eye.AddComponent<Camera>();
  GameObject& go = GameObject::Create("NameTag");
  go.transform()->SetLocalPosition({2, 1, 0});
  WorldTextLabel* tag = go.AddComponent<WorldTextLabel>();
  tag->SetSize({6, 2});
  tag->SetFontSize(0.5f);
  tag->SetText("<link=\"3\">Ann</link> 4");
  int changes = 0;
  // Subscribed after SetText and still in time: the text is laid out by the first textInfo call,
  // which raises the event once.
  auto sub = tag->onTextChanged.Subscribe([&](WorldTextLabel&) { ++changes; });
  const TextInfo& info = tag->textInfo();
  EXPECT_EQ(changes, 1);
  auto screenOf = [&](int32_t i) {
    const CharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
    // The font size is 0.5 here rather than 20, so the step above the baseline shrinks to 0.1 to
    // stay inside the character.
    const Vector3 world = go.transform()->TransformPoint({(c.origin + c.xAdvance) / 2, c.baseLine + 0.1f, 0});
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  };
  // In "Ann 4" the link covers characters 0 to 2; character 4 is the digit outside it.
  EXPECT_EQ(tag->FindIntersectingLink(screenOf(1), camera), 0);
  EXPECT_EQ(tag->FindIntersectingLink(screenOf(4), camera), -1);
  EXPECT_EQ(tag->FindIntersectingCharacter(screenOf(4), camera), 4);
  EXPECT_EQ(tag->FindIntersectingWord(screenOf(0), camera), 0);
  EXPECT_EQ(tag->FindIntersectingLink(screenOf(1), nullptr), -1) << "no camera, nothing on screen";
  // Fills meshInfo without raising the event, as nothing has changed since the layout.
  tag->ForceMeshUpdate();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(tag->textInfo().meshInfo.empty());
}

}  // namespace
