// The personalization scene drawn in a window over the client and the test servers in this
// process: the player opens it from the home scene's button, and a probe pixel inside the
// previewed character shows its portrait, never the empty background or the missing-picture
// magenta.
#include <gtest/gtest.h>

#include "client/home/home/HomeSceneController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/Homewise.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shop/personalize/CustomizationSceneController.h"
#include "client/shop/personalize/DecorationsPanel.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "tests/sdl/InProcessWindowFixture.h"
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
  Pump([] { return false; }, 800);
  const FrameImage frame = DrawFrame();
  ASSERT_FALSE(frame.rgba.empty());
  sdltest::KeepScreenshot(frame, "00-personalization");

  const auto* rect = scene->preview.Get()->characterImage.Get()->rectTransform();
  ASSERT_NE(rect, nullptr);
  const auto corners = rect->GetWorldCorners();
  // The portrait's middle: the face of our placeholder figure.
  const uint32_t p = Rgb(frame, static_cast<int>((corners[0].x + corners[2].x) / 2), static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * 0.6f));
  const int r = p & 0xff, g = p >> 8 & 0xff, b = p >> 16 & 0xff;
  EXPECT_FALSE(r == 0 && g == 0 && b == 0) << "the empty background";
  EXPECT_FALSE(r > 200 && g < 60 && b > 200) << "magenta, a missing picture";
  EXPECT_GT(r, b) << std::hex << p << ": a face's warm tone";
}

}  // namespace
