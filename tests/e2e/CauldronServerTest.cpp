// The cauldron against the local home server, in this process: the home scene's button opens
// the scene, a brew sells the day's potion and its Zire Points reveal plays on the status that
// grants them, the full week is claimed and each of its items is revealed and confirmed, and a
// brew while the cooldown runs is refused: the failure shows and nothing is revealed.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "client/home/home/HomeSceneController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shop/cauldron/CauldronSceneController.h"
#include "client/ui/DialogController.h"
#include "platform/core/Engine.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using IC = ItemTypeCategory;
using CT = CauldronCameraType;

std::string ShopCatalogue() {
  std::ifstream file(std::string(ZIRE_CONTENT_ROOT) + "/ShopData.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// What the town's cast answers: character 2's own skin is skin 1.
struct CastOfTwo final : ICastSkinsSeam {
  int32_t GetCharacterIdBySkinId(int32_t skinId) const override { return skinId == 1 ? 2 : 0; }
  int32_t GetBaseCharacterSkinId(int32_t characterId) const override { return characterId == 2 ? 1 : -1; }
};

class CauldronServerTest : public e2e::InProcessFixture {
 protected:
  CauldronServerTest() {
    CatalogSeams::SetCastSkins(&cast);
    // The server's cauldron clock, moved on by hand to end a cooldown.
    home.cauldronClock = [this] { return serverDays.load() * 86400.0 + realClock.MonotonicSeconds(); };
  }
  ~CauldronServerTest() override {
    // The server's thread reads the clock above: it stops before the clock's day count goes.
    if (homeServer) homeServer->Stop();
    CatalogSeams::SetCastSkins(nullptr);
  }
  CastOfTwo cast;
  std::atomic<int> serverDays{0};

  static HomeUserService& User() { return Service::Home().UserService(); }
  static CT View() { return Service::Home().Cauldron().cameraType.Get(); }
  static CauldronSceneController* Scene() { return platform::Object::FindObjectOfType<CauldronSceneController>(false); }

  // Signs in, opens the cauldron from the home scene and waits for the first status.
  void OpenCauldron() {
    home.shopCatalogue = ShopCatalogue();
    home.cauldron.startProgress = home.cauldron.progressTarget - 2;
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
    ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
    ASSERT_TRUE(Pump([] {
      auto* h = platform::Object::FindObjectOfType<HomeSceneController>(false);
      return h && h->started();
    })) << Dump();
    // The reveals wait seconds of scaled time; the scene's routines run them faster.
    platform::Engine::Current().SetTimeScale(8);
    platform::Object::FindObjectOfType<HomeSceneController>(false)->HandleClickCauldron();
    ASSERT_TRUE(Pump([] { return Scene() && Scene()->activeCamera() == static_cast<int>(CT::Default); })) << Dump();
    ASSERT_TRUE(Pump([] { return User().CauldronStatus.Get().ProgressTarget == 7; })) << Dump();
  }
  // Waits until the reveal is back at the cauldron with the dialogue open.
  bool BackAtTheCauldron() {
    return Pump([] { return View() == CT::Default && Scene()->_dialogueController.Get()->IsOpen(); });
  }
};

TEST_F(CauldronServerTest, ABrewThenAClaimedWeekRevealEveryItemAndARefusedBrewShowsNone) {
  ASSERT_NO_FATAL_FAILURE(OpenCauldron());
  CauldronSceneController& scene = *Scene();
  EXPECT_EQ(User().CauldronStatus.Get().Progress, 5);
  const int32_t before = User().UserInfo().ZeraPoints;
  ASSERT_TRUE(BackAtTheCauldron()) << Dump();

  // A brew: the status grants the day's points and the pour plays.
  scene.ClickFreePotion();
  ASSERT_TRUE(Pump([] { return View() == CT::PotionPour; })) << Dump();
  EXPECT_EQ(User().CauldronStatus.Get().Progress, 6);
  ASSERT_TRUE(BackAtTheCauldron()) << Dump();
  ASSERT_TRUE(Pump([&] { return User().UserInfo().ZeraPoints == before + 40; })) << Dump();
  EXPECT_EQ(scene._dialogueController.Get()->state(), CauldronSceneRules::DialogueState::INPROGRESS);

  // The next day's potion while the cooldown runs is refused: the failure, and no reveal.
  const size_t dialogs = platform::Object::FindObjectsOfType<DialogController>().size();
  scene.ClickFreePotion();
  ASSERT_TRUE(Pump([&] { return platform::Object::FindObjectsOfType<DialogController>().size() > dialogs; })) << Dump();
  EXPECT_FALSE(scene.brewPending());
  EXPECT_EQ(View(), CT::Default);
  EXPECT_EQ(scene._rewardController.Get()->shownObject(), nullptr);
  EXPECT_EQ(User().CauldronStatus.Get().Progress, 6);
  for (DialogController* d : platform::Object::FindObjectsOfType<DialogController>()) platform::Object::Destroy(d->gameObject());

  // A day later the last potion fills the track; its points are the day's, not a reveal.
  serverDays = 1;
  scene.ClickFreePotion();
  ASSERT_TRUE(Pump([] { return User().CauldronStatus.Get().Progress == 7; })) << Dump();
  EXPECT_EQ(View(), CT::PotionPour);
  ASSERT_TRUE(BackAtTheCauldron()) << Dump();
  EXPECT_EQ(scene._dialogueController.Get()->state(), CauldronSceneRules::DialogueState::CLAIMREWARD);

  // The claim: the character, the wallpaper and the points, one at a time (the character's own
  // skin is not shown a second time, but the account owns it).
  scene.ClickClaimReward();
  std::vector<std::string> captions;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Pump([&] { return scene._cauldronRewardUI.Get()->alpha() > 0; })) << "item " << i << "\n" << Dump();
    EXPECT_EQ(View(), CT::WideAngle);
    EXPECT_NE(scene._rewardController.Get()->shownObject(), nullptr) << i;
    captions.push_back(scene._rewardController.Get()->_itemNameMobile.Get()->text());
    scene.ClickConfirmWeeklyRewardReveal();
  }
  EXPECT_EQ(User().CauldronStatus.Get().PackageItems.size(), 4u);
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_NE(captions[0], captions[1]);
  EXPECT_EQ(captions[2], "You earned 250 Zire Points!");
  ASSERT_TRUE(BackAtTheCauldron()) << Dump();
  EXPECT_EQ(scene._dialogueController.Get()->state(), CauldronSceneRules::DialogueState::DAILYBREWCOMPLETE);
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::Character, 2), 1);
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::CharacterSkin, 1), 1);
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::Wallpaper, 1), 1);
  ASSERT_TRUE(Pump([&] { return User().UserInfo().ZeraPoints == before + 80 + 250; })) << Dump();
  EXPECT_FALSE(scene._rewardController.Get()->HasRemainingRewardsToShow());
}

}  // namespace
