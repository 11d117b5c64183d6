// The town in a real window: the local character, drawn through the sprite renderer, walks
// across the screen while a direction is held, checked at probe pixels.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/sdl/WindowTesting.h"

namespace {

using namespace platform;
using sdltest::Rgb;
using sdltest::RgbAt;

class TownWindowTest : public sdltest::WindowTest {
 protected:
  TownWindowTest() { width = 128, height = 96; }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    renderer = std::make_unique<sdl::GlRenderer>();
    ASSERT_TRUE(renderer->ready());
    screen.SetScreen(window.widthPixels(), window.heightPixels());
  }
  void TearDown() override { renderer.reset(); }
  render::FrameImage Draw() {
    render::WorldFrame::BuildDrawLists(lists);
    EXPECT_TRUE(renderer->BeginFrame(window.widthPixels(), window.heightPixels(), {0, 0, 0, 1}));
    for (const render::WorldDrawList& l : lists) renderer->DrawWorld(l);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }
  // Whether a pixel shows the first skin's placeholder red.
  static bool IsSkinRed(const render::FrameImage& image, Vector3 at) {
    const Rgb got = RgbAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    return got.r > 180 && got.g < 110 && got.b < 110;
  }

  input::ScriptedInputSource screen;
  input::CurrentInputScope inputScope{screen};
  std::unique_ptr<sdl::GlRenderer> renderer;
  std::vector<render::WorldDrawList> lists;
};

TEST_F(TownWindowTest, HeldInputWalksTheLocalCharacterAcrossTheScreen) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  town.sim->capability.ForceSet(Capability::MOVE);
  // Looking at the town from the front, as the map scenes' camera does.
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 8, 60});
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(24);
  camera->SetBackgroundColor(Color::Black());
  town.town.camera.mainCamera = camera;
  town.Seat(0, 100, 0, 0, {-20, 2, 0});
  HxmCharacter* me = town.At(0);
  ASSERT_NE(me, nullptr);
  const Vector3 startBody = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, 6, 0});

  render::FrameImage before = Draw();
  EXPECT_TRUE(IsSkinRed(before, startBody)) << "the character stands where it started";

  town.town.input.horizontal = 1;
  for (int i = 0; i < 75; ++i) town.env.engine.Step(0.02);  // 1.5 s: about 45 units to the right
  town.town.input.horizontal = 0;
  for (int i = 0; i < 5; ++i) town.env.engine.Step(0.02);
  const Vector3 nowBody = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, 6, 0});
  ASSERT_GT(nowBody.x - startBody.x, 30) << "it moved well across the screen";

  render::FrameImage after = Draw();
  EXPECT_TRUE(IsSkinRed(after, nowBody)) << "the character is drawn where it walked to";
  EXPECT_FALSE(IsSkinRed(after, startBody)) << "and no longer where it started";
}

}  // namespace
