/*
 * Checks when tutorial tips are raised and how role names are written and coloured. The tip tests
 * run the tutorial service on an empty temporary store, whose keys decide whether tips start on.
 * The role tests load the English string table into the locator's localization service and hand
 * that to the role texts through a process-wide seam.
 */
#include <gtest/gtest.h>

#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "foundation/settings/Storage.h"
#include "platform/content/LocalContentSystem.h"
#include "protocol/home/HomeNetworkService.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace {

class TipsTest : public ::testing::Test {
 protected:
  // Opens a new store for each test. The destructor closes it before dir removes the folder.
  TipsTest() { Utils::Storage::OpenAt(dir.Path() / "store.db"); }
  ~TipsTest() override { Utils::Storage::Close(); }
  // Kept out of the constructor because the service reads the store here, so a test can write its
  // keys first.
  FTUEService& Init() {
    ftue.Init(network, &log);
    return ftue;
  }
  testsupport::TempDir dir;
  testsupport::CapturingLogger log;
  Home::Services::HomeNetworkService network;
  FTUEService ftue;
};

TEST_F(TipsTest, AnEmptyStoreSwitchesTipsOffAndStoresIt) {
  EXPECT_FALSE(Init().ShowTutorialTips);
  EXPECT_TRUE(Utils::Storage::HasKey("Tutorial_ShowTips"));
  // The fallback is true, so the false can only come from a value that was really stored.
  EXPECT_FALSE(Utils::Storage::GetBool("Tutorial_ShowTips", true));
}

TEST_F(TipsTest, TriggersRaiseOnlyForUnseenTipsWhileTipsAreOn) {
  // Apart from this key the store is as empty as in the test above, so it is what makes tips start
  // switched on. It must be written before Init.
  Utils::Storage::SetBool("WelcomeNewUser", false);
  auto& f = Init();
  EXPECT_TRUE(f.ShowTutorialTips);
  std::vector<TutorialTip> raised;
  auto sub = f.OnTutorialTrigger.Subscribe([&raised](TutorialTip t) { raised.push_back(t); });
  f.SendTutorialTrigger(TutorialTip::Voting);
  // Sending a trigger doesn't mark the tip as seen, so Voting is raised both times.
  f.SendTutorialTrigger(TutorialTip::Voting);
  // Marking is what silences a tip, and it is stored under "Tutorial_" plus the tip's name.
  f.MarkTutorialTipAsSeen(TutorialTip::RoleCard);
  f.SendTutorialTrigger(TutorialTip::RoleCard);
  EXPECT_TRUE(Utils::Storage::GetBool("Tutorial_RoleCard"));
  f.SetShowTutorialTips(false);
  // This tip is still unseen, so only the switch above can hold it back.
  f.SendTutorialTrigger(TutorialTip::NightAbility);
  EXPECT_EQ(raised, (std::vector<TutorialTip>{TutorialTip::Voting, TutorialTip::Voting}));
  EXPECT_TRUE(FTUEService::LessThan10GamesPlayed(9));
  EXPECT_FALSE(FTUEService::LessThan10GamesPlayed(10));
}

class RoleTextsTest : public ::testing::Test {
 protected:
  RoleTextsTest() {
    Service::ResetForTests();
    auto& l10n = Service::Home().LocalizationService();
    platform::content::LocalContentSystem local(platform::content::DefaultContentRoot());
    EXPECT_TRUE(l10n.LoadStringTableText(local.LoadText("XML/StringTable.en.xml").value_or("")));
    // The seam gets the address of a service the locator owns, so it has to be set again after
    // each reset.
    HomeServicesSeams::SetLocalization(&l10n);
  }
  ~RoleTextsTest() override { Service::ResetForTests(); }
  // Finds the first role from 1 to 99 with this alignment, so the tests don't depend on a
  // particular one. NONE means there was none, which the caller must check.
  static Role ZeraRole() {
    for (int n = 1; n < 100; ++n)
      if (RoleExtensions::IsZeraAligned(static_cast<Role>(n))) return static_cast<Role>(n);
    return Role::NONE;
  }
  testsupport::EngineScope env;
};

TEST_F(RoleTextsTest, TownRolesShowTheirFactionOrATraitorMark) {
  const Role town = ZeraRole();
  ASSERT_NE(town, Role::NONE);
  const std::string name = ClientRoleExtensions::ToDisplayString(town);
  EXPECT_EQ(name.find("en:"), std::string::npos);
  // A role in a faction other than its own takes that faction's colour for the name and for the
  // added mark. In its own faction, or in none, it gets a colour but no mark.
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(town, FactionType::COVEN),
            "<color=#B545FF>" + name + " <color=#B545FF>(Traitor)</color></color>");
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(town, FactionType::ZERA), "<color=#06E00C>" + name + "</color>");
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(town, FactionType::NONE), "<color=#A9A9A9>" + name + "</color>");
}

TEST_F(RoleTextsTest, BucketsHiddenStonedAndModifiers) {
  // A bucket such as ANY comes back without colour tags.
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(Role::ANY), "Any");
  EXPECT_EQ(ClientRoleExtensions::GetBucketDisplayString(Role::STONED), "");
  // The opening tag is 15 characters long: 7 for "<color=", 7 for the colour and 1 for ">". HIDDEN
  // and STONED get the same grey although the factions passed differ.
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(Role::HIDDEN, FactionType::COVEN).substr(0, 15), "<color=#9C9A9A>");
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(Role::STONED, FactionType::ZERA).substr(0, 15), "<color=#9C9A9A>");
  EXPECT_EQ(ClientRoleExtensions::ToColorizedDisplayString(static_cast<Role>(201), FactionType::ZERA).substr(0, 15), "<color=#FFFFFF>");
  // UNKNOWN falls back to the grey that NONE gives in the test above.
  EXPECT_EQ(ClientRoleExtensions::GetFactionColor(FactionType::UNKNOWN), "#A9A9A9");
}

}  // namespace
