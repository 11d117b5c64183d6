// Which phases, game types and kill reasons belong to which fixed sets, checked for every
// number a byte can carry (so values that name no member are covered too).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/records/GamePhases.h"
#include "rules/records/KillReasons.h"

namespace {

// Compares classification queries with sets of numbers written out in the tests, then checks the
// kill-reason mapping, enum names and enum numbers. The helper below asks a query about every
// value from -1 to 256, one step past a byte on either side, so a wrongly included number fails
// just as a missing one does. Range builds the larger sets from spans, and tests with named
// members tie those bare numbers to the enums.
template <typename E>
void ExpectMembersOverByteRange(bool (*query)(E), const std::set<int>& expected, const char* name) {
  for (int v = -1; v <= 256; ++v) {
    const bool member = expected.contains(v);
    EXPECT_EQ(query(static_cast<E>(v)), member) << name << " of " << v;
  }
}

// Both ends of a span are included, so {4, 7} adds 4, 5, 6 and 7, and {9, 9} adds just 9.
// Overlapping spans merge silently in the set, which is why the caller also checks the sizes.
std::set<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> out;
  for (auto [first, last] : spans) {
    for (int v = first; v <= last; ++v) out.insert(v);
  }
  return out;
}

TEST(GameTypeExtensionsTest, EachQueryAnswersByItsSet) {
  // The spans hold 1 + 4 + 11 = 16 numbers. The party set also has 16, but not the same ones: it
  // gains 2 and 20 and loses 10 and 19. Equal sizes therefore say nothing about equal members.
  const std::set<int> sixteenClassic = Range({{1, 1}, {4, 7}, {9, 19}});
  const std::set<int> partyJoinable = Range({{1, 2}, {4, 7}, {9, 9}, {11, 18}, {20, 20}});
  const std::set<int> customOnly = {2};
  struct Case {
    const char* name;
    bool (*query)(GameType);
    std::set<int> members;
  };
  const Case cases[] = {
      {"IsHostedGameMode", &GameTypeExtensions::IsHostedGameMode, customOnly},
      {"IsNonHostedGameMode", &GameTypeExtensions::IsNonHostedGameMode, sixteenClassic},
      {"IsClassicVariant", &GameTypeExtensions::IsClassicVariant, sixteenClassic},
      {"IsCustomVariant", &GameTypeExtensions::IsCustomVariant, customOnly},
      {"HostCanSetPublic", &GameTypeExtensions::HostCanSetPublic, customOnly},
      {"CanJoinFromParty", &GameTypeExtensions::CanJoinFromParty, partyJoinable},
  };
  // Several queries share one expected set, so their answers must coincide for every number.
  // Giving one of them a rule of its own means giving it its own set here.
  for (const Case& c : cases) ExpectMembersOverByteRange(c.query, c.members, c.name);
  EXPECT_EQ(sixteenClassic.size(), 16u);
  EXPECT_EQ(partyJoinable.size(), 16u);
}

// Hosted and non-hosted aren't opposites: None, Tutorial, Party and QuickPlay are neither, so
// negating one query doesn't give the other. Ranked and NewPlayerClassic are classic variants that
// still can't be joined from a party.
TEST(GameTypeExtensionsTest, NamedExamples) {
  EXPECT_TRUE(GameTypeExtensions::IsHostedGameMode(GameType::Custom));
  EXPECT_TRUE(GameTypeExtensions::IsNonHostedGameMode(GameType::Classic));
  // Neither hosted nor non-hosted.
  for (GameType type : {GameType::None, GameType::Tutorial, GameType::Party, GameType::QuickPlay}) {
    EXPECT_FALSE(GameTypeExtensions::IsHostedGameMode(type)) << ToString(type);
    EXPECT_FALSE(GameTypeExtensions::IsNonHostedGameMode(type)) << ToString(type);
  }
  EXPECT_TRUE(GameTypeExtensions::IsClassicVariant(GameType::Ranked));
  EXPECT_TRUE(GameTypeExtensions::IsClassicVariant(GameType::NewPlayerClassic));
  EXPECT_FALSE(GameTypeExtensions::IsClassicVariant(GameType::Custom));
  EXPECT_FALSE(GameTypeExtensions::IsClassicVariant(GameType::Party));
  EXPECT_TRUE(GameTypeExtensions::CanJoinFromParty(GameType::QuickPlay));
  EXPECT_TRUE(GameTypeExtensions::CanJoinFromParty(GameType::Custom));
  for (GameType type : {GameType::Ranked, GameType::Party, GameType::Tutorial, GameType::NewPlayerClassic}) {
    EXPECT_FALSE(GameTypeExtensions::CanJoinFromParty(type)) << ToString(type);
  }
  EXPECT_EQ(GameTypeExtensions::NonHostedVariants, GameTypeExtensions::ClassicModeVariants);
}

TEST(PlayPhaseExtensionsTest, DoomAndWhoDiedSets) {
  ExpectMembersOverByteRange(&PlayPhaseExtensions::IsDoomPhase, {8, 9, 10}, "IsDoomPhase");
  ExpectMembersOverByteRange(&PlayPhaseExtensions::IsWhoDiedAndHowPhase, {2, 11}, "IsWhoDiedAndHowPhase");
  EXPECT_TRUE(PlayPhaseExtensions::IsDoomPhase(PlayPhase::POST_TRIAL_DOOM));
  EXPECT_FALSE(PlayPhaseExtensions::IsDoomPhase(PlayPhase::TRIAL));
  EXPECT_TRUE(PlayPhaseExtensions::IsWhoDiedAndHowPhase(PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW));
  EXPECT_FALSE(PlayPhaseExtensions::IsWhoDiedAndHowPhase(PlayPhase::DAY));
  // Out-of-range members from the wire.
  EXPECT_FALSE(PlayPhaseExtensions::IsDoomPhase(static_cast<PlayPhase>(72)));
  // 72 is 64 + 8, and 8 is a doom phase. A lookup that shifts a 64-bit mask without first checking
  // the range could wrap the shift to 8 and answer true.
  EXPECT_FALSE(PlayPhaseExtensions::IsDoomPhase(static_cast<PlayPhase>(8 + 64)));
}

// LYNCHED is outside this set, whatever its name suggests, while HANGMAN is inside. The set is
// independent of the faction mapping: HANGMAN counts as daytime yet belongs to no faction.
TEST(KilledByReasonExtensionsTest, DaytimeReasons) {
  ExpectMembersOverByteRange(&KilledByReasonExtensions::IsDaytimeKillReason, {13, 25, 35, 11, 31, 30},
                             "IsDaytimeKillReason");
  EXPECT_FALSE(KilledByReasonExtensions::IsDaytimeKillReason(KilledByReason::LYNCHED));
  EXPECT_TRUE(KilledByReasonExtensions::IsDaytimeKillReason(KilledByReason::HANGMAN));
}

// Each reason stands in one row, and the NONE row lists those that credit nobody, VAMPIRE_ATTACKED
// among them. The set of seen numbers catches a reason placed in two rows. Its size is counted
// from this table, not from the enum, so a new member needs a row and a higher total. Numbers that
// name no reason, such as 41 and -7, map to NONE as well.
TEST(KilledByReasonExtensionsTest, EveryReasonMapsToItsFaction) {
  using K = KilledByReason;
  using F = FactionType;
  const std::vector<std::pair<F, std::vector<K>>> table = {
      {F::COVEN, {K::COVEN_ATTACKED, K::JINX_ATTACKED, K::RITUALIST_ATTACKED, K::CONJURER_ATTACKED, K::POISONED, K::HEX_BOMB}},
      {F::ZERA, {K::EXECUTED, K::VIGILANTE_SHOT, K::BG_DIED_GUARDING, K::BG_ATTACKED, K::VETERAN_ATTACKED, K::DEPUTY_SHOT,
                 K::CRUSADER_ATTACKED, K::TRAPPER_ATTACKED, K::LYNCHED, K::PROSECUTION}},
      {F::ARSONIST, {K::ARSONIST_IGNITED}},
      {F::SERIALKILLER, {K::SERIALKILLER_ATTACKED, K::SERIALKILLER_VISITED}},
      {F::JESTER, {K::JESTER_GUILT}},
      {F::WEREWOLF, {K::WEREWOLF_ATTACKED}},
      {F::APOCALYPSE, {K::PESTILENCE, K::BERSERKER_ATTACKED, K::WAR_ATTACKED, K::MASS_DEATH, K::FAMINE}},
      {F::PIRATE, {K::PIRATE_ATTACKED}},
      {F::DOOMSAYER, {K::DOOMSAYER_ATTACKED}},
      {F::SHROUD, {K::SHROUD_ATTACKED}},
      {F::EXECUTIONER, {K::EXECUTIONER_DOOM}},
      {F::NONE, {K::NONE, K::DISCONNECTED, K::HANGMAN, K::VAMPIRE_ATTACKED, K::HEART_BREAK, K::ZERA_KILLED_VIP,
                 K::LEAVING_ZERA, K::SCURVY, K::TRICKSTER_TAUNTED, K::ZERA_MEMBER_HANGED, K::KILLED_BY_HIDDEN_ROLE}},
  };
  std::set<int> seen;
  for (const auto& [faction, reasons] : table) {
    for (K reason : reasons) {
      EXPECT_EQ(KilledByReasonExtensions::GetKilledByFaction(reason), faction) << ToString(reason);
      EXPECT_TRUE(seen.insert(static_cast<int>(reason)).second) << "listed twice: " << ToString(reason);
    }
  }
  EXPECT_EQ(seen.size(), 41u);  // every member exactly once
  EXPECT_EQ(KilledByReasonExtensions::GetKilledByFaction(static_cast<K>(41)), F::NONE);
  EXPECT_EQ(KilledByReasonExtensions::GetKilledByFaction(static_cast<K>(-7)), F::NONE);
}

// Reasons that map to NONE are dropped, so the result can be shorter than the input and positions
// don't correspond. In the last case NONE and 99 vanish, and five reasons leave APOCALYPSE, COVEN,
// APOCALYPSE: the repeat is kept and nothing is sorted.
TEST(KilledByReasonExtensionsTest, FactionListKeepsOrderAndRepeats) {
  using K = KilledByReason;
  using F = FactionType;
  EXPECT_EQ(KilledByReasonExtensions::GetKilledByFactions({K::LYNCHED, K::PROSECUTION}), (std::vector<F>{F::ZERA, F::ZERA}));
  EXPECT_TRUE(KilledByReasonExtensions::GetKilledByFactions({}).empty());
  EXPECT_TRUE(KilledByReasonExtensions::GetKilledByFactions({K::VAMPIRE_ATTACKED, K::TRICKSTER_TAUNTED}).empty());
  EXPECT_EQ(KilledByReasonExtensions::GetKilledByFactions({K::FAMINE, K::NONE, K::POISONED, static_cast<K>(99), K::FAMINE}),
            (std::vector<F>{F::APOCALYPSE, F::COVEN, F::APOCALYPSE}));
}

TEST(EnumNamesTest, NamesPrintAndUnknownNumbersPrintAsNumbers) {
  EXPECT_EQ(ToString(GamePhase::PICK_NAMES), "PICK_NAMES");
  EXPECT_EQ(ToString(PlayPhase::TRIBUNAL), "TRIBUNAL");
  EXPECT_EQ(ToString(static_cast<PlayPhase>(23)), "23");
  EXPECT_EQ(ToString(TrialPhase::HANGMAN_EXECUTION_LAST_WILL), "HANGMAN_EXECUTION_LAST_WILL");
  // TrialPhase is one byte wide, so its number has to be widened before printing; streamed as it
  // is, a byte would come out as a character.
  EXPECT_EQ(ToString(static_cast<TrialPhase>(200)), "200");
  EXPECT_EQ(ToString(ResultsPhase::CLEAN_UP), "CLEAN_UP");
  EXPECT_EQ(ToString(LobbyPhase::JOINING), "JOINING");
  EXPECT_EQ(ToString(GameType::DraculasPalace), "DraculasPalace");
  EXPECT_EQ(ToString(static_cast<GameType>(-1)), "-1");
  EXPECT_EQ(ToString(KilledByReason::KILLED_BY_HIDDEN_ROLE), "KILLED_BY_HIDDEN_ROLE");
  EXPECT_EQ(ToString(KillType::POSSESSION), "POSSESSION");
  // KillTypeName differs from ToString on unknown numbers: it gives an empty string, not the
  // decimal, so a caller can tell that there is no name.
  EXPECT_EQ(KillTypeName(static_cast<KillType>(9)), "");
}

// Members inserted or removed in the middle of an enum shift those after them if they are numbered
// implicitly; these anchors expose that. The sizes matter too: a four-byte PlayPhase can hold
// values beyond a byte, whereas a one-byte enum would cut them down.
TEST(EnumNamesTest, ValuesKeepTheirNumbers) {
  EXPECT_EQ(static_cast<int>(PlayPhase::NIGHT_START), 12);
  EXPECT_EQ(static_cast<int>(PlayPhase::FIRST_DAY), 15);
  EXPECT_EQ(static_cast<int>(PlayPhase::TRIBUNAL), 22);
  EXPECT_EQ(static_cast<int>(TrialPhase::EXECUTIONER_REVEAL), 13);
  EXPECT_EQ(static_cast<int>(GameType::NewPlayerClassic), 19);
  EXPECT_EQ(static_cast<int>(GameType::QuickPlay), 20);
  EXPECT_EQ(static_cast<int>(KilledByReason::SERIALKILLER_VISITED), 28);
  EXPECT_EQ(static_cast<int>(KillType::EXECUTED), 8);
  EXPECT_EQ(sizeof(TrialPhase), 1u);
  EXPECT_EQ(sizeof(KillType), 1u);
  EXPECT_EQ(sizeof(PlayPhase), 4u);
}

}  // namespace
