// The scripted town's shared props: every client hears the props on READY and each change a
// client asks for; the bed holds one sleeper, the phases and states the props take are checked,
// and the night lowers the drawbridge.

#include <gtest/gtest.h>

#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/testserver/TwoClientsFixture.h"
#include "testserver/ScriptedProps.h"

namespace {

using testserver::ScriptedProps;
using testsupport::ObservationOf;
using testsupport::TestClient;

class ScriptedPropsTest : public testsupport::TwoClientsFixture {
 protected:
  int32_t aliceSeat = -1, bobSeat = -1;

  void SetUp() override {
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.seed = 4;
    options.lobbySeconds = 30;
    options.townProps = true;
    ASSERT_NO_FATAL_FAILURE(StartGame(options));
    ASSERT_NO_FATAL_FAILURE(Join(alice, "uuid-a", "Alice"));
    ASSERT_NO_FATAL_FAILURE(Join(bob, "uuid-b", "Bob"));
    aliceSeat = game->HumanSeat();
    bobSeat = game->OtherHumanSeats().front();
  }
  // The last INTERACTABLE of `guid` the client heard, with its status.
  std::optional<std::pair<ObservationStatus, InteractableState>> LastProp(const TestClient& client, int32_t guid) {
    std::optional<std::pair<ObservationStatus, InteractableState>> last;
    for (const auto& m : client.Messages(logger))
      if (const auto* o = ObservationOf<InteractableObservation>(*m); o && o->Data->guid == guid)
        last = {o->observationStatus, *o->Data};
    return last;
  }
  std::optional<int32_t> LobbyState(const TestClient& client, int32_t id) {
    std::optional<int32_t> last;
    for (const auto& m : client.Messages(logger))
      if (const auto* o = ObservationOf<LobbyInteractionObservation>(*m))
        if (const int32_t* s = o->Data->states.Find(id)) last = *s;
    return last;
  }
  bool Hears(const TestClient& client, int32_t guid, int32_t state) {
    return Pump([&] {
      auto prop = LastProp(client, guid);
      return prop && prop->second.state == state;
    });
  }
  bool BobHears(int32_t guid, int32_t state) { return Hears(bob, guid, state); }
};

TEST_F(ScriptedPropsTest, EveryClientHearsThePropsAndEachChangeAskedFor) {
  // The server has read Bob's READY, but what it sent back may still be on its way.
  const int32_t props[] = {ScriptedProps::kBedGuid, ScriptedProps::kTotemGuid, ScriptedProps::kTeleporterAGuid,
                           ScriptedProps::kTeleporterBGuid};
  ASSERT_TRUE(Pump([&] {
    for (int32_t guid : props)
      if (!LastProp(bob, guid)) return false;
    return LobbyState(bob, ScriptedProps::kLobbyLampId).has_value();
  })) << "Bob hears every prop and the lobby table";
  for (int32_t guid : props) EXPECT_EQ(LastProp(bob, guid)->first, ObservationStatus::STARTED) << guid;
  EXPECT_EQ(LastProp(bob, ScriptedProps::kBedGuid)->second.interactableType, InteractableType::Bed);
  EXPECT_EQ(LobbyState(bob, ScriptedProps::kLobbyLampId), 0);

  // Alice lies down; Bob sees her in the bed and cannot take it; she gets up again.
  SendAndWait(alice, PlayerInteractionMessage(ScriptedProps::kBedGuid, 1));
  ASSERT_TRUE(BobHears(ScriptedProps::kBedGuid, 1 << aliceSeat));
  SendAndWait(bob, PlayerInteractionMessage(ScriptedProps::kBedGuid, 1));
  SendAndWait(bob, PlayerInteractionMessage(ScriptedProps::kBedGuid, 0));
  EXPECT_EQ(game->Props().Find(ScriptedProps::kBedGuid)->state, 1 << aliceSeat) << "one sleeper, and only she gets up";
  EXPECT_EQ(game->Props().Refused(), 2);
  SendAndWait(alice, PlayerInteractionMessage(ScriptedProps::kBedGuid, 0));
  ASSERT_TRUE(BobHears(ScriptedProps::kBedGuid, 0));

  // The totem and the teleporters take their own states; anything else is dropped.
  SendAndWait(bob, PlayerInteractionMessage(ScriptedProps::kTotemGuid, 1));
  ASSERT_TRUE(Hears(alice, ScriptedProps::kTotemGuid, 1));
  for (auto [guid, state] : {std::pair{ScriptedProps::kTotemGuid, 2}, {ScriptedProps::kTeleporterAGuid, 3}, {12345, 1}})
    SendAndWait(bob, PlayerInteractionMessage(guid, state));
  EXPECT_EQ(game->Props().Refused(), 5);
  SendAndWait(alice, PlayerInteractionMessage(ScriptedProps::kTeleporterAGuid, 1));
  ASSERT_TRUE(BobHears(ScriptedProps::kTeleporterAGuid, 1));

  // A lobby tap: both hear the whole table; unknown props and states are dropped.
  SendAndWait(alice, LobbyInteractionMessage(ScriptedProps::kLobbyLampId, 1));
  ASSERT_TRUE(Pump([&] { return LobbyState(bob, ScriptedProps::kLobbyLampId) == 1; }));
  EXPECT_EQ(LobbyState(bob, ScriptedProps::kLobbySignId), 0);
  SendAndWait(alice, LobbyInteractionMessage(77, 1));
  SendAndWait(alice, LobbyInteractionMessage(ScriptedProps::kLobbySignId, 9));
  EXPECT_EQ(game->Props().Refused(), 7);
}

TEST_F(ScriptedPropsTest, PropsWaitForTheNightWhichLowersTheDrawbridge) {
  ASSERT_TRUE(StepUntil([&] { return game->Phase() == GamePhase::PLAY && game->CurrentPlayPhase() == PlayPhase::DISCUSSION; }));
  SendAndWait(alice, PlayerInteractionMessage(ScriptedProps::kTotemGuid, 1));
  EXPECT_EQ(game->Props().Find(ScriptedProps::kTotemGuid)->state, 0) << "not by day";
  SendAndWait(alice, LobbyInteractionMessage(ScriptedProps::kLobbyLampId, 1));
  EXPECT_EQ(game->Props().Refused(), 2);

  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() == PlayPhase::NIGHT; }));
  EXPECT_TRUE(game->Props().Triggers().contains(MapTriggerType::DRAWBRIDGE_DOWN));
  SendAndWait(alice, PlayerInteractionMessage(ScriptedProps::kTotemGuid, 1));
  ASSERT_TRUE(BobHears(ScriptedProps::kTotemGuid, 1));
  auto triggerHeard = [&](ObservationStatus status) {
    return Pump([&] {
      for (const auto& m : bob.Messages(logger))
        if (const auto* o = ObservationOf<MapTriggerObservation>(*m);
            o && o->Data->triggerType == MapTriggerType::DRAWBRIDGE_DOWN && o->observationStatus == status)
          return true;
      return false;
    });
  };
  EXPECT_TRUE(triggerHeard(ObservationStatus::STARTED));
  ASSERT_TRUE(StepUntil([&] { return game->CurrentPlayPhase() != PlayPhase::NIGHT; }));
  ASSERT_TRUE(StepUntil([&] { return game->Props().Triggers().empty(); }));
  EXPECT_TRUE(triggerHeard(ObservationStatus::STOPPED)) << "raised again with the day";
}

}  // namespace
