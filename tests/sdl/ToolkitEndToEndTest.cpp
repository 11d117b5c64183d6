// The window and the toolkit together: SDL events pushed into the window's queue reach the
// toolkit's objects through an engine frame, and the toolkit's draw list comes out of the GL
// renderer with the pixels it describes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/sdl/ToolkitWindowTest.h"
#include "tests/support/ShippedContent.h"

namespace {

using namespace platform;

// What the selected object hears.
class TypingTarget final : public Component, public ITextInputHandler, public ICompositionHandler, public IKeyHandler {
 public:
  void OnTextInput(TextEventData& e) override { typed += e.text; }
  void OnComposition(TextEventData& e) override { compositions.push_back(e.text), cursor = e.compositionCursor; }
  void OnKey(KeyEventData& e) override {
    if (e.down) keys.push_back(e);
  }
  std::string typed;
  std::vector<std::string> compositions;
  int32_t cursor = -1;
  std::vector<KeyEventData> keys;
};

class ToolkitEndToEndTest : public sdltest::ToolkitWindowTest {
 protected:
  // A button of 20x20 pixels centred on the screen, drawn in `color`.
  Button* AddButton(Color color) {
    GameObject& go = GameObject::Create("Button", *canvasTransform);
    go.AddComponent<RectTransform>()->SetSizeDelta({20, 20});
    go.AddComponent<Image>()->SetColor(color);
    return go.AddComponent<Button>();
  }
};

TEST_F(ToolkitEndToEndTest, AClickInTheWindowRaisesTheButtonsClick) {
  Button* button = AddButton({0, 1, 0, 1});
  int clicks = 0;
  auto sub = button->onClick.Subscribe([&] { ++clicks; });
  env->engine.Step(1.0 / 60);

  PushClick(2, 2);  // the corner: no button there
  env->engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 0);
  PushClick(window.widthPoints() / 2, window.heightPoints() / 2);
  env->engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);

  // What was clicked is what is drawn there.
  const render::FrameImage frame = Render();
  const uint32_t middle = frame.At(window.widthPixels() / 2, window.heightPixels() / 2);
  EXPECT_EQ(middle & 0xffffff, 0x00ff00u);
  EXPECT_EQ(frame.At(2, 2) & 0xffffff, 0u);
}

TEST_F(ToolkitEndToEndTest, TypedAndComposedTextReachesTheSelectedObject) {
  GameObject& field = GameObject::Create("Field", *canvasTransform);
  auto* target = field.AddComponent<TypingTarget>();
  env->engine.Step(1.0 / 60);
  EventSystem::current()->SetSelectedGameObject(&field);

  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  SDL_strlcpy(edit.edit.text, "\xE3\x81\x8B", sizeof edit.edit.text);
  edit.edit.start = 1;
  SDL_PushEvent(&edit);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof text.text.text);
  SDL_PushEvent(&text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.state = SDL_PRESSED, key.key.keysym.sym = SDLK_v, key.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
  SDL_PushEvent(&key);
  env->engine.Step(1.0 / 60);

  EXPECT_EQ(target->typed, "h\xC3\xA9");
  ASSERT_EQ(target->compositions.size(), 1u);
  EXPECT_EQ(target->compositions[0], "\xE3\x81\x8B");
  EXPECT_EQ(target->cursor, 1);
  ASSERT_EQ(target->keys.size(), 1u);
  EXPECT_EQ(target->keys[0].key, input::KeyCode::V);
  EXPECT_EQ(target->keys[0].modifiers, (KeyModifiers{.shift = true, .control = true}));
}

TEST_F(ToolkitEndToEndTest, ALabelsGlyphsLeaveInkInTheFrame) {
  FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  GameObject& go = GameObject::Create("Label", *canvasTransform);
  go.AddComponent<RectTransform>()->SetSizeDelta({60, 40});
  auto* label = go.AddComponent<TextLabel>();
  label->SetFontSize(32);
  label->SetColor({1, 1, 1, 1});
  label->SetText("MW");
  const render::FrameImage frame = Render();

  // Some texel of the label's rect is inked nearly white; outside it nothing is drawn.
  int brightest = 0;
  for (int y = 4; y < frame.height - 4; ++y)
    for (int x = 2; x < frame.width - 2; ++x) brightest = std::max(brightest, static_cast<int>(frame.At(x, y) & 0xff));
  EXPECT_GE(brightest, 200);
  EXPECT_EQ(frame.At(0, 0) & 0xffffff, 0u);
  EXPECT_EQ(frame.At(frame.width - 1, frame.height - 1) & 0xffffff, 0u);
}

}  // namespace
