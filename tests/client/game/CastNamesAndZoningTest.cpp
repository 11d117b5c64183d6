// The cast service's player names by what the seat holds, and the simulation's zone log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "rules/observations/BetInfo.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/client/game/SceneControllersFixture.h"

namespace {

// Checks how the cast service turns seats, skins and pets into names and assets, and what the
// simulation does when its zone is set. The name tests feed seat observations through the
// fixture's store and ask the shared cast service, while the skin and kill effect tests build
// their own service from a small catalog. Such a service needs its catalog set before Init, and
// Init again after a catalog change. The zone test uses the fixture's simulation and captured log.
class CastNamesAndZoningTest : public scenecontrollers::SceneControllersFixture {
 protected:
  // Goes in as an observation update, the way seat data reaches the store, so a second call for
  // the same position replaces what the seat held.
  void Seat(int32_t position, bool valid, std::string gameName, std::string accountName) {
    auto slot = std::make_shared<DiscussionPlayerObservation>();
    slot->observationStatus = ObservationStatus::UPDATED;
    slot->Data->position = position;
    slot->Data->valid = valid;
    slot->Data->gameName = std::move(gameName);
    slot->Data->accountName = std::move(accountName);
    Store().HandleObservation(slot);
  }
};

TEST_F(CastNamesAndZoningTest, APlayersNameIsTheGameNameElseTheAccountNameWhenAskedElseQuestionMarks) {
  struct Case {
    const char* what;
    bool valid;
    const char* gameName;
    const char* accountName;
    bool fallback;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"game name", true, "Ann", "ann_acct", false, "Ann"},
      {"game name before the account name", true, "Ann", "ann_acct", true, "Ann"},
      {"no game name, no fallback", true, "", "ann_acct", false, "????"},
      {"no game name, the fallback", true, "", "ann_acct", true, "ann_acct"},
      {"no names, the fallback", true, "", "", true, "????"},
      {"no names, no fallback", true, "", "", false, "????"},
      {"a seat left empty", false, "Ann", "ann_acct", true, "????"},
  };
  const CastService& cast = GameServices::Instance().Cast();
  for (const Case& c : cases) {
    // Each case overwrites seat 2, so the result must follow the latest observation. The last case
    // fills in both names but marks the seat invalid, and validity wins.
    Seat(2, c.valid, c.gameName, c.accountName);
    EXPECT_EQ(cast.GetPlayerName(2, c.fallback), c.expected) << c.what;
  }
  EXPECT_EQ(cast.GetPlayerName(7, true), "????") << "a seat never filled";
  EXPECT_EQ(cast.GetPlayerName(200, true), "????") << "a position outside the seats";
}

TEST_F(CastNamesAndZoningTest, AnAccountNameIsTheSeatsElseTheHouseOfTheBetsElseQuestionMarks) {
  const CastService& cast = GameServices::Instance().Cast();
  Seat(2, true, "Ann", "ann_acct");
  EXPECT_EQ(cast.GetPlayerAccountName(2), "ann_acct");
  Seat(2, true, "Ann", "");
  // The game name "Ann" is still there but is not used: this lookup has no fallback from the
  // account name to the game name.
  EXPECT_EQ(cast.GetPlayerAccountName(2), "????");
  // This position is a constant for a bet owner, not a seat, and it resolves although no seat was
  // filled for it.
  EXPECT_EQ(cast.GetPlayerAccountName(BetInfo::MAUDRY), "Maudry (NPC)") << "the house of the ghost bets";
  EXPECT_EQ(cast.GetPlayerAccountName(-1), "????");
  // Skin lookups answer -1 for a position outside the list on either side, where the name lookups
  // answer question marks.
  EXPECT_EQ(cast.GetPlayerSkin(-1), -1);
  EXPECT_EQ(cast.GetPetSkin(-1), -1);
  EXPECT_EQ(cast.GetPlayerSkin(200), -1) << "a position past the selections";
  EXPECT_EQ(cast.GetPetSkin(200), -1);
}

// Character 1 wears skins 0 and 101; character 2 has skin 1 only.
CastOfCharactersFlatpacked CastOfTwo() {
  CastOfCharactersFlatpacked cast;
  // In each row the two numbers after the name are the character and the skin, followed by the
  // base skin flag. Only skin 101 carries the two trailing fields, its own ghost material and a
  // kill effect, so the other rows exercise the fallbacks.
  cast.characterAssets = {{"Fig", "Cast/Skin0", "Head0", "Baker", 1, 0, true, "SKIN_0", 0},
                          {"Fig", "Cast/Skin1", "Head1", "Smith", 2, 1, true, "SKIN_1", 1},
                          {"Fig", "Cast/Skin101", "Head101", "Baker", 1, 101, false, "SKIN_101", 2, "Ghost101", "Test/KillEffect"}};
  cast.petAssets = {{"Pet", 2, "Cast/Pet2", "PET_2"}};
  cast.simpleCharacterAssets = {{"Simple", 5, "Simple5", "SIMPLE_5", 1}};
  cast.characterGhostSpriteMaterial = "GhostDefault";
  return cast;
}

TEST_F(CastNamesAndZoningTest, ACharactersSkinsBaseSkinGhostMaterialAndTheHomeCatalogsView) {
  CastService cast;
  cast.SetCatalog(CastOfTwo());
  // Readiness is decided here from the catalog set just before, and the lookups below rely on it.
  cast.Init();
  ASSERT_TRUE(cast.IsReady());
  std::vector<int32_t> skins;
  for (const CharacterAsset* a : cast.GetSkinsForCharacter(1)) skins.push_back(a->skinId);
  // The skins come back in catalog order.
  EXPECT_EQ(skins, (std::vector<int32_t>{0, 101}));
  EXPECT_TRUE(cast.DoesCharacterHaveSkins(1));
  // Having skins means having more than one: character 2 owns just skin 1, so the answer is false,
  // the same as for the unknown character 9.
  EXPECT_FALSE(cast.DoesCharacterHaveSkins(2));
  EXPECT_FALSE(cast.DoesCharacterHaveSkins(9));
  EXPECT_EQ(cast.GetBaseCharacterSkinId(1), 0);
  EXPECT_EQ(cast.GetBaseCharacterSkinId(9), 0) << "unknown: 0";
  EXPECT_EQ(cast.GetCharacterByCharacterId(2)->skinId, 1);
  EXPECT_EQ(cast.GetCharacterIdBySkinId(101), 1);
  EXPECT_EQ(cast.GetGhostMaterialForSkinId(101), "Ghost101") << "the skin's own";
  EXPECT_EQ(cast.GetGhostMaterialForSkinId(1), "GhostDefault") << "the catalog's";
  EXPECT_EQ(cast.GetBust(101), "Cast/Skin101");
  EXPECT_EQ(cast.GetHeadshot(1), "Head1");
  EXPECT_EQ(cast.GetBust(55), "Cast/Skin0") << "an unknown skin shows the default skin";
  EXPECT_EQ(cast.GetPetHeadshot(2), "Cast/Pet2");
  EXPECT_EQ(cast.GetPetHeadshot(3), "");

  // What the shop, the home and the cauldron are told.
  const CastServiceSkins seam(cast);
  // The seam answers from the same cast but hands out objects instead of path strings, so a
  // missing pet portrait is null here where the cast gave an empty string. An unknown character's
  // base skin also differs: -1 here, 0 from the cast.
  EXPECT_EQ(seam.GetCharacterIdBySkinId(101), 1);
  EXPECT_EQ(seam.GetBaseCharacterSkinId(2), 1);
  EXPECT_EQ(seam.GetBaseCharacterSkinId(9), -1) << "a character the cast does not know";
  ASSERT_NE(seam.GetBust(101), nullptr);
  EXPECT_EQ(seam.GetBust(101)->name(), "Cast/Skin101");
  ASSERT_NE(seam.GetPetHeadshot(2), nullptr);
  EXPECT_EQ(seam.GetPetHeadshot(2)->name(), "Cast/Pet2");
  EXPECT_EQ(seam.GetPetHeadshot(3), nullptr);
  EXPECT_EQ(seam.GetPetNameKey(2), std::optional<std::string>("PET_2"));
  EXPECT_EQ(seam.GetPetNameKey(3), std::nullopt);
  ASSERT_TRUE(seam.GetSimpleCharacter(5).has_value());
  EXPECT_EQ(seam.GetSimpleCharacter(5)->L10nNameKey, "SIMPLE_5");
  EXPECT_EQ(seam.GetSimpleCharacter(5)->Headshot->name(), "Simple5");

  // A second base skin of one character is a content error.
  CastOfCharactersFlatpacked twoBases = CastOfTwo();
  // Character 1 now has both skin 0 and skin 101 as base, and Init has to withdraw the readiness
  // it granted earlier.
  twoBases.characterAssets[2].isBaseSkin = true;
  cast.SetCatalog(twoBases);
  cast.Init();
  EXPECT_FALSE(cast.IsReady());
}

TEST_F(CastNamesAndZoningTest, AStandardKillEffectStandsOnTheVictimAndSharesTheKillersRandomNumber) {
  // The name must match the kill effect of skin 101 in the catalog; the empty builder is enough
  // because only the created object and its parent are checked.
  platform::Templates::Register("Test/KillEffect", [](platform::GameObject&) {});
  CastService cast;
  cast.SetCatalog(CastOfTwo());
  cast.Init();
  struct Random final : IKillEffectRandomSeam {
    // The counter is raised before multiplying, so the first draw is 1 * 0.25 = 0.25 and a second
    // would be 0.5, which makes an extra draw visible.
    float RegenerateRandomNumber() override { return ++draws * 0.25f; }
    void ShareWith(platform::GameObject& effect, float number) override { shared.push_back({&effect, number}); }
    int draws = 0;
    std::vector<std::pair<platform::GameObject*, float>> shared;
  } random;
  platform::GameObject& victim = platform::GameObject::Create("Victim");
  const CharacterAsset* killer = cast.GetCharacterWithSkinId(101);
  platform::GameObject* effect = cast.DoStandardKillEffect(killer, victim.transform(), &random);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->parent(), victim.transform());
  ASSERT_EQ(random.shared.size(), 1u);
  EXPECT_EQ(random.shared[0], std::make_pair(effect, 0.25f));
  EXPECT_NE(cast.DoStandardKillEffect(killer, victim.transform(), nullptr), nullptr) << "a killer without randomizer";
  // Skin 1 names no kill effect, so nothing is created even though a killer and a randomizer are
  // given.
  EXPECT_EQ(cast.DoStandardKillEffect(cast.GetCharacterWithSkinId(1), victim.transform(), &random), nullptr) << "no effect";
  EXPECT_EQ(cast.DoStandardKillEffect(nullptr, victim.transform(), &random), nullptr);
  // One draw in total: the calls without a randomizer, without an effect and without a killer must
  // not use up a number.
  EXPECT_EQ(random.draws, 1);
  platform::Object::DestroyImmediate(&victim);
}

TEST_F(CastNamesAndZoningTest, SettingTheZoneLogsEveryCallAndAnnouncesOnlyAChange) {
  std::vector<int32_t> announced;
  // The subscription is kept in a variable so that it stays in force for all three calls.
  platform::Subscription changes = Sim().zoning.OnZoneChanged.Subscribe([&](int32_t zone) { announced.push_back(zone); });
  Sim().zoning.SetZone(3);
  Sim().zoning.SetZone(3);
  Sim().zoning.SetZone(-1);
  // Of the calls 3, 3 and -1, the repeated 3 is not announced.
  EXPECT_EQ(announced, (std::vector<int32_t>{3, -1}));
  size_t threes = 0;
  // Each comparison adds 0 or 1. The lines are counted because a mere presence check would not
  // show that the repeated call was logged too.
  for (const auto& line : gameLog.lines) threes += line.text == "Simulation Zoning Zone set to 3.";
  EXPECT_EQ(threes, 2u);
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info, "Simulation Zoning Zone set to -1."));
}

}  // namespace
