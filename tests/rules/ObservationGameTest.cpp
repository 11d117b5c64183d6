#include <gtest/gtest.h>

#include "rules/GameObservations.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/ObservationTesting.h"

using testsupport::BodyHex;
using testsupport::CapturingLogger;
using testsupport::Frame;
using testsupport::Level;
using testsupport::ReadKind;
using testsupport::RoundTrip;
using testsupport::Share;

namespace {

template <typename Kind>
void ExpectRoundTrip(Kind& written) {
  auto read = RoundTrip(written);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read->Data, *written.Data) << ToString(written.type());
}

PreviousGameEntry Entry(int32_t seat, std::string name, int32_t skin) {
  PreviousGameEntry e;
  e.playerPosition = seat;
  e.gameName = std::move(name);
  e.accountName = "acct" + std::to_string(seat);
  e.skin = skin;
  e.won = seat % 2 == 0;
  e.alive = true;
  e.role = Role::WEREWOLF;
  e.originalRole = Role::AMNESIAC;
  e.modifier = Role::VIP;
  return e;
}

TEST(ObservationGame, EveryKindRoundTripsWithNonDefaultValues) {
  LobbyInteractionObservation lobbyProps;
  lobbyProps.Data->states.Set(9, 2);
  lobbyProps.Data->states.Set(3, 1);
  ExpectRoundTrip(lobbyProps);

  DaytimeObservation daytime;
  *daytime.Data = DaytimeState{DaytimeType::DAY, 513};
  ExpectRoundTrip(daytime);

  MapTriggerObservation trigger;
  trigger.Data->triggerType = MapTriggerType::DRAWBRIDGE_UP;
  ExpectRoundTrip(trigger);

  RoleDeckBuilderObservation deck;
  deck.Data->roles = {Role::JAILOR, Role::RANDOM_ZERA, Role::WITCH};
  deck.Data->bannedRoles = {Role::SPY};
  deck.Data->modifierCards = {Role::VIP};
  ExpectRoundTrip(deck);

  VotesNeededObservation votes;
  *votes.Data = VotesNeededState{3, 8, 14};
  ExpectRoundTrip(votes);

  PreviousGameDataObservation previous;
  previous.Data->winningFaction = FactionType::COVEN;
  previous.Data->entries = {Entry(0, "Ada", 300), Entry(7, "Bé", 12)};
  ExpectRoundTrip(previous);
}

TEST(ObservationGame, GoldenBodies) {
  PreviousGameDataObservation previous;
  previous.Data->winningFaction = FactionType::ZERA;
  PreviousGameEntry e;
  e.playerPosition = 2;
  e.gameName = "A";
  e.skin = 300;
  e.won = true;
  e.role = Role::MAYOR;
  e.originalRole = Role::JAILOR;
  previous.Data->entries = {e};
  EXPECT_EQ(BodyHex(previous), "01 01 02 01 00 41 00 00 2C 01 01 00 0B 09 00");
  EXPECT_EQ(previous.GetMessageBodyByteCount(), 2 + 8 + 3 + 2);

  DaytimeObservation daytime;
  *daytime.Data = DaytimeState{DaytimeType::NIGHT, 2};
  EXPECT_EQ(BodyHex(daytime), "02 02 00");

  VotesNeededObservation votes;
  EXPECT_EQ(BodyHex(votes), "00 00 FF FF");

  LobbyInteractionObservation props;
  props.Data->states.Set(7, 0);
  props.Data->states.Set(5, 1);
  EXPECT_EQ(BodyHex(props), "02 07 00 05 01") << "written in the order of adding";

  RoleDeckBuilderObservation deck;
  deck.Data->roles = {Role::JAILOR, Role::RANDOM_ZERA};
  deck.Data->modifierCards = {Role::VIP};
  EXPECT_EQ(BodyHex(deck), "02 09 64 00 01 C9");
}

TEST(ObservationGame, EdgeCasesOfTheBodies) {
  auto props = ReadKind<LobbyInteractionObservation>(Frame(ObservationType::LOBBY_INTERACTIONS, "02 05 01 07 00"));
  ASSERT_NE(props, nullptr);
  ASSERT_EQ(props->Data->states.Count(), 2);
  EXPECT_EQ(*props->Data->states.Find(5), 1);
  EXPECT_EQ(*props->Data->states.Find(7), 0);

  auto votes = ReadKind<VotesNeededObservation>(Frame(ObservationType::VOTES_NEEDED, "01 02 FF FF"));
  ASSERT_NE(votes, nullptr);
  EXPECT_EQ(votes->Data->mostVotedPlayer, -1);

  auto skinless = ReadKind<PreviousGameDataObservation>(
      Frame(ObservationType::PREVIOUS_GAME, "00 01 FF 00 00 00 00 FF FF 00 00 00 00 00"));
  ASSERT_NE(skinless, nullptr);
  ASSERT_EQ(skinless->Data->entries.size(), 1u);
  EXPECT_EQ(skinless->Data->entries[0].skin, 65535) << "a skin of -1 comes back as 65535";
  EXPECT_EQ(skinless->Data->entries[0].playerPosition, 255);

  RoleDeckBuilderObservation deck;
  deck.Data->roles = {Role::JAILOR};
  deck.Data->bannedRoles = {Role::SPY};
  ASSERT_TRUE(deck.ReadFrom(Share(Frame(ObservationType::ROLE_DECK_BUILDER, "00 00 00")), 0));
  EXPECT_EQ(*deck.Data, RoleDeckBuilder());
}

// A prop listed twice: the read fails with the factory's warning, and the stored observation
// that the caller would have merged into is left as it was.
TEST(ObservationGame, DuplicatePropKeyFailsTheRead) {
  LobbyInteractionObservation stored;
  stored.Data->states.Set(1, 1);
  const auto before = stored.Data;
  int raised = 0;
  auto sub = stored.OnChanged.Subscribe([&](IObservation&) { ++raised; });

  CapturingLogger logger;
  bool success = true;
  auto read = ObservationFactory::ReadObservation(Share(Frame(ObservationType::LOBBY_INTERACTIONS, "02 05 01 05 02")),
                                                  &logger, success);
  EXPECT_FALSE(success);
  EXPECT_NE(read, nullptr);
  EXPECT_TRUE(logger.Has(Level::Warning, "Failed to read observation!")) << logger.Dump();
  if (success) stored.Synchronize(dynamic_cast<LobbyInteractionObservation&>(*read));
  EXPECT_EQ(stored.Data, before);
  EXPECT_EQ(stored.Data->states.Count(), 1);
  EXPECT_EQ(raised, 0);
}

TEST(ObservationGame, TextForms) {
  EXPECT_EQ((DaytimeState{DaytimeType::NIGHT, 2}).ToString(), "NIGHT:2");
  EXPECT_TRUE((DaytimeState{DaytimeType::NIGHT, 2}).IsNighttime());
  EXPECT_FALSE((DaytimeState{DaytimeType::NIGHT, 2}).IsDaytime());
  EXPECT_TRUE((DaytimeState{DaytimeType::DAY, 1}).IsDaytime());
  EXPECT_EQ((DaytimeState{static_cast<DaytimeType>(7), 1}).ToString(), "7:1");

  PreviousGameEntry e = Entry(4, "Ada", 1);
  EXPECT_EQ(e.ToString(), "Entry 4 | Ada | Won: True| Role: AMNESIAC (WEREWOLF) |");
}

TEST(ObservationGame, UpdateVotesNeededFindsTheFirstLeader) {
  VotesNeededState state;
  const std::vector<PlayerVotingState> votes = {{0, 2, 1}, {1, 5, 1}, {2, -1, 4}};
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded(votes, 3, state));
  EXPECT_EQ(state, (VotesNeededState{1, 3, 2}));
  EXPECT_FALSE(SharedUtils::UpdateVotesNeeded(votes, 3, state));
  EXPECT_EQ(state, (VotesNeededState{1, 3, 2}));

  // A later seat overtakes only with strictly more votes; weights add up.
  const std::vector<PlayerVotingState> heavier = {{0, 2, 1}, {1, 5, 2}, {3, 2, 1}};
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded(heavier, 3, state));
  EXPECT_EQ(state, (VotesNeededState{2, 3, 5}));

  // A new threshold alone is a change; no positive total means no leader.
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded({{0, 4, 0}, {1, -1, 1}}, 4, state));
  EXPECT_EQ(state, (VotesNeededState{0, 4, -1}));
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded({}, 5, state));
  EXPECT_EQ(state, (VotesNeededState{0, 5, -1}));
}

}  // namespace
