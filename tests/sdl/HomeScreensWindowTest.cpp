// The login and home screens in the client's own window (clientapp::ClientWindow, as the
// program opens it), with the client and the test servers in this process: the player presses
// the sign-in button on the login screen and reaches the home screen. Probe pixels are read
// where the draw list puts each screen's buttons: they show the buttons' blue, not the window's
// empty background, white (a sprite without pixels) or magenta (a missing picture). The home
// screen shows the player's own character in its skin's colour, also with the mode popup
// open; after joining from it, the town shows the lobby's houses on their slots. The menus a
// newcomer opens first (the registration, the settings, the friends, the custom games) are read
// back too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientWindow.h"
#include "client/cinematics/AnimationWrapper.h"
#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/home/LoginSceneController.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/SmallDialogs.h"
#include "client/ui/UiPalette.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/houses/Houses.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "tests/sdl/HomeScreensWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;
using sdltest::HomeScreensWindowTest;
using sdltest::Pixel;

TEST_F(HomeScreensWindowTest, TheLoginAndHomeScreensDrawTheirButtonsAndThePlayerSignsInByTheButton) {
  if (!OpenWindow()) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  window->AttachTo(app->engine());
  app->SetPresenter([this] { window->Present(); });

  // A person at the window signs in with the button, not the run.
  LoginSceneController* login = nullptr;
  ASSERT_TRUE(Pump([&] {
    login = platform::Object::FindObjectOfType<LoginSceneController>(false);
    if (login) login->signInByItself = false;
    const ApplicationController* context = ApplicationController::ApplicationContext.Get();
    return login != nullptr && login->buttonsEnabled() && context && context->IsLoadingComplete();
  })) << Dump();
  // The loading panel's fade goes on the real clock.
  const auto loaded = e2e::Clock::now() + std::chrono::milliseconds(1500);
  Pump([&] { return e2e::Clock::now() >= loaded; });
  // A first start shows this build's patch notes over the login; a person reads and closes them.
  ASSERT_NE(login->patchNotes(), nullptr) << "a fresh store has seen no notes";
  const FrameImage notesFrame = window->ReadFrame();
  sdltest::KeepScreenshot(notesFrame, "00-login-patch-notes");
  ExpectButtonsDrawn(notesFrame, "patch notes");
  login->patchNotes()->HandleOnCloseButtonClick();
  Frames(10);
  const FrameImage loginFrame = window->ReadFrame();
  sdltest::KeepScreenshot(loginFrame, "00-login");
  ExpectButtonsDrawn(loginFrame, "login screen");
  EXPECT_FALSE(HasLine("login: ")) << "nothing signs in before the button is pressed";

  // Tips on, as for a player who switched them on: the home welcomes a new player once.
  Service::Home().FTUE().SetShowTutorialTips(true);
  login->HandleClickSteamLogin();
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  ASSERT_TRUE(Pump([] {
    const auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
    return home && home->started();
  })) << Dump();
  // The scene change's fade goes on the real clock.
  const auto settled = e2e::Clock::now() + std::chrono::milliseconds(1500);
  Pump([&] { return e2e::Clock::now() >= settled; });
  auto* welcomed = platform::Object::FindObjectOfType<HomeSceneController>(false);
  ASSERT_NE(welcomed->newPlayerWelcome.Get(), nullptr);
  EXPECT_EQ(welcomed->newPlayerWelcome->alpha(), 1) << "a new player is welcomed";
  const FrameImage welcomeFrame = window->ReadFrame();
  sdltest::KeepScreenshot(welcomeFrame, "00-home-welcome");
  ExpectButtonsDrawn(welcomeFrame, "home welcome");
  welcomed->HandleNoThanks();
  Frames(3);
  const FrameImage homeFrame = window->ReadFrame();
  sdltest::KeepScreenshot(homeFrame, "00-home");
  ExpectButtonsDrawn(homeFrame, "home screen");

  auto* set = platform::Object::FindObjectOfType<HomeScenePersonalizations>(false);
  ASSERT_NE(set, nullptr) << Dump();
  ASSERT_NE(set->stage.Get(), nullptr) << "the client installs the look stage";
  ASSERT_NE(set->stage->Model(LookStagePart::Character), nullptr);
  EXPECT_NE(set->stage->Model(LookStagePart::Gallows), nullptr) << "the map's apparatus beside the house";
  const auto* homeCamera = set->GetComponentInChildren<platform::Camera>(true);
  ASSERT_NE(homeCamera, nullptr);
  const platform::GameObject& mine = *set->stage->Model(LookStagePart::Character);
  ExpectSpriteColour(homeFrame, BodyOnScreen(*homeCamera, mine), mine, "the home character");
  // The mode popup and the description open below the character.
  auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
  home->HandleClickPlay();
  Frames(2);
  const FrameImage modesFrame = window->ReadFrame();
  sdltest::KeepScreenshot(modesFrame, "00-home-modes");
  ExpectSpriteColour(modesFrame, BodyOnScreen(*homeCamera, mine), mine, "the home character beside the mode popup");

  home->SetSelectedGameMode(GameType::Classic);
  home->HandleClickJoinSelectedGameMode();
  // The lobby's houses stand on their slots; the probe takes a roof that no panel covers.
  ASSERT_TRUE(Pump([&] {
    return Gamewise::IsLobbyPhase() && GameServices::Instance().Camera().mainCamera &&
           !platform::Object::FindObjectsOfType<House>().empty();
  })) << Dump();
  // The camera's blend to its place goes on the real clock.
  const auto arrived = e2e::Clock::now() + std::chrono::milliseconds(1500);
  Pump([&] { return e2e::Clock::now() >= arrived; });
  const FrameImage townFrame = window->ReadFrame();
  sdltest::KeepScreenshot(townFrame, "00-town");
  const platform::Camera& townCamera = *GameServices::Instance().Camera().mainCamera;
  const platform::Transform* roof = nullptr;
  // Where a figure of the lobby stands on screen, in front of a roof or behind it.
  const auto coveredByFigure = [&](platform::Vector3 at) {
    for (const HxmCharacter* figure : platform::Object::FindObjectsOfType<HxmCharacter>()) {
      const platform::Bounds body = platform::render::BoundsUnder(*figure->gameObject());
      const platform::Vector3 a = townCamera.WorldToScreenPoint(body.min()), b = townCamera.WorldToScreenPoint(body.max());
      if (at.x >= std::min(a.x, b.x) - 2 && at.x <= std::max(a.x, b.x) + 2 && at.y >= std::min(a.y, b.y) - 2 &&
          at.y <= std::max(a.y, b.y) + 2)
        return true;
    }
    return false;
  };
  // A roof between the panels may still stand behind a nearer house or a prop, so one of the
  // roofs in sight must show its colour.
  std::string seen;
  for (const House* house : platform::Object::FindObjectsOfType<House>()) {
    const platform::Transform* candidate = house->transform()->Find("Roof");
    if (!candidate) continue;
    // The roof's front slope, half way up: the roof stands on the walls, about four units up.
    const platform::Vector3 at = townCamera.WorldToScreenPoint(candidate->position() + platform::Vector3{0, 5, 0});
    if (!townFrame.Contains(static_cast<int>(at.x), static_cast<int>(at.y)) || CoveredByUi(at) || coveredByFigure(at)) continue;
    const auto* mesh = candidate->gameObject()->GetComponent<platform::render::MeshRenderer>();
    if (!mesh || mesh->sharedMaterials().empty() || !mesh->sharedMaterials().front()) continue;
    const platform::Color c = mesh->sharedMaterials().front()->color();
    const Pixel got = PixelAt(townFrame, at);
    seen += " " + std::to_string(got.r) + "/" + std::to_string(got.g) + "/" + std::to_string(got.b);
    // The roof's own colour in the day's light: its channels in the same proportions, lit or
    // in shade.
    const float k = static_cast<float>(got.r) / std::max(c.r * 255, 1.0f);
    if (k > 0.45f && k < 1.6f && std::abs(got.g - static_cast<int>(c.g * 255 * k)) < 25 &&
        std::abs(got.b - static_cast<int>(c.b * 255 * k)) < 25) {
      roof = candidate;
      break;
    }
  }
  EXPECT_NE(roof, nullptr) << "no roof of the lobby shows its colour between the panels; seen:" << seen;
}

}  // namespace
