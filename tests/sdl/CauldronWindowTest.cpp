// The cauldron drawn in a window over the client and the test servers in this process: the
// player opens it from the home scene on the last day of the track, brews, claims the week and
// steps through the reveal to the Zire Points; probe pixels show the set's brew, hat, fire and
// potion in their colours, and the revealed coin's gold over the room, never the empty
// background, white or the missing-picture magenta.
#include <gtest/gtest.h>

#include <string>

#include "client/home/home/HomeSceneController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/cauldron/CauldronReward.h"
#include "client/shop/cauldron/CauldronSceneController.h"
#include "client/shop/cauldron/CauldronSetArt.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/Engine.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;
using CT = CauldronCameraType;

class CauldronWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  static CauldronSceneController* Scene() { return platform::Object::FindObjectOfType<CauldronSceneController>(false); }
};

TEST_F(CauldronWindowTest, TheRevealedZiraPointsCoinIsDrawnOverTheRoom) {
  if (!probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  home.cauldron.startProgress = home.cauldron.progressTarget - 1;
  StartServersAndClient(QuickGameOptions());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeSceneController* homeScene = nullptr;
  ASSERT_TRUE(Pump([&] {
    homeScene = platform::Object::FindObjectOfType<HomeSceneController>(false);
    return Homewise::IsHomeScene() && homeScene && homeScene->started();
  })) << Dump();
  platform::Engine::Current().SetTimeScale(8);
  homeScene->HandleClickCauldron();
  ASSERT_TRUE(Pump([] { return Scene() && Scene()->_dialogueController.Get()->IsOpen(); })) << Dump();
  CauldronSceneController& scene = *Scene();
  Pump([] { return false; }, 300);
  const FrameImage set = DrawFrame();
  sdltest::KeepScreenshot(set, "00-cauldron");
  {
    // The set as a player knows it, each thing at its place in the default view: the brew green
    // in the pot, the witch's hat dark against the wall beside it, the flames under the pot
    // bright and warm, the first potion in its red glass.
    const platform::Camera& camera = *scene.mainCamera.Get();
    const platform::Vector3 right = camera.transform()->right();
    const auto at = [&](platform::Vector3 world) { return sdltest::StagePixelAt(set, camera.WorldToScreenPoint(world)); };
    const auto light = [](const sdltest::StagePixel& p) { return (3 * p.r + 6 * p.g + p.b) / 10; };
    const platform::Transform* hat = scene._witchParent.Get()->transform()->Find("Body/Head/Hat");
    const auto* brew = platform::Object::FindObjectOfType<CauldronBubbles>();
    const auto* fire = platform::Object::FindObjectOfType<CauldronFire>();
    ASSERT_TRUE(hat && brew && fire && !scene._potionControllers.empty());
    const platform::Vector3 crown = hat->TransformPoint({0, 0.4f, 0});
    const sdltest::StagePixel brewPixel = at(brew->transform()->TransformPoint({0.45f, 0.03f, -0.5f}));
    const sdltest::StagePixel hatPixel = at(crown), wallPixel = at(crown + right * 1.3f);
    const sdltest::StagePixel flamePixel = at(fire->flames.at(1).transform.Get()->TransformPoint({0, 0.15f, 0}));
    const platform::Transform* bottle = scene._potionControllers.front().Get()->transform()->Find("Look/Bottle");
    ASSERT_NE(bottle, nullptr);
    const sdltest::StagePixel bottlePixel = at(bottle->TransformPoint({0, 0.2f, 0.15f}));
    EXPECT_TRUE(brewPixel.g > brewPixel.r + 40 && brewPixel.g > brewPixel.b + 40) << "the brew: " << brewPixel.Text();
    EXPECT_LT(light(hatPixel), 60) << "the hat: " << hatPixel.Text();
    EXPECT_GT(light(wallPixel), light(hatPixel) + 30) << "the wall " << wallPixel.Text() << " behind the hat " << hatPixel.Text();
    EXPECT_TRUE(flamePixel.r > 200 && flamePixel.r > flamePixel.b + 100) << "a flame: " << flamePixel.Text();
    EXPECT_TRUE(bottlePixel.r > bottlePixel.g + 40 && bottlePixel.r > bottlePixel.b + 40) << "the first potion: " << bottlePixel.Text();
  }

  // The graphics quality sets the particle budget of the room's effects: the potions' sparkles
  // (a burst of them, as a brew gives) are not born at the lowest level and are all there at High.
  UserSettings& settings = *Service::Home().UserService().Settings();
  const auto burst = [] {
    int32_t n = 0;
    for (auto* p : platform::Object::FindObjectsOfType<platform::render::ParticleSystem>()) {
      p->Emit(40);
      n += p->particleCount();
    }
    return n;
  };
  settings.SetQualityLevel(0);
  Pump([] { return false; }, 300);
  EXPECT_EQ(burst(), 0) << "no particle effects at the lowest level";
  Pump([] { return false; }, 500);
  sdltest::KeepScreenshot(DrawFrame(), "00-cauldron-quality-very-low");
  settings.SetQualityLevel(3);
  EXPECT_GE(burst(), 40) << "the whole burst at High";
  Pump([] { return false; }, 500);
  sdltest::KeepScreenshot(DrawFrame(), "00-cauldron-quality-high");

  scene.ClickFreePotion();
  ASSERT_TRUE(Pump([] { return Service::Home().UserService().CauldronStatus.Get().Progress == 7; })) << Dump();
  ASSERT_TRUE(Pump([&] { return Service::Home().Cauldron().cameraType.Get() == CT::Default && scene._dialogueController.Get()->IsOpen(); }))
      << Dump();
  scene.ClickClaimReward();
  // The package's first item, character 2: the reward stand shows the town's figure of its own
  // skin (1) in that skin's colour, captioned with the skin's name.
  CauldronRewardController& rewards = *scene._rewardController.Get();
  CauldronRewardSpot* spot = rewards.decorationCharacterSpot.Get();
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(Pump([&] { return spot->spawned() != nullptr && scene._cauldronRewardUI.Get()->alpha() > 0.99f; })) << Dump();
  const CharacterModel* model = spot->spawned()->GetComponentInChildren<CharacterModel>();
  ASSERT_NE(model, nullptr) << "the stand shows a figure of the cast, not a picture";
  EXPECT_EQ(model->skinId, 1);
  EXPECT_EQ(rewards._itemName.Get()->text().find("Missing"), std::string::npos) << rewards._itemName.Get()->text();
  platform::Engine::Current().SetTimeScale(1);
  Pump([] { return false; }, 1500);
  const FrameImage figureFrame = DrawFrame();
  sdltest::KeepScreenshot(figureFrame, "01-cauldron-reward-character");
  if (const FigureRig* figure = model->GetComponent<FigureRig>()) {
    // A figure of meshes: the front of its coat, lit, in the skin's coat colour.
    const platform::Vector3 at = scene.mainCamera.Get()->WorldToScreenPoint(figure->torso->TransformPoint({0, 1.1f, 0.42f}));
    const uint32_t p = figureFrame.At(static_cast<int>(at.x), static_cast<int>(at.y));
    const sdltest::StagePixel drawn{static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)};
    EXPECT_TRUE(drawn.Near(sdltest::UnderTheLightOf(drawn, figure->look().coat), 16)) << "skin 1's coat: " << drawn.Text();
  } else if (const platform::render::SpriteRenderer* sprite = model->Character.Get()) {
    const platform::Vector3 middle = sprite->transform()->position() + platform::Vector3{0, 1.0f, 0};
    const platform::Vector3 at = scene.mainCamera.Get()->WorldToScreenPoint(middle);
    const uint32_t p = figureFrame.At(static_cast<int>(at.x), static_cast<int>(at.y));
    const int r = static_cast<int>(p & 0xff), g = static_cast<int>(p >> 8 & 0xff), b = static_cast<int>(p >> 16 & 0xff);
    EXPECT_GT(b, r + 40) << "skin 1's blue: " << r << "/" << g << "/" << b;
  }
  platform::Engine::Current().SetTimeScale(8);
  // The items one by one until the points, the package's last.
  platform::GameObject* coin = scene._rewardController.Get()->_zeraPointReward.Get();
  bool roomShown = false;
  for (int i = 0; i < 5 && !coin->activeInHierarchy(); ++i) {
    ASSERT_TRUE(Pump([&] { return scene._cauldronRewardUI.Get()->alpha() > 0; })) << Dump();
    // The package's wallpaper: the miniature room with its wall in the wallpaper's colour.
    platform::GameObject* shown = rewards.shownObject();
    if (!roomShown && shown && shown->GetComponent<CauldronRewardTinyInterior>()) {
      roomShown = true;
      platform::Engine::Current().SetTimeScale(1);
      Pump([] { return false; }, 1500);
      sdltest::KeepScreenshot(DrawFrame(), "01-cauldron-reward-wallpaper");
      EXPECT_NE(shown->GetComponent<CauldronRewardTinyInterior>()->wallMaterial->mainTexture(), nullptr);
      platform::Engine::Current().SetTimeScale(8);
    }
    if (!coin->activeInHierarchy()) scene.ClickConfirmWeeklyRewardReveal();
  }
  ASSERT_TRUE(coin && coin->activeInHierarchy());
  EXPECT_TRUE(roomShown) << "the package's wallpaper was shown";
  // The camera's blend to the wide view settles.
  platform::Engine::Current().SetTimeScale(1);
  Pump([] { return false; }, 1500);
  const FrameImage frame = DrawFrame();
  ASSERT_FALSE(frame.rgba.empty());
  sdltest::KeepScreenshot(frame, "01-cauldron-reward");

  const platform::Vector3 at = scene.mainCamera.Get()->WorldToScreenPoint(coin->transform()->position());
  const uint32_t p = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
  const int r = static_cast<int>(p & 0xff), g = static_cast<int>(p >> 8 & 0xff), b = static_cast<int>(p >> 16 & 0xff);
  const std::string text = std::to_string(r) + "/" + std::to_string(g) + "/" + std::to_string(b);
  EXPECT_FALSE(r > 240 && g > 240 && b > 240) << text;
  EXPECT_FALSE(r > 200 && g < 60 && b > 200) << text;
  // The coin's gold: red and green well above blue.
  EXPECT_GT(r, 150) << text;
  EXPECT_GT(g, b + 60) << text;
}

}  // namespace
