// The town side of the scripted game as two clients hear it: every seat's customization (the
// bots' varied, the clients' the defaults), a body and a silhouette for each death in that
// order, the dead bots' silhouettes wandering, a dead client's MOVEs relayed as its
// silhouette's, the dead in every snapshot, and all of it taken down in the next lobby.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/testserver/TwoClientsFixture.h"

namespace {

using platform::net::DeliveryMethod;
using testsupport::ObservationOf;
using testsupport::TestClient;

class ScriptedLooksTest : public testsupport::TwoClientsFixture {
 protected:
  int32_t aliceSeat = -1, bobSeat = -1;

  void Start(testserver::ScriptedGameOptions options) {
    ASSERT_NO_FATAL_FAILURE(StartGame(options));
    ASSERT_NO_FATAL_FAILURE(Join(alice, "uuid-a", "Alice"));
    ASSERT_NO_FATAL_FAILURE(Join(bob, "uuid-b", "Bob"));
    aliceSeat = game->HumanSeat();
    bobSeat = game->OtherHumanSeats().at(0);
  }
  // Waits until the client's messages satisfy `done` and leaves them in `heard`.
  std::vector<std::unique_ptr<GameMessage>> heard;
  bool Hears(const TestClient& client, const std::function<bool()>& done) {
    return Pump([&] {
      heard = client.Messages(logger);
      return done();
    });
  }
  bool IsBot(int32_t position) const {
    for (const testserver::ScriptedSeat& seat : game->Seats())
      if (seat.position == position) return seat.isBot;
    return false;
  }
  // The town's record of one seat, as a trace of "KIND STATUS" words in arrival order.
  std::vector<std::string> TraceOf(int32_t position, size_t from = 0) const {
    std::vector<std::string> trace;
    for (size_t i = from; i < heard.size(); ++i) {
      const GameMessage& m = *heard[i];
      if (m.MessageId == MessageType::KILL_RECORD && static_cast<const KillRecordMessage&>(m).record.playerId == position)
        trace.push_back("KILL");
      const auto status = [&] { return " " + std::to_string(static_cast<int>(static_cast<const ObservationMessage&>(m).status)); };
      if (const auto* body = ObservationOf<DeadBodyObservation>(m); body && body->Data->playerPosition == position)
        trace.push_back("BODY" + status());
      if (const auto* avatar = ObservationOf<AvatarObservation>(m); avatar && avatar->Data->playerPosition == position)
        if (static_cast<const ObservationMessage&>(m).status != ObservationStatus::UPDATED) trace.push_back("AVATAR" + status());
      if (const auto* ghost = ObservationOf<SilhouetteAvatarObservation>(m); ghost && ghost->Data->guid % 1000 == position)
        if (static_cast<const ObservationMessage&>(m).status != ObservationStatus::UPDATED)
          trace.push_back(std::string(ghost->Data->isMe ? "MINE" : "GHOST") + status());
    }
    return trace;
  }
};

TEST_F(ScriptedLooksTest, EverySeatHasALookTheBotsVariedTheClientsTheDefaults) {
  testserver::ScriptedGameOptions options;
  options.bots = 10;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_TRUE(Hears(bob, [&] {
    int looks = 0;
    for (const auto& m : heard) looks += ObservationOf<PlayerCustomizationSelectionsObservation>(*m) != nullptr;
    return looks >= static_cast<int>(game->Seats().size());
  }));
  std::set<int32_t> seen, pets, houses, gallows, skins;
  for (const auto& m : heard) {
    const auto* look = ObservationOf<PlayerCustomizationSelectionsObservation>(*m);
    if (look == nullptr) continue;
    const PlayerCustomizationSelections& l = *look->Data;
    seen.insert(l.playerPosition);
    if (!IsBot(l.playerPosition)) {
      SCOPED_TRACE(l.playerPosition);
      EXPECT_EQ(l.skinId, 0);
      EXPECT_EQ(l.characterId, 1);
      EXPECT_EQ(l.petId, 0);
      EXPECT_EQ(l.deathAnimation, 1);
      EXPECT_EQ(l.wallSelection, 1) << "the starting interior";
      continue;
    }
    EXPECT_EQ(l.characterId, l.skinId + 1) << "a skin belongs to its own character";
    skins.insert(l.skinId);
    pets.insert(l.petId);
    houses.insert(l.houseId);
    gallows.insert(l.deathAnimation);
  }
  EXPECT_EQ(seen.size(), game->Seats().size()) << "every seat, the newcomer's too";
  EXPECT_GE(skins.size(), 4u);
  EXPECT_EQ(pets, (std::set<int32_t>{0, 1}));
  EXPECT_EQ(houses, (std::set<int32_t>{1, 2, 3, 4})) << "every house of the catalog";
  EXPECT_EQ(gallows, (std::set<int32_t>{1, 2, 3}));
}

TEST_F(ScriptedLooksTest, TheDeadLeaveABodyAndWalkAsSilhouettes) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.seed = 4;
  options.votingDays = 2;
  options.killHumanAtFirstNight = true;  // the host dies the first night
  options.botsJudgeGuilty = true;        // and a seat is executed each day
  ASSERT_NO_FATAL_FAILURE(Start(options));

  // The host's death, in order, as both clients hear it; only the host's own silhouette is its.
  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::DISCUSSION; }));
  const std::vector<std::string> hostDeathForHost = {"AVATAR 1", "KILL", "BODY 1", "AVATAR 3", "MINE 1"};
  const std::vector<std::string> hostDeathForBob = {"AVATAR 1", "KILL", "BODY 1", "AVATAR 3", "GHOST 1"};
  ASSERT_TRUE(Hears(alice, [&] { return TraceOf(aliceSeat) == hostDeathForHost; })) << testing::PrintToString(TraceOf(aliceSeat));
  ASSERT_TRUE(Hears(bob, [&] { return TraceOf(aliceSeat) == hostDeathForBob; })) << testing::PrintToString(TraceOf(aliceSeat));

  // The host's ghost walks: Bob sees its silhouette move, the host hears none of its own moves.
  SendAndWait(alice, MoveMessage(1, -1, {17, 2, -9}, true), DeliveryMethod::Sequenced);
  EXPECT_EQ(game->Silhouettes().at(aliceSeat).location.x, 17);
  EXPECT_EQ(game->Avatars().at(aliceSeat).location.x, game->Avatars().at(aliceSeat).target.x) << "the body's avatar stays put";
  ASSERT_TRUE(Hears(bob, [&] {
    for (const auto& m : heard)
      if (const auto* g = ObservationOf<SilhouetteAvatarObservation>(*m);
          g && g->Data->guid % 1000 == aliceSeat && g->Data->location.x == 17 && g->Data->moving && !g->Data->isMe)
        return true;
    return false;
  }));

  // The day's execution leaves a body too; that bot's silhouette then wanders the town.
  ASSERT_TRUE(StepUntil([&] { return game->CurrentTrialPhase() == TrialPhase::RESULTS; }));
  const int32_t executed = game->LastDefendant();
  ASSERT_TRUE(IsBot(executed)) << "bots vote for bots and the host is dead";
  const Location risen = game->Silhouettes().at(executed).location;
  ASSERT_TRUE(StepUntil([&] {
    const Location now = game->Silhouettes().at(executed).location;
    return std::abs(now.x - risen.x) + std::abs(now.z - risen.z) > 5;
  }));
  ASSERT_TRUE(Hears(bob, [&] {
    int moves = 0;
    for (const auto& m : heard)
      if (const auto* g = ObservationOf<SilhouetteAvatarObservation>(*m); g && g->Data->guid % 1000 == executed)
        moves += static_cast<const ObservationMessage&>(*m).status == ObservationStatus::UPDATED;
    return moves >= 3;
  }));
  const std::vector<std::string> execution = {"AVATAR 1", "KILL", "BODY 1", "AVATAR 3", "GHOST 1"};
  EXPECT_EQ(TraceOf(executed), execution);
  for (const auto& m : heard) {
    if (const auto* body = ObservationOf<DeadBodyObservation>(*m); body && body->Data->playerPosition == executed) {
      EXPECT_EQ(body->Data->killType, KillType::LYNCHED);
    }
  }

  // Bob's READY again: the snapshot shows the dead as bodies and silhouettes, with no avatar.
  const size_t before = heard.size();
  SendAndWait(bob, ReadyMessage());
  ASSERT_TRUE(Hears(bob, [&] { return TraceOf(executed, before).size() >= 2 && TraceOf(aliceSeat, before).size() >= 2; }));
  EXPECT_EQ(TraceOf(aliceSeat, before), (std::vector<std::string>{"BODY 1", "GHOST 1"}));
  EXPECT_EQ(TraceOf(executed, before), (std::vector<std::string>{"BODY 1", "GHOST 1"}));

  // The next lobby has no dead.
  ASSERT_TRUE(StepUntil([&] { return game->GamesFinished() == 1; }));
  EXPECT_TRUE(game->Silhouettes().empty());
  ASSERT_TRUE(Hears(bob, [&] {
    const auto trace = TraceOf(aliceSeat, before);
    return trace.size() >= 5;
  }));
  EXPECT_EQ(TraceOf(aliceSeat, before), (std::vector<std::string>{"BODY 1", "GHOST 1", "GHOST 3", "BODY 3", "AVATAR 1"}));
}

}  // namespace
