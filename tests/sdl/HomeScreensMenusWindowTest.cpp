// The menus a newcomer opens first in the client's own window, with the client and the test
// servers in this process: the registration, the settings, the friends and the custom games, each
// read back once its fade is over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientWindow.h"
#include "client/home/LoginSceneController.h"
#include "client/home/friends/FriendsController.h"
#include "client/home/settings/SettingsController.h"
#include "client/ui/UiPalette.h"
#include "tests/e2e/MenuWalk.h"
#include "tests/sdl/HomeScreensWindowFixture.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;
using sdltest::HomeScreensWindowTest;

// The menus a newcomer opens before a first game, each read back once its fade is over: the
// registration over its dim (its welcome and its form), the settings popup, the friends panel
// and the custom games. Each shows its buttons in their own blue.
TEST_F(HomeScreensWindowTest, TheRegistrationSettingsFriendsAndCustomGamesDrawTheirButtons) {
  if (!OpenWindow()) GTEST_SKIP() << "no window with GL can be opened here";
  home.unregisteredPlayerIds = {"e2e-player"};
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  window->AttachTo(app->engine());
  app->SetPresenter([this] { window->Present(); });
  const auto shoot = [&](const char* name) {
    Frames(10);
    const FrameImage frame = window->ReadFrame();
    sdltest::KeepScreenshot(frame, name);
    ExpectButtonsDrawn(frame, name);
  };
  // This installation has addresses for two notices and three of the settings' pages.
  {
    std::ofstream config(std::getenv("ZIRE_CLIENT_CONFIG"), std::ios::app);
    config << "Url.TermsOfUse=https://example.org/hexmoor/terms\nUrl.PrivacyPolicy=https://example.org/hexmoor/privacy\n"
           << "Url.Discord=https://example.org/hexmoor/chat\nUrl.YouTube=https://example.org/hexmoor/videos\n"
           << "Url.ReportBug=https://example.org/hexmoor/bugs\n";
  }
  e2e::MenuWalk walk([this](const std::function<bool()>& done) { return Pump(done); });
  LoginSceneController* login = walk.LoginAwaitingAClick();
  ASSERT_NE(login, nullptr) << Dump();
  RegistrationController* registration = walk.OpenRegistration(*login);
  ASSERT_NE(registration, nullptr) << Dump();
  shoot("00-registration");
  registration->HandleClickShowRegistrationForm();
  shoot("00-registration-form");
  e2e::MenuWalk::Register(*registration, "LocalPlayer");
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  ASSERT_NE(walk.SettledHome(), nullptr) << Dump();
  auto* settings = platform::Object::FindObjectOfType<SettingsPopupOpener>(false);
  ASSERT_NE(settings, nullptr);
  settings->Toggle();
  shoot("00-settings");
  std::vector<std::string> pages;
  for (const auto& entry : settings->popup()->webLinkButtons)
    if (entry.button->activeInHierarchy()) pages.push_back(std::string(entry.link->configKey));
  EXPECT_EQ(pages, (std::vector<std::string>{"Url.Discord", "Url.YouTube", "Url.ReportBug"}));
  settings->Toggle();
  auto* friends = platform::Object::FindObjectOfType<FriendsController>(false);
  ASSERT_NE(friends, nullptr);
  friends->Show();
  shoot("00-friends");
  friends->Hide();
  ASSERT_NE(walk.OpenCustomGames(), nullptr) << Dump();
  shoot("00-custom-games");
}

}  // namespace
