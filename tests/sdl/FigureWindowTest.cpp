// The town's people in a real window: two skins draw two different people (not one figure in
// two colours of the same pixels), a figure is lit by the scene's light, a kill, a victory and a
// death draw other pixels than a figure standing, and fifteen of them walk the town (kept as
// screenshots to look at).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/WorldInstall.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/houses/Houses.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/cast/CharacterZoning.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldFrame.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/sdl/Screenshot.h"
#include "tests/sdl/TownWindowFixture.h"
#include "tests/sdl/WindowTesting.h"

namespace {

using namespace platform;
using sdltest::Rgb;
using sdltest::RgbAt;

class FigureWindowTest : public sdltest::TownWindowFixture {
 protected:
  FigureWindowTest() { width = 256, height = 192; }

  // Every skin of the portraits in the town's catalog.
  static void UseSkins(worldtest::WorldScene& town, int count) {
    CastOfCharactersFlatpacked catalog;
    for (int32_t skin = 0; skin < count; ++skin) {
      CharacterAsset a;
      a.templateKey = "Characters/TownsfolkPlaceholder";
      a.skinId = skin;
      a.characterId = skin + 1;
      catalog.characterAssets.push_back(a);
    }
    PetAsset pet;
    pet.templateKey = "Pets/PetPlaceholder";
    pet.petId = 1;
    catalog.petAssets.push_back(pet);
    town.cast.SetCatalog(catalog);
    town.cast.Init();
  }
  static Camera& FrontCamera(worldtest::WorldScene& town, Vector3 at, float size) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform()->SetPosition(at);
    auto* camera = cameraObject.AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(Color::Black());
    camera->SetCullingMask(~0u);
    town.town.camera.mainCamera = camera;
    return *camera;
  }
  // The pixels of a figure's box on the screen, read row by row.
  static std::vector<Rgb> Block(const render::FrameImage& image, const Camera& camera, Vector3 feet,
                                float width = FigureSize::kWidth) {
    const Vector3 low = camera.WorldToScreenPoint(feet + Vector3{-width / 2, 0, 0});
    const Vector3 high = camera.WorldToScreenPoint(feet + Vector3{width / 2, FigureSize::kHeight, 0});
    std::vector<Rgb> out;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
      for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) out.push_back(RgbAt(image, x, y));
    return out;
  }
  static int Lit(const std::vector<Rgb>& block) {
    int n = 0;
    for (const Rgb& c : block) n += c.r + c.g + c.b > 30;
    return n;
  }
};

TEST_F(FigureWindowTest, TwoSkinsDrawTwoDifferentPeople) {
  worldtest::WorldScene town;
  UseSkins(town, 16);
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  Camera& camera = FrontCamera(town, {0, 5.2f, 60}, 4);
  // Skin 0 (short hair, red coat) and skin 2 (a top hat, green coat), side by side.
  town.Seat(0, 100, 0, 0, {-2.5f, 0, 0});
  town.Seat(1, 101, 2, 0, {2.5f, 0, 0});
  town.env.engine.Step();
  ASSERT_NE(town.At(0), nullptr);
  ASSERT_NE(town.At(1), nullptr);

  const render::FrameImage image = Draw();
  sdltest::KeepScreenshot(image, "20-figures-two-skins");
  const std::vector<Rgb> a = Block(image, camera, town.At(0)->transform()->position());
  const std::vector<Rgb> b = Block(image, camera, town.At(1)->transform()->position());
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(Lit(a), static_cast<int>(a.size()) / 5) << "the first figure is drawn";
  ASSERT_GT(Lit(b), static_cast<int>(b.size()) / 5) << "the second figure is drawn";
  // Not the same pixels, and not the same shape in another colour: where one figure is drawn
  // the other's box is often empty (the hat, the hair), and the colours differ where both are.
  int shapeDiffers = 0, colourDiffers = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool litA = a[i].r + a[i].g + a[i].b > 30, litB = b[i].r + b[i].g + b[i].b > 30;
    if (litA != litB) ++shapeDiffers;
    if (litA && litB && std::abs(int(a[i].r) - int(b[i].r)) + std::abs(int(a[i].g) - int(b[i].g)) +
                                std::abs(int(a[i].b) - int(b[i].b)) > 40)
      ++colourDiffers;
  }
  EXPECT_GT(shapeDiffers, static_cast<int>(a.size()) / 200) << "the two skins have different outlines";
  EXPECT_GT(colourDiffers, static_cast<int>(a.size()) / 20) << "and different colours";
}

TEST_F(FigureWindowTest, AFigureIsLitByTheSceneLightAndDarkerWithoutIt) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  Camera& camera = FrontCamera(town, {0, 5.2f, 60}, 4);
  town.Seat(0, 100, 0, 0, {0, 0, 0});
  // A sun of the scene's own, from the front: the figures' fallback light stands down for it.
  GameObject& sunObject = GameObject::Create("Sun");
  sunObject.transform()->SetRotation(Quaternion::Euler(20, 180, 0));
  auto* sun = sunObject.AddComponent<render::Light>();
  town.env.engine.Step();
  const Vector3 coat = camera.WorldToScreenPoint(town.At(0)->transform()->position() + Vector3{0, 3.4f, 0});
  const Rgb lit = RgbOf(Draw(), coat);
  sun->SetIntensity(0);
  town.env.engine.Step();
  const Rgb dim = RgbOf(Draw(), coat);
  EXPECT_TRUE(IsRed(lit)) << int(lit.r) << "," << int(lit.g) << "," << int(lit.b);
  EXPECT_GT(int(lit.r), int(dim.r) + 20) << "the sun lights the coat";
}

TEST_F(FigureWindowTest, AKillAVictoryAndADeathDrawOtherPixelsThanAFigureStanding) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  // From above, so that a body on the ground shows.
  Camera& camera = FrontCamera(town, {0, 37.4f, 49}, 5.5f);
  camera.transform()->SetRotation(Quaternion::Euler(-35, 0, 0));
  town.Seat(0, 100, 0, 0, {0, 0, 0});
  town.env.engine.Step();
  HxmCharacter* c = town.At(0);
  ASSERT_NE(c, nullptr);
  auto* rig = c->GetComponent<FigureRig>();
  auto* animations = c->GetComponent<CharacterAnimationController>();
  ASSERT_TRUE(rig && animations);
  const Vector3 feet = c->transform()->position();
  const float wide = FigureSize::kWidth * 3;

  struct Case {
    CharacterAnimation animation;
    float seconds;
    // The strike shows in profile, beside the body; the cheer and the fall from the front.
    float heading;
    const char* screenshot;
  };
  for (const Case& m : {Case{CharacterAnimation::KILL, 0.45f, 90, "23-figure-kill"}, Case{CharacterAnimation::VICTORY, 1.0f, 0, "23-figure-victory"},
                        Case{CharacterAnimation::LYNCHED, 1.6f, 0, "23-figure-death"}}) {
    SCOPED_TRACE(m.screenshot);
    animations->Idle();
    rig->SetHeading(m.heading);
    town.env.engine.Step(0.05);
    const std::vector<Rgb> standing = Block(Draw(), camera, feet, wide);
    ASSERT_GT(Lit(standing), static_cast<int>(standing.size()) / 20) << "the figure is drawn";
    animations->SetAnimation(m.animation);
    for (int i = 0; i < static_cast<int>(std::lround(m.seconds / 0.05f)); ++i) town.env.engine.Step(0.05);
    const render::FrameImage image = Draw();
    sdltest::KeepScreenshot(image, m.screenshot);
    const std::vector<Rgb> moving = Block(image, camera, feet, wide);
    ASSERT_EQ(moving.size(), standing.size());
    int differs = 0;
    for (size_t i = 0; i < moving.size(); ++i)
      differs += (moving[i].r + moving[i].g + moving[i].b > 30) != (standing[i].r + standing[i].g + standing[i].b > 30);
    EXPECT_GT(differs, static_cast<int>(moving.size()) / 30) << "the pose changes the figure's outline";
  }
}

// Fifteen people walk across the town between two rows of houses, at a day's camera.
class TownDayWindowTest : public FigureWindowTest {
 protected:
  TownDayWindowTest() { width = 1280, height = 800; }
};

TEST_F(TownDayWindowTest, FifteenFiguresWalkTheTownAtDay) {
  worldtest::WorldScene town;
  UseSkins(town, 15);
  town.Phase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  town.Me(0);
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 26, 52});
  cameraObject.transform()->SetRotation(Quaternion::Euler(-24, 0, 0));
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographic(false);
  camera->SetFieldOfView(40);
  camera->SetBackgroundColor({0.42f, 0.6f, 0.36f, 1});
  camera->SetCullingMask(~0u);
  town.town.camera.mainCamera = camera;
  GameObject& sunObject = GameObject::Create("Sun");
  sunObject.transform()->SetRotation(Quaternion::Euler(50, 160, 0));
  sunObject.AddComponent<render::Light>()->SetColor({1, 0.96f, 0.88f, 1});

  // A row of houses behind the square.
  for (int i = 0; i < 5; ++i) {
    GameObject* house = Templates::Instantiate(kHousePlaceholder);
    ASSERT_NE(house, nullptr);
    house->transform()->SetPosition({-24.0f + 12.0f * static_cast<float>(i), 0, -14});
    SetLayerRecursively(*house, Layers::OutsideLayer);
  }
  for (int32_t p = 0; p < 15; ++p) {
    const float x = -26.0f + 3.7f * static_cast<float>(p);
    const float z = -4.0f + 9.0f * static_cast<float>((p * 7) % 3) / 2;
    town.Seat(p, 200 + p, p, p % 3 == 0 ? 1 : 0, {x, 0, z});
    town.Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
      d.position = p;
      d.valid = true;
      d.connected = true;
      d.alive = true;
    });
  }
  town.env.engine.Step();
  int seated = 0;
  for (int32_t p = 0; p < 15; ++p) seated += town.At(p) != nullptr;
  ASSERT_EQ(seated, 15);
  for (int32_t p = 0; p < 15; ++p) {
    const float x = -26.0f + 3.7f * static_cast<float>(p);
    const float z = -4.0f + 9.0f * static_cast<float>((p * 7) % 3) / 2;
    town.At(p)->movement->Teleport({x, 0, z});
  }
  town.env.engine.Step();
  // Everyone but the local player walks, each its own way (across, towards the camera, away),
  // as their movements place them and their animations run.
  for (int step = 0; step < 14; ++step) {
    for (int32_t p = 1; p < 15; ++p) {
      HxmCharacter* c = town.At(p);
      if (!c || !c->movement) continue;
      const float angle = static_cast<float>(p) * 2.1f;
      c->movement->Teleport(c->transform()->position() + Vector3{std::cos(angle), 0, std::sin(angle)} * 0.45f);
      if (auto* animations = c->GetComponent<CharacterAnimationController>()) animations->SetRunning(true);
    }
    town.env.engine.Step(0.05);
  }
  const render::FrameImage image = Draw();
  sdltest::KeepScreenshot(image, "21-town-day-figures");
  int figures = 0;
  for (int32_t p = 0; p < 15; ++p)
    if (HxmCharacter* c = town.At(p)) {
      const Vector3 chest = camera->WorldToScreenPoint(c->transform()->position() + Vector3{0, 3.4f, 0});
      const Rgb seen = RgbOf(image, chest);
      const Rgb ground{106, 153, 91};
      if (std::abs(int(seen.r) - ground.r) + std::abs(int(seen.g) - ground.g) + std::abs(int(seen.b) - ground.b) > 30) ++figures;
    }
  EXPECT_GE(figures, 12) << "the walkers are drawn where they walk (a few may be behind a house or a neighbour)";
}

}  // namespace
