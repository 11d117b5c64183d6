// The debug GUI drawn by the GL renderer as its last pass: the sample machines' window of the
// Vexel test bed shows over the scene's UI, only in frames the GUI drew into, and a click through
// the event pump flips the first machine.

#include <gtest/gtest.h>

#include <memory>

#include "client/tools/devscenes/TestBedScenes.h"
#include "client/tools/vexel/VexelGuis.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ImmediateGui.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/ui/UiInput.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::render::ImmediateGui;
using sdltest::RgbAt;

class ImmediateGuiWindowTest : public sdltest::WindowTest {
 protected:
  ImmediateGuiWindowTest() { width = 320, height = 240; }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ImmediateGui::Reset();
    renderer = std::make_unique<platform::sdl::GlRenderer>();
    ASSERT_TRUE(renderer->ready());
    ImmediateGui::SetDisplaySize(static_cast<float>(window.widthPixels()), static_cast<float>(window.heightPixels()));
  }
  void TearDown() override {
    renderer.reset();
    ImmediateGui::Reset();
  }
  // One engine frame, then the scene: a green panel over the whole screen, the GUI over it.
  platform::render::FrameImage Frame() {
    engineScope.engine.Step();
    platform::DrawList list;
    list.Clear(window.widthPixels(), window.heightPixels());
    const platform::UiRect screen{0, 0, static_cast<float>(window.widthPixels()), static_cast<float>(window.heightPixels())};
    list.AddRect(screen, {0, 1, 0, 1}, nullptr, {0, 0, 1, 1}, screen, 0);
    EXPECT_TRUE(renderer->BeginFrame(window.widthPixels(), window.heightPixels(), {0, 0, 0, 1}));
    renderer->DrawUi(list);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }
  // A pixel `x`, `y` from the top left of the screen.
  sdltest::Rgb TopDown(const platform::render::FrameImage& image, float x, float y) const {
    return RgbAt(image, static_cast<int>(x), window.heightPixels() - 1 - static_cast<int>(y));
  }

  testsupport::EngineScope engineScope;
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
};

TEST_F(ImmediateGuiWindowTest, TheWindowDrawsOverTheSceneOnlyInFramesTheGuiDrewInto) {
  platform::render::FrameImage image = Frame();
  sdltest::Rgb inside = TopDown(image, 24, 24), outside = TopDown(image, 300, 220);
  EXPECT_EQ(outside.g, 255);
  EXPECT_EQ(inside.g, 255) << "no GUI frame was opened: the pass draws nothing";

  // The test bed that carries the windows, over the scene's UI.
  DevScenes::RegisterTestBedScenes(engineScope.engine.scenes());
  ASSERT_TRUE(engineScope.engine.scenes().LoadScene("VexelTestScene", platform::LoadSceneMode::Additive));
  VexelGuis* guis = platform::Object::FindObjectOfType<VexelGuis>();
  ASSERT_NE(guis, nullptr);
  // A window that fits its content measures itself unseen in its first frame.
  Frame();
  image = Frame();
  inside = TopDown(image, guis->windowRect1().x + 4, guis->windowRect1().y + 4);
  EXPECT_LT(inside.g, 128) << "the window's dark background over the green scene";
  EXPECT_LT(inside.r + inside.b, 128);
  outside = TopDown(image, 300, 220);
  EXPECT_EQ(outside.g, 255);
  EXPECT_EQ(outside.r, 0);
}

TEST_F(ImmediateGuiWindowTest, AClickThroughTheEventPumpPressesTheWindowsButton) {
  platform::sdl::SdlInputSource input{&window};
  platform::UiInputQueue queue;
  platform::sdl::SdlEventPump pump(window, input, queue);
  pump.AttachTo(engineScope.engine);
  VexelGuis* guis = platform::GameObject::Create("VexelGuis").AddComponent<VexelGuis>();
  Frame();
  ASSERT_EQ(guis->shown1().state, "State 1");
  const VexelGuis::ButtonShown& button = guis->shown1().buttons.at(0);
  ASSERT_TRUE(button.enabled);
  const float sx = static_cast<float>(window.widthPoints()) / static_cast<float>(window.widthPixels());
  const float sy = static_cast<float>(window.heightPoints()) / static_cast<float>(window.heightPixels());
  const int x = static_cast<int>((button.rect.x + button.rect.width / 2) * sx);
  const int y = static_cast<int>((button.rect.y + button.rect.height / 2) * sy);
  PushMouse(SDL_MOUSEMOTION, x, y);
  Frame();
  PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  Frame();
  PushMouse(SDL_MOUSEBUTTONUP, x, y);
  Frame();
  Frame();
  EXPECT_EQ(guis->shown1().state, "State 2");
}

}  // namespace
