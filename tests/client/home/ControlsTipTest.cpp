// The first game's controls tip: its text names the keys the player has bound, and it shows
// once per installation (remembered in the user settings, stored at once), never on a phone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/HudMessageService.h"
#include "client/home/popups/ControlsTip.h"
#include "client/home/popups/ControlsTipRules.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/input/InputService.h"
#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

// Checks the controls tip from its wording to its stored flag. The rules are tested first as plain
// functions: unbound keys drop out of the sentence without leaving a gap, and either flag passed
// to ShouldShow is enough to suppress the tip. The fixture then runs the real component against a
// store in a temporary folder, moves the game to its lobby and follows the tip from the HUD
// message to the saved setting.
TEST(ControlsTipRulesTest, TheTextNamesTheBoundKeysAndTheTipShowsOnceWhereThereIsAKeyboard) {
  EXPECT_EQ(ControlsTipRules::Text("W", "A", "S", "D"), "Walk with W A S D or the arrow keys.");
  EXPECT_EQ(ControlsTipRules::Text("I", "", "K", "L"), "Walk with I K L or the arrow keys.");
  EXPECT_EQ(ControlsTipRules::Text("", "", "", ""), "Walk with the arrow keys.");
  EXPECT_TRUE(ControlsTipRules::ShouldShow(false, false));
  EXPECT_FALSE(ControlsTipRules::ShouldShow(true, false));
  EXPECT_FALSE(ControlsTipRules::ShouldShow(false, true));
}

struct ControlsTipTest : testsupport::ScreenFixture {
  ControlsTipTest() {
    // Gives each test a store of its own, so a flag saved by another run cannot suppress the tip.
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
  }
  // The destructor's body runs before members are destroyed, so the store is closed while its
  // folder still exists.
  ~ControlsTipTest() override { Utils::Storage::Close(); }
  testsupport::TempDir dir;
};

TEST_F(ControlsTipTest, TheLobbyOfTheFirstGameShowsTheTipOnceAndTheStoreRemembersIt) {
  std::vector<HudMessage> shown;
  platform::Subscription hud = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
      [&](const HudMessage& m) { shown.push_back(m); });
  UserSettings& settings = *Service::Home().UserService().Settings();
  ASSERT_FALSE(settings.ControlsTipShown);

  auto* tip = platform::GameObject::Create("ControlsTip").AddComponent<ControlsTip>();
  RunFor(3);
  EXPECT_TRUE(shown.empty()) << "not before the lobby";
  StartGame();
  SetGamePhase(GamePhase::LOBBY);
  RunFor(3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Walk with W A S D or the arrow keys.");
  EXPECT_TRUE(settings.ControlsTipShown);
  // The fallback is false, so only a value really written to the store passes.
  EXPECT_TRUE(Utils::Storage::GetBool(UserSettings::ControlsTipShownKey, false)) << "stored at once";

  // The next game's lobby, and a later start that reads the store: no tip.
  EXPECT_FALSE(tip->ShowIfDue());
  // A fresh object takes the flag from the store and not from the service's settings in memory.
  UserSettings reread;
  reread.GetSettingsFromLocal();
  EXPECT_TRUE(reread.ControlsTipShown);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
