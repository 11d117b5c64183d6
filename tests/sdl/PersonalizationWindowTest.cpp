// The personalization scene drawn in a window over the client and the test servers in this
// process: the player opens it from the home scene's button; a probe pixel inside the previewed
// character shows the chosen skin's colour, and after the player picks another map the set's
// ground shows the new map's colour.
#include <gtest/gtest.h>

#include "client/home/home/HomeSceneController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/Homewise.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shop/personalize/CustomizationSceneController.h"
#include "client/shop/personalize/DecorationsPanel.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;

class PersonalizationWindowTest : public sdltest::InProcessWindowFixture {};

TEST_F(PersonalizationWindowTest, TheSceneOpensFromHomeAndDrawsThePreviewedCharacter) {
  if (!probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  home.wardrobe = true;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeSceneController* homeScene = nullptr;
  ASSERT_TRUE(Pump([&] {
    homeScene = platform::Object::FindObjectOfType<HomeSceneController>(false);
    return Homewise::IsHomeScene() && homeScene && homeScene->started();
  }));
  homeScene->HandleClickCustomization();
  Personalization::CustomizationSceneController* scene = nullptr;
  ASSERT_TRUE(Pump([&] {
    scene = platform::Object::FindObjectOfType<Personalization::CustomizationSceneController>(false);
    const ApplicationController* context = ApplicationController::ApplicationContext.Get();
    return scene && context && context->TransitionOverlay && !context->TransitionOverlay->isActive();
  })) << Dump() << (scene ? " scene up" : " no scene");
  HomeCustomizationService& looks = Service::Home().Customizations();
  looks.cameraType.Set(CustomizationCameraType::Outside);
  // The first map is in and the camera's blend (on the real clock) is over.
  ASSERT_TRUE(Pump([&] { return !scene->IsSwapping() && !scene->currentlyLoadedMapName().empty(); })) << Dump();
  Pump([] { return false; }, 800);
  const FrameImage frame = DrawFrame();
  ASSERT_FALSE(frame.rgba.empty());
  sdltest::KeepScreenshot(frame, "00-personalization");

  LookStage* stage = scene->stage.Get();
  ASSERT_NE(stage, nullptr) << "the client installs the look stage";
  const sdltest::FigureProbe mine = sdltest::ProbeFigure(frame, *stage, LookStagePart::Character);
  ASSERT_TRUE(mine.found);
  EXPECT_TRUE(mine.drawn.Near(mine.sprite)) << "the character: " << mine.drawn.Text() << ", its skin " << mine.sprite.Text();

  // Another map: after the swap behind the black-out the set stands on that map's ground.
  looks.cameraType.Set(CustomizationCameraType::Map);
  Pump([] { return false; }, 800);
  const sdltest::StagePixel before = sdltest::StageGround(DrawFrame(), *stage);
  const std::string first = scene->currentlyLoadedMapName();
  PlayerCustomizationSelections s = looks.myCustomizationSelections.Get();
  s.mapId = first == "Map3Assets" ? 0 : 2;
  looks.myCustomizationSelections.Set(s);
  ASSERT_TRUE(Pump([&] { return !scene->IsSwapping() && scene->currentlyLoadedMapName() != first; })) << Dump();
  Pump([] { return false; }, 1200);
  const FrameImage swapped = DrawFrame();
  sdltest::KeepScreenshot(swapped, "00-personalization-map");
  const sdltest::StagePixel after = sdltest::StageGround(swapped, *stage);
  EXPECT_FALSE(after.Near(before, 30)) << "the ground before " << before.Text() << " and after " << after.Text();

}

}  // namespace
