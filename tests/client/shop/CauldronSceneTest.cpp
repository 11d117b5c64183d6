// The cauldron scene against recorded home traffic on the manual clock: the start-up, statuses
// turned into potions, witch and dialogue, the pointer on the potions and the shelf, the daily
// brew (its reveal waits for the status that grants it; a refused brew shows the failure), the
// weekly reveal item by item, the countdown, the banner's delayed refresh and the reward stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shop/cauldron/CauldronSceneController.h"
#include "client/shop/cauldron/CauldronSetArt.h"
#include "client/ui/Tooltips.h"
#include "client/ui/seams/CauldronDebugSeam.h"
#include "client/ui/seams/RepaintMaterialSeam.h"
#include "client/world/WorldInstall.h"
#include "platform/render/Material.h"
#include "tests/client/shop/ShopSceneFixture.h"

namespace {

using namespace shoptest;
using Home::OutgoingMessageType;
using CT = CauldronCameraType;
using P = PotionState;
using platform::Vector3;

// One potion for each day of a week, all in bucket 1, the bucket that StatusJson reports. The id
// is one more than the day, so day 3 has id 4, type 3, name key DAY_3 and sprite PotionDay3.
json PotionCatalog() {
  json potions = json::array();
  for (int day = 0; day < 7; ++day)
    potions.push_back({{"id", day + 1}, {"PotionBucketID", 1}, {"PotionType", day}, {"LocKey", "DAY_" + std::to_string(day)},
                       {"LocKeyBucketName", "BUCKET_1"}, {"UISprite", "Cauldron/PotionDay" + std::to_string(day)}});
  return {{"Potions", potions}};
}

// Character 2's own skin is 102.
struct CauldronSkins final : ICastSkinsSeam {
  int32_t GetCharacterIdBySkinId(int32_t skinId) const override { return skinId == 102 ? 2 : skinId; }
  // Characters other than 2 answer -1, which matches no granted skin, so a reveal queue loses
  // nothing on their account.
  int32_t GetBaseCharacterSkinId(int32_t characterId) const override { return characterId == 2 ? 102 : -1; }
};

json CauldronShop() {
  json shopData = FixtureShop();
  shopData["shopPotions"] = {With(Entry(100, "POTION_DAILY_FREE", 0, 1, PotionRenderData::FREE_POTION_ID), {{"HideFromShop", true}})};
  return shopData;
}

// The account writes the cooldown into the cauldron service, as in the client.
struct CauldronSceneTest : ShopSceneFixture {
  // The skins seam and the catalogue must be in place before the services use them, and the scene
  // templates must be registered before OpenCauldron loads the scene. The base fixture is given
  // the real account collaborators, so a status fed as home traffic also reaches the cauldron
  // service.
  CauldronSceneTest() : ShopSceneFixture(CauldronShop(), ShellAccountCollaborators()) {
    CatalogSeams::SetCastSkins(&cauldronSkins);
    content.AddCatalog("CatalogOfPotions", PotionCatalog());
    // Init reads what Preload has loaded, and loading takes frames, so the steps in between cannot
    // be dropped.
    Service::Home().Cauldron().Preload();
    Frames(6);
    Service::Home().Cauldron().Init();
    ConnectShop();
    // The texts keep their placeholders, so a test can see what was filled in: at progress 3 of 7
    // the welcome text becomes "BUCKET_1 needs 4".
    localization->Set({{"GUI_TP_AMT", "%x% ZP"},
                       {"GUI_CAULDRON_DIALOGUE_WELCOMEBACK_BODY", "%cauldronbrewtype% needs %number%"},
                       {"GUI_CAULDRON_POTION_READY", "ready in %amount%"},
                       {"GUI_CAULDRON_REWARD_DESC_SINGLE", "won %item%"},
                       {"GUI_CAULDRON_REWARD_DESC_SINGLE_CATEGORY", "won %item% (%name2%)"},
                       {"GUI_ITEM_CATEGORY_9", "Wallpaper"},
                       {"GUI_YOU_EARNED_ZERA_POINTS", "earned %AMOUNT%"}});
    RegisterCauldronSceneTemplates();
  }

  // Must run before the helpers below that go through the scene pointer. It returns a reference,
  // so it cannot use ASSERT, which needs a void function; if no controller is found, at(0) throws
  // instead of handing out a bad pointer.
  CauldronSceneController& OpenCauldron() {
    EXPECT_TRUE(env.engine.scenes().LoadScene(SceneNames::CauldronScene, platform::LoadSceneMode::Single));
    Frames(2);
    auto scenes = platform::Object::FindObjectsOfType<CauldronSceneController>();
    EXPECT_EQ(scenes.size(), 1u);
    scene = scenes.at(0);
    return *scene;
  }
  // The items argument is pasted in as it stands and must be a complete JSON array. Bucket 1 and
  // its place in ValidPotions are fixed, so a test that wants nothing on offer has to write its
  // own message.
  static std::string StatusJson(int cooldown, int progress, int target, bool completed, const std::string& items = "[]") {
    return R"({"BucketID":1,"Cooldown":)" + std::to_string(cooldown) + R"(,"Progress":)" + std::to_string(progress) +
           R"(,"ProgressTarget":)" + std::to_string(target) + R"(,"IsCompleted":)" + (completed ? "true" : "false") +
           R"(,"ValidPotions":[1],"PackageItems":)" + items + "}";
  }
  // The status is handled within this call; tests read potions, witch and dialogue straight
  // afterwards without stepping a frame.
  static void FeedStatus(int cooldown, int progress, int target, bool completed = false, const std::string& items = "[]") {
    FeedHome(43, StatusJson(cooldown, progress, target, completed, items));
  }
  // Counts since recording began, not since the last call, so a test that expects no further
  // message compares with the same total again.
  size_t Sent(OutgoingMessageType wanted) const {
    size_t n = 0;
    for (OutgoingMessageType type : homeMessages->Types()) n += type == wanted;
    return n;
  }
  CauldronPotionController& Potion(int day) { return *scene->_potionControllers.at(day).Get(); }
  CauldronDialogueController& Dialogue() { return *scene->_dialogueController.Get(); }
  CauldronRewardController& Rewards() { return *scene->_rewardController.Get(); }
  static CT View() { return Service::Home().Cauldron().cameraType.Get(); }
  int Witch() { return scene->_witchAnim.Get()->GetInteger("State"); }
  std::vector<P> States() {
    std::vector<P> out;
    for (int day = 0; day < 7; ++day) out.push_back(Potion(day).potionState());
    return out;
  }
  // A missing label gives "(none)", so the comparison fails with a readable text and does not
  // dereference null.
  static std::string Text(const platform::Ref<platform::TextLabel>& label) { return label.Get() ? label.Get()->text() : "(none)"; }
  // Looks at the whole hierarchy: a button that is itself switched on but sits under a hidden
  // parent counts as inactive, as does a missing one.
  static bool Active(const platform::Ref<platform::Button>& button) { return button.Get() && button.Get()->gameObject()->activeInHierarchy(); }

  CauldronSkins cauldronSkins;
  CauldronSceneController* scene = nullptr;
};

TEST_F(CauldronSceneTest, StartingAsksForTheStatusPicksTheLayoutAndOpensTheDialogueAfterTheArrival) {
  // With Default already stored, a scene that set up its camera only when the value changed would
  // start with no view chosen; this visit covers that case.
  Service::Home().Cauldron().cameraType.SetQuietly(CT::Default);  // left there on an earlier visit
  CauldronSceneController& s = OpenCauldron();
  EXPECT_EQ(Sent(OutgoingMessageType::RequestCauldronStatus), 1u);
  // This build runs the phone layout: its groups show, the wide ones and the debug panel do not.
  EXPECT_TRUE(Shown(s.MobileSceneElementsUI.Get()));
  EXPECT_FALSE(s.HDCanvases.Get()->activeSelf());
  EXPECT_FALSE(Shown(s._debugMenu.Get()));
  EXPECT_FALSE(Shown(s._cauldronRewardUI.Get()));
  EXPECT_EQ(s._debugMenu.Get(), s.MobileDebugElementsUI.Get());
  // The first frame's end forces the default view even though it was the value already.
  EXPECT_EQ(s.activeCamera(), static_cast<int>(CT::Default));
  EXPECT_EQ(EngineLogCount("Setting active camera: Default"), 1u);
  EXPECT_EQ(sounds.music.plays.back().key, "Audio/Music/CauldronMusic.wav");
  EXPECT_FALSE(Dialogue().IsOpen());
  // The dialogue is still closed once the scene has loaded and must be open 3.1 seconds later,
  // which is why the other tests run the same time before they use it.
  RunFor(3.1);
  EXPECT_TRUE(Dialogue().IsOpen());
  // Every potion found its record in the catalogue.
  for (int day = 0; day < 7; ++day) EXPECT_EQ(Potion(day).FreePotionProgress, day);
  // The debug panel lists the item types.
  EXPECT_EQ(s._debugController.Get()->ShopTesterType.Get()->options().front().text, "0 - Undefined");
}

TEST_F(CauldronSceneTest, EachStatusSetsThePotionsTheWitchAndTheDialogue) {
  OpenCauldron();
  RunFor(3.1);
  FeedStatus(0, 3, 7);
  // Progress 3 with no cooldown: days 0 to 2 are spent, day 3 can be brewed now, days 4 to 6 are
  // still to come.
  EXPECT_EQ(States(), (std::vector<P>{P::Disabled, P::Disabled, P::Disabled, P::Active, P::Idle, P::Idle, P::Idle}));
  EXPECT_EQ(Witch(), 1);
  EXPECT_EQ(Dialogue().state(), CauldronSceneRules::DialogueState::WELCOMEBACK);
  EXPECT_EQ(Text(Dialogue()._bodyText), "BUCKET_1 needs 4");
  EXPECT_EQ(Text(Dialogue()._potionNameText), "DAY_3");
  EXPECT_TRUE(Active(Dialogue()._freePotionButton));
  EXPECT_FALSE(Active(Dialogue()._claimRewardButton));
  auto& pips = *Dialogue()._cauldronDailyPipsController.Get();
  ASSERT_EQ(pips.cauldronDailyPips.size(), 7u);
  // The pips count finished days, so progress 3 lights 0, 1 and 2, while today's pip stays dark.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(pips.cauldronDailyPips[i].Get()->pipOn.Get()->activeSelf(), i < 3) << i;

  FeedStatus(0, 0, 7);
  EXPECT_EQ(States()[0], P::Active);
  EXPECT_EQ(Witch(), 0);
  // The track is full although the cooldown still runs: claiming takes precedence over waiting, so
  // the claim button shows and the brew button goes.
  FeedStatus(3600, 7, 7);
  EXPECT_EQ(Dialogue().state(), CauldronSceneRules::DialogueState::CLAIMREWARD);
  EXPECT_TRUE(Active(Dialogue()._claimRewardButton));
  EXPECT_FALSE(Active(Dialogue()._freePotionButton));
  // A disabled potion's tooltip says "not yet" from today on and "used" before.
  FeedStatus(3600, 2, 7);
  // Same progress, but with an empty ValidPotions, which disables the whole row, today's potion
  // included. Day 2 is not below progress 2 and reads as unavailable; day 1 is below it and reads
  // as used.
  FeedHome(43, R"({"BucketID":1,"Cooldown":3600,"Progress":2,"ProgressTarget":7,"IsCompleted":false,"ValidPotions":[],"PackageItems":[]})");
  EXPECT_TRUE(Potion(2)._tooltipHoverUnavailable.Get()->enabled());
  EXPECT_FALSE(Potion(2)._tooltipHoverPotionUsed.Get()->enabled());
  EXPECT_TRUE(Potion(1)._tooltipHoverPotionUsed.Get()->enabled());
}

TEST_F(CauldronSceneTest, ThePointerLightsAndPressesOnlyWhatItsStateAllows) {
  CauldronSceneController& s = OpenCauldron();
  RunFor(3.1);
  FeedStatus(0, 1, 7);
  platform::PointerEventData pointer{nullptr};
  // Takes the first material of the outline's first child. Comparing it with the potion's own two
  // materials shows which one is in use, without looking at colours.
  auto outline = [&](int day) {
    auto* ring = Potion(day)._parentOfOutlinableObjects.Get()->transform()->GetChild(0)->gameObject();
    return ring->GetComponent<platform::render::MeshRenderer>()->sharedMaterials().at(0);
  };
  // Only the potions' view lets a potion be used.
  EXPECT_FALSE(Potion(1)._interactTrigger.Get()->enabled());
  // Pressing the rack moves the view to the potions and switches the rack's big collider off,
  // which leaves the pointer free to reach the bottles. Idle and active potions then get their
  // trigger; the used one on day 0 does not.
  s._potionRackBigCollider.Get()->GetComponent<CauldronPotionRackController>()->OnPointerDown(pointer);
  EXPECT_EQ(View(), CT::Potions);
  EXPECT_FALSE(s._potionRackBigCollider.Get()->activeSelf());
  EXPECT_TRUE(Potion(1)._interactTrigger.Get()->enabled());
  EXPECT_TRUE(Potion(2)._interactTrigger.Get()->enabled());
  EXPECT_FALSE(Potion(0)._interactTrigger.Get()->enabled());
  EXPECT_TRUE(Active(Dialogue()._goToDefaultViewButton));

  // Idle: no light; disabled: lit but not usable; active: lit and a press brews.
  Potion(2).OnPointerEnter(pointer);
  EXPECT_EQ(outline(2), Potion(2)._defaultOutline);
  Potion(0).OnPointerEnter(pointer);
  EXPECT_EQ(outline(0), Potion(0)._interactableOutline);
  Potion(0).OnPointerExit(pointer);
  EXPECT_EQ(outline(0), Potion(0)._defaultOutline);
  // A press on a used potion and one on a future potion must both send nothing, even though the
  // future one has its trigger enabled: the state decides, not the collider.
  Potion(0).OnPointerDown(pointer);
  Potion(2).OnPointerDown(pointer);
  EXPECT_EQ(Sent(OutgoingMessageType::PurchaseProduct), 0u);
  Potion(1).OnPointerEnter(pointer);
  EXPECT_EQ(outline(1), Potion(1)._interactableOutline);
  Potion(1).OnPointerDown(pointer);
  EXPECT_EQ(Sent(OutgoingMessageType::PurchaseProduct), 1u);
  // A second press before the answer buys nothing more.
  Potion(1).OnPointerDown(pointer);
  EXPECT_EQ(Sent(OutgoingMessageType::PurchaseProduct), 1u);
}

TEST_F(CauldronSceneTest, TheDialoguesWayBackLeavesThePotionsForTheDefaultView) {
  CauldronSceneController& s = OpenCauldron();
  RunFor(3.1);
  platform::PointerEventData pointer{nullptr};
  s._potionRackBigCollider.Get()->GetComponent<CauldronPotionRackController>()->OnPointerDown(pointer);
  ASSERT_EQ(View(), CT::Potions);
  ASSERT_TRUE(Active(Dialogue()._goToDefaultViewButton));
  // Invoking onClick runs the handlers directly, whether or not the button can be seen, so the
  // assertion on Active above is what shows that a player could press it.
  Dialogue()._goToDefaultViewButton.Get()->onClick.Invoke();
  EXPECT_EQ(View(), CT::Default);
  EXPECT_EQ(s.activeCamera(), static_cast<int>(CT::Default));
  EXPECT_TRUE(s._potionRackBigCollider.Get()->activeSelf());
  EXPECT_FALSE(Active(Dialogue()._goToDefaultViewButton));
}

TEST_F(CauldronSceneTest, TheShelfViewFadesTheWitchAndTheDefaultViewBringsHerBack) {
  CauldronSceneController& s = OpenCauldron();
  RunFor(3.1);
  std::vector<platform::render::MeshRenderer*> parts;
  s._witchParent.Get()->GetComponentsInChildren(parts);
  // The check below passes on an empty list, so a minimum number of parts is required first.
  ASSERT_GT(parts.size(), 10u);
  // Returns the name of the first part that differs, or an empty string when they all match, so a
  // failure names the part. The alpha is compared exactly and no time runs after the view change:
  // the fade is a direct switch, not an animation.
  const auto faded = [&](float alpha, platform::render::BlendMode blend) {
    for (auto* part : parts) {
      const auto& m = part->sharedMaterial();
      if (!m || m->color().a != alpha || m->blendMode() != blend) return part->gameObject()->name();
    }
    return std::string();
  };
  platform::PointerEventData pointer{nullptr};
  s._potionRackBigCollider.Get()->GetComponent<CauldronPotionRackController>()->OnPointerDown(pointer);
  EXPECT_EQ(faded(s._witchPotionViewAlpha, platform::render::BlendMode::Transparent), "");
  s.ShowDefaultView();
  EXPECT_EQ(faded(1, platform::render::BlendMode::Opaque), "");
}

TEST_F(CauldronSceneTest, TheWitchStirsThePotAndThrowsUpHerArmsWhileABrewIsRevealed) {
  CauldronSceneController& s = OpenCauldron();
  RunFor(3.1);
  FeedStatus(0, 2, 7);
  CauldronWitch& witch = *s._witchParent.Get()->GetComponent<CauldronWitch>();
  const Vector3 centre = witch.brew.Get()->position();
  // The ladle's local y runs from 0 at the top to -1 at the tip. TransformPoint applies scale and
  // rotation, so the second point is the stick's real end whatever its length.
  const auto stick = [&] {
    const platform::Transform& ladle = *witch.ladle.Get();
    return std::pair{ladle.position(), ladle.TransformPoint({0, -1, 0})};
  };
  // A turn of the ladle: the tip goes round under the brew's surface near the middle, the hand
  // holds the stick's top above the rim and goes round with it.
  std::vector<Vector3> hands;
  // Twelve equal steps add up to one kStirSeconds, so the samples are spread over a full turn. In
  // each one the tip must stay under the surface, by less than 0.5, and the hand more than 0.3
  // above it.
  for (int i = 0; i < 12; ++i) {
    RunFor(CauldronWitch::kStirSeconds / 12);
    const Vector3 tip = witch.ladleTip(), hand = witch.rightHand();
    Vector3 across = tip - centre;
    across.y = 0;
    EXPECT_LE(across.Magnitude(), witch.stirRadius + 0.01f) << i;
    EXPECT_LT(tip.y, centre.y) << i;
    EXPECT_GT(tip.y, centre.y - 0.5f) << i;
    EXPECT_GT(hand.y, centre.y + 0.3f) << i;
    const auto [top, bottom] = stick();
    EXPECT_LT(Vector3::Distance(top, hand), 1e-3f) << i;
    EXPECT_LT(Vector3::Distance(bottom, tip), 1e-3f) << i;
    hands.push_back(hand);
  }
  // The largest distance between any two sampled hand positions. A hand that stood still would
  // pass the checks above but give 0 here.
  float spread = 0;
  for (const Vector3& a : hands)
    for (const Vector3& b : hands) spread = std::max(spread, Vector3::Distance(a, b));
  EXPECT_GT(spread, 0.2f) << "the hand stirs";

  // The brew's reveal: the ladle is let go where it was, both hands go up over her head.
  Dialogue()._freePotionButton.Get()->onClick.Invoke();
  // The purchase answer comes first and carries no items; the status after it brings the 40 points
  // and starts the reveal.
  FeedHome(15, R"({"ProductID":11800100,"Quantity":1,"Source":1,"Result":5,"PackageItems":[]})");
  FeedStatus(86400, 3, 7, false, R"([{"ItemType":1,"ItemID":0,"ItemQuantity":40}])");
  RunFor(2.6);
  ASSERT_EQ(Witch(), CauldronWitch::kRevealState);
  EXPECT_FLOAT_EQ(witch.reaction(), 1);
  const Vector3 resting = witch.ladleTip();
  const float head = witch.head.Get()->position().y;
  // An arm hangs along its local negative y, so the point kArmLength down that axis is the hand;
  // it must be higher than the head.
  for (const auto& arm : {witch.leftArm, witch.rightArm})
    EXPECT_GT(arm.Get()->TransformPoint({0, -CauldronWitch::kArmLength, 0}).y, head) << arm.Get()->gameObject()->name();
  RunFor(1);
  // Exact equality on purpose: during the reveal the ladle must not be moved at all, not even by a
  // little stirring.
  EXPECT_EQ(witch.ladleTip(), resting);
  EXPECT_LT(Vector3::Distance(stick().second, resting), 1e-3f);
  // The reveal over, she stirs again.
  RunFor(7);
  // By now 10.6 seconds have passed since the status. The witch returns to pose 1, the one for a
  // week under way, since progress is 3.
  EXPECT_EQ(Witch(), 1);
  EXPECT_FLOAT_EQ(witch.reaction(), 0);
  RunFor(0.5);
  EXPECT_GT(Vector3::Distance(witch.ladleTip(), resting), 0.05f);
}

TEST_F(CauldronSceneTest, TheBrewBubblesInsideThePotAndTheFireFlickers) {
  OpenCauldron();
  auto* brew = platform::Object::FindObjectOfType<CauldronBubbles>();
  auto* fire = platform::Object::FindObjectOfType<CauldronFire>();
  ASSERT_NE(brew, nullptr);
  ASSERT_NE(fire, nullptr);
  const size_t n = brew->bubbles.size();
  ASSERT_GE(n, 3u);
  ASSERT_FALSE(fire->flames.empty());
  const Vector3 centre = brew->transform()->position();
  // The brew's own radius.
  const float rim = brew->GetComponent<platform::render::MeshRenderer>()->mesh()->bounds().extents.x;
  // Positions are rounded to hundredths and kept in a set, so a bubble that returns to the same
  // place adds no new spot.
  std::vector<std::set<std::pair<long, long>>> spots(n);
  std::vector<float> low(fire->flames.size(), 1e9f), high(fire->flames.size(), 0);
  size_t fewestShown = n;
  // Eighty steps of 0.05 seconds make four seconds, in which each bubble has to pop at least
  // twice.
  for (int step = 0; step < 80; ++step) {
    RunFor(0.05);
    size_t shown = 0;
    for (size_t i = 0; i < n; ++i) {
      const platform::Transform& bubble = *brew->bubbles[i].Get();
      if (!bubble.gameObject()->activeSelf()) continue;
      ++shown;
      const Vector3 at = bubble.position();
      Vector3 across = at - centre;
      across.y = 0;
      // The bubble's size is added to its distance from the middle, so its edge, not just its
      // centre, has to stay inside the brew.
      EXPECT_LE(across.Magnitude() + bubble.localScale().x, rim) << "bubble " << i << " leaves the brew";
      EXPECT_NEAR(at.y, centre.y, 0.15f) << i;
      spots[i].insert({std::lround(at.x * 100), std::lround(at.z * 100)});
    }
    fewestShown = std::min(fewestShown, shown);
    for (size_t f = 0; f < fire->flames.size(); ++f) {
      // The height is divided by the flame's own stored scale, so 1 means its normal height and
      // the limits below hold for large and small flames alike.
      const float stretch = fire->flames[f].transform.Get()->localScale().y / fire->flames[f].scale.y;
      low[f] = std::min(low[f], stretch), high[f] = std::max(high[f], stretch);
    }
  }
  // This is the minimum over all the samples, so a single moment without a visible bubble fails
  // the test.
  EXPECT_GE(fewestShown, 1u) << "the brew is never still";
  for (size_t i = 0; i < n; ++i) {
    EXPECT_GE(brew->pops().at(i), 2u) << i;
    EXPECT_GE(spots[i].size(), 2u) << "bubble " << i << " comes up in one place only";
  }
  for (size_t f = 0; f < low.size(); ++f) {
    EXPECT_GT(low[f], 0.5f) << f;
    EXPECT_GT(high[f] - low[f], 0.15f) << "flame " << f << " does not flicker";
  }
}

TEST_F(CauldronSceneTest, TheDailyRevealStartsOnTheStatusThatGrantsItAndARefusalShowsTheFailure) {
  CauldronSceneController& s = OpenCauldron();
  RunFor(3.1);
  FeedStatus(0, 2, 7);
  Dialogue()._freePotionButton.Get()->onClick.Invoke();
  EXPECT_EQ(Sent(OutgoingMessageType::PurchaseProduct), 1u);
  EXPECT_TRUE(s.brewPending());
  RunFor(1);
  // Sending the purchase only marks the brew as pending. The view must not change yet, because the
  // server may still refuse.
  EXPECT_EQ(View(), CT::Default);  // nothing plays before the server answers

  FeedHome(15, R"({"ProductID":11800100,"Quantity":1,"Source":1,"Result":5,"PackageItems":[]})");
  FeedStatus(86400, 3, 7, false, R"([{"ItemType":1,"ItemID":0,"ItemQuantity":40}])");
  EXPECT_EQ(EngineLogCount("We got a tp reward of 40 TPs"), 1u);
  // The grant holds nothing but points and the week is not complete, so it counts as the day's own
  // grant: the camera goes to the pour and the weekly reward panel stays hidden.
  EXPECT_EQ(View(), CT::PotionPour);
  EXPECT_FALSE(Dialogue().IsOpen());
  EXPECT_FALSE(Shown(s._cauldronRewardUI.Get()));
  // The waits add up from the status: at 2.1 seconds the witch is in her reveal pose, at 6.1 the
  // points are on show, at 8.1 the default view is back and at 10.2 the dialogue is open again.
  RunFor(2.1);
  EXPECT_EQ(Witch(), 2);
  RunFor(4);
  EXPECT_TRUE(s._currencyRewardController.Get()->gameObject()->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(Text(s._currencyRewardController.Get()->_rewardText), "earned 40");  // what the brew gave
  RunFor(2);
  EXPECT_EQ(View(), CT::Default);
  RunFor(2.1);
  EXPECT_TRUE(Dialogue().IsOpen());
  EXPECT_EQ(Dialogue().state(), CauldronSceneRules::DialogueState::INPROGRESS);

  // Next day, refused: the failure shows and no reveal starts.
  FeedStatus(0, 3, 7);
  Dialogue()._freePotionButton.Get()->onClick.Invoke();
  // Unlike the accepted answer above this one has Result 2, and no status follows. The pending
  // mark must be cleared by the answer itself, or the button would stay blocked and the player
  // could not try again.
  FeedHome(15, R"({"ProductID":11800100,"Quantity":1,"Source":1,"Result":2,"PackageItems":[]})");
  EXPECT_FALSE(s.brewPending());
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(sounds.Played().back(), "Audio/UI/Error.wav");
  RunFor(3);
  EXPECT_EQ(View(), CT::Default);
  EXPECT_TRUE(Dialogue().IsOpen());
  EXPECT_TRUE(Dialogue()._freePotionButton.Get()->interactable());
}

TEST_F(CauldronSceneTest, AClaimedWeekIsRevealedItemByItemAndEveryGrantedItemIsKept) {
  CauldronSceneController& s = OpenCauldron();
  RunFor(3.1);
  FeedStatus(0, 7, 7);
  Dialogue()._claimRewardButton.Get()->onClick.Invoke();
  EXPECT_EQ(Sent(OutgoingMessageType::RequestCauldronComplete), 1u);
  // Character 2's own skin is not revealed a second time.
  FeedStatus(86400, 0, 7, true,
             R"([{"ItemType":3,"ItemID":2,"ItemQuantity":1},{"ItemType":4,"ItemID":102,"ItemQuantity":1},{"ItemType":9,"ItemID":1,"ItemQuantity":1},{"ItemType":1,"ItemID":0,"ItemQuantity":250}])");
  // The base skin is left out of the reveal only. The status keeps its four items and the
  // inventory gains skin 102, while the queue holds three: the character, the wallpaper and the
  // points.
  EXPECT_EQ(User().CauldronStatus.Get().PackageItems.size(), 4u);
  EXPECT_EQ(User().Inventory().GetOwnedCountOfItem(IC::CharacterSkin, 102), 1);
  EXPECT_EQ(View(), CT::WideAngle);
  RunFor(1.1);
  EXPECT_TRUE(Shown(s._cauldronRewardUI.Get()));
  EXPECT_EQ(s._rewardAnim.Get()->GetInteger("State"), 1);
  EXPECT_NE(Rewards().shownObject(), nullptr);
  EXPECT_EQ(Text(Rewards()._itemNameMobile), Text(Rewards()._itemName));
  // rfind with position 0 can match only at the start, so this tests for the prefix "won ".
  EXPECT_EQ(Text(Rewards()._itemName).rfind("won ", 0), 0u);

  std::vector<std::string> captions;
  // The character is already on show, so two confirms bring up the other two items. Each confirm
  // hides the panel at once, and the next item is up 1.1 seconds later.
  for (int i = 0; i < 2; ++i) {
    s.ClickConfirmWeeklyRewardReveal();
    EXPECT_FALSE(Shown(s._cauldronRewardUI.Get()));
    RunFor(1.1);
    captions.push_back(Text(Rewards()._itemName));
  }
  EXPECT_EQ(captions[0].find("(Wallpaper)") != std::string::npos, true) << captions[0];
  EXPECT_EQ(captions[1], "earned 250");
  // The last confirm has nothing to pop: back to the cauldron, the dialogue a second later.
  s.ClickConfirmWeeklyRewardReveal();
  EXPECT_EQ(View(), CT::Default);
  EXPECT_FALSE(Dialogue().IsOpen());
  RunFor(1.1);
  EXPECT_TRUE(Dialogue().IsOpen());
  EXPECT_EQ(Dialogue().state(), CauldronSceneRules::DialogueState::DAILYBREWCOMPLETE);
}

TEST_F(CauldronSceneTest, TheRewardStageQueuesShowsAndFitsItems) {
  OpenCauldron();
  CauldronRewardController& r = Rewards();
  // Popping from an empty queue gives a default item of type Undefined; the caller needs no check
  // beforehand.
  CauldronSceneRules::Item empty = r.PopNextMultipleReward();
  EXPECT_EQ(empty, (CauldronSceneRules::Item{}));
  r.SetMultipleReward({{IC::Pet, 1, 2}, {IC::ZeraPoints, 0, 5}});
  EXPECT_TRUE(r.HasRemainingRewardsToShow());
  EXPECT_EQ(r.PopNextMultipleReward().ItemType, IC::Pet);
  EXPECT_EQ(r.PopNextMultipleReward().ItemType, IC::ZeraPoints);
  EXPECT_FALSE(r.HasRemainingRewardsToShow());
  EXPECT_EQ(r.PopNextMultipleReward().ItemType, IC::Undefined);

  r.GetReward(IC::ZeraPoints, 0, 250);
  EXPECT_TRUE(r._zeraPointReward.Get()->activeSelf());
  EXPECT_EQ(Text(r._itemName), "earned 250");
  r.GetReward(IC::Map, 3, 1);  // not a reward kind of the stage: the previous one stays
  EXPECT_EQ(EngineLogCount("CauldronRewardController failed to handle itemTypeCategory Map"), 1u);
  r.Reset();
  EXPECT_FALSE(r._zeraPointReward.Get()->activeSelf());

  // The developers' tester, reached from the developer menu through the shop's seam.
  InstallCauldronDebugSeam();
  // A number that is no item type is refused outright. An accepted one only sets up the tester,
  // which acts on its next update, hence the Frame before the result is read.
  EXPECT_FALSE(ICauldronDebugSeam::Current().TestReward(12345, 1));
  ASSERT_TRUE(ICauldronDebugSeam::Current().TestReward(static_cast<int32_t>(IC::ZeraPoints), 1));
  Frame();
  EXPECT_TRUE(r._zeraPointReward.Get()->activeSelf());
  auto* tester = platform::Object::FindObjectOfType<CauldronRewardTester>(false);
  EXPECT_FALSE(tester->testReward) << "the flag drops once acted on";
  tester->reset = true;
  Frame();
  EXPECT_FALSE(r._zeraPointReward.Get()->activeSelf());
  // The seam is global and would otherwise stay installed for later tests.
  ICauldronDebugSeam::Install(nullptr);

  // A box of 4 x 1 x 1 goes into the stage's 1.4 cube at 0.35 of its size, centred.
  platform::GameObject& object = platform::GameObject::Create("Decoration");
  // Placed far from the stage, so the centre checks below fail unless the object is really moved.
  object.transform()->SetPosition({10, 10, 10});
  auto* mesh = object.AddComponent<platform::render::MeshRenderer>();
  mesh->SetMesh(platform::render::Mesh::CreateBox({4, 1, 1}));
  CauldronRewardFitVolume& box = *r.fitVolume.Get();
  box.PutObjectInBox(object);
  // The longest side decides: 1.4 / 4 = 0.35, and the same factor applies to the other two axes.
  EXPECT_NEAR(object.transform()->localScale().x, 0.35f, 1e-4);
  const platform::Bounds fitted = CauldronRewardFitVolume::GetObjectBounds(object);
  EXPECT_NEAR(fitted.center.x, box.GetTargetBounds().center.x, 1e-4);
  EXPECT_NEAR(fitted.center.y, box.GetTargetBounds().center.y, 1e-4);
  // An object with no mesh is left where it is.
  platform::GameObject& bare = platform::GameObject::Create("Bare");
  box.PutObjectInBox(bare);
  EXPECT_EQ(EngineLogCount("Object too small to put in box"), 1u);
  EXPECT_EQ(bare.transform()->localScale().x, 1);
}

// Hover texts need a mouse: the scene runs here as on a desktop.
struct DesktopApplication final : HomeApplicationService {
  bool IsMobilePlatform() const override { return false; }
};

TEST_F(CauldronSceneTest, HoveringAUsedPotionShowsItsTextInTheScenesOwnTooltipBox) {
  auto desktop = std::make_unique<DesktopApplication>();
  desktop->SetServiceInitializationComplete(true);
  // Swapped in before the scene loads, so that whatever the scene asks about the platform while
  // starting gets the desktop answer.
  Service::Home().Install(std::move(desktop));
  localization->Set({{"GUI_CAULDRON_POTION_USED", "already brewed"}});
  OpenCauldron();
  FeedStatus(3600, 2, 7);
  ASSERT_TRUE(Potion(1)._tooltipHoverPotionUsed.Get()->enabled());
  TooltipView* view = TooltipView::Instance();
  ASSERT_NE(view, nullptr) << "the cauldron builds its own box";
  EXPECT_EQ(view->transform()->parent()->gameObject()->name(), "CauldronSceneCanvas");

  // The pointer's ray meets the used bottle's hover collider.
  StandInPointerRay ray;
  // The seam holds the address of a local variable, so it must be taken out again before the test
  // returns.
  IPointerRaySeam::Install(&ray);
  ray.hit = Potion(1)._tooltipHoverPotionUsed.Get()->gameObject();
  Frame();
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(view->tooltipText.Get()->text(), "already brewed");
  // The countdown rewrites its own tooltip text as it runs; that must not replace the text of the
  // potion being hovered.
  RunFor(2.0);  // the countdown ticks on beside it
  EXPECT_EQ(view->tooltipText.Get()->text(), "already brewed");
  ray.hit = nullptr;
  Frame();
  EXPECT_FALSE(view->IsShown());
  IPointerRaySeam::Install(nullptr);
}

// The won surface shows its repaint's colour at full brightness; the other two stay dim with
// the default look. Without the town's repaint materials the room keeps its own colours.
TEST_F(CauldronSceneTest, AWonWallpaperPaintsTheMiniatureRoomsWallInItsRepaintColour) {
  // The shipped decorations, with the repaints wallpaper, trim and floor 1.
  const auto shipped = [](const std::string& key) {
    std::ifstream in(testsupport::ShippedContentRoot() / (key + ".json"));
    // With exceptions turned off, a missing or broken file gives a discarded value instead of a
    // throw, and the failure shows up in the checks further down.
    return json::parse(in, nullptr, false);
  };
  content.AddCatalog("CatalogOfDecorationsFlatpacked", shipped("CatalogOfDecorationsFlatpacked"));
  for (const char* repaint : {"Wallpaper1", "Trim1", "Floor1"})
    content.AddCatalog(std::string("Decorations/Repaints/") + repaint, shipped(std::string("Decorations/Repaints/") + repaint));
  DecorationService& decorations = Service::Home().Decorations();
  decorations.Preload();
  Frames(6);
  decorations.Init();
  Frames(4);
  OpenCauldron();
  CauldronRewardController& r = Rewards();
  // Looks the room up anew on each call, because a further GetReward may put another object on the
  // stage.
  const auto room = [&] { return r.shownObject()->GetComponent<CauldronRewardTinyInterior>(); };

  // First run without the repaint materials: the room still appears, its wall has no texture, and
  // the failed lookup is logged once.
  r.GetReward(IC::Wallpaper, 1, 1);
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(room()->wallMaterial->mainTexture(), nullptr);
  EXPECT_EQ(EngineLogCount("Failed to find material from Decoration WALLPAPER_1"), 1u);

  InstallRepaintMaterials();
  r.GetReward(IC::Wallpaper, 1, 1);
  CauldronRewardTinyInterior& shown = *room();
  const auto texture = shown.wallMaterial->mainTexture();
  ASSERT_NE(texture, nullptr);
  // The town's first wallpaper: a warm beige (0.78, 0.66, 0.5).
  EXPECT_EQ(texture->pixels(), (std::vector<uint8_t>{199, 168, 128, 255}));
  // A white tint leaves the texture's colour unchanged, which is what full brightness means here.
  EXPECT_EQ(shown.wallMaterial->color(), platform::Color::White());
  EXPECT_EQ(shown.trimMaterial->color(), shown.dimColor);
  EXPECT_EQ(shown.floorsMaterial->color(), shown.dimColor);
  EXPECT_EQ(shown.trimMaterial->mainTexture(), nullptr) << "no repaint 0: the default look";
  EXPECT_EQ(shown.wallsAndTrimRenderer.Get()->sharedMaterials().at(2), shown.wallMaterial);
  IRepaintMaterialSeam::Install(nullptr);
}

TEST_F(CauldronSceneTest, TheCountdownRunsOnTheClockAndTheBannerWaitsForTheDailyReveal) {
  CauldronSceneController& s = OpenCauldron();
  auto* countdown = platform::Object::FindObjectsOfType<CauldronTimeRemainingPanel>().front();
  // The scene may hold more than one panel, so the one that is visible in the current layout is
  // used.
  for (auto* c : platform::Object::FindObjectsOfType<CauldronTimeRemainingPanel>())
    if (c->gameObject()->activeInHierarchy()) countdown = c;
  // Before the first status the cooldown is the smallest int: ready at once.
  EXPECT_TRUE(countdown->_filledCauldronStatusSprite.Get()->activeSelf());
  EXPECT_TRUE(countdown->started);
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; the text keeps the two largest units.
  FeedStatus(90061, 3, 7);
  EXPECT_FALSE(countdown->_filledCauldronStatusSprite.Get()->activeSelf());
  Frame();
  EXPECT_EQ(countdown->_cauldronTimeRemainingTooltip.Get()->NonLocalizedString, "ready in 1d 1h");
  EXPECT_EQ(Text(countdown->_timeText), "1d 1h");  // on the panel too, under its caption
  FeedStatus(5, 3, 7);
  // Half a second is left, yet the text says 1s: the remainder is rounded up, so 0s does not
  // appear while the player still has to wait. The next 0.6 seconds cross the end.
  RunFor(4.5);
  EXPECT_EQ(countdown->_cauldronTimeRemainingTooltip.Get()->NonLocalizedString, "ready in 1s");
  EXPECT_EQ(Text(countdown->_timeText), "1s");
  RunFor(0.6);
  EXPECT_TRUE(countdown->_filledCauldronStatusSprite.Get()->activeSelf());
  EXPECT_NE(Text(countdown->_timeText), "1s");

  CauldronBannerController& banner = *s._bannerController.Get();
  EXPECT_EQ(Text(banner._balanceText), "500 ZP");
  // The balance is changed before the event is raised, because the banner shows the account's
  // total and not the amount in the event.
  User().UserInfo().ZeraPoints = 540;
  User().OnCurrencyUpdated.Raise(40, Server::Shared::State::CurrencySource::CAULDRON_DAILY, Server::Shared::State::CurrencyType::ZeraPoints);
  EXPECT_EQ(EngineLogCount("CauldronBannerController OnCurrencyUpdated 40 CAULDRON_DAILY ZeraPoints"), 1u);
  // Points from the daily brew reach the banner between 7.9 and 8.1 seconds after the event, so
  // the new total does not give the reveal away. The shop's points further down show at once.
  RunFor(7.9);
  EXPECT_EQ(Text(banner._balanceText), "500 ZP");
  RunFor(0.2);
  EXPECT_EQ(Text(banner._balanceText), "540 ZP");
  User().UserInfo().ZeraPoints = 600;
  User().OnCurrencyUpdated.Raise(60, Server::Shared::State::CurrencySource::SHOP, Server::Shared::State::CurrencyType::ZeraPoints);
  EXPECT_EQ(Text(banner._balanceText), "600 ZP");
}

}  // namespace
