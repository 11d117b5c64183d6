// Two clients in the scripted game's lobby: each sits in a seat of its own, sees every seat's
// look and avatar, hears the other's MOVEs as avatar updates (never its own), and watches the
// bots wander. A MOVE to no place on the ground is dropped.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/testserver/TwoClientsFixture.h"

namespace {

using platform::net::DeliveryMethod;
using testsupport::ObservationOf;
using testsupport::TestClient;

class ScriptedTownTest : public testsupport::TwoClientsFixture {
 protected:
  void SetUp() override {
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.lobbySeconds = 1000;
    ASSERT_NO_FATAL_FAILURE(StartGame(options));
  }
  // The newest avatar a client heard of a seat, and whether one came unreliably.
  struct Heard {
    const AvatarState* newest = nullptr;
    int updates = 0;
  };
  std::vector<std::unique_ptr<GameMessage>> kept;
  Heard AvatarOf(const TestClient& client, int32_t seat) {
    kept = client.Messages(logger);
    Heard heard;
    for (const auto& m : kept)
      if (const auto* a = ObservationOf<AvatarObservation>(*m); a && a->Data->playerPosition == seat) {
        heard.newest = a->Data.get();
        heard.updates += a->observationStatus == ObservationStatus::UPDATED;
      }
    return heard;
  }
  int32_t MyPosition(const TestClient& client) {
    kept = client.Messages(logger);
    int32_t position = -1;
    for (const auto& m : kept)
      if (const auto* own = ObservationOf<OwnInfoObservation>(*m)) position = own->Data->myPosition;
    return position;
  }
  void Move(TestClient& client, Location to, bool moving) { SendAndWait(client, MoveMessage(1, -1, to, moving), DeliveryMethod::Sequenced); }
};

TEST_F(ScriptedTownTest, TwoClientsInTheLobbySeeEachOtherWalk) {
  ASSERT_NO_FATAL_FAILURE(Join(alice, "uuid-1", "Alice"));
  ASSERT_NO_FATAL_FAILURE(Join(bob, "uuid-2", "Bob"));
  const int32_t aliceSeat = game->HumanSeat();
  ASSERT_EQ(game->OtherHumanSeats().size(), 1u);
  const int32_t bobSeat = game->OtherHumanSeats().front();
  EXPECT_NE(aliceSeat, bobSeat);
  ASSERT_TRUE(Pump([&] { return MyPosition(bob) == bobSeat && AvatarOf(bob, aliceSeat).newest; }));
  EXPECT_EQ(MyPosition(alice), aliceSeat);
  ASSERT_TRUE(Pump([&] { return AvatarOf(alice, bobSeat).newest != nullptr; })) << "Alice sees Bob sit down";

  // Each look is there for the town to build the characters from.
  kept = bob.Messages(logger);
  int looks = 0;
  for (const auto& m : kept) looks += ObservationOf<PlayerCustomizationSelectionsObservation>(*m) != nullptr;
  EXPECT_GE(looks, 4);

  Move(alice, {12, 2, -7}, true);
  ASSERT_TRUE(Pump([&] {
    const Heard h = AvatarOf(bob, aliceSeat);
    return h.newest && h.newest->location.x == 12 && h.newest->moving;
  })) << "Bob sees Alice walk";
  EXPECT_EQ(AvatarOf(bob, aliceSeat).newest->location.z, -7);

  Move(bob, {-30, 2, 4}, false);
  ASSERT_TRUE(Pump([&] {
    const Heard h = AvatarOf(alice, bobSeat);
    return h.newest && h.newest->location.x == -30 && !h.newest->moving;
  })) << "and Alice sees Bob";
  const int aliceHeardOwn = AvatarOf(alice, aliceSeat).updates;
  EXPECT_EQ(aliceHeardOwn, 0) << "nobody hears its own moves back";

  // A MOVE to no place on the ground is logged and dropped.
  Move(alice, {std::numeric_limits<float>::quiet_NaN(), 2, 0}, true);
  EXPECT_TRUE(logger.HasPrefix(testsupport::Level::Warning, "ScriptedGame: dropped a MOVE of seat"));
  EXPECT_EQ(game->Avatars().at(aliceSeat).location.x, 12);
}

TEST_F(ScriptedTownTest, BotsWanderTheLobby) {
  ASSERT_NO_FATAL_FAILURE(Join(alice, "uuid-1", "Alice"));
  std::map<int32_t, Location> start;
  for (const auto& [seat, spot] : game->Avatars()) start[seat] = spot.location;
  for (int i = 0; i < 300; ++i) {
    clock.Advance(0.1);
    game->Update();
  }
  int moved = 0;
  for (const testserver::ScriptedSeat& seat : game->Seats()) {
    if (!seat.isBot) continue;
    const Location now = game->Avatars().at(seat.position).location;
    moved += std::fabs(now.x - start[seat.position].x) + std::fabs(now.z - start[seat.position].z) > 1;
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(game->Avatars().at(game->HumanSeat()).location.x, start[game->HumanSeat()].x) << "the human walks only by MOVE";
  ASSERT_TRUE(Pump([&] {
    for (const testserver::ScriptedSeat& seat : game->Seats())
      if (seat.isBot && AvatarOf(alice, seat.position).updates > 0) return true;
    return false;
  })) << "the client hears the bots walk";
}

}  // namespace
