// The trial stage in a real window, checked at probe pixels: once the trial is staged the
// defendant stands on the map's gallows, drawn in front of its wooden frame, and the crowd
// stands to the side of it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/MapService.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/map/TownLighting.h"
#include "client/world/trial/TrialController.h"
#include "client/world/trial/TrialStage.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "rules/records/TrialRecords.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/sdl/TownWindowFixture.h"
#include "tests/sdl/WindowTesting.h"

namespace {

using namespace platform;
using sdltest::Rgb;
using sdltest::RgbAt;

class TrialStageWindowTest : public sdltest::TownWindowFixture {
 protected:
  void TearDown() override {
    TownWindowFixture::TearDown();
    TrialController::LookUpDeathAnimation() = savedLookup;
    GameServices::Instance().Map().mapFeatures = {};
    GameServices::Instance().Map().deathAnimation = nullptr;
  }
  // The gallows' brown, by day.
  static bool IsWood(Rgb c) { return c.r > 80 && c.r < 140 && c.g > 45 && c.g < 95 && c.b < 60; }

  TrialController::DeathAnimationLookup savedLookup = TrialController::LookUpDeathAnimation();
};

TEST_F(TrialStageWindowTest, TheDefendantStandsOnTheGallowsInFrontOfItsFrame) {
  worldtest::WorldScene town;
  RegisterTrialStageTemplates();
  TrialController::LookUpDeathAnimation() = [](int32_t) -> std::optional<PropDecoration> {
    PropDecoration gallows;
    gallows.decorationID = 2;
    gallows.prop = "Decorations/Props/Gallows1";
    return gallows;
  };
  MapFeatures features;
  features.trialFeatures.defendantTransform = {0, 0, 0};
  features.trialFeatures.smallerPathMaximum = 6;
  features.trialFeatures.smallerCrowdPath_Close = SplinePath({{-40, 0, 20}, {-20, 0, 20}});
  GameServices::Instance().Map().mapFeatures = features;
  town.Phase(GamePhase::PLAY, PlayPhase::TRIAL);
  town.Me(1);
  GameObject& cameraObject = GameObject::Create("Main Camera");
  // The gallows and the figure on it at their size in the town.
  constexpr float scale = FigureSize::kApparatusScale;
  cameraObject.transform()->SetPosition({0, 10 * scale, 80});
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(30 * scale);
  camera->SetBackgroundColor(Color::Black());
  camera->SetCullingMask(~0u);
  town.town.camera.mainCamera = camera;
  GameObject& townObject = GameObject::Create("Town");
  BuildStageDaylight(townObject);
  BuildTrialStage(*townObject.transform());
  town.Seat(0, 100, 0, 0, {-40, 0, 40});  // the defendant, away from the stage
  town.Seat(1, 101, 1, 0, {40, 0, 40});
  town.env.engine.Step();
  GameModelWrites::Of(town.sim->trialData).Set(std::make_shared<TrialData>(0, -1, TrialPhase::DEFENSE, 30.0f, TrialVerdict::NONE, false));
  town.env.engine.Step();

  auto* stage = Object::FindObjectOfType<TrialController>();
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->currentDeathAnimation.Get(), nullptr);
  HxmCharacter* defendant = town.At(0);
  EXPECT_EQ(stage->currentDeathAnimation->character.Get(), defendant);
  const Vector3 body = camera->WorldToScreenPoint(defendant->transform()->position() + Vector3{0, FigureSize::kHeight / 2, 0});
  // The left post's face, half way up, in the day's light.
  const Vector3 post = camera->WorldToScreenPoint(Vector3{-2.0f, 5.0f, -1.3f});
  render::FrameImage image = Draw();
  EXPECT_TRUE(IsRed(RgbOf(image, body))) << "the defendant on the gallows";
  EXPECT_TRUE(IsWood(RgbOf(image, post))) << "beside the gallows' post";
  // The crowd's one member stands in the middle of its path, clear of the stage.
  HxmCharacter* member = town.At(1);
  EXPECT_EQ(member->transform()->position(), (Vector3{-30, 0, 20}));
}

}  // namespace
