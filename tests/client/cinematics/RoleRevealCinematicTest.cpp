/*
 * Plays the role reveal scene against a prepared account, game phase and identity, and checks what
 * its scroll slots, trinket and silhouette show. A test fills the account and sets the phase
 * first, then starts the scene, then writes the consumed scroll ids or the identity. The arrival
 * of the ids sets up the slots and the trinket; the identity brings in the silhouette and the role
 * line. The phase decides how the scene ends: by its own countdown in the lobby, or by leaving the
 * reveal phases during a game.
 */
#include <gtest/gtest.h>

#include "client/cinematics/RoleRevealCinematicPlayer.h"
#include "client/game/GameModelWrites.h"
#include "client/shell/account/HomeUserService.h"
#include "client/world/art/FigureArt.h"
#include "platform/ui/Graphic.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/client/cinematics/CinematicsFixture.h"

namespace cinematicstest {
namespace {

class RoleRevealCinematicTest : public CinematicsFixture {
 protected:
  RoleRevealCinematicTest() {
    LoadShippedTexts();
    CinematicManifestFlatpacked manifest;
    manifest.CinematicPlayers.push_back({CinematicType::RoleReveal, "Cinematics/RoleRevealCinematic"});
    Cinematics().SetManifest(manifest);
  }
  // Gives null when no scene starts or it is of another type, which the callers assert against.
  // The frame run here already counts against the scene's length, and the lobby test adds it back.
  RoleRevealCinematicPlayer* Start() {
    auto* reveal = dynamic_cast<RoleRevealCinematicPlayer*>(Cinematics().StartCinematic(std::make_shared<RoleRevealCinematicData>()));
    env.engine.StepFrames(1);
    return reveal;
  }
  static int State(const platform::Ref<platform::Animator>& animator) { return animator->GetInteger("State"); }
};

// Curse slots start at index 0 and blessing slots at index 5, so the two decrease scrolls land in
// 0 and 1 and the increase scroll in 5.
TEST_F(RoleRevealCinematicTest, EquippedScrollsTakeTheirSlotsAndAConsumedOneAnimatesAfterItsDelay) {
  auto& account = Service::Home().UserService().UserInfo();
  account.DecreaseScrollEquip1 = 11;
  account.DecreaseScrollEquip2 = 12;
  account.IncreaseScrollEquip1 = 30;
  Service::Home().UserService().Inventory().SetAmount(ItemTypeCategory::AccountItem,
                                                      UserInventory::CURSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM, 3);
  Show(GamePhase::PICK_NAMES);
  RoleRevealCinematicPlayer* reveal = Start();
  ASSERT_NE(reveal, nullptr);
  // The equipped scrolls are known by now, yet the slots stay hidden until the consumed ids
  // arrive.
  for (const RoleRevealScrollSlot& slot : reveal->scrollObjList) EXPECT_FALSE(slot.object->activeSelf());

  // This one write does two things: it sets up every slot and marks scroll 30, the one in slot 5,
  // as consumed.
  GameModelWrites::Of(Sim().consumedScrollIDs).ForceSet({30});
  const auto& slots = reveal->scrollObjList;
  EXPECT_EQ(slots[0].xpText->text(), "+1000 XP");
  EXPECT_EQ(slots[1].xpText->text(), "+1000 XP");
  EXPECT_EQ(slots[5].xpText->text(), "+3000 XP");
  EXPECT_EQ(slots[2].xpText->text(), "");
  for (const RoleRevealScrollSlot& slot : slots) EXPECT_TRUE(slot.object->activeSelf());
  // Unequipped slots: open while the account owns enough curse slots, locked otherwise.
  EXPECT_EQ(slots[2].roleSprite->color(), RoleRevealCinematicPlayer::kNoSelectionColor);
  // The account owns three curse slots: 0 and 1 are filled, 2 is open and 3 is locked. They count
  // for curses alone, so blessing slot 6 stays locked.
  EXPECT_EQ(slots[3].roleSprite->color(), RoleRevealCinematicPlayer::kLockedColor);
  EXPECT_EQ(slots[6].roleSprite->color(), RoleRevealCinematicPlayer::kLockedColor);
  EXPECT_EQ(slots[5].backgroundSprite->color(), RoleRevealCinematicPlayer::kIncreaseScrollColor);
  EXPECT_EQ(slots[0].backgroundSprite->color(), RoleRevealCinematicPlayer::kDecreaseScrollColor);

  env.engine.RunFor(4.95);
  // Slot 5 starts at 4.0 + 5 × 0.2 = 5.0 s, so it is still idle at 4.95 s and playing at 5.05 s.
  EXPECT_EQ(State(slots[5].animator), 0);
  env.engine.RunFor(0.1);
  EXPECT_EQ(State(slots[5].animator), 1) << "4.0 s and 0.2 s per slot after the scrolls arrived";
  // Scroll 11 is equipped here but not among the consumed ids, so its slot never starts.
  EXPECT_EQ(State(slots[0].animator), 0);
  EXPECT_EQ(State(reveal->trinketAnimator), 2) << "without a trinket the chained one opens after 3.5 s";
}

// Without art every slot looks alike, so each says what it holds, and a trinket shows no role
// picture it does not have.
TEST_F(RoleRevealCinematicTest, EverySlotAndTheTrinketSayWhatTheyHold) {
  auto& account = Service::Home().UserService().UserInfo();
  account.DecreaseScrollEquip1 = 11;
  account.IncreaseScrollEquip1 = 30;
  Service::Home().UserService().Inventory().SetAmount(ItemTypeCategory::AccountItem,
                                                      UserInventory::CURSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM, 2);
  Show(GamePhase::PICK_NAMES);
  RoleRevealCinematicPlayer* reveal = Start();
  ASSERT_NE(reveal, nullptr);
  EXPECT_FALSE(reveal->trinketRole->activeSelf()) << "no role picture before the trinket is set up";
  EXPECT_EQ(reveal->curseScrollsTitle->text(), "");
  // An empty list still counts as an arrival: the slots and the trinket are set up, with nothing
  // marked as consumed.
  GameModelWrites::Of(Sim().consumedScrollIDs).ForceSet({});
  EXPECT_EQ(reveal->curseScrollsTitle->text(), "Cursed scrolls");
  EXPECT_EQ(reveal->blessingScrollsTitle->text(), "Blessed scrolls");
  const struct {
    int slot;
    const char* caption;
  } kCaptions[] = {{0, "Cursed"}, {1, "Empty"}, {2, "Locked"}, {4, "Locked"}, {5, "Blessed"}, {6, "Locked"}, {9, "Locked"}};
  for (const auto& c : kCaptions) {
    const RoleRevealScrollSlot& slot = reveal->scrollObjList[static_cast<size_t>(c.slot)];
    ASSERT_NE(slot.captionText, nullptr);
    EXPECT_EQ(slot.captionText->text(), c.caption) << "slot " << c.slot;
  }
  // The trinket object itself is up even when the account has none, because it carries the caption
  // that says so.
  EXPECT_TRUE(reveal->trinketGO->activeSelf());
  EXPECT_FALSE(reveal->trinketRole->activeSelf()) << "without a trinket there is no role on it";
  EXPECT_EQ(reveal->trinketCaptionText->text(), "No trinket yet");
}

TEST_F(RoleRevealCinematicTest, AnOwnedTrinketShowsItsRoleAndTheLotteryIncreaseItGives) {
  UserInventory& inventory = Service::Home().UserService().Inventory();
  // Ownership is the amount of this account feature, while level and tier come from the trinket
  // record, so the test sets both.
  inventory.SetAmount(ItemTypeCategory::AccountFeature, UserInventory::TRINKET_ACCOUNT_FEATURE_ID, 1);
  Trinket trinket;
  trinket.Level = 5;
  trinket.Tier = 1;
  inventory.SetTrinket(trinket);
  Show(GamePhase::PICK_NAMES);
  RoleRevealCinematicPlayer* reveal = Start();
  ASSERT_NE(reveal, nullptr);
  GameModelWrites::Of(Sim().consumedScrollIDs).ForceSet({});
  EXPECT_TRUE(reveal->trinketRole->activeSelf());
  EXPECT_EQ(reveal->trinketCaptionText->text(), "Your trinket");
  // Level 5 and tier 1 are 45 lots: 1 + 4.5 times the chance, not the level.
  EXPECT_EQ(reveal->trinketIncreaseText->text(), "5.5x");
  EXPECT_TRUE(reveal->trinketIncreaseText->gameObject()->activeSelf());
}

TEST_F(RoleRevealCinematicTest, MoreConsumedThanEquippedShowsNothing) {
  Show(GamePhase::PICK_NAMES);
  RoleRevealCinematicPlayer* reveal = Start();
  ASSERT_NE(reveal, nullptr);
  // One id is consumed while no scroll is equipped. The scene logs the mismatch and leaves the
  // slots hidden.
  GameModelWrites::Of(Sim().consumedScrollIDs).ForceSet({4});
  EXPECT_TRUE(testsupport::HasLine(logs, "RoleReveal - Got more scrolls consumed than objects to show them"));
  for (const RoleRevealScrollSlot& slot : reveal->scrollObjList) EXPECT_FALSE(slot.object->activeSelf());
}

TEST_F(RoleRevealCinematicTest, TheRoleShowsOnceKnownAndTheSceneStaysThroughTheRevealPhases) {
  Show(GamePhase::PICK_NAMES);
  RoleRevealCinematicPlayer* reveal = Start();
  ASSERT_NE(reveal, nullptr);
  EXPECT_FALSE(reveal->hidesGameUi()) << "the reveal leaves the interface up";
  EXPECT_FALSE(reveal->silhouetteWrapper->gameObject()->activeSelf());
  EXPECT_EQ(reveal->roleTextPlayer->shownText, "");
  auto none = std::make_shared<PlayerIdentityData>();
  GameModelWrites::Of(Sim().myIdentity).ForceSet(none);
  // An identity can arrive before it holds a role, so its arrival alone must not bring up the
  // silhouette.
  EXPECT_FALSE(reveal->silhouetteWrapper->gameObject()->activeSelf()) << "no role yet";
  auto identity = std::make_shared<PlayerIdentityData>();
  identity->role = Role::SHERIFF;
  GameModelWrites::Of(Sim().myIdentity).ForceSet(identity);
  EXPECT_TRUE(reveal->silhouetteWrapper->gameObject()->activeSelf());
  // The role's silhouette took the placeholder's place and follows the animated tint.
  auto* tint = reveal->silhouetteWrapper->gameObject()->GetComponent<SilhouetteTintAnimator>();
  ASSERT_NE(tint, nullptr);
  ASSERT_NE(tint->silhouette(), nullptr);
  EXPECT_EQ(reveal->silhouetteWrapper->model(), tint->silhouette());
  // The silhouette is the figure in its faction's colour, drawn on the canvas as its picture;
  // the tint multiplies the picture: left at white it is the figure's colour, not a white block.
  const FigureRig* figure = tint->silhouette()->GetComponent<FigureRig>();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->isSilhouette());
  // The test gives the identity a role and no faction, and the silhouette still comes in ZERA's
  // colour.
  EXPECT_EQ(figure->silhouetteColor(), FactionColorOf(FactionType::ZERA));
  auto* image = tint->silhouette()->GetComponentInChildren<platform::RawImage>();
  ASSERT_NE(image, nullptr);
  // Kept before the tint changes, because the expected colour is this one times the tint, channel
  // by channel. With a blue factor of 1, blue stays as it was.
  const platform::Color own = image->color();
  env.engine.StepFrames(1);
  EXPECT_EQ(image->color(), own);
  tint->animatedTint = {0.5f, 0.25f, 1, 0.5f};
  env.engine.StepFrames(1);
  EXPECT_EQ(image->color(), (platform::Color{own.r * 0.5f, own.g * 0.25f, own.b, own.a * 0.5f}));
  // Checked as a prefix, since the colour code and the role's name follow.
  EXPECT_EQ(reveal->roleTextPlayer->shownText.rfind("Your role: <color=", 0), 0u) << reveal->roleTextPlayer->shownText;

  // A skip is refused during name picking and the role reveal.
  Cinematics().DebugSkipCurrentCinematic();
  Show(GamePhase::ROLE_REVEAL);
  // Thirty seconds are more than twice the roughly 14 s after which the scene ends in the lobby,
  // so neither the refused skip nor the countdown ends it here.
  env.engine.RunFor(30);
  EXPECT_TRUE(Cinematics().IsCinematicPlaying());
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  env.engine.StepFrames(1);
  EXPECT_FALSE(Cinematics().IsCinematicPlaying());
}

TEST_F(RoleRevealCinematicTest, InTheLobbyTheSceneCountsItsLengthDown) {
  Show(GamePhase::LOBBY);
  RoleRevealCinematicPlayer* reveal = Start();
  ASSERT_NE(reveal, nullptr);
  EXPECT_TRUE(reveal->hidesGameUi());
  // totalDuration is what remains, and Start has already run one frame of 1/60 s.
  EXPECT_FLOAT_EQ(reveal->totalDuration + 1.0f / 60, Tuning::ROLE_REVEAL_TIME);
  // Together with that frame, the runs reach about 13.8 s and then 14.1 s, one on each side of the
  // end.
  env.engine.RunFor(13.8);
  EXPECT_TRUE(Cinematics().IsCinematicPlaying());
  env.engine.RunFor(0.3);
  EXPECT_FALSE(Cinematics().IsCinematicPlaying());
}

}  // namespace
}  // namespace cinematicstest
