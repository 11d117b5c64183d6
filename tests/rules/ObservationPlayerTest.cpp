/*
 * Checks the observations that describe single players: identity, votes, mutes, effects, role
 * card, looks and usable ability phases. As in the game-level tests, records go through a write
 * and a read, are compared with literal bodies, or are read from hand-made frames. Further tests
 * cover what bytes alone cannot show: which fields stay behind, how overlong lists are cut, that a
 * read replaces held lists, and which calls raise the change events. Together they fix the sizes
 * and signs on the wire, where several fields are narrower than the int32_t in memory.
 */
#include <gtest/gtest.h>

#include "rules/observations/PlayerObservations.h"
#include "tests/support/Bytes.h"
#include "tests/support/ObservationTesting.h"

using namespace testsupport;

namespace {

TEST(ObservationPlayer, EveryKindRoundTripsWithNonDefaultValues) {
  OwnInfoObservation own;
  *own.Data = OwnInfo{12, true};
  ExpectRoundTrip(own);

  PlayerIdentityObservation identity;
  *identity.Data = PlayerIdentityData{14, Role::JAILOR, FactionType::ZERA, MemoryType::NONE};
  ExpectRoundTrip(identity);

  DiscussionPlayerObservation discussion;
  *discussion.Data = DiscussionPlayerState{9, 42, true, true, true, NameTagState::CONNECTING, "Ada", "ada#1"};
  ExpectRoundTrip(discussion);

  PlayerMuteObservation mutes;
  mutes.Data->chatMutedPlayers = {7, 2, 11};
  ExpectRoundTrip(mutes);

  RoleCardObservation card;
  *card.Data = RoleCardData{9, 2, 3, 1, 1, true, 1, 2, static_cast<POWER_UP_TYPE>(1), static_cast<DEAD_STATUS>(1),
                            static_cast<ROLE_MODIFIER>(2), 4, 6};
  ExpectRoundTrip(card);

  LwdnObservation lwdn;
  *lwdn.Data = LwdnData{true, true};
  ExpectRoundTrip(lwdn);

  PlayerVotingObservation voting;
  *voting.Data = PlayerVotingState{4, 8, 3};
  ExpectRoundTrip(voting);

  // The two patterns are exact opposites, so each of the five flags travels once as true and once
  // as false, and swapping two neighbours would show.
  RoleAlteringEffectsObservation altering;
  *altering.Data = RoleAlteringEffectsState{true, false, true, false, true};
  ExpectRoundTrip(altering);
  *altering.Data = RoleAlteringEffectsState{false, true, false, true, false};
  ExpectRoundTrip(altering);

  ExecutionerTargetObservation exe;
  exe.Data->targetPosition = 13;
  ExpectRoundTrip(exe);

  PlayerEffectsObservation effects;
  *effects.Data = PlayerEffects{5, {EffectType::DOUSED, EffectType::REVEALED_MARSHAL, EffectType::TRAPPED}};
  ExpectRoundTrip(effects);

  EntertainObservation entertain;
  entertain.Data->bIsEntertaining = true;
  ExpectRoundTrip(entertain);

  PlayerCustomizationSelectionsObservation looks;
  // The 21 fields get -3, 997, 1997 and so on up to 19997. The values are distinct, so a mix-up of
  // two fields shows, and they stay inside a signed short, the width on the wire. A new field that
  // travels belongs in this list, or the test will not notice its loss.
  int32_t next = -3;
  for (int32_t* field : {&looks.Data->playerPosition, &looks.Data->characterId, &looks.Data->skinId,
                         &looks.Data->petId, &looks.Data->houseId, &looks.Data->mapId, &looks.Data->pathwaySelection,
                         &looks.Data->wallSelection, &looks.Data->trimSelection, &looks.Data->floorSelection,
                         &looks.Data->lawnDecorationA, &looks.Data->lawnDecorationB, &looks.Data->wallDecorationA,
                         &looks.Data->wallDecorationB, &looks.Data->wallDecorationC, &looks.Data->floorDecoration,
                         &looks.Data->cornerA, &looks.Data->cornerB, &looks.Data->cornerC, &looks.Data->cornerD,
                         &looks.Data->deathAnimation}) {
    *field = next;
    next += 1000;
  }
  ExpectRoundTrip(looks);

  MenuChoiceObservation menu;
  *menu.Data = MenuChoiceState{MenuChoiceType::NightAbility2, {4, 0, 14}};
  ExpectRoundTrip(menu);

  SpecialAbilityObservation ability(true);
  ExpectRoundTrip(ability);
}

TEST(ObservationPlayer, GoldenBodies) {
  DiscussionPlayerObservation discussion;
  *discussion.Data = DiscussionPlayerState{3, 7, true, false, true, NameTagState::DISCONNECTED, "Bo", ""};
  // Six single bytes come first: 03, 07, the flags 01 00 01 and name tag state 08. Then "Bo"
  // follows its two-byte length 02 00, and the empty account name is just the length 00 00.
  EXPECT_EQ(BodyHex(discussion), "03 07 01 00 01 08 02 00 42 6F 00 00");

  PlayerIdentityObservation identity;
  *identity.Data = PlayerIdentityData{258, Role::VAMPIRE, FactionType::VAMPIRE, MemoryType::SELF};
  // 258 is 0x0102 and takes four bytes, which leaves one byte for the role and one for the
  // faction. The memory type SELF is not sent, so the round trip above can only use NONE.
  EXPECT_EQ(BodyHex(identity), "02 01 00 00 34 0C");

  PlayerVotingObservation voting;
  *voting.Data = PlayerVotingState{5, 9, 2};
  // The record's last member goes out first: weight 2, then voter 5 and target 9, each as a
  // two-byte number.
  EXPECT_EQ(BodyHex(voting), "02 00 05 00 09 00");

  OwnInfoObservation own;
  // An unset position is -1 and fits in one byte as FF; the edge-case test reads it back as
  // signed.
  EXPECT_EQ(BodyHex(own), "FF 00");

  RoleCardObservation card;
  card.Data->roleId = 9;
  card.Data->powerLevelMax = -1;
  const std::string body = BodyHex(card);
  // Hex text has two digits per byte and a space between bytes, so 24 bytes give 24 * 3 - 1 = 71
  // characters. The last five are the final two bytes, where powerLevelMax is stored.
  EXPECT_EQ(body.size(), 24u * 3 - 1);
  EXPECT_EQ(body.substr(body.size() - 5), "FF FF");

  PlayerMuteObservation mutes;
  mutes.Data->chatMutedPlayers = {7, 2, 11};
  EXPECT_EQ(BodyHex(mutes), "03 07 02 0B") << "written in the order of adding";

  MenuChoiceObservation menu;
  *menu.Data = MenuChoiceState{MenuChoiceType::Vote, {6}};
  // Type, count and the single choice take one byte each.
  EXPECT_EQ(BodyHex(menu), "01 01 06");

  // Wire order differs from the record's: floor before wall, lawn decorations early.
  PlayerCustomizationSelectionsObservation looks;
  looks.Data->playerPosition = 2;
  looks.Data->lawnDecorationA = 0x0102;
  looks.Data->floorSelection = 5;
  looks.Data->wallSelection = 6;
  looks.Data->deathAnimation = -2;
  // Counted in two-byte slots, the position is the first, lawnDecorationA the eighth (0x0102 as 02
  // 01), floor the tenth, wall the twelfth and the death animation the last, with -2 as FE FF.
  EXPECT_EQ(BodyHex(looks),
            "02 00 00 00 00 00 00 00 00 00 00 00 00 00 02 01 00 00 05 00 00 00 06 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FE FF");
}

TEST(ObservationPlayer, CustomizationsCarryOnlyTheirTwentyOneNumbers) {
  // The record holds more than the body carries. Members outside the 21 numbers come back as
  // defaults, so a receiver cannot learn streamerMode or the trinket choice from this observation.
  PlayerCustomizationSelectionsObservation looks;
  looks.Data->streamerMode = true;
  looks.Data->trinketRoleSelection = 9;
  looks.Data->increaseScrollEquip3 = 4;
  looks.Data->skinId = 70000;  // outside a short: only the low 16 bits travel
  EXPECT_EQ(looks.GetMessageBodyByteCount(), 42);
  auto read = testsupport::RoundTrip(looks);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->Data->streamerMode);
  EXPECT_EQ(read->Data->trinketRoleSelection, 0);
  EXPECT_EQ(read->Data->increaseScrollEquip3, 0);
  // 70000 is 0x11170; dropping the upper bits leaves 0x1170, which is 4464. No error is reported,
  // so an id must fit in a signed short to arrive unchanged.
  EXPECT_EQ(read->Data->skinId, 70000 - 65536);
}

TEST(ObservationPlayer, SpecialAbilityPhasesAndDeath) {
  SpecialAbilityObservation day(true);
  EXPECT_EQ(day.Data->usableStages, (std::vector<PlayPhase>{PlayPhase::DISCUSSION, PlayPhase::VOTING, PlayPhase::TRIBUNAL}));
  // A count of 3, then one byte per phase in the order of the list.
  EXPECT_EQ(BodyHex(day), "03 03 04 16");
  SpecialAbilityObservation night(false);
  EXPECT_EQ(night.Data->usableStages, (std::vector<PlayPhase>{PlayPhase::NIGHT}));
  EXPECT_TRUE(SpecialAbilityObservation().Data->usableStages.empty());

  int changed = 0;
  int dataChanged = 0;
  auto a = day.OnChanged.Subscribe([&](IObservation&) { ++changed; });
  auto b = day.OnDataChanged.Subscribe([&](const std::shared_ptr<ActiveGameStagesInfo>&) { ++dataChanged; });
  // Death clears the phases and raises both events once, so a listener to either one learns that
  // the ability is gone.
  day.HandleDeath();
  EXPECT_TRUE(day.Data->usableStages.empty());
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(dataChanged, 1);

  // A received body replaces the phases.
  ASSERT_TRUE(night.ReadFrom(testsupport::Share(Frame(ObservationType::SPECIAL_ABILITY_ACTIVE_PHASES, "01 04")), 0));
  EXPECT_EQ(night.Data->usableStages, (std::vector<PlayPhase>{PlayPhase::VOTING}));
}

TEST(ObservationPlayer, EdgeCasesOfTheBodies) {
  auto own = ReadKind<OwnInfoObservation>(Frame(ObservationType::OWN_INFO, "FF 00"));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(*own->Data, (OwnInfo{-1, false}));

  auto voting = ReadKind<PlayerVotingObservation>(Frame(ObservationType::PLAYER_VOTING, "02 00 05 00 09 00"));
  ASSERT_NE(voting, nullptr);
  EXPECT_EQ(*voting->Data, (PlayerVotingState{5, 9, 2}));

  // Position 3 and count 2 come first, then one byte per effect: 02 is HEXED and 11 is INSANE.
  auto effects = ReadKind<PlayerEffectsObservation>(Frame(ObservationType::PLAYER_EFFECTS, "03 02 02 11"));
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->Data->playerPosition, 3);
  EXPECT_EQ(effects->Data->effects, (std::vector<EffectType>{EffectType::HEXED, EffectType::INSANE}));

  std::string cardBody = "09 00 00 00";
  // Four bytes stand already; 18 zero bytes here and the FF FF appended below bring the body to
  // the 24 that the golden test expects.
  for (int i = 0; i < 18; ++i) cardBody += " 00";
  auto card = ReadKind<RoleCardObservation>(Frame(ObservationType::ROLE_CARD, cardBody + " FF FF"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Data->roleId, 9);
  EXPECT_EQ(card->Data->powerLevelMax, -1);

  DiscussionPlayerObservation noNames;
  // Even without names the body is 10 bytes: six single-byte fields and two lengths of two bytes
  // each.
  EXPECT_EQ(noNames.GetMessageBodyByteCount(), 10);
  EXPECT_EQ(BodyHex(noNames), "00 00 00 00 00 00 00 00 00 00");

  // Any non-zero byte is true.
  auto discussion = ReadKind<DiscussionPlayerObservation>(
      Frame(ObservationType::DISCUSSION_PLAYER, "0E 01 05 00 FF 08 00 00 01 00 7A"));
  ASSERT_NE(discussion, nullptr);
  EXPECT_TRUE(discussion->Data->valid);
  EXPECT_TRUE(discussion->Data->alive);
  EXPECT_EQ(discussion->Data->nametag, NameTagState::DISCONNECTED);
  EXPECT_EQ(discussion->Data->accountName, "z");
}

TEST(ObservationPlayer, MutesBodyReplacesTheSet) {
  PlayerMuteObservation mutes;
  // A zero count is a real message: it clears seats 1 and 4 and does not mean "no change".
  mutes.Data->chatMutedPlayers = {1, 4};
  const auto bytes = testsupport::Share(Frame(ObservationType::MUTES, "00"));
  ASSERT_TRUE(mutes.ReadFrom(bytes, 0));
  EXPECT_TRUE(mutes.Data->chatMutedPlayers.empty());

  // A seat twice in one body is kept once.
  ASSERT_TRUE(mutes.ReadFrom(testsupport::Share(Frame(ObservationType::MUTES, "03 04 04 02")), 0));
  EXPECT_EQ(mutes.Data->chatMutedPlayers.Items(), (std::vector<int32_t>{4, 2}));
}

TEST(ObservationPlayer, OverlongListsAreCutToTheirCount) {
  PlayerEffectsObservation effects;
  // The count is a single byte, so 300 cannot be written; plain truncation would give 300 - 256 =
  // 44 and no longer match the entries that follow.
  effects.Data->effects.assign(300, EffectType::BREAD);
  const ByteArray& frame = effects.Write();
  // The computed size has to apply the same cut as the writer, or the two would differ by 45
  // bytes.
  EXPECT_EQ(static_cast<int32_t>(frame.size()), effects.GetTotalByteCount());
  // Two header bytes, position and count, 255 effects and one closing byte make 260. Index 3 is
  // the count, right after the header and the position.
  EXPECT_EQ(frame.size(), 2u + 2 + 255 + 1);
  EXPECT_EQ(frame[3], 255);
  auto read = ReadKind<PlayerEffectsObservation>(frame);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Data->effects.size(), 255u);
}

TEST(ObservationPlayer, LwdnUpdateBroadcastsEvenWithoutChange) {
  LwdnObservation lwdn;
  int changed = 0;
  int dataChanged = 0;
  auto a = lwdn.OnChanged.Subscribe([&](IObservation&) { ++changed; });
  auto b = lwdn.OnDataChanged.Subscribe([&](const std::shared_ptr<LwdnData>&) { ++dataChanged; });
  lwdn.UpdateData(true, false);
  EXPECT_EQ(*lwdn.Data, (LwdnData{true, false}));
  // The second call passes the same values and still raises both events, so listeners must cope
  // with repeats.
  lwdn.UpdateData(true, false);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(dataChanged, 2);
}

// The stronger value stands first in one case and second in another, so Best cannot simply return
// a fixed argument.
TEST(ObservationPlayer, MemoryTypeBestIsTheStronger) {
  EXPECT_EQ(MemoryTypeExtensions::Best(MemoryType::REVEAL, MemoryType::WHO_DIED_AND_HOW), MemoryType::REVEAL);
  EXPECT_EQ(MemoryTypeExtensions::Best(MemoryType::NONE, MemoryType::SELF), MemoryType::SELF);
  EXPECT_EQ(MemoryTypeExtensions::Best(MemoryType::FACTION, MemoryType::FACTION), MemoryType::FACTION);
}

}  // namespace
