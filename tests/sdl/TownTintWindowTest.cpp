// The town's tint in a real window, checked at a probe pixel: the square's stone is drawn in its
// own colour by day and fades to the night's blue once the night starts, through the global tint
// colour its material reads.

#include <gtest/gtest.h>

#include <memory>

#include "client/world/map/ShaderColors.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldFrame.h"
#include "platform/render/WorldRenderers.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/sdl/RendererWindowFixture.h"
#include "tests/sdl/WindowTesting.h"

namespace {

using namespace platform;
using sdltest::Rgb;
using sdltest::RgbAt;

// Pairs a probe that draws the world and reads one pixel with a colour check that allows a small
// tolerance, so the test can follow one point of the stone through the phases.
class TownTintWindowTest : public sdltest::RendererWindowTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the size is already set by then.
  TownTintWindowTest() { width = 96, height = 96; }
  void TearDown() override {
    RendererWindowTest::TearDown();
    // The shader globals outlive the test's own objects; left set, the last tint would carry over
    // into a later test in the same process.
    render::ShaderGlobals::Clear();
  }
  // Each call draws a new frame, so the pixel shows the tint as of the latest engine step.
  Rgb Probe(Camera& camera, Vector3 at) {
    const render::FrameImage image = DrawWorld();
    const Vector3 p = camera.WorldToScreenPoint(at);
    return RgbAt(image, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // Each channel may be off by 12 of 255, which leaves room for rounding.
  static void ExpectColour(Rgb seen, Rgb wanted, const char* when) {
    EXPECT_NEAR(seen.r, wanted.r, 12) << when;
    EXPECT_NEAR(seen.g, wanted.g, 12) << when;
    EXPECT_NEAR(seen.b, wanted.b, 12) << when;
  }
};

TEST_F(TownTintWindowTest, TheSquareIsTintedByDayAndByNight) {
  worldtest::WorldScene town;
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 0, 60});
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(24);
  camera->SetBackgroundColor(Color::Black());
  town.town.camera.mainCamera = camera;

  GameObject& stone = GameObject::Create("SquareStone");
  auto* mesh = stone.AddComponent<render::MeshRenderer>();
  mesh->SetMesh(render::Mesh::CreateBox({40, 40, 1}));
  // Unlit, so the pixel is just the material's colour times the tint: 0.8 * 255 = 204 by day under
  // white.
  auto material = std::make_shared<render::Material>("TownStone", render::MaterialKind::Unlit);
  material->SetColor("_Color", {0.8f, 0.8f, 0.8f, 1});
  material->SetGlobalTintName(kExteriorGlobalTintColor);
  mesh->SetSharedMaterial(material);

  GameObject& tint = GameObject::Create("GameShaderColors");
  auto* colors = tint.AddComponent<GlobalShaderColors>();
  colors->dayColor = Color::White();
  colors->nightColor = {0.3f, 0.4f, 1, 1};
  tint.AddComponent<GameShaderColors>()->globalShaderColors = colors;

  town.Phase(GamePhase::LOBBY);
  town.env.engine.RunFor(1.1);
  const Rgb day = Probe(*camera, {0, 0, 0});
  ExpectColour(day, {204, 204, 204}, "by day, the stone's own colour");

  town.Phase(GamePhase::PLAY, PlayPhase::NIGHT_START);
  town.env.engine.RunFor(0.3);
  const Rgb dusk = Probe(*camera, {0, 0, 0});
  // With 204 by day, red must lie between 80 and 174 here, short of the night's 61: the fade has
  // begun but not ended.
  EXPECT_LT(dusk.r, day.r - 30) << "fading, not jumping";
  EXPECT_GT(dusk.r, 80);
  town.env.engine.RunFor(1);
  // 204 times (0.3, 0.4, 1) gives about 61, 82 and 204.
  ExpectColour(Probe(*camera, {0, 0, 0}), {61, 82, 204}, "by night, times the night's blue");

  town.Phase(GamePhase::PLAY, PlayPhase::DAY);
  town.env.engine.RunFor(1.1);
  // Compared with the pixel measured earlier, so the round trip must leave no trace of night.
  ExpectColour(Probe(*camera, {0, 0, 0}), day, "and back by day");
}

}  // namespace
