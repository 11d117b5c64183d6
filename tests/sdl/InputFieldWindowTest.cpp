// The client's text box in the window: a click focuses the demo scene's field, typed text, keys and an
// input method's composition edit it, a mouse drag selects, and the caret and the selection
// are drawn where the label's glyphs are, read back from the frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "client/ui/InputFieldDemo.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/sdl/SdlTextInputHost.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/sdl/Screenshot.h"
#include "tests/sdl/ToolkitWindowTest.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::Vector2;

// The field plays no sounds and files no reports here.
class QuietEnvironment final : public IInputFieldEnvironment {
 public:
  void PlaySound(std::string_view) override {}
  void FileBugReport(const std::string&, const std::string&) override {}
  ILogger& logger() override { return log; }
  NullLogger log;
};

class InputFieldWindowTest : public sdltest::ToolkitWindowTest {
 protected:
  InputFieldWindowTest() { width = 400, height = 120; }
  void SetUp() override {
    ToolkitWindowTest::SetUp();
    if (IsSkipped()) return;
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
    textInput = std::make_unique<platform::sdl::SdlTextInputHost>(window);
    platform::SetCurrentTextInputHost(textInput.get());
    // The demo scene as the client shows it, beside the fixture's own canvas.
    RegisterInputFieldDemoScene(env->engine.scenes());
    ASSERT_TRUE(env->engine.scenes().LoadScene(InputFieldDemo::SceneName, platform::LoadSceneMode::Additive));
    Step();
    demo.field = platform::Object::FindObjectOfType<FWK_InputField>();
    ASSERT_TRUE(demo.field);
    demo.label = demo.field->textComponent;
    demo.field->SetEnvironment(&quiet);
  }
  void TearDown() override {
    platform::SetCurrentTextInputHost(nullptr);
    textInput.reset();
    ToolkitWindowTest::TearDown();
  }
  void Step() { env->engine.Step(1.0 / 60); }
  void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window.windowId();
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  void PushComposition(const char* utf8, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    e.edit.windowID = window.windowId();
    SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    e.edit.start = cursor;
    SDL_PushEvent(&e);
  }
  void PushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = window.windowId();
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      SDL_PushEvent(&e);
    }
  }
  // A point of the label's space on the screen, and in the window.
  Vector2 Screen(Vector2 label) {
    Vector2 screen;
    EXPECT_TRUE(demo.label->LocalPointToScreen(label, nullptr, screen));
    return screen;
  }
  SDL_Point Window(Vector2 label) { return WindowPointOf(Screen(label)); }
  float LineMiddle() {
    const platform::LineInfo& line = demo.label->textInfo().lineInfo.front();
    return line.baseline + line.ascender / 2;
  }
  const platform::CharacterInfo& Character(int32_t c) {
    return demo.label->textInfo().characterInfo[static_cast<size_t>(c)];
  }
  // A press at `from`, four moves to `to` and a release there.
  void Drag(SDL_Point from, SDL_Point to) {
    PushMouse(SDL_MOUSEMOTION, from.x, from.y);
    PushMouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    Step();
    for (int step = 1; step <= 4; ++step) {
      PushMouse(SDL_MOUSEMOTION, from.x + (to.x - from.x) * step / 4, from.y);
      Step();
    }
    PushMouse(SDL_MOUSEBUTTONUP, to.x, to.y);
    Step();
  }
  // The selection's light blue in the middle of character c's box (a space: no glyph over it).
  void ExpectSelectedAt(const platform::render::FrameImage& frame, int32_t c) {
    const platform::CharacterInfo& space = Character(c);
    const Vector2 inSpace = Screen({(space.origin + space.xAdvance) / 2, LineMiddle()});
    const uint32_t selected = frame.At(static_cast<int>(inSpace.x), static_cast<int>(inSpace.y));
    EXPECT_GT(Blue(selected), 240) << std::hex << selected;
    EXPECT_LT(Red(selected), 215) << std::hex << selected;
  }
  static int Red(uint32_t pixel) { return static_cast<int>(pixel & 0xff); }
  static int Blue(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xff); }

  QuietEnvironment quiet;
  std::unique_ptr<platform::sdl::SdlTextInputHost> textInput;
  InputFieldDemo demo;
};

TEST_F(InputFieldWindowTest, TypingComposingAndDraggingEditTheFieldAndDrawItsCaretAndSelection) {
  // A click in the box focuses the field and starts the platform's text input.
  const SDL_Point middle = Window({0, LineMiddle()});
  PushClick(middle.x, middle.y);
  Step();
  Step();
  ASSERT_TRUE(demo.field->isFocused());
  EXPECT_TRUE(SDL_IsTextInputActive());

  PushText("hello");
  PushKey(SDLK_LEFT);
  PushKey(SDLK_LEFT);
  PushKey(SDLK_BACKSPACE);
  Step();
  EXPECT_EQ(demo.field->text(), "helo");
  EXPECT_EQ(demo.field->caretPosition(), 2);

  // The input method's pending text shows in the label at the caret; its result is typed.
  PushComposition("xy", 2);
  Step();
  EXPECT_EQ(demo.label->text(), "he<u>xy</u>lo\u200B");
  EXPECT_EQ(demo.field->text(), "helo");
  PushComposition("", 0);
  PushText("z");
  Step();
  EXPECT_EQ(demo.field->text(), "hezlo");
  PushKey(SDLK_END);
  PushText(" world");
  Step();
  ASSERT_EQ(demo.field->text(), "hezlo world");

  // The caret is drawn just after the last glyph, in the caret's colour on the white box.
  const int32_t end = demo.label->textInfo().characterCount() - 1;
  const Vector2 caret = Screen({Character(end).origin + 1, LineMiddle()});
  Step();
  platform::render::FrameImage frame = Render();
  const uint32_t atCaret = frame.At(static_cast<int>(caret.x), static_cast<int>(caret.y));
  EXPECT_LT(Red(atCaret), 90) << std::hex << atCaret;
  const uint32_t past = frame.At(static_cast<int>(caret.x) + 8, static_cast<int>(caret.y));
  EXPECT_GT(Red(past), 240) << std::hex << past;

  // After the double-press delay, a drag from before the first glyph to past the last selects
  // the text.
  env->engine.RunFor(1.0);
  Drag(Window({Character(0).origin - 2, LineMiddle()}), Window({Character(end).origin + 20, LineMiddle()}));
  EXPECT_EQ(demo.field->selectionAnchorPosition(), 0);
  EXPECT_EQ(demo.field->selectionFocusPosition(), end);

  // The space between the words shows the selection's light blue, with no glyph over it.
  frame = Render();
  ExpectSelectedAt(frame, 5);
}

// A Hebrew word typed between Latin letters and digits is drawn right to left inside the
// line (the digits after it too: "ab 12 <the word>"), while the field keeps the text in the
// order it was typed; a drag across the line selects all of it, and the selection's colour
// shows in both spaces.
TEST_F(InputFieldWindowTest, ARightToLeftWordIsDrawnInItsOrderAndSelectsWithTheLine) {
  const SDL_Point middle = Window({0, LineMiddle()});
  PushClick(middle.x, middle.y);
  Step();
  Step();
  ASSERT_TRUE(demo.field->isFocused());
  const std::string typed = "ab \u05E9\u05DC\u05D5\u05DD 12";
  PushText(typed.c_str());
  Step();
  ASSERT_EQ(demo.field->text(), typed);

  // The word's first letter (shin) is drawn at its right end, its last (final mem) at its left.
  const platform::CharacterInfo& shin = Character(3);
  const platform::CharacterInfo& mem = Character(6);
  EXPECT_EQ(shin.character, U'\u05E9');
  EXPECT_GT(shin.origin, mem.origin);
  EXPECT_GT(Character(3).origin, Character(2).origin) << "the word follows \"ab \"";

  env->engine.RunFor(1.0);
  const int32_t end = demo.label->textInfo().characterCount() - 1;
  float right = 0;
  for (int32_t i = 0; i < end; ++i) right = std::max(right, Character(i).xAdvance);
  Drag(Window({Character(0).origin - 2, LineMiddle()}), Window({right + 20, LineMiddle()}));
  EXPECT_EQ(std::min(demo.field->selectionAnchorPosition(), demo.field->selectionFocusPosition()), 0);
  EXPECT_EQ(std::max(demo.field->selectionAnchorPosition(), demo.field->selectionFocusPosition()),
            10)
      << "the whole text, ten UTF-16 units";

  const platform::render::FrameImage frame = Render();
  sdltest::KeepScreenshot(frame, "13-input-right-to-left");
  for (const int32_t gap : {2, 7}) {  // the line's two spaces
    SCOPED_TRACE(gap);
    ASSERT_EQ(Character(gap).character, U' ');
    ExpectSelectedAt(frame, gap);
  }

  // A click a little inside lamed's left edge lands between lamed and vav in the text: the
  // caret before vav stands at vav's right edge, where lamed's box begins. An alef typed there
  // goes between them, and the caret shows at the click.
  env->engine.RunFor(1.0);
  const platform::CharacterInfo& lamed = Character(4);
  ASSERT_EQ(lamed.character, U'\u05DC');
  const SDL_Point inLamed = Window({lamed.origin + (lamed.xAdvance - lamed.origin) / 4, LineMiddle()});
  PushClick(inLamed.x, inLamed.y);
  Step();
  EXPECT_EQ(demo.field->caretPosition(), 5);
  PushText("\u05D0");
  Step();
  EXPECT_EQ(demo.field->text(), "ab \u05E9\u05DC\u05D0\u05D5\u05DD 12");
  EXPECT_EQ(demo.field->caretPosition(), 6);
  // The caret, now before vav again, stands at the right edge of vav, left of the new alef.
  const platform::CharacterInfo& vav = Character(6);
  const platform::CharacterInfo& alef = Character(5);
  ASSERT_EQ(vav.character, U'\u05D5');
  EXPECT_LT(vav.xAdvance, alef.xAdvance);
  Step();
  sdltest::KeepScreenshot(Render(), "14-input-right-to-left-caret");
}

}  // namespace
