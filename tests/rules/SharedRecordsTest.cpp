// Behaviour of the shared records beyond their wire forms: trial queries, meetings, kill
// presets, customization copies and comparisons, name-list pods, scrolls and trinkets,
// abilities and host options.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "rules/roles/Abilities.h"
#include "rules/records/CharacterNames.h"
#include "rules/records/Customization.h"
#include "rules/records/DeathRecords.h"
#include "rules/decks/HostOptions.h"
#include "rules/records/OwnedItems.h"
#include "rules/records/TrialRecords.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(TrialDataTest, ProsecutionAndHangmanByProsecutorSeat) {
  const TrialData none = TrialData::Invalid();
  EXPECT_FALSE(none.IsValid());
  EXPECT_FALSE(none.IsProsecution());
  EXPECT_FALSE(none.IsHangman());
  EXPECT_EQ(none.phaseEndTime, platform::DateTime{0});
  // A default-constructed trial and Invalid() are interchangeable, so either can stand for "no
  // trial".
  EXPECT_EQ(TrialData(), none);

  // The prosecutor number carries two meanings: 0 to 15 is a seat and makes a prosecution, 240
  // marks a Hangman trial, and 16 and -1 are neither. The rows sit on the edges of the seat range.
  struct Case {
    int prosecutor;
    bool prosecution;
    bool hangman;
  };
  for (Case c : {Case{0, true, false}, Case{15, true, false}, Case{16, false, false}, Case{-1, false, false},
                 Case{240, false, true}}) {
    const TrialData trial(2, c.prosecutor, TrialPhase::DEFENSE, platform::DateTime{0}, TrialVerdict::NONE, false);
    // Validity does not depend on the prosecutor; a trial with -1 is still valid.
    EXPECT_TRUE(trial.IsValid());
    EXPECT_EQ(trial.IsProsecution(), c.prosecution) << c.prosecutor;
    EXPECT_EQ(trial.IsHangman(), c.hangman) << c.prosecutor;
  }
  // The marker and the enum member must stay the same number, 240, or the last row above would no
  // longer stand for the Hangman.
  EXPECT_EQ(TrialData::HangmanProsecutor, static_cast<int>(Role::HANGMAN));
}

TEST(TrialDataTest, EndsInSecondsCountsFromNow) {
  // Must exist before the trials are built. It holds time still, so the constructor's reading and
  // the one in the expectation are identical and can be compared exactly.
  testsupport::ManualClockScope clock;
  // A float in the fourth place means seconds from now, while a DateTime is taken as the end
  // itself. So 0.0f gives the current time, not DateTime{0}.
  EXPECT_EQ(TrialData(1, -1, TrialPhase::VOTING, 0.0f, TrialVerdict::NONE, false).phaseEndTime, clock.clock.UtcNow());
  EXPECT_EQ(TrialData(1, -1, TrialPhase::VOTING, 18.0f, TrialVerdict::NONE, true).phaseEndTime,
            clock.clock.UtcNow().AddSeconds(18));
}

TEST(TrialVotesTest, DefaultsAndPlayerResults) {
  EXPECT_EQ(TrialVote{}.vote, TrialVote::TrialVoteEnum::NONE);
  // The default lies far outside the player values, so a vote never cast cannot be read as one for
  // P0.
  EXPECT_EQ(static_cast<int>(TrialVote::TrialVoteEnum::NONE), 100);
  EXPECT_EQ(TrialVote{}.voteWeight, 1);
  EXPECT_EQ(JudgmentVote{}.vote, JudgmentVote::JudgmentVoteEnum::ABSTAIN);
  EXPECT_TRUE(TrialVoteEnumUtils::IsPlayerResult(TrialVote::TrialVoteEnum::P0));
  EXPECT_TRUE(TrialVoteEnumUtils::IsPlayerResult(TrialVote::TrialVoteEnum::P16));
  // The player range ends at P16, so 17 is the first value refused; the special markers in the
  // loop are refused as well.
  EXPECT_FALSE(TrialVoteEnumUtils::IsPlayerResult(static_cast<TrialVote::TrialVoteEnum>(17)));
  for (auto v : {TrialVote::TrialVoteEnum::NONE, TrialVote::TrialVoteEnum::SKIP, TrialVote::TrialVoteEnum::FINALRESULT}) {
    EXPECT_FALSE(TrialVoteEnumUtils::IsPlayerResult(v)) << ToString(v);
  }
  EXPECT_EQ(ToString(TrialVote::TrialVoteEnum::P12), "P12");
  EXPECT_EQ(ToString(JudgmentVote::JudgmentVoteEnum::INNOCENT), "INNOCENT");
  EXPECT_EQ(ToString(TrialVerdict::GUILTY), "GUILTY");
}

TEST(ZeraMeetingInfoTest, EndRestoresANewRecord) {
  ZeraMeetingInfo meeting;
  meeting.Start(3, 7, KillType::POISONING);
  EXPECT_TRUE(meeting.isActive);
  EXPECT_EQ(meeting.reporterId, 3);
  EXPECT_EQ(meeting.targetId, 7);
  EXPECT_EQ(meeting.killType, KillType::POISONING);
  meeting.End();
  // Comparing with a new record checks all that takes part in equality, so a reporter, target or
  // kill type left over from Start would show.
  EXPECT_EQ(meeting, ZeraMeetingInfo{});
}

TEST(DeathRecordsTest, DefaultsAndPresets) {
  const KillRecord record;
  // A new record belongs to no player yet, but already counts as a recent daytime death that has
  // not been sent.
  EXPECT_EQ(record.playerId, KillRecord::NONE);
  EXPECT_TRUE(record.killedByReasons.empty());
  EXPECT_TRUE(record.isDay);
  EXPECT_TRUE(record.recentlyDead);
  EXPECT_FALSE(record.wasSent);

  const KillData traitor = KillData::TraitorKill();
  EXPECT_EQ(traitor.killType, KillType::DEFAULT);
  EXPECT_EQ(traitor.killerAnimation, CharacterAnimation::KILL);
  EXPECT_EQ(traitor.targetAnimation, CharacterAnimation::KILLED);
  EXPECT_TRUE(traitor.createsCorpse);
  const KillData doom = KillData::DoomKill();
  EXPECT_EQ(doom.killType, KillType::DOOM);
  EXPECT_EQ(doom.killerAnimation, CharacterAnimation::NONE);
  // Not const, because the corpse flag is flipped below to prove that the rest of the record
  // matches the doom preset.
  KillData guilt = KillData::GuiltKill();
  EXPECT_FALSE(guilt.createsCorpse);
  guilt.createsCorpse = true;
  EXPECT_EQ(guilt, doom);  // the only difference

  const PreDiscussionInfoRecord info;
  // The defaults for an unset player differ between records: 255 here, -1 in PlayerDoom and
  // PlayerAnimation below. A check for one will miss the other.
  EXPECT_EQ(info.playerId, 255);
  EXPECT_EQ(info.targetApparentId, 255);
  EXPECT_EQ(info.infoRecordType, PreDiscussionInfoRecord::InfoRecordType::NONE);
  EXPECT_EQ(PlayerDoom{}.playerPosition, -1);
  EXPECT_EQ(PlayerAnimation{}.otherPlayerId, -1);
  const FinishedSpell spell(AbilityType::AFK, true);
  EXPECT_EQ(spell.SpellAbilityType, AbilityType::AFK);
  EXPECT_TRUE(spell.WasInterrupted);
  EXPECT_EQ(ToString(WinType::CULTIST_CONVERSION), "CULTIST_CONVERSION");
  EXPECT_EQ(ToString(WhoDiedAndHowSubphase::Role), "Role");
  EXPECT_EQ(ToString(DoomType::DOOMSAYER_LEAVES), "DOOMSAYER_LEAVES");
  EXPECT_EQ(ToString(static_cast<WinType>(12)), "12");
}

// The smallest int32 marks the number fields of an invalid record. It differs from the ordinary
// default of -1, so a fresh record and an invalid one can be told apart. The bool has no spare
// value to act as a marker and stays false.
TEST(CustomizationTest, InvalidSelectionsDifferFromEveryRealRecord) {
  const PlayerCustomizationSelections invalid = PlayerCustomizationSelections::NewInvalid();
  EXPECT_EQ(invalid.playerPosition, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(invalid.trinketRoleSelection, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(invalid.decreaseScrollEquip5, std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(invalid.streamerMode);
  EXPECT_FALSE(invalid.MemberwiseEquals(PlayerCustomizationSelections{}));
  EXPECT_TRUE(invalid.MemberwiseEquals(PlayerCustomizationSelections::NewInvalid()));
  EXPECT_EQ(PlayerCustomizationSelections{}.playerPosition, -1);
}

TEST(CustomizationTest, EveryFieldTakesPartInEquality) {
  PlayerCustomizationSelections a;
  PlayerCustomizationSelections b = a.ShallowCopy();
  EXPECT_TRUE(a.MemberwiseEquals(b));
  b.decreaseScrollEquip5 = 4;
  EXPECT_FALSE(a.MemberwiseEquals(b));
  // Puts b back in step with a. Without this the scroll change would still make them differ, and
  // the streamerMode check would prove nothing.
  b = a;
  b.streamerMode = true;
  EXPECT_FALSE(a.MemberwiseEquals(b));
  // A copy is its own object.
  PlayerCustomizationSelections copy = a.ShallowCopy();
  copy.skinId = 12;
  // The change to the copy must not reach back into the original.
  EXPECT_EQ(a.skinId, 0);
  EXPECT_FALSE(copy.MemberwiseEquals(a));
}

TEST(CustomizationTest, DecorationStateCopiesIntoThePlayersRecord) {
  const PlayerDecorationState fresh;
  // House numbers start at 1 by default, not 0, in both the plain state and the player's record.
  EXPECT_EQ(fresh.houseId, 1);
  EXPECT_EQ(fresh.playerId, -1);
  EXPECT_EQ(DecorationState{}.houseId, 1);

  DecorationState decor;
  decor.floorSelection = 5;
  decor.floorDecoration = 9;
  decor.cornerD = 3;
  PlayerDecorationState player;
  // Copies only the decoration part. The player's id is not in the source, so it keeps its value
  // of -1, as checked below.
  player.SetData(decor);
  EXPECT_EQ(player.floorSelection, 5);
  EXPECT_EQ(player.floorDecoration, 9);
  EXPECT_EQ(player.cornerD, 3);
  EXPECT_EQ(player.playerId, -1);
  // The cast limits the comparison to the shared base part, leaving playerId out.
  EXPECT_EQ(static_cast<const DecorationState&>(player), decor);

  PlayerDecorationState copy = player.ShallowCopy();
  copy.playerId = 4;
  EXPECT_EQ(player.playerId, -1);
  EXPECT_EQ(copy.floorDecoration, 9);
  EXPECT_EQ(ToString(InteractableType::Teleporter), "Teleporter");
  EXPECT_EQ(InteractableDefinition{}.PreviewInteractableType, PreviewInteractableType::None);
}

TEST(CharacterNamesTest, PodAndUnpodKeepLanguagesAndOrder) {
  CharacterNamesListData english;
  english.languageName = "English";
  english.languageId = static_cast<Language>(0);
  english.maleNames = {"Abe", "Bo"};
  english.femaleNames = {"Cy"};
  english.otherNames = {"Dee"};
  CharacterNamesListData korean;
  korean.languageName = "Korean";
  // The id differs from the list position on purpose: reading 10 back from dataPods[1] shows that
  // the stored id is kept, not an index.
  korean.languageId = static_cast<Language>(10);
  // The other two lists stay empty, so the round trip also covers languages without names of some
  // kind.
  korean.maleNames = {"Min"};
  CharacterNamesListDataCollection collection;
  collection.characterNamesList = {english, korean};

  CharacterNamesListDataCollectionPod pod;
  pod.Pod(collection);
  // Stops the test here on a wrong size, since the next lines index into the list.
  ASSERT_EQ(pod.dataPods.size(), 2u);
  EXPECT_EQ(pod.dataPods[1].iLanguageId, 10);
  EXPECT_EQ(pod.dataPods[0].sMaleNames, (std::vector<std::string>{"Abe", "Bo"}));
  const CharacterNamesListDataCollection back = pod.Unpod();
  EXPECT_EQ(back, collection);
  EXPECT_TRUE(back.characterNamesList[1].femaleNames.empty());

  pod.Pod(CharacterNamesListDataCollection{});  // a fresh list, not appended to the old one
  EXPECT_TRUE(pod.dataPods.empty());

  const CellCastData cast;
  EXPECT_TRUE(cast.characters.empty() && cast.pets.empty());
  EXPECT_TRUE(CellCharacterData{}.skins.empty());
}

TEST(OwnedItemsTest, TrinketLots) {
  struct Case {
    int level;
    int tier;
    int lots;
  };
  // The tier 0 rows fit 10 plus 1 per level up to 10, then 2 per level up to 20, 4 up to 30 and 5
  // beyond: level 31 gives 10 + 10 + 20 + 40 + 5 = 85. Levels of zero or less give the base 10.
  // Tiers 1 to 5 add 30, 110, 210, 410 and 810, so level 31 at tier 5 gives 895; tiers outside
  // that range add nothing. The last row must stop at the largest int instead of overflowing.
  const Case cases[] = {{1, 0, 11},   {10, 0, 20},  {11, 0, 22},  {20, 0, 40},   {21, 0, 44},
                        {30, 0, 80},  {31, 0, 85},  {-5, 0, 10},  {0, 0, 10},    {10, 3, 230},
                        {31, 5, 895}, {5, 1, 45},   {5, 2, 125},  {5, 4, 425},   {5, 6, 15},
                        {5, -1, 15},  {std::numeric_limits<int32_t>::max(), 5, std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) {
    Trinket trinket;
    trinket.Level = c.level;
    trinket.Tier = c.tier;
    EXPECT_EQ(trinket.CalculateLots(), c.lots) << "level " << c.level << " tier " << c.tier;
  }
  EXPECT_EQ(Trinket{}.Level, 1);
}

TEST(OwnedItemsTest, ScrollDataReadsInGroupsOfFour) {
  // No data does not mean no scrolls: five blank ones come back, so the result can be indexed like
  // a set of empty slots.
  const std::vector<Scroll> empty = Scroll::DeserializeScrollData({}, false);
  ASSERT_EQ(empty.size(), 5u);
  for (const Scroll& scroll : empty) {
    EXPECT_EQ(scroll.m_id, 0);
    EXPECT_FALSE(scroll.m_bIsIncrease);
  }
  // Six numbers make one full group and one partial group, 9 and 3, whose missing places are
  // filled with zero. The flag is passed on to each scroll.
  const std::vector<Scroll> two = Scroll::DeserializeScrollData({7, 2, 14, 1, 9, 3}, true);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], (Scroll{7, 2, 14, 1, true}));
  EXPECT_EQ(two[1], (Scroll{9, 3, 0, 0, true}));
  // Exactly eight numbers give two scrolls, with no blank one added at the end.
  EXPECT_EQ(Scroll::DeserializeScrollData({1, 2, 3, 4, 5, 6, 7, 8}, true).size(), 2u);
}

TEST(OwnedItemsTest, TextsAndFeatureSwitches) {
  EXPECT_EQ((ScrollsOwned{12, 3}).ToString(), "[Scroll 12 x3]");
  EXPECT_EQ((AccountItemOwned{4, 1}).ToString(), "[AccountItem 4 x1]");
  // None cannot be switched on: the call is accepted, but the switch still reads as off.
  Feature::SetFeatureEnabled(Feature::Switch::None, true);
  EXPECT_FALSE(Feature::IsFeatureEnabled(Feature::Switch::None));
  EXPECT_EQ(Feature::switches.size(), 1u);
  EXPECT_EQ(ReportData{}.ReportDetails, "");
}

TEST(AbilityGroupTest, AskingForUsesCreatesAnEnabledRecord) {
  AbilityGroup group;
  // Asking for uses is not a pure read: it creates the missing record, which is why HasAbility is
  // true on the next line. GetTargets below does the same.
  EXPECT_EQ(group.GetUses(AbilityType::AFK), 0);
  ASSERT_TRUE(group.HasAbility(AbilityType::AFK));
  const auto created = group.GetAbility(AbilityType::AFK);
  EXPECT_EQ(created->abilityStatus, AbilityStatus::ENABLED);
  EXPECT_TRUE(created->isRoleBlockable);
  EXPECT_EQ(created->type, AbilityType::AFK);
  EXPECT_EQ(group.GetTargets(static_cast<AbilityType>(2)), TargetType::NONE);  // unnamed types are kept too
  EXPECT_TRUE(group.HasAbility(static_cast<AbilityType>(2)));

  // Unlike the getters above, TryGetAbility must not create anything. For a missing type it leaves
  // the pointer null, and HasAbility still answers false afterwards.
  std::shared_ptr<PlayerAbility> found;
  EXPECT_FALSE(group.TryGetAbility(static_cast<AbilityType>(5), found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(group.HasAbility(static_cast<AbilityType>(5)));
  EXPECT_TRUE(group.TryGetAbility(AbilityType::AFK, found));
  // Pointer equality: the caller gets the group's own record, so changes made through it are seen
  // by the group.
  EXPECT_EQ(found, created);
}

TEST(AbilityGroupTest, SetReplacesAndRemoveAndResetClearWhatTheyDrop) {
  AbilityGroup group;
  // Creates a record for type 3 that SetAbility then replaces. The new record is filed under its
  // own type field, so that must be set first; uses go from 2 to 9 and the group still holds one
  // ability.
  group.SetUses(static_cast<AbilityType>(3), 2);
  auto replacement = std::make_shared<PlayerAbility>();
  replacement->type = static_cast<AbilityType>(3);
  replacement->uses = 9;
  replacement->targetType = TargetType::SELF | TargetType::BODY;
  group.SetAbility(replacement);
  EXPECT_EQ(group.GetUses(static_cast<AbilityType>(3)), 9);
  EXPECT_EQ(group.abilities.size(), 1u);

  group.Remove(AbilityType::AFK);  // missing: nothing happens
  EXPECT_EQ(group.abilities.size(), 1u);
  group.Remove(static_cast<AbilityType>(3));
  EXPECT_TRUE(group.abilities.empty());
  // The group shares the record with whoever else holds it, and Remove clears its uses and targets
  // before letting go. Anyone keeping a pointer sees 0 uses instead of the old 9.
  EXPECT_EQ(replacement->uses, 0);
  EXPECT_EQ(replacement->targetType, TargetType::NONE);

  group.SetUses(AbilityType::AFK, 4);
  group.SetUses(static_cast<AbilityType>(1), 6);
  // These pointers keep the records alive after Reset empties the group, so the loop below can
  // inspect what was done to them.
  const std::vector<std::shared_ptr<PlayerAbility>> held = group.GetAbilities();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0]->type, static_cast<AbilityType>(1));  // ascending type order
  group.Reset();
  EXPECT_TRUE(group.abilities.empty());
  for (const auto& ability : held) {
    EXPECT_EQ(ability->uses, 0);
    EXPECT_EQ(ability->abilityStatus, AbilityStatus::ENABLED);  // status stays
  }
  EXPECT_EQ(ToString(static_cast<AbilityType>(4)), "4");
  EXPECT_EQ(ToString(AbilityStatus::ACTIVE), "ACTIVE");
}

TEST(HostOptionsTest, ShowNamesStepsThroughItsTwoChoices) {
  HostOptions options;
  const auto names = HostOptions::Type::SHOW_NAMES;
  // Selection 0 is "Show" with the value true, and selection 1 is "Hide" with the value false.
  EXPECT_EQ(options.GetOptionSelection(names), 0);
  EXPECT_TRUE(options.GetOptionValue<bool>(names));
  EXPECT_EQ(options.GetDescription(names), "Show");
  EXPECT_EQ(HostOptions::GetTitle(names), "GUI_GAME_OPTIONS_DESC_0");
  // Next and Prev only work out a selection; nothing changes until SetOption is called. With two
  // choices both wrap round to the same answer, 1 from 0 and 0 from 1.
  EXPECT_EQ(options.Next(names), 1);
  EXPECT_EQ(options.Prev(names), 1);
  options.SetOption(names, options.Next(names));
  EXPECT_FALSE(options.GetOptionValue<bool>(names));
  EXPECT_EQ(options.GetDescription(names), "Hide");
  EXPECT_EQ(options.Next(names), 0);
  EXPECT_EQ(options.Prev(names), 0);
  options.Reset();
  EXPECT_EQ(options.GetOptionSelection(names), 0);
  ASSERT_NE(HostOptions::GetChoice(names), nullptr);
  EXPECT_EQ(HostOptions::GetChoice(names)->options.size(), 2u);
  EXPECT_EQ(HostOptions::GetChoice(HostOptions::Type::COUNT), nullptr);
  // After Reset the selected value is true, which would convert to 1. The 0 shows that a
  // mismatched type gives a default instead of a conversion.
  EXPECT_EQ(options.GetOptionValue<int>(names), 0);  // asked with the wrong value type
}

TEST(HostOptionsTest, ASelectionThatNamesNoChoiceNeverIndexesTheTable) {
  testsupport::CapturingLogger logger;
  HostOptions options(&logger);
  const auto names = HostOptions::Type::SHOW_NAMES;
  // Only 0 and 1 name a choice, so 2 is the first number past the end and -1 the first before the
  // start. Each attempt leaves the selection at 0 and logs one warning, hence the count of two.
  options.SetOption(names, 2);
  EXPECT_EQ(options.GetOptionSelection(names), 0);
  options.SetOption(names, -1);
  EXPECT_EQ(options.GetOptionSelection(names), 0);
  EXPECT_EQ(logger.Count(testsupport::Level::Warning), 2u) << logger.Dump();

  // A selection written straight into the field (say from a saved deck) is read as the start.
  options.selections[0] = 40;
  // Each reader treats the stored 40 as selection 0, so Next gives 1 and not 41.
  EXPECT_TRUE(options.GetOptionValue<bool>(names));
  EXPECT_EQ(options.GetDescription(names), "Show");
  EXPECT_EQ(options.Next(names), 1);
  options.SetOption(HostOptions::Type::COUNT, 1);  // no such option: ignored
  // The field still holds 40: reading falls back without repairing it, and the refused COUNT write
  // has not touched it either.
  EXPECT_EQ(options.selections[0], 40);
  EXPECT_TRUE(logger.HasPrefix(testsupport::Level::Warning, "Host option COUNT does not exist")) << logger.Dump();
}

}  // namespace
