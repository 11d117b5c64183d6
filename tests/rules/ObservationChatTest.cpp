/*
 * Puts the chat phases of a player through silence, death, trials, jail and entertainment, and
 * compares the resulting play and trial sets with expected lists. The sets keep the order in which
 * phases were added, and that order reaches the wire, so the vector comparisons are
 * order-sensitive. Some cases feed hand-written bodies to ReadFrom or send a changed observation
 * through a round trip. Counting listens to both events of an observation to tell operations that
 * broadcast from those that only edit the sets. The last case checks the separate, shared lists of
 * chattable trial phases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rules/observations/ChatAvailability.h"
#include "tests/support/Bytes.h"
#include "tests/support/ObservationTesting.h"

using namespace testsupport;

namespace {

using P = PlayPhase;
using T = TrialPhase;

const std::vector<PlayPhase> kStandardPlay = {P::FIRST_DISCUSSION, P::DISCUSSION, P::VOTING, P::TRIBUNAL,
                                              P::NIGHT_START};
const std::vector<TrialPhase> kStandardTrial = {T::VOTING, T::RESULTS, T::EXECUTION, T::EXECUTION_REVEAL,
                                                T::EXECUTION_LAST_WILL};
// The play phases left by HandleDeath after a silence has emptied the set, in the order they are
// added. NIGHT is included, while FIRST_DISCUSSION from the standard list is not.
const std::vector<PlayPhase> kDeadPlay = {
    P::DAY,         P::WHO_DIED_AND_HOW,  P::DISCUSSION,         P::VOTING,         P::VOTING_RESULTS,
    P::PRE_DISCUSSION_DOOM, P::POST_DISCUSSION_DOOM, P::POST_TRIAL_DOOM, P::POST_TRIAL_WHO_DIED_AND_HOW,
    P::NIGHT_START, P::NIGHT,             P::NIGHT_END_CINEMATIC, P::PRE_DISCUSSION, P::NIGHT_WRAP_UP,
    P::TRIBUNAL};

// Builds the trial set expected after a death: phases already held keep their places, then the
// missing ones from 1 to 18 follow in numeric order. The standard set holds 5, 6, 9, 10 and 11, so
// the rest continues with 1, 2, 3, 4, 7, 8, 12 and up to 18; value 0 is left out.
std::vector<TrialPhase> AllTrialPhasesAfter(const std::vector<TrialPhase>& held) {
  std::vector<TrialPhase> out = held;
  for (int v = 1; v <= 18; ++v) {
    const auto phase = static_cast<TrialPhase>(v);
    if (std::find(out.begin(), out.end(), phase) == out.end()) out.push_back(phase);
  }
  return out;
}

// The handlers capture this, so a Counting must stay where it was built: a copy would leave them
// updating the first object. The counters are declared before the subscriptions and are therefore
// initialised before either handler can run.
struct Counting {
  explicit Counting(ChatAvailableStagesObservation& o)
      : a(o.OnChanged.Subscribe([this](IObservation&) { ++changed; })),
        b(o.OnDataChanged.Subscribe([this](const std::shared_ptr<ActiveChatStagesInfo>&) { ++dataChanged; })) {}
  int changed = 0;
  int dataChanged = 0;
  platform::Subscription a;
  platform::Subscription b;
};

TEST(ObservationChat, NewObservationHasTheStandardChat) {
  ChatAvailableStagesObservation chat;
  EXPECT_EQ(chat.Data->usablePlayStages.Items(), kStandardPlay);
  EXPECT_EQ(chat.Data->usableTrialStages.Items(), kStandardTrial);
  EXPECT_FALSE(chat.Data->m_bIsVIP);
  EXPECT_FALSE(chat.m_bIsSilenced);
  // Each set is a count followed by one byte per phase, and the VIP flag closes the body: (1 + 5)
  // + (1 + 5) + 1 = 13 bytes.
  EXPECT_EQ(BodyHex(chat), "05 10 03 04 16 0C 05 05 06 09 0A 0B 00");
  EXPECT_EQ(chat.GetMessageBodyByteCount(), 13);
}

TEST(ObservationChat, BodiesReplaceBothSets) {
  ChatAvailableStagesObservation chat;
  // Two zero counts and a zero flag. The standard phases the observation started with must be
  // gone, so reading replaces the sets and does not merge into them.
  ASSERT_TRUE(chat.ReadFrom(Share(Frame(ObservationType::CHAT_AVAILABLE_STAGES, "00 00 00")), 0));
  EXPECT_TRUE(chat.Data->usablePlayStages.empty());
  EXPECT_TRUE(chat.Data->usableTrialStages.empty());
  EXPECT_FALSE(chat.Data->m_bIsVIP);

  // One play phase, 0D for NIGHT, then no trial phases and the VIP flag set, read into the same
  // object as before.
  ASSERT_TRUE(chat.ReadFrom(Share(Frame(ObservationType::CHAT_AVAILABLE_STAGES, "01 0D 00 01")), 0));
  EXPECT_EQ(chat.Data->usablePlayStages.Items(), (std::vector<PlayPhase>{P::NIGHT}));
  EXPECT_TRUE(chat.Data->usableTrialStages.empty());
  EXPECT_TRUE(chat.Data->m_bIsVIP);

  // Round trip of a changed set, in the order its phases were added.
  ChatAvailableStagesObservation written;
  written.HandleDeath();
  written.Data->m_bIsVIP = true;
  auto read = testsupport::RoundTrip(written);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read->Data, *written.Data);
}

TEST(ObservationChat, DeathSilenceAndTheirUndoing) {
  ChatAvailableStagesObservation chat;
  chat.Silence();
  EXPECT_TRUE(chat.m_bIsSilenced);
  EXPECT_TRUE(chat.Data->usablePlayStages.empty());
  EXPECT_TRUE(chat.Data->usableTrialStages.empty());
  chat.HandleDeath();
  EXPECT_EQ(chat.Data->usablePlayStages.Items(), kDeadPlay);
  EXPECT_EQ(chat.Data->usableTrialStages.Items(), AllTrialPhasesAfter({}));

  ChatAvailableStagesObservation alive;
  alive.HandleDeath();
  EXPECT_EQ(alive.Data->usableTrialStages.Items(), AllTrialPhasesAfter(kStandardTrial)) << "the trial set only widens";

  ChatAvailableStagesObservation quiet;
  quiet.Silence();
  // The argument decides whether NIGHT is added: false restores exactly the standard sets, true
  // appends NIGHT behind the standard play phases.
  quiet.ClearSilence(false);
  EXPECT_FALSE(quiet.m_bIsSilenced);
  EXPECT_EQ(quiet.Data->usablePlayStages.Items(), kStandardPlay);
  EXPECT_EQ(quiet.Data->usableTrialStages.Items(), kStandardTrial);
  quiet.Silence();
  quiet.ClearSilence(true);
  std::vector<PlayPhase> withNight = kStandardPlay;
  withNight.push_back(P::NIGHT);
  EXPECT_EQ(quiet.Data->usablePlayStages.Items(), withNight);
}

TEST(ObservationChat, TrialsAddAndResetTheirPhases) {
  ChatAvailableStagesObservation silenced;
  silenced.Silence();
  silenced.StartTrialAsDefendant();
  // A silenced defendant gains DEFENSE alone; the exact comparison rules out LAST_WORDS, which a
  // defendant who can speak does receive below.
  EXPECT_EQ(silenced.Data->usableTrialStages.Items(), (std::vector<TrialPhase>{T::DEFENSE}));
  silenced.StartProsecutionAsDefendant();
  EXPECT_EQ(silenced.Data->usableTrialStages.Items(), (std::vector<TrialPhase>{T::DEFENSE, T::PROSECUTION}));

  ChatAvailableStagesObservation speaking;
  speaking.StartTrialAsDefendant();
  speaking.StartProsecutionAsDefendant();
  EXPECT_TRUE(speaking.Data->usableTrialStages.Contains(T::DEFENSE));
  EXPECT_TRUE(speaking.Data->usableTrialStages.Contains(T::LAST_WORDS));
  EXPECT_TRUE(speaking.Data->usableTrialStages.Contains(T::PROSECUTION_LAST_WORDS));
  // The reset restores the standard list in its original order, removing what both defendant calls
  // added.
  speaking.ResetTrial();
  EXPECT_EQ(speaking.Data->usableTrialStages.Items(), kStandardTrial);

  ChatAvailableStagesObservation prosecutor;
  prosecutor.StartProsecutionAsProsecutor();
  EXPECT_TRUE(prosecutor.Data->usableTrialStages.Contains(T::PROSECUTION));
  // The prosecutor shares PROSECUTION with the defendant but does not get the last words that
  // follow it.
  EXPECT_FALSE(prosecutor.Data->usableTrialStages.Contains(T::PROSECUTION_LAST_WORDS));
}

TEST(ObservationChat, JailAndEntertainmentMoveOnlyTheNight) {
  ChatAvailableStagesObservation jailed;
  {
    Counting events(jailed);
    jailed.AddJail();
    EXPECT_TRUE(jailed.Data->usablePlayStages.Contains(P::NIGHT));
    EXPECT_EQ(events.changed, 1);
  }

  ChatAvailableStagesObservation vip;
  vip.Data->m_bIsVIP = true;
  {
    Counting events(vip);
    vip.AddJail();
    // For a VIP, AddJail takes NIGHT away instead of adding it. With no NIGHT to remove, the sets
    // stay as they are and neither event is raised.
    EXPECT_EQ(vip.Data->usablePlayStages.Items(), kStandardPlay);
    EXPECT_EQ(events.changed, 0) << "a VIP without the night: nothing happens";
    vip.AddStage(P::NIGHT);
    vip.AddJail();
    EXPECT_FALSE(vip.Data->usablePlayStages.Contains(P::NIGHT));
    // The single event belongs to the second AddJail, since AddStage edits the set without
    // broadcasting.
    EXPECT_EQ(events.changed, 1);
    EXPECT_EQ(events.dataChanged, 1);
  }

  ChatAvailableStagesObservation socialite;
  socialite.SocialiteEntertaining();
  EXPECT_TRUE(socialite.Data->usablePlayStages.Contains(P::NIGHT));
  // True keeps the night open after the entertainment ends, false closes it.
  socialite.ClearEntertainment(true);
  EXPECT_TRUE(socialite.Data->usablePlayStages.Contains(P::NIGHT));
  socialite.ClearEntertainment(false);
  EXPECT_FALSE(socialite.Data->usablePlayStages.Contains(P::NIGHT));
}

TEST(ObservationChat, WhichOperationsBroadcast) {
  struct Case {
    const char* name;
    std::function<void(ChatAvailableStagesObservation&)> apply;
    int broadcasts;
  };
  // Editing the sets directly stays silent, so a caller who wants listeners to know must broadcast
  // separately. The game operations raise each event once, even when nothing changes: ResetTrial
  // on a fresh observation finds the standard trial set already in place.
  const Case cases[] = {
      {"InitializeStandardChat", [](auto& o) { o.InitializeStandardChat(); }, 0},
      {"AddStage play", [](auto& o) { o.AddStage(P::DAY); }, 0},
      {"RemoveStage play", [](auto& o) { o.RemoveStage(P::VOTING); }, 0},
      {"AddStage trial", [](auto& o) { o.AddStage(T::HANGMAN); }, 0},
      {"RemoveStage trial", [](auto& o) { o.RemoveStage(T::VOTING); }, 0},
      {"HandleDeath", [](auto& o) { o.HandleDeath(); }, 1},
      {"AddJail", [](auto& o) { o.AddJail(); }, 1},
      {"StartTrialAsDefendant", [](auto& o) { o.StartTrialAsDefendant(); }, 1},
      {"StartProsecutionAsProsecutor", [](auto& o) { o.StartProsecutionAsProsecutor(); }, 1},
      {"StartProsecutionAsDefendant", [](auto& o) { o.StartProsecutionAsDefendant(); }, 1},
      {"ResetTrial", [](auto& o) { o.ResetTrial(); }, 1},
      {"Silence", [](auto& o) { o.Silence(); }, 1},
      {"ClearSilence", [](auto& o) { o.ClearSilence(false); }, 1},
      {"SocialiteEntertaining", [](auto& o) { o.SocialiteEntertaining(); }, 1},
      {"ClearEntertainment", [](auto& o) { o.ClearEntertainment(true); }, 1},
  };
  for (const Case& c : cases) {
    // A fresh observation per row keeps one operation's sets and counts from reaching the next.
    ChatAvailableStagesObservation chat;
    Counting events(chat);
    c.apply(chat);
    EXPECT_EQ(events.changed, c.broadcasts) << c.name;
    EXPECT_EQ(events.dataChanged, c.broadcasts) << c.name;
  }
}

TEST(ObservationChat, TrialChattableLists) {
  EXPECT_EQ(TrialChattablePhaseLists::DefendantTextChattablePhases.Count(), 5);
  EXPECT_TRUE(TrialChattablePhaseLists::DefendantTextChattablePhases.Contains(T::PROSECUTION_LAST_WORDS));
  // LAST_WORDS is missing here although StartTrialAsDefendant adds it to an observation's own set;
  // the two are kept separately and can differ.
  EXPECT_FALSE(TrialChattablePhaseLists::DefendantTextChattablePhases.Contains(T::LAST_WORDS));
  EXPECT_EQ(TrialChattablePhaseLists::ProsecutionTextChattablePhases.Members(),
            (std::vector<TrialPhase>{T::PROSECUTION, T::DEFENSE, T::VOTING}));
  EXPECT_EQ(TrialChattablePhaseLists::JurorTextChattablePhases.Count(), 10);
  EXPECT_TRUE(TrialChattablePhaseLists::JurorTextChattablePhases.Contains(T::RETURNING));
  EXPECT_FALSE(TrialChattablePhaseLists::JurorTextChattablePhases.Contains(T::EXECUTION));
}

}  // namespace
