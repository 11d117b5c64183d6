// The connection line and the debug line: their texts and when they hide.

#include <gtest/gtest.h>

#include "client/hud/ConnectionInfoRules.h"

namespace {

TEST(ConnectionInfoRulesTest, ShownOutsidePlayAndTutorialWithTheCodeOrItsStandIn) {
  // PLAY hides the line for a classic game, and Tutorial hides it even in the lobby. A phase of
  // NONE does not hide it, as the ranked row shows.
  const struct {
    GameType type;
    GamePhase phase;
    bool shown;
  } rows[] = {
      {GameType::Classic, GamePhase::LOBBY, true},      {GameType::Classic, GamePhase::PICK_NAMES, true},
      {GameType::Classic, GamePhase::PLAY, false},      {GameType::Classic, GamePhase::RESULTS, true},
      {GameType::Tutorial, GamePhase::LOBBY, false},    {GameType::Ranked, GamePhase::NONE, true},
  };
  for (const auto& r : rows)
    EXPECT_EQ(ConnectionInfoRules::IsShown(r.type, r.phase), r.shown)
        << platform::EnumToString(r.type) << " " << platform::EnumToString(r.phase);
  EXPECT_EQ(ConnectionInfoRules::Text("AB12", false, "Hidden", "1.2.3"), "code: AB12\nversion: 1.2.3");
  EXPECT_EQ(ConnectionInfoRules::Text("AB12", true, "Hidden", "1.2.3"), "code: Hidden\nversion: 1.2.3");
}

TEST(DebugInfoRulesTest, WritesOnChangeOrForceAndClearsWhenOff) {
  using DebugInfoRules::Phases;
  // Validate compares the current phases with this value and updates it when it writes, so the
  // calls below depend on their order. The first one writes because a fresh value differs from the
  // lobby phases.
  Phases remembered;
  const Phases lobby{GamePhase::LOBBY, PlayPhase::NONE, ResultsPhase::NONE};
  EXPECT_EQ(DebugInfoRules::Validate(true, lobby, remembered, false), "Game phase: LOBBY\nPlay phase: NONE");
  EXPECT_EQ(DebugInfoRules::Validate(true, lobby, remembered, false), std::nullopt) << "unchanged";
  // Being off outranks the force flag: the result is an empty text, not nullopt, so the caller
  // does clear the line.
  EXPECT_EQ(DebugInfoRules::Validate(false, lobby, remembered, true), "") << "off clears";
  EXPECT_EQ(remembered, lobby) << "and keeps what was shown";
  EXPECT_EQ(DebugInfoRules::Validate(true, lobby, remembered, true), "Game phase: LOBBY\nPlay phase: NONE")
      << "turning it on shows the phases even when unchanged";
  // The results line appears only with a results phase set, and the play phase line then ends in a
  // space before the break.
  const Phases victory{GamePhase::RESULTS, PlayPhase::NONE, ResultsPhase::VICTORY};
  EXPECT_EQ(DebugInfoRules::Validate(true, victory, remembered, false),
            "Game phase: RESULTS\nPlay phase: NONE \nResults phase: VICTORY");
}

}  // namespace
